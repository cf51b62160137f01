/*
 * Looks up display text for a card's codes and packs its fields into two request maps, one for
 * registering and one for the profile.
 */
#include "model/Card.h"

#include "util/I18nUtil.h"

QString Card::genderDesc() const
{
    return I18nUtil::gender(m_gender);
}

QString Card::idCardTypeName() const
{
    return I18nUtil::idCardType(m_id_card_type_id);
}

QVariantMap Card::toRegisterRequest() const
{
    QVariantMap m;
    // A null text keeps its key with a null QVariant; an empty but non-null text goes in as a
    // value.
    m.insert(QStringLiteral("card.card_no"), requestValue(m_card_no));
    m.insert(QStringLiteral("card.password"), requestValue(m_password));
    m.insert(QStringLiteral("card.user_name"), requestValue(m_user_name));
    // Numbers and flags have no null state, so they go in with their defaults when nothing has set
    // them.
    m.insert(QStringLiteral("card.gender"), m_gender);
    m.insert(QStringLiteral("card.id_card_type_id"), m_id_card_type_id);
    m.insert(QStringLiteral("card.id_card_no"), requestValue(m_id_card_no));
    m.insert(QStringLiteral("card.email"), requestValue(m_email));
    m.insert(QStringLiteral("card.mobile"), requestValue(m_mobile));
    m.insert(QStringLiteral("card.is_actived"), m_is_actived);
    return m;
}

QVariantMap Card::toProfileRequest() const
{
    QVariantMap m;
    m.insert(QStringLiteral("card.card_type_id"), requestValue(m_card_type_id));
    m.insert(QStringLiteral("card.card_no"), requestValue(m_card_no));
    m.insert(QStringLiteral("card.email"), requestValue(m_email));
    m.insert(QStringLiteral("card.mobile"), requestValue(m_mobile));
    m.insert(QStringLiteral("card.marry_day"), requestValue(m_marry_day));
    return m;
}
