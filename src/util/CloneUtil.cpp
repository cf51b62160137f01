/*
 * Copies loosely typed answers into Qt objects and gadgets by matching keys to writable property
 * names. For objects, a table per class is built once from the meta-object and sorted, then fill
 * or fillJson walks it alongside the sorted source and assigns each match by the kind of its type.
 * Keys without a property are ignored, and properties without a key keep their value. The public
 * conversions (toText, toWhole, toReal, toFlag) hold the value rules that all these paths share.
 * The class table is not locked, so filling objects belongs on the UI thread.
 */
#include "util/CloneUtil.h"

#include "model/RecordList.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QMetaProperty>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// How a property's type is treated by assign and assignJson. Date, Records and Object have rules
// of their own only on notifying properties; on plain ones they take the general conversion.
enum class Kind { Text, Whole, Real, Flag, List, Any, Json, JsonList, Date, Records, Object, Other };

// What one write needs, worked out once per class so that filling many records does not query the
// meta-object each time.
struct Prop
{
    QString name;
    QLatin1StringView latin1; // the same name, from the class's static meta data
    int index = -1; // absolute property index
    Kind kind = Kind::Other;
    QMetaType type;
    bool notifying = false; // a field or a computed setter, as opposed to a plain member
    bool json = false;      // takes the JSON value as it came
};

// The cached table of one class. A ctor of -1 means that no usable constructor was found, and
// create() then returns null.
struct ClassInfo
{
    std::vector<Prop> props; // sorted like QVariantMap keys, for a merge walk
    int ctor = -1;
    bool ctorTakesParent = false;
};

Kind kindOf(QMetaType t)
{
    switch (t.id()) {
    case QMetaType::QString: return Kind::Text;
    case QMetaType::Int: return Kind::Whole;
    case QMetaType::Double: return Kind::Real;
    case QMetaType::Bool: return Kind::Flag;
    case QMetaType::QVariantList: return Kind::List;
    // Both share one kind, but their storage differs, so assign looks at the exact type again
    // before it writes.
    case QMetaType::QVariant:
    case QMetaType::QVariantMap: return Kind::Any;
    case QMetaType::QDateTime: return Kind::Date;
    case QMetaType::QJsonValue: return Kind::Json;
    case QMetaType::QJsonArray: return Kind::JsonList;
    default: break;
    }
    // RecordList is itself a QObject, so it has to be recognised before the general object case.
    if (t.flags() & QMetaType::PointerToQObject) {
        const QMetaObject *mo = t.metaObject();
        if (mo && mo->inherits(&RecordList::staticMetaObject))
            return Kind::Records;
        return Kind::Object;
    }
    return Kind::Other;
}

