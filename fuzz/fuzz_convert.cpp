// Answer-to-record conversion: any gateway answer body, decoded as the app does,
// turned into every record class (the top-level object and each object of its
// lists), every property read back, and each record copied. Records are made
// straight from the JSON as the app does, and must equal those made from the
// decoded variant map.
// needs: util/CloneUtil.h model/Hotel.h model/HotelSearchResult.h model/RoomTypeSearchResult.h
// needs: model/RateType.h model/SearchCondition.h model/Order.h model/Card.h model/CardLog.h
// needs: model/MemberHistory.h model/Vouchers.h model/Gift.h model/GiftApplication.h
// needs: model/News.h model/Photo.h model/Review.h model/Question.h
#include "FuzzSupport.h"
#include "service/JsonService.h"
#include "util/CloneUtil.h"

#include "model/Card.h"
#include "model/CardLog.h"
#include "model/Gift.h"
#include "model/GiftApplication.h"
#include "model/Hotel.h"
#include "model/HotelSearchResult.h"
#include "model/MemberHistory.h"
#include "model/News.h"
#include "model/Order.h"
#include "model/Photo.h"
#include "model/Question.h"
#include "model/RateType.h"
#include "model/Review.h"
#include "model/RoomTypeSearchResult.h"
#include "model/SearchCondition.h"
#include "model/Vouchers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <cmath>
#include <memory>

// Looks for crashes and for disagreements between several ways of building the same record.
// JsonService::interpret decodes the bytes first, and only a Result whose value is an object goes
// further. That object and the objects found one level inside it become sources, and checkRecord
// tries each source against each class in recordClasses. There a record made from JSON is held
// against one made from the variant map, an untouched one and a clone, and against values worked
// out here from the source.
FUZZ_INIT

namespace {
// Each class listed must be constructible through newInstance, since checkRecord aborts on a null
// instance. Question is absent because it is converted by value as a gadget, not as a QObject.
const QList<const QMetaObject *> &recordClasses()
{
    static const QList<const QMetaObject *> all = {
        &Hotel::staticMetaObject,         &HotelSearchResult::staticMetaObject,
        &RoomTypeSearchResult::staticMetaObject, &RateType::staticMetaObject,
        &SearchCondition::staticMetaObject, &Order::staticMetaObject,
        &Card::staticMetaObject,          &CardLog::staticMetaObject,
        &MemberHistory::staticMetaObject, &Vouchers::staticMetaObject,
        &Gift::staticMetaObject,          &GiftApplication::staticMetaObject,
        &News::staticMetaObject,          &Photo::staticMetaObject,
        &Review::staticMetaObject,
    };
    return all;
}

// Types that checkRecord compares by value and predicts from the source. A type added here also
// needs a case in the switch there, or its conversion goes unpredicted.
bool scalar(int typeId)
{
    return typeId == QMetaType::QString || typeId == QMetaType::Int || typeId == QMetaType::Double
           || typeId == QMetaType::Bool || typeId == QMetaType::QDateTime;
}

bool same(const QVariant &a, const QVariant &b)
{
    // NaN is unequal even to itself, so two NaN results would otherwise be reported as a
    // difference.
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double
        && std::isnan(a.toDouble()) && std::isnan(b.toDouble()))
        return true;
    // QString's == takes null and empty as equal, so a lost null would go unnoticed without this
    // test.
    if (a.typeId() == QMetaType::QString && a.toString().isNull() != b.toString().isNull())
        return false;
    return a == b;
}

// ECMAScript ToInt32, written out here apart from the app's own.
int toInt32(double d)
{
    if (!std::isfinite(d))
        return 0;
    const double t = std::trunc(d);
    // Wraps modulo 2^32, then maps the upper half to negatives: 3000000000 is at least 2147483648,
    // so it becomes -1294967296. fmod keeps the sign, so -1 gives m = -1 and u = 4294967295, which
    // ends as -1 again.
    const double m = std::fmod(t, 4294967296.0);
    const double u = m < 0 ? m + 4294967296.0 : m;
    return int(u >= 2147483648.0 ? u - 4294967296.0 : u);
}

