/*
 * Reads the edition XML into properties and records, per key, why a value cannot be used. One
 * table drives it all: readXml walks its rows to validate and store the values, and checkFor walks
 * them again to report the first fault that matters to a given home style. Loading therefore
 * succeeds even when keys are missing or invalid; a caller learns of those through checkFor. A
 * file that cannot be opened or parsed is kept apart in m_loadError, which checkFor reports ahead
 * of any key's fault.
 */
#include "EditionConfig.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {
QString &pathOverride()
{
    static QString p;
    return p;
}

// The keys of the file: name (also the field's), kind, the home styles that need it.
const QList<EditionConfig::Key> &keyTable()
{
    using K = EditionConfig::Kind;
    // Row order matters: checkFor reports the first faulty row the style needs. A row without a
    // fourth value has count 0, so its list may have any length from one up.
    static const QList<EditionConfig::Key> table = {
        {"tovu9_banner_urls", K::AddressList, "tovu9"},
        {"tovu9_mobile_site", K::Address, "tovu9"},
        {"tovu9_client_page", K::Address, "tovu9"},
        {"merrin_client_page1", K::Address, "merrin"},
        {"merrin_client_page2", K::Address, "merrin"},
        {"merrin_food_phones", K::TelephoneList, "merrin", EditionConfig::foodPhoneCount},
        {"merrin_review_date", K::Date, "merrin"},
        {"tbqolreuma", K::Text, "merrin"},
        {"shake_voucher_types", K::VoucherTypeList, "tiskel", EditionConfig::voucherTypeCount},
    };
    return table;
}

// Splitting the styles before comparing makes the match whole-word: "tovu" does not match a row
// for "tovu9". An empty home style needs no key.
bool needs(const EditionConfig::Key &key, const QString &homeStyle)
{
    if (homeStyle.isEmpty())
        return false;
    const QStringList styles = QString::fromLatin1(key.styles).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return styles.contains(homeStyle); // exact, as the home-style table matches
}

// hasItems is set by any child element, while items collects the <item> ones alone. A list key
// holding other elements thus ends up with no items and is faulted for that.
struct Element {
    QString text;
    QStringList items;
    bool hasItems = false;
};
} // namespace

QList<EditionConfig::Key> EditionConfig::keys()
{
    return keyTable();
}

void EditionConfig::setConfigPath(const QString &path)
{
    pathOverride() = path;
}

QString EditionConfig::configPath()
{
    return pathOverride().isEmpty() ? QString::fromLatin1(defaultPath) : pathOverride();
}

EditionConfig::EditionConfig()
{
    readFile(configPath(), &m_loadError);
}

// Looser than AppConfig::isSecureAddress: plain http to any host passes here. Strict parsing
// rejects malformed text instead of repairing it.
bool EditionConfig::isAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

bool EditionConfig::isTelephone(const QString &text)
{
    // After the optional "+" a digit must come first, so "+1 (23) 45-67" matches and "(23) 45-67"
    // does not.
    static const QRegularExpression phone(QStringLiteral("^\\+?[0-9][0-9 ()\\-]*$"));
    return phone.match(text).hasMatch();
}

bool EditionConfig::isVoucherType(const QString &text)
{
    static const QRegularExpression type(QStringLiteral("^[0-9]{19}[A-Za-z0-9]{4}$"));
    return type.match(text).hasMatch();
}

bool EditionConfig::isDate(const QString &text)
{
    // The app's own date parser rolls "2014-13-01" over into the next year; a
    // configured day must be one as written.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    // The pattern insists on zero padding and four year digits; QDate then rejects days that do
    // not exist, such as 2014-02-30.
    return shape.match(text).hasMatch() && QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

bool EditionConfig::hasShakeGame(const QString &homeStyle)
{
    // The styles come from the table row of this name. Renaming that row without changing the
    // string here would make the answer false for all styles.
    for (const Key &k : keyTable())
        if (qstrcmp(k.name, "shake_voucher_types") == 0)
            return needs(k, homeStyle);
    return false;
}

bool EditionConfig::needsFile(const QString &homeStyle) const
{
    for (const Key &k : keyTable())
        if (needs(k, homeStyle))
            return true;
    return false;
}

QString EditionConfig::checkFor(const QString &homeStyle) const
{
    // A style that needs no key starts even if the file is absent or broken, so this test has to
    // precede the load error.
    if (!needsFile(homeStyle))
        return {};
    if (!m_loadError.isEmpty())
        return m_loadError;
    for (const Key &k : keyTable()) {
        const QString name = QString::fromLatin1(k.name);
        // Faults are recorded for all rows whatever the style, so those of other styles are
        // filtered out here.
        if (needs(k, homeStyle) && m_faults.contains(name))
            return QStringLiteral("%1: %2 (needed by the home style \"%3\")").arg(m_fileName, m_faults.value(name), homeStyle);
    }
    return {};
}

bool EditionConfig::readFile(const QString &path, QString *error)
{
    m_fileName = path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        const QString why = QStringLiteral("%1: cannot be read (%2)").arg(path, f.errorString());
        // Unlike AppConfig, this class stores the load error itself, so a later readFile or
        // readXml call also changes what checkFor reports.
        m_loadError = why;
        if (error)
            *error = why;
        return false;
    }
    return readXml(f.readAll(), path, error);
}