ClassInfo buildInfo(const QMetaObject *mo)
{
    ClassInfo info;
    // Skip QObject's own properties: a record never takes objectName from an answer.
    const int first = mo->inherits(&QObject::staticMetaObject) ? QObject::staticMetaObject.propertyCount() : 0;
    // Property indexes are absolute and count the base classes, so inherited record fields are
    // included as well.
    for (int i = first; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (!p.isWritable())
            continue;
        Prop prop;
        prop.name = QString::fromLatin1(p.name());
        prop.latin1 = QLatin1StringView(p.name());
        prop.index = i;
        prop.type = p.metaType();
        prop.kind = kindOf(prop.type);
        prop.notifying = p.hasNotifySignal();
        info.props.push_back(std::move(prop));
    }
    // The class info is a list of property names separated by spaces: "rules notes" marks the
    // properties rules and notes. assignJson hands these a QVariant without conversion, so they
    // must be declared as QVariant.
    const int jsonInfo = mo->indexOfClassInfo("jsonFields");
    if (jsonInfo >= 0) {
        const QStringList names = QString::fromLatin1(mo->classInfo(jsonInfo).value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (Prop &p : info.props)
            p.json = names.contains(p.name);
    }
    // fill and fillJson depend on this order. It compares by code unit, case-sensitively, as
    // QVariantMap does with its keys; another order would make the walks miss fields.
    std::sort(info.props.begin(), info.props.end(),
              [](const Prop &a, const Prop &b) { return a.name < b.name; });
    // Only constructors marked Q_INVOKABLE are listed. One that takes a single QObject * parent
    // wins and ends the search; otherwise the first without parameters is kept.
    for (int c = 0; c < mo->constructorCount(); ++c) {
        const QMetaMethod m = mo->constructor(c);
        if (m.parameterCount() == 1 && m.parameterMetaType(0) == QMetaType::fromType<QObject *>()) {
            info.ctor = c;
            info.ctorTakesParent = true;
            break;
        }
        if (m.parameterCount() == 0 && info.ctor < 0)
            info.ctor = c;
    }
    return info;
}

const ClassInfo &infoOf(const QMetaObject *mo)
{
    // One entry per class, for the run; UI thread only.
    static QHash<const QMetaObject *, ClassInfo> cache;
    auto it = cache.find(mo);
    if (it == cache.end())
        it = cache.insert(mo, buildInfo(mo));
    return *it;
}

// The shapes that a text, number or flag field refuses, keeping its old value.
bool isContainer(const QVariant &v)
{
    const int id = v.typeId();
    return id == QMetaType::QVariantList || id == QMetaType::QVariantMap || id == QMetaType::QStringList
        || id == QMetaType::QVariantHash;
}

// True for an absent value, for a JSON null (which arrives as a nullptr variant) and for a null
// pointer. An empty text is a value, not null.
bool isNullValue(const QVariant &v)
{
    return !v.isValid() || v.typeId() == QMetaType::Nullptr || v.isNull();
}

// Calls the property's setter through the meta-object without any conversion. `data` must point to
// a value of exactly the property's type, since a mismatch would be read as the wrong type.
void writeRaw(QObject *target, const Prop &p, void *data)
{
    QVariant dummy;
    int status = -1;
    int flags = 0;
    void *argv[] = {data, &dummy, &status, &flags};
    QMetaObject::metacall(target, QMetaObject::WriteProperty, p.index, argv);
}

void writeVariant(QObject *target, const Prop &p, QVariant v)
{
    // A QVariant property takes the variant itself; for other types the setter needs the value
    // inside it.
    if (p.kind == Kind::Any) {
        writeRaw(target, p, &v);
        return;
    }
    // A failed conversion leaves the property untouched. `v` is a copy, so converting it does not
    // change the caller's value.
    if (v.metaType() != p.type && !v.convert(p.type))
        return;
    writeRaw(target, p, v.data());
}

// One field from one JSON value; `notifying` selects the field rules (null gives
// the empty value, observable lists and dates handled apart) over the plain ones.
void assign(QObject *target, const Prop &p, const QVariant &value, bool convertLists)
{
    if (p.notifying) {
        if (p.kind == Kind::Records) {
            if (isNullValue(value)) {
                RecordList *none = nullptr;
                writeRaw(target, p, &none);
            } else if (convertLists && value.typeId() == QMetaType::QVariantList) {
                // A new list over the same elements; only record objects can be held.
                auto *list = new RecordList(target);
                // Entries that hold no object are skipped, so a list of two records and one number
                // becomes a list of two. The target owns the new list.
                for (const QVariant &e : value.toList())
                    if (QObject *o = e.value<QObject *>())
                        list->append(o);
                writeRaw(target, p, &list);
            }
            // Any other value, or a list while convertLists is off, keeps the current list.
            return;
        }
        if (p.kind == Kind::Date) {
            QDateTime d;
            if (isNullValue(value))
                writeRaw(target, p, &d);
            else if (value.typeId() == QMetaType::QDateTime) {
                // Rebuilding from milliseconds keeps the instant but turns it into local time:
                // 08:00 UTC reads 10:00 on a device at UTC+2. A date that arrives as text is not
                // parsed and keeps the field.
                d = QDateTime::fromMSecsSinceEpoch(value.toDateTime().toMSecsSinceEpoch());
                writeRaw(target, p, &d);
            }
            return;
        }
        if (p.kind == Kind::Object) {
            if (isNullValue(value)) {
                QObject *none = nullptr;
                writeRaw(target, p, &none);
            } else if (value.metaType().flags() & QMetaType::PointerToQObject) {
                // An object of an unrelated class fails the conversion there, so the field keeps
                // its current object.
                writeVariant(target, p, value);
            }
            return;
        }
    }
    switch (p.kind) {
    case Kind::Text: {
        // The text, number and flag kinds work alike: null goes on to the converter and gives its
        // empty value (no text, 0 or false), while a list or map changes nothing.
        if (!isNullValue(value) && isContainer(value))
            return;
        QString s = CloneUtil::toText(value);
        writeRaw(target, p, &s);
        return;
    }
    case Kind::Whole: {
        if (!isNullValue(value) && isContainer(value))
            return;
        int i = CloneUtil::toWhole(value);
        writeRaw(target, p, &i);
        return;
    }
    case Kind::Real: {
        if (!isNullValue(value) && isContainer(value))
            return;
        double d = CloneUtil::toReal(value);
        writeRaw(target, p, &d);
        return;
    }
    case Kind::Flag: {
        if (!isNullValue(value) && isContainer(value))
            return;
        bool b = CloneUtil::toFlag(value);
        writeRaw(target, p, &b);
        return;
    }
    case Kind::List: {
        if (isNullValue(value)) {
            QVariantList none;
            writeRaw(target, p, &none);
        } else if (value.typeId() == QMetaType::QVariantList) {
            // A value that is neither null nor a list keeps the present list.
            QVariantList l = value.toList();
            writeRaw(target, p, &l);
        }
        return;
    }
    case Kind::Json: {
        // Any value as it came; null gives none.
        QJsonValue j = isNullValue(value) ? QJsonValue() : QJsonValue::fromVariant(value);
        writeRaw(target, p, &j);
        return;
    }
    case Kind::JsonList: {
        if (isNullValue(value)) {
            QJsonArray none;
            writeRaw(target, p, &none);
        } else if (value.typeId() == QMetaType::QVariantList) {
            QJsonArray a = QJsonArray::fromVariantList(value.toList());
            writeRaw(target, p, &a);
        }
        return;
    }
    case Kind::Any:
        if (p.type.id() == QMetaType::QVariantMap) {
            // A map-typed member holds maps only; null gives none.
            QVariantMap m = value.toMap();
            // toMap() gives an empty map for a scalar or a list, so such a value clears this
            // member instead of keeping it.
            writeRaw(target, p, &m);
        } else {
            // A JSON null would otherwise be stored as a nullptr variant; this makes it an invalid
            // one.
            QVariant v = isNullValue(value) ? QVariant() : value;
            writeRaw(target, p, &v);
        }
        return;
    default:
        if (isNullValue(value)) {
            // A default-made value of the property's own type, which for a pointer is null.
            QVariant empty(p.type);
            writeRaw(target, p, empty.data());
        } else {
            writeVariant(target, p, value);
        }
        return;
    }
}

// One field from one JSON value, read by the field's type: texts, numbers and
// flags straight from the value, JSON fields as they came; objects and lists
// become variants only for fields of a variant type.
void assignJson(QObject *target, const Prop &p, QJsonValueConstRef value, bool convertLists)
{
    // Comes before the kinds, so a marked field receives the QJsonValue even for null, lists and
    // objects.
    if (p.json) {
        QVariant v = QVariant::fromValue(QJsonValue(value));
        writeRaw(target, p, &v);
        return;
    }
    const QJsonValue::Type t = value.type();
    switch (p.kind) {
    case Kind::Text:
        // Only a matching JSON type takes this short way. Others leave the switch and use the
        // value table: "12" for a real field is parsed to 12 by toReal.
        if (t == QJsonValue::String) {
            QString s = CloneUtil::boundedText(value.toString());
            writeRaw(target, p, &s);
            return;
        }
        break;
    case Kind::Real:
        if (t == QJsonValue::Double) {
            double d = value.toDouble();
            writeRaw(target, p, &d);
            return;
        }
        break;
    case Kind::Flag:
        if (t == QJsonValue::Bool) {
            bool b = value.toBool();
            writeRaw(target, p, &b);
            return;
        }
        break;
    // Takes every JSON type, so nothing is left for the code below.
    case Kind::Json: {
        QJsonValue j = value;
        writeRaw(target, p, &j);
        return;
    }
    case Kind::JsonList:
        if (t == QJsonValue::Array) {
            QJsonArray a = value.toArray();
            writeRaw(target, p, &a);
        } else if (t == QJsonValue::Null) {
            QJsonArray none;
            writeRaw(target, p, &none);
        }
        return; // any other value keeps the list
    default:
        break;
    }
    // Whole-number fields always come this way, because a JSON number may need truncating or
    // wrapping first.
    const bool container = t == QJsonValue::Array || t == QJsonValue::Object;
    if (!container) {
        // Other scalars by the value table; a variant of a number costs nothing.
        assign(target, p, value.toVariant(), convertLists);
        return;
    }
    switch (p.kind) {
    case Kind::Text:
    case Kind::Whole:
    case Kind::Real:
    case Kind::Flag:
        return; // a list or map keeps these fields
    case Kind::Records:
    case Kind::Object:
    case Kind::Date:
        // For a notifying field a JSON object never replaces the record, date or list it holds. A
        // JSON array empties a record list, but only with convertLists on, since assign ignores
        // lists otherwise.
        if (p.notifying) {
            // JSON holds no record objects: an empty list stands in for any list.
            if (p.kind == Kind::Records && t == QJsonValue::Array)
                assign(target, p, QVariant(QVariantList()), convertLists);
            return;
        }
        break;
    default:
        break;
    }
    // Reached by fields that can hold a list or map, and by plain members that rely on the general
    // conversion.
    assign(target, p, value.toVariant(), convertLists);
}

// Order of an ASCII field name against a key, as QString::compare would give it;
// inline because the walk runs it once or twice per key.
inline int compareName(QLatin1StringView name, const QString &key)
{
    // The shared length is compared first, then the shorter name sorts first: "rate" comes before
    // "rate_type". This must agree with the sort in buildInfo.
    const qsizetype n = std::min(name.size(), key.size());
    const char *a = name.data();
    const QChar *b = key.constData();
    for (qsizetype i = 0; i < n; ++i) {
        // Going through uchar keeps characters above 127 positive; a signed char would sort them
        // wrongly.
        const char16_t x = uchar(a[i]), y = b[i].unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return name.size() == key.size() ? 0 : (name.size() < key.size() ? -1 : 1);
}

// Makes an object of a class known only by its meta-object. The result is null without a type or a
// usable constructor; otherwise it belongs to `parent`, or to the caller when that is null.
QObject *create(const QMetaObject *type, QObject *parent)
{
    if (!type)
        return nullptr;
    const ClassInfo &info = infoOf(type);
    if (info.ctor < 0)
        return nullptr;
    QObject *obj = nullptr;
    // The first slot receives the new object and the next holds the constructor's argument, which
    // one without parameters never reads.
    void *argv[] = {&obj, &parent};
    // static_metacall returns a negative number once it has handled the call, so 0 or more means
    // that no constructor ran.
    if (type->static_metacall(QMetaObject::CreateInstance, info.ctor, argv) >= 0 || !obj)
        return nullptr;
    if (!info.ctorTakesParent && parent)
        obj->setParent(parent);
    return obj;
}

} // namespace

// Reads a whole text as a number: " 12.5 " gives 12.5, "1e3" gives 1000 and blank text 0. Text
// with anything else in it, such as "12px", gives NaN, not the leading digits.
double CloneUtil::parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    // Only decimal spellings and "Infinity": QString::toDouble would also take "inf" and "nan".
    if (t == QLatin1String("Infinity") || t == QLatin1String("+Infinity"))
        return std::numeric_limits<double>::infinity();
    if (t == QLatin1String("-Infinity"))
        return -std::numeric_limits<double>::infinity();
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || u == '.' || u == 'e' || u == 'E' || u == '+' || u == '-'))
            return std::numeric_limits<double>::quiet_NaN();
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

