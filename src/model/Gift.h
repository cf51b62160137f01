/*
 * Holds one gift record whose picture address is worked out from the stored logo each time it is
 * read.
 */
#pragma once

#include "model/BaseEntity.h"

// A gift that a member can apply for with points.
class Gift : public BaseEntity
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made from answers")
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY logoChanged)

    SV_FIELD(int, id) = 0;
    SV_FIELD(double, score) = kNaN;
    SV_FIELD(QString, logo);
    SV_FIELD(QString, name);

public:
    Q_INVOKABLE explicit Gift(QObject *parent = nullptr) : BaseEntity(parent) {}

    QString logoUrl() const
    {
        // A null logo never reaches getImageURL, but an empty, non-null one does.
        return m_logo.isNull() ? QString(QLatin1String("")) : getImageURL(m_logo);
    }
};
