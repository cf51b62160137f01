#pragma once

#include "model/Field.h"
#include "util/Singleton.h"

#include <QByteArray>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

// The client editions' own values ("vendor/edition.xml"), read once on first use:
// what a client-edition home needs beyond vendor/config.xml. A chain packages the
// file when its home style needs it; its comment block lists that style's keys.
//
// To add a key: one field below (named as the element), one row in the key table
// of EditionConfig.cpp (its kind and the home styles that need it), one element in
// the edition.xml of each demo chain of that style (chains/<chain>/) with a line in
// its comment block.
class EditionConfig : public Singleton<EditionConfig>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Tovu9HomeView: the carousel's banners and the two client pages.
    SV_FIELD(QStringList, tovu9_banner_urls);
    SV_FIELD(QString, tovu9_mobile_site);
    SV_FIELD(QString, tovu9_client_page);

    // MerrinHomeView: the two client pages, the restaurant page's four telephone
    // numbers, the review switch's date and the hotel its booking then searches.
    SV_FIELD(QString, merrin_client_page1);
    SV_FIELD(QString, merrin_client_page2);
    SV_FIELD(QStringList, merrin_food_phones);
    SV_FIELD(QString, merrin_review_date);
    SV_FIELD(QString, tbqolreuma);

    // ShakePhone (entered from TiskelHomeView): the voucher types, tried in order.
    SV_FIELD(QStringList, shake_voucher_types);

public:
    static constexpr const char *defaultPath = ":/vendor/edition.xml";

    enum class Kind { Text, Address, TextList, AddressList, Date, TelephoneList, VoucherTypeList };
    struct Key {
        const char *name;
        Kind kind;
        const char *styles; // the home styles that need the key, space-separated
        int count = 0;      // a list key: exactly this many items (0: one or more)
    };
    static QList<Key> keys();
    static bool isList(Kind kind)
    {
        return kind == Kind::TextList || kind == Kind::AddressList || kind == Kind::TelephoneList
            || kind == Kind::VoucherTypeList;
    }

    // Where the first use reads from; tests point it elsewhere before that use.
    static void setConfigPath(const QString &path);
    static QString configPath();

    // Empty when the file was read and is well-formed; otherwise names the file and
    // the fault. Values of keys are checked only for the styles that need them.
    QString loadError() const { return m_loadError; }

    // Empty when the home style can start with what was read; otherwise the file's
    // name and the first fault: the file itself, or a key the style needs that is
    // missing or invalid.
    QString checkFor(const QString &homeStyle) const;
    bool needsFile(const QString &homeStyle) const;
    // Whether the home style leads to the shake game (the styles that need its
    // voucher types), which needs the cloud store's settings too.
    static bool hasShakeGame(const QString &homeStyle);

    // Fills the fields from the XML text of an edition file. Returns false and sets
    // *error (file name, line, column, parse error) when the text is not well-formed.
    bool readXml(const QByteArray &xml, const QString &fileName, QString *error = nullptr);
    bool readFile(const QString &path, QString *error = nullptr);

    // An address the app may hand on or fetch: http or https with a host.
    static bool isAddress(const QString &text);
    // A dial string: digits and the usual separators, an optional leading "+".
    static bool isTelephone(const QString &text);
    // A voucher type of the chain's server: 19 digits and a four-character suffix.
    static bool isVoucherType(const QString &text);
    // A real calendar day written YYYY-MM-DD (no rolling over of month or day).
    static bool isDate(const QString &text);
    static constexpr int voucherTypeCount = 9;
    static constexpr int foodPhoneCount = 4;

private:
    friend class Singleton<EditionConfig>;
    EditionConfig();
    QString m_fileName;
    QString m_loadError;
    // Per key: why its value cannot be used (absent: the value is fine).
    QHash<QString, QString> m_faults;
};