int CloneUtil::wrapInt32(double d)
{
    // NaN and both infinities give 0.
    if (!std::isfinite(d))
        return 0;
    d = std::trunc(d);
    if (d >= -2147483648.0 && d <= 2147483647.0)
        return int(d);
    // Out of range, the value wraps modulo 2^32: 4294967297 becomes 1 and 3000000000 becomes
    // -1294967296. Casting such a double straight to int would be undefined, hence the step
    // through unsigned types.
    double m = std::fmod(d, 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return int(quint32(quint64(m)));
}

QString CloneUtil::numberText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (d == 0)
        return QStringLiteral("0"); // also for -0
    // Past 1e21 the digits would be noise, so those keep the exponent form.
    if (std::fabs(d) >= 1e21)
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    // A whole number is exact as it is (card numbers sent as numbers among them).
    if (std::trunc(d) == d)
        return QString::number(d, 'f', QLocale::FloatingPointShortest);
    // Otherwise 15 significant digits, the most a double always holds, then the
    // shortest plain text of that rounded value.
    const double rounded = QString::number(d, 'e', 14).toDouble();
    // 0.1 + 0.2 is held as 0.30000000000000004; one digit before the point and 14 after round it
    // to 0.3, which is what prints.
    QString text = QString::number(rounded, 'f', QLocale::FloatingPointShortest);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString CloneUtil::amountText(double amount)
{
    // From 1e13 on a double holds no cent to round to, and scaling by 100 would
    // change the digits (1e21 came back as 999999999999999900000).
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e13)
        return numberText(amount);
    // 12.346 becomes 1235 cents and prints as 12.35. 0.004 becomes 0 cents, so the line below
    // prints the amount itself, 0.004.
    const double cents = std::round(amount * 100) / 100;
    // An amount below half a cent is still an amount, never 0.
    return numberText(cents == 0 ? amount : cents);
}

