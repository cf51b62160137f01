/*
 * Keeps a density, the screen's logical dpi over 160, in step with the primary screen: 320 dpi
 * gives 2.
 */
#include "views/components/Units.h"

#include <QGuiApplication>
#include <QScreen>

Units::Units()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        follow(app->primaryScreen());
        connect(app, &QGuiApplication::primaryScreenChanged, this, &Units::follow);
    }
}

void Units::follow(QScreen *screen)
{
    // The previous screen's link goes first, so a screen no longer followed can't change the
    // density.
    disconnect(m_dpiConnection);
    if (!screen) {
        setDensity(1);
        return;
    }
    setDensity(screen->logicalDotsPerInch() / 160.0);
    m_dpiConnection = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                              [this](qreal dpi) { setDensity(dpi / 160.0); });
}

void Units::setDensity(qreal d)
{
    if (d <= 0)
        d = 1;
    if (qFuzzyCompare(d, m_density))
        return;
    m_density = d;
    emit densityChanged();
}
