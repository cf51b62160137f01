/*
 * Loads the packaged configuration XML into the fields of a singleton and judges whether an
 * address may carry a secret. The constructor runs readFile, which hands the bytes to readXml;
 * that collects the key elements into a table and then assigns the fields. A failure during
 * construction does not throw: its text lands in m_loadError. The host is not judged while
 * loading, so checkHost has to be asked separately. setConfigPath affects the constructor's load
 * if it is called before the instance exists.
 */
#include "AppConfig.h"

#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QXmlStreamReader>

namespace {
QString &pathOverride()
{
    static QString p;
    return p;
}

// Makes a blank id null rather than empty: " 12 " gives "12", "   " gives the null string.
QString noneIfBlank(const QString &v)
{
    const QString t = v.trimmed();
    return t.isEmpty() ? QString() : t;
}
} // namespace

void AppConfig::setConfigPath(const QString &path)
{
    pathOverride() = path;
}

QString AppConfig::configPath()
{
    return pathOverride().isEmpty() ? QString::fromLatin1(defaultPath) : pathOverride();
}

AppConfig::AppConfig()
{
    readFile(configPath(), &m_loadError);
}

bool AppConfig::isSecureAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host(); // QUrl keeps host names in lower case
    // QHostAddress parses literal addresses and looks no name up: a host name other than localhost
    // gives a null address, which is not loopback, and so is refused.
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QString AppConfig::hostFault(const QString &host)
{
    return addressFault(QStringLiteral("host"), host, QStringLiteral("the gateway's calls carry the account password"));
}

QString AppConfig::addressFault(const QString &key, const QString &address, const QString &carries)
{
    if (address.isEmpty())
        return QStringLiteral("%1 is missing or empty").arg(key);
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Paths are appended to it: a query or fragment would swallow them.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QStringLiteral("%1 is not an https address: \"%2\"").arg(key, address);
    // Both schemes get this far, but https passes isSecureAddress, so this message is for http to
    // a host that is not this machine.
    if (!isSecureAddress(url))
        return QStringLiteral("%1 is a plain http address of another machine: \"%2\"; %3, so it must be https "
                              "(plain http only to 127.0.0.1, ::1 or localhost)")
            .arg(key, address, carries);
    return {};
}

QString AppConfig::checkHost() const
{
    const QString fault = hostFault(m_host);
    return fault.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(m_fileName, fault);
}

bool AppConfig::readFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be read (%2)").arg(path, f.errorString());
        return false;
    }
    return readXml(f.readAll(), path, error);
}

// Text that is too short, not hexadecimal or beyond 64 bits gives 0, the same value as "#000000".
// Of nine digits the top one is lost: "#1FFFFFFFF" gives 0xFFFFFFFF.
uint AppConfig::parseColor(const QString &text)
{
    if (text.size() < 2)
        return 0;
    bool ok = false;
    const qulonglong v = text.mid(1).toULongLong(&ok, 16);
    return ok ? uint(v) : 0; // wraps to 32 bits as an unsigned store would
}

bool AppConfig::readXml(const QByteArray &xml, const QString &fileName, QString *error)
{
    m_fileName = fileName;
    QHash<QString, QString> values;
    QXmlStreamReader r(xml);
    int depth = 0;
    QString current;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2) {
                current = r.name().toString();
                // Text of the key element, ignoring any nested markup.
                const QString text = r.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has consumed the key's end tag, so the EndElement branch will
                // not see it. Counting down here takes depth from 2 back to 1; otherwise the next
                // key would arrive at depth 3 and be skipped.
                --depth;
                QString value = text.trimmed();
                if (value.isNull())
                    value = QStringLiteral("");
                // The first of two elements with the same name wins.
                if (!values.contains(current))
                    values.insert(current, value);
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // No field has been assigned yet, so malformed text leaves the configured values as they were.
    if (r.hasError()) {
        if (error)
            *error = QStringLiteral("%1: line %2, column %3: %4")
                         .arg(fileName)
                         .arg(r.lineNumber())
                         .arg(r.columnNumber())
                         .arg(r.errorString());
        return false;
    }
    // A missing key reads as a non-null empty string. The setters below run whether or not their
    // key is present, so a second read also resets fields whose element is gone.
    auto v = [&](const char *key) { return values.value(QLatin1String(key), QStringLiteral("")); };

    set_host(v("host"));
    set_hotel_id(noneIfBlank(v("hotel_id")));
    set_hotelgroup_id(noneIfBlank(v("hotelgroup_id")));
    set_sob_code(v("sob_code"));
    set_password(v("password"));
    set_only_crs(v("only_crs") == QLatin1String("1"));
    set_require_login(v("require_login") == QLatin1String("1"));
    set_home_style(v("home_style"));
    set_rate_code(v("rate_code"));
    set_locale(v("locale"));
    set_name(v("name"));
    set_email(v("email"));
    set_fax(v("fax"));
    set_address(v("address"));
    set_city(v("city"));
    set_phone(v("phone"));
    set_booking_phone(v("booking_phone"));
    set_website(v("website"));
    set_style_options(v("style_options"));
    set_home_back_color(v("home_back_color"));
    set_room_status_back_color1(parseColor(v("room_status_back_color1")));
    set_room_status_back_color2(parseColor(v("room_status_back_color2")));
    if (error)
        error->clear();
    return true;
}
