#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaObject>
#include <QMetaType>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Turns gateway answers (decoded JSON maps) into records. Every writable property
// of the record class (notifying fields, computed properties with a setter, plain
// members) whose name the answer carries is filled; other keys are ignored.
// Properties of QObject itself (objectName) are never written. A record that wants
// a field's JSON as it came (to build nested records from it) names the field in
// Q_CLASSINFO("jsonFields", "a b"): from a JSON object that field is written a
// QVariant holding the QJsonValue.
class CloneUtil
{
public:
    // A new record of the class (built by its Q_INVOKABLE constructor). Null only
    // when the class cannot be constructed.
    static QObject *convertObject(const QVariantMap &source, const QMetaObject *type,
                                  bool convertLists = true, QObject *parent = nullptr);
    template <class T>
    static T *convertObject(const QVariantMap &source, bool convertLists = true, QObject *parent = nullptr)
    {
        return static_cast<T *>(convertObject(source, &T::staticMetaObject, convertLists, parent));
    }

    // The same straight from a JSON object, by the same table (no variant tree is
    // built; lists and maps become variants only for fields that hold them).
    static QObject *convertJsonObject(const QJsonObject &source, const QMetaObject *type,
                                      bool convertLists = true, QObject *parent = nullptr);
    template <class T>
    static T *convertJsonObject(const QJsonObject &source, bool convertLists = true, QObject *parent = nullptr)
    {
        return static_cast<T *>(convertJsonObject(source, &T::staticMetaObject, convertLists, parent));
    }

    // convertObject of each element, in source order. Elements that are no maps
    // read as empty maps (a record at its defaults).
    static QList<QObject *> convertArrayObjects(const QVariantList &source, const QMetaObject *type,
                                                bool convertLists = false, QObject *parent = nullptr);
    template <class T>
    static QList<T *> convertArrayObjects(const QVariantList &source, bool convertLists = false,
                                          QObject *parent = nullptr)
    {
        QList<T *> out;
        out.reserve(source.size());
        for (const QVariant &v : source)
            out.append(convertObject<T>(v.toMap(), convertLists, parent));
        return out;
    }

    // Fills an existing record in place by the same rules.
    static void fill(QObject *target, const QVariantMap &source, bool convertLists = true);
    static void fillJson(QObject *target, const QJsonObject &source, bool convertLists = true);
    // The same for a plain record (Q_GADGET): every key goes through the value table.
    static void fillGadget(void *gadget, const QMetaObject *type, const QVariantMap &source);
    template <class T>
    static T convertGadget(const QVariantMap &source)
    {
        T t;
        fillGadget(&t, &T::staticMetaObject, source);
        return t;
    }

    // The value table: a JSON value taken as a field of the given type. *keep is
    // set when the field is to be left unchanged (a list or map given to a text,
    // number or flag field; a non-list given to a list field).
    static QVariant convertValue(const QVariant &value, QMetaType fieldType, bool *keep = nullptr);

    // The longest text an answer gives a record or a failure: far beyond any real
    // name, description or message, short enough that no single text can take the
    // text layout of a row or an alert down.
    static constexpr qsizetype maxTextChars = 65536;
    // The text, or its first maxTextChars - 1 characters and "…" (a character
    // outside the basic plane is never split).
    static QString boundedText(QString text);

    // The pieces of the table, usable on their own. Texts are bounded (boundedText).
    static QString toText(const QVariant &value);
    static int toWhole(const QVariant &value);
    static double toReal(const QVariant &value);
    // The same for a JSON value as it came (a list or map gives 0).
    static double toReal(const QJsonValue &value);
    static bool toFlag(const QVariant &value);
    // ECMAScript ToInt32: cut toward zero, wrapped to 32 bits; NaN and infinities give 0.
    static int wrapInt32(double d);
    // The number a text spells (surrounding blanks allowed); the empty text gives 0,
    // anything else that is no number gives NaN.
    static double parseNumber(const QString &text);
    // The one decimal text of every number the app shows or sends: plain digits,
    // never an exponent below 1e21; whole numbers exact and without a point;
    // other values to 15 significant digits, so the tail of float arithmetic
    // goes (0.1 + 0.2 gives 0.3, 1e-05 gives 0.00001).
    static QString numberText(double d);
    // An amount of money: numberText of the amount rounded to the cent; an amount
    // that would round to 0, or too large to hold cents, as it is.
    static QString amountText(double amount);
    // A price label: "￥" and amountText, or "无价" without a positive amount.
    static QString moneyText(double amount);
};
