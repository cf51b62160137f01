#pragma once

#include "model/Field.h"
#include "util/Singleton.h"

#include <QByteArray>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <limits>

// The chain's packaged configuration ("vendor/config.xml"), read once on first use,
// plus a few run-time facts (screen size, platform, last position fix).
class AppConfig : public Singleton<AppConfig>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hideHomeBar READ hideHomeBar NOTIFY style_optionsChanged)
    Q_PROPERTY(bool groupMode READ groupMode NOTIFY hotelgroup_idChanged)
    Q_PROPERTY(bool singleHotelMode READ singleHotelMode NOTIFY hotel_idChanged)

    SV_FIELD(QString, host);
    SV_FIELD(QString, sob_code);
    SV_FIELD(QString, password);
    SV_FIELD(QString, hotel_id);
    SV_FIELD(QString, hotelgroup_id);
    SV_FIELD(bool, only_crs) = false;
    SV_FIELD(bool, require_login) = false;
    SV_FIELD(QString, home_style);
    SV_FIELD(QString, rate_code);
    SV_FIELD(QString, locale);
    SV_FIELD(QString, name);
    SV_FIELD(QString, email);
    SV_FIELD(QString, fax);
    SV_FIELD(QString, address);
    SV_FIELD(QString, city);
    SV_FIELD(QString, phone);
    SV_FIELD(QString, booking_phone);
    SV_FIELD(QString, website);
    SV_FIELD(QString, style_options);
    SV_FIELD(QString, home_back_color);
    SV_FIELD(uint, room_status_back_color1) = 0;
    SV_FIELD(uint, room_status_back_color2) = 0;

    // Run-time facts.
    SV_FIELD(double, width) = 0;
    SV_FIELD(double, height) = 0;
    SV_FIELD(bool, isIOS) = false;
    SV_FIELD(double, latitude) = std::numeric_limits<double>::quiet_NaN();
    SV_FIELD(double, longitude) = std::numeric_limits<double>::quiet_NaN();

public:
    static constexpr const char *defaultPath = ":/vendor/config.xml";

    // Where the first use reads from; tests point it elsewhere before that use.
    static void setConfigPath(const QString &path);
    static QString configPath();

    bool hideHomeBar() const { return m_style_options.contains(QLatin1Char('H')); }
    // A key is configured when it holds a text; the empty text counts as unset.
    bool groupMode() const { return !m_hotelgroup_id.isEmpty(); }
    bool singleHotelMode() const { return m_hotelgroup_id.isEmpty() && !m_hotel_id.isEmpty(); }

    // Empty when the file was read; otherwise names the file and the fault.
    QString loadError() const { return m_loadError; }

    // Every gateway call carries the account password (and some a member's card
    // password) in its query, so requests go over https only; plain http is allowed
    // to this machine alone (127.0.0.1, ::1, localhost), where the local stand-in
    // answers.
    static bool isSecureAddress(const QUrl &url);
    // Why a host value cannot serve as the gateway's base address; empty when it can.
    static QString hostFault(const QString &host);
    // The same rule for any configured address that carries a secret: named by its
    // key, with what it carries ("the upload carries the bucket's token") in the text.
    static QString addressFault(const QString &key, const QString &address, const QString &carries);
    // Empty when host can be used; otherwise the file's name, the key and the fault.
    QString checkHost() const;

    // Fills the fields from the XML text of a configuration file. Returns false and
    // sets *error (file name and parse error) when the text is not well-formed.
    bool readXml(const QByteArray &xml, const QString &fileName, QString *error = nullptr);
    bool readFile(const QString &path, QString *error = nullptr);

    // "#DBF1FD" gives 0xDBF1FD: the first character is always dropped.
    static uint parseColor(const QString &text);

private:
    friend class Singleton<AppConfig>;
    AppConfig();
    QString m_fileName;
    QString m_loadError;
};
