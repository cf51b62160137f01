#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class Card;

// A registration under way: the card being filled in and the agree box. It is the
// form's level data, so it outlives the visits to the ID-type picker and the
// agreement page, which re-create the form.
class RegisterDraft : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the registration form")
    Q_PROPERTY(Card *card READ card NOTIFY cardChanged)
    Q_PROPERTY(bool agreed READ agreed WRITE setAgreed NOTIFY agreedChanged)
public:
    explicit RegisterDraft(QObject *parent = nullptr);

    Card *card() const { return m_card; }
    // The draft takes the card (the picker hands back the one it was given).
    void setCard(Card *card);
    bool agreed() const { return m_agreed; }
    void setAgreed(bool v);

signals:
    void cardChanged();
    void agreedChanged();

private:
    QPointer<Card> m_card;
    bool m_agreed = false;
};
