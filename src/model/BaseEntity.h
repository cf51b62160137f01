#pragma once

#include "model/Field.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <limits>

// A request-map value: a null text is none (a null QVariant), which the gateway
// client leaves out of the query.
inline QVariant requestValue(const QString &text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Base of most records: the image URL rule, a deep copy and none-to-0.
class BaseEntity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records are made by the app")
public:
    Q_INVOKABLE explicit BaseEntity(QObject *parent = nullptr);

    // host + "/crs_images/?path=" + path, and "&width=" + width for a width above
    // 0.01. The path is percent-encoded as a query value ("/" kept), so a path
    // holding "&", "#", "=" or blanks cannot add parameters or change the address.
    Q_INVOKABLE static QString getImageURL(const QString &path, double width = 0);

    // A new record of the same class with the same field values; records held in
    // its properties are copied too. The copy has no parent unless one is given.
    Q_INVOKABLE QObject *clone(QObject *parent = nullptr) const;
    template <class T>
    T *cloneAs(QObject *parent = nullptr) const { return qobject_cast<T *>(clone(parent)); }

    // None (null or invalid) gives 0, any other value itself.
    Q_INVOKABLE static QVariant zeroIfNull(const QVariant &value);

    // The same deep copy for any record object.
    static QObject *cloneObject(const QObject *source, QObject *parent = nullptr);
};