bool EditionConfig::readXml(const QByteArray &xml, const QString &fileName, QString *error)
{
    m_fileName = fileName;
    QHash<QString, Element> elements;
    QXmlStreamReader r(xml);
    bool sawRoot = false;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The inner loop below consumes a key through its end tag, so after the root, each start
        // element seen here is a new key and no depth count is needed.
        if (!sawRoot) {
            sawRoot = true; // the root's name is not read
            continue;
        }
        // A key element: its own text, or its <item> children in order.
        const QString name = r.name().toString();
        Element e;
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::Characters) {
                // Text may arrive in several pieces, for instance around a comment, so it is
                // joined here and trimmed later.
                e.text += r.text();
            } else if (t == QXmlStreamReader::StartElement) {
                e.hasItems = true;
                const bool item = r.name() == QLatin1String("item");
                const QString text = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                if (item)
                    e.items << text;
            } else if (t == QXmlStreamReader::EndElement) {
                // readElementText has already taken the children's end tags, so this one closes
                // the key itself.
                break;
            }
        }
        // As in AppConfig::readXml, the first of two equal names is kept.
        if (!elements.contains(name))
            elements.insert(name, e);
    }
    if (!r.hasError() && !sawRoot)
        r.raiseError(QStringLiteral("no root element"));
    // Returning before the table is walked leaves the earlier values and faults in place; checkFor
    // still refuses, since m_loadError now has a text.
    if (r.hasError()) {
        const QString why = QStringLiteral("%1: line %2, column %3: %4")
                                .arg(fileName)
                                .arg(r.lineNumber())
                                .arg(r.columnNumber())
                                .arg(r.errorString());
        m_loadError = why;
        if (error)
            *error = why;
        return false;
    }

    m_faults.clear();
    for (const Key &k : keyTable()) {
        const QString name = QString::fromLatin1(k.name);
        const bool present = elements.contains(name);
        const Element e = elements.value(name);
        QVariant value;
        QString fault;
        switch (k.kind) {
        case Kind::Text:
        case Kind::Address:
        case Kind::Date: {
            const QString text = e.text.trimmed();
            // The value is stored even when it turns out to be faulty, so a filled property is no
            // sign of a valid one.
            value = text;
            // Tested before emptiness, because a key with nothing but child elements has blank
            // text and would otherwise be reported as empty.
            if (e.hasItems)
                fault = QStringLiteral("%1 holds elements where a single value belongs").arg(name);
            else if (text.isEmpty())
                fault = QStringLiteral("%1 is %2").arg(name, present ? QStringLiteral("empty") : QStringLiteral("missing"));
            else if (k.kind == Kind::Address && !isAddress(text))
                fault = QStringLiteral("%1 is not an http or https address: \"%2\"").arg(name, text);
            else if (k.kind == Kind::Date && !isDate(text))
                fault = QStringLiteral("%1 is not a date YYYY-MM-DD: \"%2\"").arg(name, text);
            break;
        }
        case Kind::TextList:
        case Kind::AddressList:
        case Kind::TelephoneList:
        case Kind::VoucherTypeList: {
            value = e.items;
            if (!present)
                fault = QStringLiteral("%1 is missing").arg(name);
            else if (e.items.isEmpty())
                fault = QStringLiteral("%1 holds no <item>").arg(name);
            // Stops at the first bad item; messages number the items from 1.
            for (int n = 0; fault.isEmpty() && n < e.items.size(); ++n) {
                const QString &item = e.items.at(n);
                if (item.isEmpty())
                    fault = QStringLiteral("%1, item %2, is empty").arg(name).arg(n + 1);
                else if (k.kind == Kind::AddressList && !isAddress(item))
                    fault = QStringLiteral("%1, item %2, is not an http or https address: \"%3\"").arg(name).arg(n + 1).arg(item);
                else if (k.kind == Kind::TelephoneList && !isTelephone(item))
                    fault = QStringLiteral("%1, item %2, is not a telephone number: \"%3\"").arg(name).arg(n + 1).arg(item);
                else if (k.kind == Kind::VoucherTypeList && !isVoucherType(item))
                    fault = QStringLiteral("%1, item %2, is not a voucher type (19 digits and a four-character suffix): \"%3\"")
                                .arg(name).arg(n + 1).arg(item);
            }
            // Compared once the items themselves are fine: three valid numbers in
            // merrin_food_phones give "holds 3 items where 4 belong".
            if (fault.isEmpty() && k.count > 0 && e.items.size() != k.count)
                fault = QStringLiteral("%1 holds %2 items where %3 belong").arg(name).arg(e.items.size()).arg(k.count);
            break;
        }
        }
        // The property is found by its name at run time, so the row's name must be spelled exactly
        // like the field. The variant holds a QString for single values and a QStringList for
        // lists, matching the fields' types.
        setProperty(k.name, value);
        if (!fault.isEmpty())
            m_faults.insert(name, fault);
    }
    m_loadError.clear();
    if (error)
        error->clear();
    return true;
}
