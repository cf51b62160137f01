#include "views/components/SkinPalette.h"
#include "AppConfig.h"

#include <cmath>

namespace {
const QColor fallbackHome(0xF4F1EA);
const QColor fallbackTint(0xDBF1FD);
const QColor fallbackTintStrong(0xCCECFD);

qreal luminance(const QColor &c)
{
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

// The contrast ratio of two colours as readers' eyes weigh them (linear light).
qreal contrast(const QColor &a, const QColor &b)
{
    auto linear = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    auto lum = [&](const QColor &c) {
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const qreal la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

SkinPalette::SkinPalette()
{
    auto *cfg = AppConfig::i();
    connect(cfg, &AppConfig::home_back_colorChanged, this, &SkinPalette::changed);
    connect(cfg, &AppConfig::room_status_back_color1Changed, this, &SkinPalette::changed);
    connect(cfg, &AppConfig::room_status_back_color2Changed, this, &SkinPalette::changed);
}

QColor SkinPalette::homeBack() const
{
    const QColor c(AppConfig::i()->home_back_color());
    return c.isValid() ? c : fallbackHome;
}

QColor SkinPalette::tint() const
{
    const uint v = AppConfig::i()->room_status_back_color1();
    return v ? QColor(QRgb(v & 0xFFFFFF)) : fallbackTint;
}

QColor SkinPalette::tintStrong() const
{
    const uint v = AppConfig::i()->room_status_back_color2();
    return v ? QColor(QRgb(v & 0xFFFFFF)) : fallbackTintStrong;
}

QColor SkinPalette::shade(const QColor &c, qreal lightness)
{
    float h, s, l;
    c.getHslF(&h, &s, &l);
    if (h < 0) // grey: keep it grey
        return QColor::fromHslF(0, 0, float(lightness));
    return QColor::fromHslF(h, std::max(s, 0.6f), float(lightness));
}

// The lightness asked for, or the nearest below it on which white reads at 4.5:1:
// labels on the accent are white.
static QColor readableShade(const QColor &c, qreal lightness)
{
    QColor s = SkinPalette::shade(c, lightness);
    for (qreal l = lightness; l > 0 && contrast(QColor(0xFFFFFF), s) < 4.5; l -= 0.01)
        s = SkinPalette::shade(c, l);
    return s;
}

QColor SkinPalette::accent() const { return readableShade(tintStrong(), 0.40); }
QColor SkinPalette::accentDark() const { return readableShade(tintStrong(), 0.28); }

QColor SkinPalette::inkOn(const QColor &back)
{
    // The app's near-black or white, whichever suits the colour, as long as it
    // reads at 4.5:1; on a middle tone where neither does, black.
    const QColor dark(0x333333), light(0xFFFFFF);
    const QColor first = luminance(back) > 0.45 ? dark : light;
    const QColor second = first == dark ? light : dark;
    for (const QColor &ink : {first, second})
        if (contrast(ink, back) >= 4.5)
            return ink;
    return contrast(light, back) >= contrast(QColor(Qt::black), back) ? light : QColor(Qt::black);
}