QString CloneUtil::moneyText(double amount)
{
    // Only a positive amount is a price; none, 0 or not-a-number has none.
    if (!(amount > 0) || std::isinf(amount))
        return QStringLiteral("无价");
    // The amount is not padded to two decimals: 99.5 reads ￥99.5.
    return QStringLiteral("￥") + amountText(amount);
}

QString CloneUtil::boundedText(QString text)
{
    if (text.size() <= maxTextChars)
        return text;
    // One place is kept for the ellipsis, so the result never exceeds maxTextChars. With a limit
    // of 10, 9 characters stay, or 8 when the ninth is the first half of a surrogate pair, which
    // must not be split.
    qsizetype keep = maxTextChars - 1;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    text.truncate(keep);
    text += QChar(0x2026);
    // Truncating keeps the long text's buffer, so this releases it.
    text.squeeze();
    return text;
}

QString CloneUtil::toText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return boundedText(value.toString());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: return numberText(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return value.toString();
    default:
        // Null gives a null QString, not just an empty one; JsonService::isNone counts that as
        // unset and leaves it out of a query.
        if (isNullValue(value))
            return QString();
        return boundedText(value.toString());
    }
}

int CloneUtil::toWhole(const QVariant &value)
{
    switch (value.typeId()) {
    // Fractions are cut, not rounded: "12.9" gives 12. Unreadable text is NaN and so becomes 0.
    case QMetaType::QString: return wrapInt32(parseNumber(value.toString()));
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    case QMetaType::Int: return value.toInt();
    // Keeps the low 32 bits, the same wrap as wrapInt32 but without passing through a double,
    // which cannot hold every 64-bit number exactly.
    case QMetaType::LongLong: return int(quint32(quint64(value.toLongLong())));
    case QMetaType::UInt: return int(value.toUInt());
    case QMetaType::ULongLong: return int(quint32(value.toULongLong()));
    default:
        if (isNullValue(value))
            return 0;
        return wrapInt32(value.toDouble());
    }
}

