#pragma once

#include "util/Singleton.h"

#include <QColor>
#include <QQmlEngine>

// The skins' colours that follow the chain's configuration: the home background
// (`home_back_color`) and the two room-status colours, from which a strong accent
// and a text colour readable on it are derived. Unset keys fall back to the
// app's own blue.
class SkinPalette : public Singleton<SkinPalette>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor homeBack READ homeBack NOTIFY changed)
    Q_PROPERTY(QColor homeInk READ homeInk NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(QColor tintStrong READ tintStrong NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor accentDark READ accentDark NOTIFY changed)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed)

public:
    QColor homeBack() const;
    QColor homeInk() const { return inkOn(homeBack()); }
    QColor tint() const;
    QColor tintStrong() const;
    QColor accent() const;
    QColor accentDark() const;
    QColor onAccent() const { return inkOn(accent()); }

    // Near-black or white, whichever reads on `back` at 4.5:1 (black where neither does).
    Q_INVOKABLE static QColor inkOn(const QColor &back);
    // A shade of `c`'s hue at the given lightness, saturated enough to read as a colour.
    static QColor shade(const QColor &c, qreal lightness);

signals:
    void changed();

private:
    friend class Singleton<SkinPalette>;
    SkinPalette();
};
