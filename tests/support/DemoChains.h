#pragma once

// The demo chains of the tree (chains/<name>/, each one chain's vendor folder), read
// from the source folder: for tests that run one chain's home in a program that
// packages another, and for checks of the folders themselves.

#include "AppConfig.h"
#include "EditionConfig.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

namespace DemoChains {

inline QString folder(const QString &chain)
{
    return QStringLiteral(SOLVANE_SOURCE_DIR "/chains/") + chain;
}

inline QString file(const QString &chain, const QString &name)
{
    return folder(chain) + QLatin1Char('/') + name;
}

// Every folder under chains/ that holds a config.xml, sorted.
inline QStringList names()
{
    QStringList out;
    const QDir dir(QStringLiteral(SOLVANE_SOURCE_DIR "/chains"));
    for (const QString &d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFile::exists(file(d, QStringLiteral("config.xml"))))
            out << d;
    return out;
}

// What a chain of the home style packages under vendor/, as the screens name it:
// the configuration, the splash set and the home background (also the member
// hub's) for every style, then the style's own pictures, sounds and settings.
inline QStringList packagedFor(const QString &style)
{
    QStringList out{"config.xml", "splash.jpg", "splash_960.jpg", "splash_1136.jpg", "home_background.jpg"};
    auto images = [&out](std::initializer_list<const char *> names) {
        for (const char *n : names)
            out << QStringLiteral("images/%1.png").arg(QLatin1String(n));
    };
    if (style == QLatin1String("dostra")) {
        images({"booking", "user", "promotion", "news", "find", "contact", "www", "footer", "hotel", "maps", "phone",
                "software", "shutdown"});
    } else if (style == QLatin1String("nolvek")) {
        images({"booking", "promotion", "maps", "news", "hotel", "contact", "phone", "user", "www"});
    } else if (style == QLatin1String("tovu9")) {
        images({"hotel", "find", "news", "contact", "maps", "footer"});
        out << "edition.xml";
    } else if (style == QLatin1String("merrin")) {
        images({"booking", "user", "promotion", "news", "contact", "hotel", "maps", "phone"});
        out << "assets/bar_banner.png" << "assets/bar_logo.png" << "edition.xml";
    } else if (style == QLatin1String("fenwa") || style == QLatin1String("zel")) {
        images({"user", "booking", "hotel", "maps", "find", "news", "contact", "phone", "www"});
    } else if (style == QLatin1String("tiskel")) {
        images({"booking", "user", "promotion", "news", "find", "contact", "www", "footer"});
        out << "assets/shake_background.jpg" << "assets/up_half_picture.jpg" << "assets/down_half_picture.jpg"
            << "assets/shake_start.mp3" << "assets/shake_match.mp3" << "edition.xml" << "cloud.xml";
    } else if (style != QLatin1String("g2") && style != QLatin1String("g3") && style != QLatin1String("crs_g1")
               && style != QLatin1String("crs_h1") && style != QLatin1String("kalvo")) {
        // the fallback home
        images({"user", "booking", "hotel", "maps", "find", "news", "contact", "phone", "shutdown", "www"});
    }
    out.sort();
    return out;
}

// Every path under vendor/ that some home style names.
inline QStringList packagedForAny()
{
    QStringList out;
    for (const char *style : {"g1", "g2", "g3", "crs_g1", "crs_h1", "dostra", "kalvo", "nolvek", "tovu9", "merrin",
                              "fenwa", "tiskel", "zel"})
        for (const QString &p : packagedFor(QLatin1String(style)))
            if (!out.contains(p))
                out << p;
    out.sort();
    return out;
}

// The files of the chain's folder, relative to it, sorted.
inline QStringList files(const QString &chain)
{
    QStringList out;
    const QDir dir(folder(chain));
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << dir.relativeFilePath(it.next());
    out.sort();
    return out;
}

// One value of the chain's config.xml ("" when the element is missing).
inline QString value(const QString &chain, const QString &key)
{
    QFile f(file(chain, QStringLiteral("config.xml")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader r(&f);
    if (!r.readNextStartElement())
        return {};
    while (r.readNextStartElement()) {
        if (r.name() == key)
            return r.readElementText().trimmed();
        r.skipCurrentElement();
    }
    return {};
}

// The chain's edition values in place of the packaged ones (none when its style
// needs no file). Before the first use of EditionConfig, that use reads them too.
inline bool useEditionValues(const QString &chain)
{
    const QString path = file(chain, QStringLiteral("edition.xml"));
    if (!QFile::exists(path))
        return true;
    EditionConfig::setConfigPath(path);
    return EditionConfig::i()->readFile(path);
}

// What makes the running app that chain's for its home: name, hotel or group and
// edition values. Host, telephone numbers and the rest stay as the test set them.
inline bool showAs(const QString &chain)
{
    AppConfig *c = AppConfig::i();
    c->set_name(value(chain, QStringLiteral("name")));
    const QString group = value(chain, QStringLiteral("hotelgroup_id"));
    const QString hotel = value(chain, QStringLiteral("hotel_id"));
    c->set_hotelgroup_id(group.isEmpty() ? QString() : group);
    c->set_hotel_id(hotel.isEmpty() ? QString() : hotel);
    return useEditionValues(chain);
}

} // namespace DemoChains
