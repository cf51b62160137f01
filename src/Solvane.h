#pragma once

#include "util/Singleton.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// The application: the start-up sequence, the splash, the first screen chosen by
// the home style, and the app's stylesheet.
class Solvane : public Singleton<Solvane>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool splashVisible READ splashVisible NOTIFY splashVisibleChanged)
    Q_PROPERTY(QUrl splashSource READ splashSource NOTIFY splashSourceChanged)
public:
    static constexpr int defaultSplashMs = 2000;

    static int run(int argc, char *argv[]);

    // The whole start-up against an engine: locale, configuration, app state, the
    // main window, the first screen. False (and *error) when the configuration
    // cannot be used; nothing is shown then.
    bool startUp(QQmlApplicationEngine *engine, QString *error = nullptr);

    // "zh_CN" when any preferred language begins with "zh" (case-sensitive), else "en".
    static QString chooseLocale(const QStringList &languages);
    // The first screen of a home style; a style without a built home gives the fallback.
    static QUrl homeScreenUrl(const QString &homeStyle);
    static QString homeScreenName(const QString &homeStyle);
    // Splash source for a screen height in device pixels.
    static QUrl splashFor(int pixelHeight);

    // The device's preferred languages (QLocale::uiLanguages()); tests inject a list.
    static void setUiLanguages(const QStringList &languages);
    static QStringList uiLanguages();
    // The splash's minimum time; tests shorten it.
    static void setSplashMinimumMs(int ms);
    static int splashMinimumMs();

    // Roboto regular and bold, the Basic controls style.
    static void applyStylesheet();

    QQuickWindow *window() const { return m_window; }
    bool splashVisible() const { return m_splashVisible; }
    QUrl splashSource() const { return m_splashSource; }

    // The first screen is up; the splash goes once its minimum time is over too.
    Q_INVOKABLE void firstScreenReady();

    // Runs fn (unless context is gone) once the first screen's first frame is on
    // display, so that work the first frame does not need waits for it; at once
    // when that frame is shown already or no start-up is under way.
    static void afterFirstFrame(QObject *context, std::function<void()> fn);

protected:
    // The device's back key takes the one back path (ViewControl::deviceBack); while
    // a modal pop-up is open no key reaches the screens below.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void splashVisibleChanged();
    void splashSourceChanged();

private:
    friend class Singleton<Solvane>;
    Solvane();

    // The steps of start-up, in the order startUp runs them.
    // The locale from the device's languages; the resource bundles follow it.
    static QString useDeviceLocale();
    // Stores the locale in AppConfig, whose first use reads the configuration file.
    // False (and *error) when the configuration cannot be used.
    static bool readConfiguration(const QString &locale, QString *error);
    // The app state: its construction loads the hotel list and signs in a saved member.
    static void createAppState();
    // The application becomes ViewControl's app (the default parent of pop-ups) and
    // the stack its navigator.
    static void registerApplication(QQuickItem *app, QObject *stack);
    // The window's size in design units, and whether the device runs iOS, in AppConfig.
    void storeScreen();
    // The home screen that the home style names.
    void openFirstScreen();
    void hideSplash();
    void firstFrameShown();

    QElapsedTimer m_clock;
    QQuickWindow *m_window = nullptr;
    bool m_splashVisible = true;
    QUrl m_splashSource;
    // The result screen's component, made in idle time after the first frame so
    // that the first tap that opens it finds it compiled. A component, never a screen.
    QPointer<QQmlComponent> m_preparedResults;
    QMetaObject::Connection m_firstFrame;
};