double CloneUtil::toReal(const QVariant &value)
{
    switch (value.typeId()) {
    // Unreadable text gives NaN while null gives 0, so a caller that tests the result has to allow
    // for both.
    case QMetaType::QString: return parseNumber(value.toString());
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    default:
        if (isNullValue(value))
            return 0;
        return value.toDouble();
    }
}

double CloneUtil::toReal(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return parseNumber(value.toString());
    case QJsonValue::Bool: return value.toBool() ? 1 : 0;
    case QJsonValue::Double: return value.toDouble();
    // Null, undefined, arrays and objects all count as 0.
    default: return 0;
    }
}

bool CloneUtil::toFlag(const QVariant &value)
{
    switch (value.typeId()) {
    // Any text that is not empty is true, "false" and "0" included.
    case QMetaType::QString: return !value.toString().isEmpty();
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        return !(d == 0 || std::isnan(d));
    }
    default:
        if (isNullValue(value))
            return false;
        // A list or map is true even when it is empty.
        if (isContainer(value))
            return true;
        return value.toLongLong() != 0;
    }
}

// Converts without writing. When `keep` is set to true the value does not fit, the returned
// variant is empty and the caller must leave its field alone. An empty variant with `keep` false
// is a real result: null for a variant field. `keep` itself may be null.
QVariant CloneUtil::convertValue(const QVariant &value, QMetaType fieldType, bool *keep)
{
    if (keep)
        *keep = false;
    const Kind k = kindOf(fieldType);
    const bool null = isNullValue(value);
    switch (k) {
    case Kind::Text:
    case Kind::Whole:
    case Kind::Real:
    case Kind::Flag:
        if (!null && isContainer(value)) {
            if (keep)
                *keep = true;
            return {};
        }
        if (k == Kind::Text)
            return toText(value);
        if (k == Kind::Whole)
            return toWhole(value);
        if (k == Kind::Real)
            return toReal(value);
        return toFlag(value);
    case Kind::List:
        if (null)
            return QVariantList();
        if (value.typeId() == QMetaType::QVariantList)
            return value;
        if (keep)
            *keep = true;
        return {};
    case Kind::Any:
        return null ? QVariant() : value;
    default:
        if (null)
            return QVariant(fieldType);
        // Converts a copy, because a failed convert() clears the variant it works on.
        QVariant v = value;
        if (v.convert(fieldType))
            return v;
        if (keep)
            *keep = true;
        return {};
    }
}

