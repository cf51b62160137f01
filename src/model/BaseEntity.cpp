/*
 * Gives records their image address, null handling and deep copy. cloneObject asks CloneUtil for
 * an object of the source's class, then writes the writable properties through deepCopy, which
 * calls cloneObject again for objects it finds. Records nested inside therefore get copies of
 * their own, with the new record passed as their parent.
 */
#include "model/BaseEntity.h"

#include "AppConfig.h"
#include "util/CloneUtil.h"

#include <QMetaProperty>
#include <QUrl>

BaseEntity::BaseEntity(QObject *parent) : QObject(parent) {}

QString BaseEntity::getImageURL(const QString &path, double width)
{
    QString url = AppConfig::i()->host();
    url += QLatin1String("/crs_images/?path=");
    url += QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
    if (width > 0.01) {
        url += QLatin1String("&width=");
        url += CloneUtil::numberText(width);
    }
    return url;
}

QVariant BaseEntity::zeroIfNull(const QVariant &value)
{
    if (!value.isValid() || value.isNull() || value.typeId() == QMetaType::Nullptr)
        return 0;
    return value;
}

QObject *BaseEntity::clone(QObject *parent) const
{
    return cloneObject(this, parent);
}

namespace {
QVariant deepCopy(const QVariant &v, QObject *owner)
{
    if (v.metaType().flags() & QMetaType::PointerToQObject) {
        QObject *o = v.value<QObject *>();
        return o ? QVariant::fromValue(BaseEntity::cloneObject(o, owner)) : v;
    }
    // Lists are copied element by element because they may hold records; other values, maps
    // included, are returned as they are.
    if (v.typeId() == QMetaType::QVariantList) {
        QVariantList out;
        const QVariantList in = v.toList();
        out.reserve(in.size());
        for (const QVariant &e : in)
            out.append(deepCopy(e, owner));
        return out;
    }
    return v;
}
} // namespace

QObject *BaseEntity::cloneObject(const QObject *source, QObject *parent)
{
    if (!source)
        return nullptr;
    const QMetaObject *mo = source->metaObject();
    QObject *copy = CloneUtil::convertObject(QVariantMap(), mo, false, parent);
    if (!copy)
        return nullptr;
    // Starting past QObject's own properties leaves objectName out of the copy; read-only
    // properties are skipped, as they cannot be written.
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (!p.isWritable())
            continue;
        p.write(copy, deepCopy(p.read(source), copy));
    }
    return copy;
}
