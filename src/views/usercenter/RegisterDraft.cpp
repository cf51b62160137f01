#include "views/usercenter/RegisterDraft.h"

#include "model/Card.h"

RegisterDraft::RegisterDraft(QObject *parent) : QObject(parent)
{
    setCard(new Card);
}

void RegisterDraft::setCard(Card *card)
{
    if (card == m_card)
        return;
    if (card && !card->parent()) {
        card->setParent(this);
        QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
    }
    m_card = card;
    emit cardChanged();
}

void RegisterDraft::setAgreed(bool v)
{
    if (v == m_agreed)
        return;
    m_agreed = v;
    emit agreedChanged();
}