void CloneUtil::fill(QObject *target, const QVariantMap &source, bool convertLists)
{
    if (!target || source.isEmpty())
        return;
    const ClassInfo &info = infoOf(target->metaObject());
    // Both sides are sorted by name: one merge walk, no look-ups.
    auto p = info.props.cbegin();
    const auto pend = info.props.cend();
    auto s = source.cbegin();
    const auto send = source.cend();
    while (p != pend && s != send) {
        // The side with the smaller name moves on. With properties name and rate and keys level
        // and rate, level is passed over, then name, and rate is assigned.
        const int c = QString::compare(p->name, s.key());
        if (c < 0) {
            ++p;
        } else if (c > 0) {
            ++s;
        } else {
            assign(target, *p, s.value(), convertLists);
            ++p;
            ++s;
        }
    }
}

void CloneUtil::fillJson(QObject *target, const QJsonObject &source, bool convertLists)
{
    if (!target || source.isEmpty())
        return;
    const ClassInfo &info = infoOf(target->metaObject());
    // The object's keys are sorted like the class table: one merge walk.
    auto p = info.props.cbegin();
    const auto pend = info.props.cend();
    for (auto s = source.constBegin(), send = source.constEnd(); s != send && p != pend; ++s) {
        const QString key = s.key();
        int c = 0;
        // Passes the properties that sort before this key. The one it stops at may belong to a
        // later key, so it is used up only on an exact match.
        while (p != pend && (c = compareName(p->latin1, key)) < 0)
            ++p;
        if (p != pend && c == 0) {
            assignJson(target, *p, *s, convertLists);
            ++p;
        }
    }
}

QObject *CloneUtil::convertObject(const QVariantMap &source, const QMetaObject *type, bool convertLists,
                                  QObject *parent)
{
    // If no object can be made, fill returns at once on the null target and the caller gets null.
    QObject *obj = create(type, parent);
    fill(obj, source, convertLists);
    return obj;
}

QObject *CloneUtil::convertJsonObject(const QJsonObject &source, const QMetaObject *type, bool convertLists,
                                      QObject *parent)
{
    // Creation and ownership are as in convertObject; only the reading of the source differs.
    QObject *obj = create(type, parent);
    fillJson(obj, source, convertLists);
    return obj;
}

QList<QObject *> CloneUtil::convertArrayObjects(const QVariantList &source, const QMetaObject *type,
                                                bool convertLists, QObject *parent)
{
    QList<QObject *> out;
    out.reserve(source.size());
    // An entry that is not a map reads as an empty one and still yields an object with its default
    // values, so the places in the result match those in the source. Entries are dropped only when
    // the class cannot be created.
    for (const QVariant &v : source)
        if (QObject *o = convertObject(v.toMap(), type, convertLists, parent))
            out.append(o);
    return out;
}

// A gadget carries no meta-object of its own, so the caller names its type, and `gadget` must
// point to an instance of exactly that type. Fields are looked up one by one, without the class
// table.
void CloneUtil::fillGadget(void *gadget, const QMetaObject *type, const QVariantMap &source)
{
    if (!gadget || !type)
        return;
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty p = type->property(i);
        if (!p.isWritable())
            continue;
        const auto it = source.constFind(QString::fromLatin1(p.name()));
        if (it == source.cend())
            continue;
        bool keep = false;
        const QVariant v = convertValue(*it, p.metaType(), &keep);
        // A value that does not fit leaves the field as it was, as does a missing key.
        if (!keep)
            p.writeOnGadget(gadget, v);
    }
}
