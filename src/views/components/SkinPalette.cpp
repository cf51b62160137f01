#include "views/components/SkinPalette.h"
#include "AppConfig.h"

namespace {
const QColor fallbackHome(0xF4F1EA);
const QColor fallbackTint(0xDBF1FD);
const QColor fallbackTintStrong(0xCCECFD);

qreal luminance(const QColor &c)
{
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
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

QColor SkinPalette::accent() const { return shade(tintStrong(), 0.40); }
QColor SkinPalette::accentDark() const { return shade(tintStrong(), 0.28); }

QColor SkinPalette::inkOn(const QColor &back)
{
    return luminance(back) > 0.45 ? QColor(0x333333) : QColor(0xFFFFFF);
}
