/*
 * Keeps one guest review with its scores and the reply, and derives from them a masked user name
 * and whether there is a reply. Both are computed on each read and notify through the field they
 * come from.
 */
#pragma once

#include "model/BaseEntity.h"

#include <QVariantList>

// A guest review of a hotel.
class Review : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")
    Q_PROPERTY(QString secret_user_name READ secret_user_name NOTIFY user_nameChanged)
    Q_PROPERTY(bool hasReply READ hasReply NOTIFY replyChanged)

    SV_FIELD(int, id) = 0;
    SV_FIELD(QString, hotelgroup_id);
    SV_FIELD(int, card_id) = 0;
    SV_FIELD(QString, card_no);
    SV_FIELD(QString, user_name);
    SV_FIELD(QString, review_hotel_id);
    SV_FIELD(int, review_pos_site_id) = 0;
    SV_FIELD(QString, check_in_date);
    SV_FIELD(QString, check_out_date);
    SV_FIELD(QString, locale);
    SV_FIELD(QString, content);
    // Starts at kNaN, as average_rate does, so a missing score differs from a score of 0.
    SV_FIELD(double, score) = kNaN;
    SV_FIELD(double, average_rate) = kNaN;
    SV_FIELD(QString, created_at);
    SV_FIELD(QString, reply);
    SV_FIELD(QString, reply_user_id);
    SV_FIELD(QVariantList, mms_review_rates);

public:
    Q_INVOKABLE explicit Review(QObject *parent = nullptr) : QObject(parent) {}

    // The first character of the name and "*****"; empty without a name.
    QString secret_user_name() const
    {
        if (m_user_name.isEmpty())
            return QString(QLatin1String(""));
        // A character outside the basic plane, such as an emoji, takes two QChars, and cutting
        // between them would leave half a character. The size test covers a name that is a lone
        // high surrogate. Anna gives A*****, whatever the length of the name.
        const int n = m_user_name.at(0).isHighSurrogate() && m_user_name.size() > 1 ? 2 : 1;
        return m_user_name.left(n) + QStringLiteral("*****");
    }
    // A null reply and an empty one both count as no reply.
    bool hasReply() const { return !m_reply.isEmpty(); }
};
