/*
 * Carries one news item as fields and derives its picture address from the logo.
 */
#pragma once

#include "model/BaseEntity.h"

// A news item of the chain or of a hotel.
class News : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY logoChanged)

    SV_FIELD(int, id) = 0;
    SV_FIELD(QString, hotel_id);
    SV_FIELD(QString, hotelgroup_id);
    SV_FIELD(QString, title);
    SV_FIELD(QString, content);
    SV_FIELD(QString, logo);
    SV_FIELD(QString, locale);
    SV_FIELD(QString, news_type_name);
    // Held as text and not compared with the current date in this class, so leaving out expired
    // items is up to the caller.
    SV_FIELD(QString, expire_date);
    SV_FIELD(QString, show_date);
    SV_FIELD(int, priority) = 0;
    SV_FIELD(QString, publisher);
    SV_FIELD(QString, created_at);

public:
    Q_INVOKABLE explicit News(QObject *parent = nullptr) : BaseEntity(parent) {}

    QString logoUrl() const
    {
        // The address is built on each read and not stored, so it cannot lag behind a changed
        // logo.
        return m_logo.isNull() ? QString(QLatin1String("")) : getImageURL(m_logo);
    }
};
