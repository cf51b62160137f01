#pragma once

#include "service/Answer.h"
#include "service/Fault.h"
#include "views/usercenter/RegisterDraft.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

class Card;

// The registration form. Its inputs edit the draft's card as the guest types, so
// the card holds them whenever it is sent and when the form comes back from the
// ID-type picker or the agreement page.
//
// A registration is one send at a time: while it is on its way the form, also
// when made again, is shut, and its answer acts on whatever screen is up.
class WinRegister : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QVariant returnData READ returnData WRITE setReturnData NOTIFY returnDataChanged)
    Q_PROPERTY(RegisterDraft *draft READ draft NOTIFY draftChanged)
    Q_PROPERTY(Card *card READ card NOTIFY draftChanged)
    // A registration is on its way: the register control and the inputs do nothing.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
public:
    static constexpr const char *WIN_CHOOSE_ID_CARD_TYPE = "qrc:/Solvane/views/usercenter/WinChooseIdCardType.qml";
    static constexpr const char *WIN_AGREEMENT = "qrc:/Solvane/views/usercenter/WinAgreement.qml";
    // Its in-flight key: not a member's, as nobody is signed in yet.
    static constexpr const char *SENDING_KEY = "register";

    explicit WinRegister(QQuickItem *parent = nullptr);

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QVariant returnData() const { return m_returnData; }
    void setReturnData(const QVariant &d);
    RegisterDraft *draft() const { return m_draft; }
    Card *card() const;
    static bool sending();

    // The first failed check's message, or a null text. For type 40 the card's ID
    // number is emptied first. `agreed`: the agree box.
    static QString checkMessage(Card *card, bool agreed);
    // Gender code of the sex switch: 0 on, 1 off.
    static int genderOf(bool sexOn) { return sexOn ? 0 : 1; }
    // What the new member reads: the card number to log in with.
    static QString successText(const QString &cardNo);
    // What the guest reads when the registration failed.
    static QString failureText(const Fault &fault);

    // Each time the form is shown: a card handed back becomes the form's card;
    // otherwise the draft it has, or a new one.
    Q_INVOKABLE void addHandler();
    Q_INVOKABLE void chooseIdCardType();
    Q_INVOKABLE void doRead();
    Q_INVOKABLE void doRegister(bool sexOn);

    // The gateway's word on the card that was sent: it becomes the member, the
    // order in progress takes it, and the guest is told the card number, by the
    // form when it is on top (which then goes on), else over whatever screen is up
    // (and the registration's screens go once the guest has read it).
    static void registerSuccess(Card *sent, RegisterDraft *draft, const Answer &answer);

signals:
    void screenDataChanged();
    void returnDataChanged();
    void draftChanged();
    void sendingChanged();

private:
    QVariant m_screenData;
    QVariant m_returnData;
    QPointer<RegisterDraft> m_draft;
};
