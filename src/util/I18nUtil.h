#pragma once

#include <QString>

// Code-to-text tables of the resource bundle "Global" in the locale chosen at start.
// Each lookup gives a null text when the bundle has no such key. The bundle follows
// locale of AppConfig: "en" reads the English bundle, anything else zh_CN.
class I18nUtil
{
public:
    static QString gender(int code);
    static QString idCardType(int code);
    static QString depositCardLogType(int code);
    static QString scoreType(int code);
    static QString reviewScore(int code);
    static QString giftApplicationStatus(int code);
    static QString cardLoginResult(int code);

    // The text under a full key ("gender.0"), or null.
    static QString text(const QString &key);
    // The bundle locale that locale of AppConfig selects ("zh_CN" or "en").
    static QString bundleLocale();
    // Reads the bundle again for the current locale (lookups also notice a change
    // of the locale by themselves).
    static void reload();

    // Qt's own texts (a network failure's words and the like) in the locale:
    // installs Qt's translations for it from dir, where the build packages them.
    // "en" needs none (Qt's own words are English). False when the locale needs
    // them and none could be loaded; Qt's texts then stay English.
    static bool loadQtTranslations(const QString &locale, const QString &dir = QStringLiteral(":/i18n"));
    // Whether Qt's texts follow the locale last given to loadQtTranslations.
    static bool qtTextsTranslated();
    // A text of Qt's, when it is in the app's language; else the app's own words.
    static QString qtText(const QString &qtMessage, const QString &ownWords);
};