// Makes four objects from one source and type, each owned by a unique_ptr here: rec from JSON,
// viaMap from the map, fresh with defaults only, and later a copy of rec. The source need not suit
// the type, so most keys may be unknown to it.
void checkRecord(const QMetaObject *type, const QJsonObject &json)
{
    const QVariantMap source = json.toVariantMap();
    std::unique_ptr<QObject> rec(CloneUtil::convertJsonObject(json, type));
    FUZZ_CHECK(rec != nullptr, QString::fromLatin1(type->className()));
    std::unique_ptr<QObject> viaMap(CloneUtil::convertObject(source, type));
    FUZZ_CHECK(viaMap != nullptr, QString::fromLatin1(type->className()));
    // Room types get their own comparison, by presence and count and not by content. The
    // static_cast holds because viaMap was made from the same type as rec.
    if (auto *h = qobject_cast<HotelSearchResult *>(rec.get())) {
        auto *m = static_cast<HotelSearchResult *>(viaMap.get());
        FUZZ_CHECK(h->hasRoomTypes() == m->hasRoomTypes() && h->roomTypes().size() == m->roomTypes().size(),
                   QStringLiteral("room types differ from the map's"));
    }
    std::unique_ptr<QObject> fresh(type->newInstance());
    FUZZ_CHECK(fresh != nullptr, QString::fromLatin1(type->className()));

    const QMetaObject *mo = rec->metaObject();
    // Starting at QObject's own property count skips objectName, which is not record data.
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QVariant got = p.read(rec.get()); // computed properties run too
        const QString where = QString::fromLatin1(type->className()) + "." + QString::fromLatin1(p.name());
        // Read-only properties are compared here too, before the filter below drops them. Types
        // outside this list are only read.
        if (scalar(p.typeId()) || p.typeId() == QMetaType::QVariantList || p.typeId() == QMetaType::QJsonValue
            || p.typeId() == QMetaType::QJsonArray)
            FUZZ_CHECK(same(got, p.read(viaMap.get())), where + " differs from the map's");
        if (!p.isWritable() || !scalar(p.typeId()))
            continue;
        // Keys match property names exactly. Without a key the property must still hold what a
        // fresh instance has, which need not be zero or empty.
        const auto key = source.constFind(QString::fromLatin1(p.name()));
        if (key == source.cend()) {
            FUZZ_CHECK(same(got, p.read(fresh.get())), where + " changed without its key");
            continue;
        }
        const QVariant v = *key;
        const bool isList = v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QVariantMap;
        if (isList)
            continue; // left to the record's own rule
        switch (p.typeId()) {
        case QMetaType::QString:
            // JSON null must give a null string, not an empty one. Numbers reach no check in this
            // case; rec and viaMap have already been found to agree on them.
            if (v.isNull())
                FUZZ_CHECK(got.toString().isNull(), where + " from null");
            else if (v.typeId() == QMetaType::QString)
                FUZZ_CHECK(got.toString() == CloneUtil::boundedText(v.toString()), where);
            else if (v.typeId() == QMetaType::Bool)
                FUZZ_CHECK(got.toString() == (v.toBool() ? "true" : "false"), where);
            break;
        case QMetaType::Int:
            // Fractions are cut toward zero, so 1.9 gives 1 and -1.9 gives -1. A string source has
            // no expected value here.
            if (v.isNull())
                FUZZ_CHECK(got.toInt() == 0, where + " from null");
            else if (v.typeId() == QMetaType::Double)
                FUZZ_CHECK(got.toInt() == toInt32(v.toDouble()), where + " from " + QString::number(v.toDouble()));
            else if (v.typeId() == QMetaType::Bool)
                FUZZ_CHECK(got.toInt() == (v.toBool() ? 1 : 0), where);
            break;
        case QMetaType::Double:
            if (v.isNull())
                FUZZ_CHECK(got.toDouble() == 0, where + " from null");
            else if (v.typeId() == QMetaType::Double)
                FUZZ_CHECK(got.toDouble() == v.toDouble(), where);
            break;
        case QMetaType::Bool:
            // Follows script truthiness: any non-empty string is true, even "false" or "0", and
            // any number but zero and NaN is true.
            if (v.isNull())
                FUZZ_CHECK(!got.toBool(), where + " from null");
            else if (v.typeId() == QMetaType::QString)
                FUZZ_CHECK(got.toBool() == !v.toString().isEmpty(), where);
            else if (v.typeId() == QMetaType::Double)
                FUZZ_CHECK(got.toBool() == (v.toDouble() != 0 && !std::isnan(v.toDouble())), where);
            break;
        case QMetaType::QDateTime:
            // Even when the answer carries a key of that name, the date must stay as the fresh
            // instance has it.
            FUZZ_CHECK(same(got, p.read(fresh.get())), where + " a date was changed by an answer");
            break;
        }
    }

    // A copy holds the same values.
    std::unique_ptr<QObject> copy(BaseEntity::cloneObject(rec.get()));
    FUZZ_CHECK(copy != nullptr, QString::fromLatin1(type->className()));
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        // List and object properties of the copy are not compared.
        if (scalar(p.typeId()))
            FUZZ_CHECK(same(p.read(copy.get()), p.read(rec.get())),
                       QString::fromLatin1(type->className()) + " copy of " + QString::fromLatin1(p.name()));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Answer reply;
    QString message;
    // The other outcomes carry no answer to convert, so such inputs end here.
    if (JsonService::interpret(fuzz::bytes(data, size), &reply, &message) != JsonService::Outcome::Result)
        return 0;
    QList<QJsonObject> sources;
    if (reply.value().isObject()) {
        const QJsonObject top = reply.value().toObject();
        sources.append(top);
        for (const QJsonValue &v : top) {
            // Direct object members are added without regard to the limit of 24 below, which holds
            // back list elements only.
            if (v.isObject())
                sources.append(v.toObject());
            // toArray gives an empty array for a value that is not a list, so no type test is
            // needed. The limit bounds the work, as each source is run through all 15 classes with
            // four objects apiece: 24 sources already mean 360 checkRecord calls.
            for (const QJsonValue &e : v.toArray())
                if (sources.size() < 24 && e.isObject())
                    sources.append(e.toObject());
        }
    }
    for (const QJsonObject &m : sources) {
        for (const QMetaObject *type : recordClasses())
            checkRecord(type, m);
        // Nothing is compared for Question; the conversion and the request built from it only have
        // to run through without crashing.
        const Question q = CloneUtil::convertGadget<Question>(m.toVariantMap());
        q.toAddQuestionRequest();
    }
    return 0;
}
