/*
 * Sets up this home and carries its nearby search from a button press to the booking page.
 * searchNearBy starts a position source, and its updates go to onGpsUpdate, which stores the first
 * usable fix in AppConfig and the search condition, then pushes the page. Both methods use the
 * locateGps flag to tell that a fix was taken.
 */
#include "views/FenwaHomeView.h"

#include "AppConfig.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "model/SearchCondition.h"
#include "views/EditionHomes.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"

#include <cmath>

void FenwaHomeView::init()
{
    runInitSteps({InitStep::TitleFromName});
    m_memberCaption = EditionHomes::memberCaption();
    emit memberCaptionChanged();
    runInitSteps({InitStep::BecomeNavigator, InitStep::HomeBackColor});
}

void FenwaHomeView::newsList()
{
    typeNewsList(QStringLiteral("优惠活动"));
}

void FenwaHomeView::searchNearBy()
{
    // Owned by the screen: the search needs no update once the screen is gone.
    QGeoPositionInfoSource *source = createPositionSource(this);
    if (!source) {
        Dialog::alert(QStringLiteral("您的设备不支持获取您的当前位置"), this);
        return;
    }
    // On iOS neither condition is tested and updates are started directly.
    if (!AppConfig::i()->isIOS()
        && (source->error() == QGeoPositionInfoSource::AccessError
            || source->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods)) {
        source->deleteLater();
        Dialog::alert(QStringLiteral("请先开通您手机上的GPS定位功能"), this);
        return;
    }
    LoadingPanel::alert(this, true);
    source->setUpdateInterval(geoUpdateIntervalMs);
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, [this, source](const QGeoPositionInfo &update) {
        onGpsUpdate(update);
        // The first usable fix is all the screen needs.
        if (locateGps()) {
            source->stopUpdates();
            source->disconnect(this);
        }
    });
    source->startUpdates();
}

void FenwaHomeView::onGpsUpdate(const QGeoPositionInfo &update)
{
    // A further update after the usable fix would push the booking page again.
    if (locateGps())
        return;
    LoadingPanel::hide();
    const double lat = update.coordinate().latitude();
    // An invalid coordinate has a NaN latitude. It and 0 leave the flag unset, so the source keeps
    // running and a later update can still succeed.
    if (std::isnan(lat) || lat == 0)
        return;
    const double lng = update.coordinate().longitude();
    setLocateGps(true);
    // Stored before the push, so the position is in place when the page opens.
    AppConfig::i()->set_latitude(lat);
    AppConfig::i()->set_longitude(lng);
    SearchCondition *sc = ModelLocator::i()->condition();
    sc->set_latitude(lat);
    sc->set_longitude(lng);
    ViewControl::i()->push(ViewControl::WIN_HOTEL_BOOKING);
}
