#pragma once

#include <QPointer>
#include "service/Answer.h"
#include <QQuickItem>
#include <QString>
#include <QVariant>

class Card;
#include "views/usercenter/RegisterDraft.h"

// The registration form. Its inputs edit the draft's card as the guest types, so
// the card holds them whenever it is sent and when the form comes back from the
// ID-type picker or the agreement page.
class WinRegister : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QVariant returnData READ returnData WRITE setReturnData NOTIFY returnDataChanged)
    Q_PROPERTY(RegisterDraft *draft READ draft NOTIFY draftChanged)
    Q_PROPERTY(Card *card READ card NOTIFY draftChanged)
public:
    static constexpr const char *WIN_CHOOSE_ID_CARD_TYPE = "qrc:/Solvane/views/usercenter/WinChooseIdCardType.qml";
    static constexpr const char *WIN_AGREEMENT = "qrc:/Solvane/views/usercenter/WinAgreement.qml";

    explicit WinRegister(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QVariant returnData() const { return m_returnData; }
    void setReturnData(const QVariant &d);
    RegisterDraft *draft() const { return m_draft; }
    Card *card() const;

    // The first failed check's message, or a null text. For type 40 the card's ID
    // number is emptied first. `agreed`: the agree box.
    static QString checkMessage(Card *card, bool agreed);
    // Gender code of the sex switch: 0 on, 1 off.
    static int genderOf(bool sexOn) { return sexOn ? 0 : 1; }

    // Each time the form is shown: a card handed back becomes the form's card;
    // otherwise the draft it has, or a new one.
    Q_INVOKABLE void addHandler();
    Q_INVOKABLE void chooseIdCardType();
    Q_INVOKABLE void doRead();
    Q_INVOKABLE void doRegister(bool sexOn);
    Q_INVOKABLE void registerSuccess(const Answer &answer);

signals:
    void screenDataChanged();
    void returnDataChanged();
    void draftChanged();

private:
    QVariant m_screenData;
    QVariant m_returnData;
    QPointer<RegisterDraft> m_draft;
};
