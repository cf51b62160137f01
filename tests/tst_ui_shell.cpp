// The shell driven as a user would: start-up, the screen stack, dialogs and the
// busy panel, over the real Main.qml.
#include "AppConfig.h"
#include "ScreenDriver.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "service/GatewayService.h"
#include "service/JsonService.h"
#include "util/I18nUtil.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"
#include "views/components/Modals.h"

#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

// Records what the test screens see when they are created.
class Probe : public QObject
{
    Q_OBJECT
public:
    // The three lists grow together in screenCreated, so one index describes one creation. After
    // pushes of B and C over A and one back, created is A, B, C, B, and data.at(3) is what the
    // second B received.
    QStringList created;
    QVariantList data;
    QVariantList returns;
    Q_INVOKABLE void screenCreated(const QString &name, const QVariant &screenData, const QVariant &returnData)
    {
        created << name;
        data << screenData;
        returns << returnData;
    }
    // Filled by a test screen's own back(), so a test can tell that function from a plain pop. A
    // screen created in between leaves no trace here.
    QStringList notes;
    Q_INVOKABLE void note(const QString &what) { notes << what; }
    // Tests that read the lists by fixed index clear them first, because the probe lives as long
    // as the test object and gathers entries from earlier tests.
    void clear()
    {
        created.clear();
        data.clear();
        returns.clear();
        notes.clear();
    }
};

// Counts the warnings that name a text, to see that a fault is logged once.
namespace {
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;
// Only warnings are kept, but each message of whatever type still goes on to the handler that was
// installed before, so the test log stays complete while recording is on.
void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}
} // namespace

// Stands in for a web view: the MEMBER property lets the map loaders write url by its property
// name, and the test then reads the plain field.
class WebViewStub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url MEMBER url)
public:
    QUrl url;
};

// QtTest runs the private slots in the order they are declared, and all of them share one running
// shell. The first ones look at the state right after start-up; later ones call setFirstScreen to
// begin from a known stack, and put back any setting or window size they change.
class TestUiShell : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    ScreenDriver ui;
    Probe probe;
    // Started just before the shell, so the time it gives is never shorter than the time the
    // splash has been up.
    QElapsedTimer sinceStart;

    // The base name of the file is also the objectName that writeScreen gives the root item, so
    // the same word serves for pushing a screen and for finding it.
    QUrl screen(const QString &name) { return QUrl::fromLocalFile(dir.filePath(name + ".qml")); }
    // Writes a small screen whose root fills its parent and reports its creation to the probe. The
    // extra text lands inside the root item, so it may hold child items, properties or functions.
    // Both arguments go in with one arg call, so a %1 inside extra would stay as it is. The file
    // is closed when f goes out of scope, before a test loads the screen.
    void writeScreen(const QString &name, const QString &extra = {})
    {
        QFile f(dir.filePath(name + ".qml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Solvane\n"
                               "Item { objectName: \"%1\"; property var screenData; property var returnData\n"
                               "  width: parent ? parent.width : 0; height: parent ? parent.height : 0\n"
                               "  Component.onCompleted: probe.screenCreated(\"%1\", screenData, returnData)\n%2\n}\n")
                    .arg(name, extra)
                    .toUtf8());
    }
private slots:
    void initTestCase()
    {
        // Moves the standard paths to test locations, so a run neither reads nor overwrites the
        // settings of the user who starts it. It has to come before the shell starts and looks up
        // its paths.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        // The chain's file says "en" and pads the home style; the device prefers
        // English but lists a Chinese variant later.
        QFile packaged(QStringLiteral(":/vendor/config.xml"));
        QVERIFY(packaged.open(QIODevice::ReadOnly));
        QByteArray xml = packaged.readAll();
        // Start-up must arrive at zh_CN although the file now says "en". This shows that the
        // device languages decide, not the value in the file.
        xml.replace("<locale>zh_CN</locale>", "<locale>en</locale>");
        xml.replace("<home_style>g3</home_style>", "<home_style>  g3 \n</home_style>");
        QFile cfg(dir.filePath("config.xml"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write(xml);
        // Closing writes the buffered text to disk; the shell opens the same file by name further
        // down.
        cfg.close();
        // A short timeout keeps the busy panel test quick. That test builds its waits of 150 and
        // 200 ms around this 300, so the numbers have to change together.
        LoadingPanel::setTimeoutMs(300);

        for (const char *n : {"ScreenA", "ScreenB", "ScreenC"})
            writeScreen(QString::fromLatin1(n));
        // The TitleBar is what brings the back button into play: tests that press appBackBtn push
        // a screen that has one.
        writeScreen(QStringLiteral("ScreenTitled"), QStringLiteral("TitleBar { title: \"标题\" }"));
        // A screen with a back of its own, behind the app-wide back button.
        writeScreen(QStringLiteral("ScreenOwnBack"),
                    QStringLiteral("TitleBar { title: \"自有返回\" }\nfunction back() { probe.note(\"own back\") }"));
        // A picker that hands back the object it edits.
        writeScreen(QStringLiteral("ScreenPickerTitled"),
                    QStringLiteral("TitleBar { title: \"选择\" }\nproperty var returnObject: \"picked\""));
        // The field sits 60 down and asks for focus, so the keyboard test has a target on a screen
        // that lies under the pop-ups.
        writeScreen(QStringLiteral("ScreenField"),
                    QStringLiteral("TextField { objectName: \"field\"; y: 60; width: 200; focus: true }"));
        // This file exists and parses, but names an unknown type, so it fails when the component
        // is built. ScreenMissing is never written and covers the other failure, a file that is
        // not there.
        QFile broken(dir.filePath("ScreenBroken.qml"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("import QtQuick\nItem { NoSuchType {} }\n");
        broken.close();

        ScreenDriver::Options o;
        o.configFile = cfg.fileName();
        o.languages = {QStringLiteral("en-US"), QStringLiteral("zh-Hant")};
        // The minimum is long enough for a test to catch the splash while it shows;
        // splashStaysItsMinimum checks against the same 400.
        o.splashMinimumMs = 400;
        // The screens call probe by its bare name, so it has to be in the root context before one
        // of them is created. The context does not own it; the probe is a member of the test and
        // outlives the call.
        o.prepare = [this](QQmlApplicationEngine &e) { e.rootContext()->setContextProperty(QStringLiteral("probe"), &probe); };
        sinceStart.start();
        QString error;
        QVERIFY2(ui.start(o, &error), qPrintable(error));
    }

    void startUpChoosesLocaleAndHome()
    {
        // Traced from the start options: "en-US" comes first, but "zh-Hant" is in the list, so
        // zh_CN is chosen over the "en" of the file.
        QCOMPARE(AppConfig::i()->locale(), QStringLiteral("zh_CN"));
        // The file holds the style with spaces and a line break around it. Those must be gone by
        // now, since the style is matched as an exact text and a padded one would open the
        // fallback home.
        QCOMPARE(AppConfig::i()->home_style(), QStringLiteral("g3"));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QStringLiteral("qrc:/Solvane/views/GroupHome3View.qml")));
        QVERIFY(ui.find("homeBar"));
        QCOMPARE(ViewControl::i()->app(), ui.find("app"));
        // Later tests count on this 360 by 640 window: the size of a dialog and the centre of the
        // busy panel are worked out from it.
        QCOMPARE(AppConfig::i()->width(), 360.0);
        QCOMPARE(AppConfig::i()->height(), 640.0);
        QCOMPARE(AppConfig::i()->isIOS(), false);
        // Every gateway request carries the chosen locale.
        QVariantMap params;
        GatewayService::addAccountParams(params);
        QCOMPARE(params.value(QStringLiteral("locale")).toString(), QStringLiteral("zh_CN"));
        // Qt's own messages follow it: the packaged translation is installed.
        QVERIFY(I18nUtil::qtTextsTranslated());
        // The text is looked up in Qt's own QSslSocket context, so it comes out in Chinese only if
        // a translator for Qt's messages is really installed and not just reported as such.
        QCOMPARE(QCoreApplication::translate("QSslSocket", "The certificate has expired"), QStringLiteral("证书已过期"));
    }

    void storedSizeFollowsTheWindow()
    {
        // The platform may size the window to the screen after start-up; pop-ups
        // opened then still cover the whole app.
        ui.win->resize(412, 732);
        // The new size arrives through the event loop, so the stored width is polled. Once it has
        // changed, the height is expected to be right as well.
        QTRY_COMPARE(AppConfig::i()->width(), 412.0);
        QCOMPARE(AppConfig::i()->height(), 732.0);
        QQuickItem *d = Dialog::alert(QStringLiteral("全屏"));
        QVERIFY(d);
        QCOMPARE(d->width(), 412.0);
        QCOMPARE(d->height(), 732.0);
        Dialog::cancel(d);
        // The first size is put back and waited for, because later tests compare against 360 by
        // 640.
        ui.win->resize(360, 640);
        QTRY_COMPARE(AppConfig::i()->width(), 360.0);
        QCOMPARE(AppConfig::i()->height(), 640.0);
    }

    void splashStaysItsMinimum()
    {
        // Start-up is fast here: the splash still shows until 400 ms have passed.
        QQuickItem *splash = ui.find("splash");
        QVERIFY(splash);
        // The tests before this one use up part of the 400 ms. The 50 ms margin means a slow
        // machine skips the check and the picture, where it would otherwise fail on a splash that
        // has rightly gone.
        if (sinceStart.elapsed() < 350) {
            QVERIFY(splash->isVisible());
            ui.shoot(QStringLiteral("Splash"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible(), 3000);
        QVERIFY(sinceStart.elapsed() >= 400);
        // The argument picks the picture: 960 and 1136 have one of their own, and 1280, which has
        // none, gets the plain splash.jpg.
        QCOMPARE(Solvane::splashFor(960).toString(), QStringLiteral("qrc:/vendor/splash_960.jpg"));
        QCOMPARE(Solvane::splashFor(1136).toString(), QStringLiteral("qrc:/vendor/splash_1136.jpg"));
        QCOMPARE(Solvane::splashFor(1280).toString(), QStringLiteral("qrc:/vendor/splash.jpg"));
        QCOMPARE(splash->property("fillMode").toInt(), 0); // Image.Stretch
        // A QImage is null both when the resource is absent and when it cannot be decoded, so this
        // covers packaging and format in one check.
        for (const char *f : {":/vendor/splash.jpg", ":/vendor/splash_960.jpg", ":/vendor/splash_1136.jpg"})
            QVERIFY2(!QImage(QString::fromLatin1(f)).isNull(), f);
    }

    // The rows fix the rule: a Chinese entry anywhere in the list wins over an earlier English
    // one, a region or script after "zh" does not matter, "ZH" in capitals does not count, and an
    // empty list falls back to "en".
    void locale_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("locale");
        QTest::newRow("en then zh-Hant") << QStringList{"en-US", "zh-Hant"} << "zh_CN";
        QTest::newRow("en-GB alone") << QStringList{"en-GB"} << "en";
        QTest::newRow("upper-case ZH") << QStringList{"ZH"} << "en";
        QTest::newRow("zh-Hans-CN") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("none") << QStringList{} << "en";
    }
    void locale()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, locale);
        QCOMPARE(Solvane::chooseLocale(languages), locale);
    }

    // The screen column is the name a style maps to, and opened is the screen that must really
    // come up. An empty opened leaves that to the resources, so a row stays valid whether or not
    // its home exists. The match is by exact case: "g3" gives GroupHome3View, while "G3" is
    // treated like an unknown style.
    void homeStyle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("opened");
        QTest::newRow("g3") << "g3" << "GroupHome3View" << "GroupHome3View";
        QTest::newRow("G3") << "G3" << "GroupHome1View" << "GroupHome1View";
        QTest::newRow("empty") << "" << "GroupHome1View" << "GroupHome1View";
        QTest::newRow("other") << "g9" << "GroupHome1View" << "GroupHome1View";
        QTest::newRow("crs_h1") << "crs_h1" << "CrsSingleHome1View" << "";
        QTest::newRow("crs_g1") << "crs_g1" << "CrsGroupHome1View" << "";
        QTest::newRow("g2") << "g2" << "GroupHome2View" << "";
        QTest::newRow("fenwa") << "fenwa" << "FenwaHomeView" << "";
        QTest::newRow("zel") << "zel" << "ZELHomeView" << "";
        QTest::newRow("tovu9") << "tovu9" << "Tovu9HomeView" << "";
        QTest::newRow("nolvek") << "nolvek" << "NolvekHomeView" << "";
        QTest::newRow("tiskel") << "tiskel" << "TiskelHomeView" << "";
        QTest::newRow("kalvo") << "kalvo" << "KalvoHomeView" << "";
        QTest::newRow("merrin") << "merrin" << "MerrinHomeView" << "";
        QTest::newRow("dostra") << "dostra" << "DostraView" << "";
    }
    void homeStyle()
    {
        QFETCH(QString, style);
        QFETCH(QString, screen);
        QFETCH(QString, opened);
        QCOMPARE(Solvane::homeScreenName(style), screen);
        // A home that is not built yet opens the fallback home.
        const QString expected = QFile::exists(QStringLiteral(":/Solvane/views/%1.qml").arg(screen))
                                     ? screen
                                     : QStringLiteral("GroupHome1View");
        // Where a row names the opened screen, the worked-out value has to agree with it. Without
        // this, a home missing from the resources would quietly turn the expectation into the
        // fallback.
        if (!opened.isEmpty())
            QCOMPARE(expected, opened);
        QCOMPARE(Solvane::homeScreenUrl(style).toString(), QStringLiteral("qrc:/Solvane/views/%1.qml").arg(expected));
    }

    void fallbackHomeOpensAtStartUp()
    {
        // A second start-up with the upper-case style: the fallback home is built.
        AppConfig::i()->set_home_style(QStringLiteral("G3"));
        QQmlApplicationEngine second;
        QString error;
        QVERIFY2(Solvane::i()->startUp(&second, &error), qPrintable(error));
        QCOMPARE(ViewControl::i()->currentUrl(), QUrl(QStringLiteral("qrc:/Solvane/views/GroupHome1View.qml")));
        QQuickWindow *w = Solvane::i()->window();
        // btnMember is looked up inside the new window only, so a like-named item in the first
        // window cannot satisfy the check.
        QVERIFY(w->findChild<QQuickItem *>(QStringLiteral("btnMember")));
        w->close();
        // Back to the first window for the rest.
        AppConfig::i()->set_home_style(QStringLiteral("g3"));
        // The second engine and the items it made go away at the end of this function. The shared
        // ViewControl has to point at the first window's app and stack again before that, or the
        // following tests would work on destroyed items.
        ViewControl::i()->setApp(ui.win->findChild<QQuickItem *>(QStringLiteral("app")));
        ViewControl::i()->setNavigator(ui.win->findChild<QObject *>(QStringLiteral("stack")));
    }

    void stackRecreatesScreensWithTheirData()
    {
        ViewControl *vc = ViewControl::i();
        probe.clear();
        // Starts the stack afresh with one level, whatever the test before left on it. That is why
        // the two pushes below give a depth of exactly 3.
        vc->setFirstScreen(screen("ScreenA"));
        vc->push(screen("ScreenB"), QStringLiteral("for B"));
        QTRY_VERIFY(ui.find("ScreenB"));
        // Polled, because the covered screen is still there while the new one comes in. Only the
        // level with its address and data stays behind, not the item.
        QTRY_VERIFY(!ui.find("ScreenA")); // the covered screen is gone
        QVariantMap record{{QStringLiteral("hotel_id"), QStringLiteral("11")}};
        vc->push(screen("ScreenC"), record);
        QTRY_VERIFY(ui.find("ScreenC"));
        QTRY_VERIFY(!ui.find("ScreenB"));
        QCOMPARE(vc->depth(), 3);

        // Back: B is created again with its own data and the return object of C.
        QVariantMap answer{{QStringLiteral("score"), 5}};
        vc->back(answer);
        QTRY_VERIFY(ui.find("ScreenB"));
        QTRY_VERIFY(!ui.find("ScreenC"));
        // Four creations for three screens: going back makes B a second time, at index 3. Index 1
        // is its first creation, so the two must show the same data.
        QCOMPARE(probe.created, (QStringList{"ScreenA", "ScreenB", "ScreenC", "ScreenB"}));
        QCOMPARE(probe.data.at(1).toString(), QStringLiteral("for B"));
        QCOMPARE(probe.data.at(2).toMap().value("hotel_id").toString(), QStringLiteral("11"));
        QCOMPARE(probe.data.at(3).toString(), QStringLiteral("for B"));
        QCOMPARE(probe.returns.at(3).toMap().value("score").toInt(), 5);
        // The return object also stays readable from the control after the screen has been made,
        // not only through the property set at creation.
        QCOMPARE(vc->returnData().toMap().value("score").toInt(), 5);

        // Pop to the first: A again, without a return object; one screen alive.
        vc->push(screen("ScreenC"));
        QTRY_VERIFY(ui.find("ScreenC"));
        // The stack is A, B, C at this point. Both upper levels go in one step, and B must not be
        // created on the way down.
        vc->popToFirst();
        QTRY_VERIFY(ui.find("ScreenA"));
        QTRY_VERIFY(!ui.find("ScreenB") && !ui.find("ScreenC"));
        QCOMPARE(vc->depth(), 1);
        // A QML property that was never given a value and one set to null reach the probe as
        // different variants, an invalid one and a null one. Either means that no return object
        // was handed down.
        QVERIFY(!probe.returns.last().isValid() || probe.returns.last().isNull());
        // Back on the first screen does nothing.
        vc->back();
        QCOMPARE(vc->depth(), 1);
    }

    void backButtonPopsOnTouchDown()
    {
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(screen("ScreenA"));
        vc->push(screen("ScreenTitled"));
        QTRY_VERIFY(ui.find("ScreenTitled"));
        // The button moves with its screen during the transition, so its centre is taken only
        // after the screen has come to rest.
        QTest::qWait(500); // the push transition
        QQuickItem *back = ui.find("appBackBtn");
        QVERIFY(back && back->isVisible());
        ui.shoot(QStringLiteral("TitleBar"));
        QTest::mousePress(ui.win, Qt::LeftButton, {}, ui.centre(back));
        // Compared at once and without polling: the pop has to happen within the press itself. The
        // depth falls from 2 to 1 while the button is still held.
        QCOMPARE(vc->depth(), 1); // before the finger is lifted
        // The release is sent even though the pop is done, so the next test does not begin with a
        // mouse button held down.
        QTest::mouseRelease(ui.win, Qt::LeftButton, {}, ui.centre(back));
        QTRY_VERIFY(ui.find("ScreenA"));
    }

    void deviceBackPopsWithTheReturnObject()
    {
        // This screen has no title bar, so the device key is its only way back. It must find the
        // returnObject property on the shown screen by itself.
        writeScreen(QStringLiteral("ScreenPicker"), QStringLiteral("property var returnObject: \"picked\""));
        ViewControl *vc = ViewControl::i();
        probe.clear();
        vc->setFirstScreen(screen("ScreenA"));
        vc->push(screen("ScreenB"), QStringLiteral("for B"));
        vc->push(screen("ScreenPicker"));
        QTRY_VERIFY(ui.find("ScreenPicker"));
        QTest::keyClick(ui.win, Qt::Key_Back);
        QCOMPARE(vc->depth(), 2);
        QTRY_VERIFY(ui.find("ScreenB") && !ui.find("ScreenPicker"));
        QCOMPARE(probe.data.last().toString(), QStringLiteral("for B"));
        QCOMPARE(probe.returns.last().toString(), QStringLiteral("picked"));
        QTest::keyClick(ui.win, Qt::Key_Back);
        QCOMPARE(vc->depth(), 1);
        QTRY_VERIFY(ui.find("ScreenA"));
        // On the first screen the key is left to the platform.
        QVERIFY(!vc->deviceBack());
        QTest::keyClick(ui.win, Qt::Key_Back);
        QCOMPARE(vc->depth(), 1);
    }

    void dialogsStackAndCloseBeforeOnOK()
    {
        ViewControl::i()->setFirstScreen(screen("ScreenA"));
        QTRY_VERIFY(ui.find("ScreenA"));
        QQuickItem *first = Dialog::alert(QStringLiteral("第一条"));
        QQuickItem *second = Dialog::alert(QStringLiteral("第二条"));
        QVERIFY(first && second);
        QCOMPARE(first->parentItem(), ui.find("popupLayer"));
        // The dialog covers the whole window although its panel is smaller. This is what keeps
        // touches beside the panel from reaching the screen.
        QCOMPARE(first->size(), QSizeF(360, 640));
        QCOMPARE(first->position(), QPointF(0, 0));
        QCOMPARE(first->findChild<QQuickItem *>("panelTitle")->property("text").toString(), QStringLiteral("提示"));
        QVERIFY(!first->findChild<QQuickItem *>("hboxConfirm")->isVisible());
        // Hiding the row of confirm buttons is not enough: it must also give up its height, or an
        // alert would show a gap where they would be.
        QCOMPARE(first->findChild<QQuickItem *>("hboxConfirm")->height(), 0.0);
        QCOMPARE(ui.alertText(), QStringLiteral("第二条"));
        ui.shoot(QStringLiteral("Dialog"));
        QVERIFY(ui.tap(second->findChild<QQuickItem *>("alertOkBtn")));
        // Only the dialog that was tapped goes. The one opened before it stays, and its text
        // becomes the current alert text again.
        QCOMPARE(Dialog::openDialogs(), QList<QQuickItem *>{first});
        QCOMPARE(ui.alertText(), QStringLiteral("第一条"));

        // An onOK that opens a further dialog: the first one is closed by then.
        bool firstOpenWhenRun = true;
        // Closes the remaining dialog through its OK path without a tap, so the list is empty
        // before the dialog with the handler opens.
        Dialog::okHandler(first);
        QQuickItem *withHandler = Dialog::alert(QStringLiteral("再来"), nullptr, true, [&]() {
            firstOpenWhenRun = !Dialog::openDialogs().isEmpty();
            Dialog::alert(QStringLiteral("下一条"));
        });
        QVERIFY(ui.tap(withHandler->findChild<QQuickItem *>("alertOkBtn")));
        QVERIFY(!firstOpenWhenRun);
        // The one dialog left is the one opened inside the handler. Closing the first must not
        // sweep it away too.
        QCOMPARE(Dialog::openDialogs().size(), 1);
        QCOMPARE(ui.alertText(), QStringLiteral("下一条"));
        ui.closeDialogs();
    }

    // The dialogs' buttons wear the kit's button skin, and follow a press.
    void dialogButtonsWearTheButtonSkin_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("button");
        QTest::newRow("alert OK") << false << "alertOkBtn";
        QTest::newRow("confirm OK") << true << "okBtn";
        QTest::newRow("confirm cancel") << true << "cancelBtn";
    }
    void dialogButtonsWearTheButtonSkin()
    {
        QFETCH(bool, confirm);
        QFETCH(QString, button);
        QQuickItem *d = confirm ? Dialog::confirm(QStringLiteral("确认吗?")) : Dialog::alert(QStringLiteral("提示一下"));
        QQuickItem *b = d->findChild<QQuickItem *>(button);
        QVERIFY(b && b->isVisible());
        auto *skin = b->property("background").value<QQuickItem *>();
        QVERIFY(skin);
        // The class name of a QML type may carry a generated ending that starts with _QML. The
        // pattern accepts that or the bare name, but not another type whose name merely begins
        // with ButtonSkin.
        QVERIFY2(QString::fromLatin1(skin->metaObject()->className()).contains(QRegularExpression("^ButtonSkin(_QML|$)")),
                 skin->metaObject()->className());
        QCOMPARE(skin->state(), QStringLiteral("up"));
        // Mouse events are given in window coordinates, so the middle of the button is mapped out
        // of its own system first.
        const QPoint c = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        QTest::mousePress(ui.win, Qt::LeftButton, {}, c);
        QCOMPARE(skin->state(), QStringLiteral("down"));
        QTest::mouseRelease(ui.win, Qt::LeftButton, {}, c);
        ui.closeDialogs();
    }

    void confirmRunsOnOKOnlyAfterOK()
    {
        int runs = 0;
        // The handler holds runs by reference, so the dialog has to be gone before this function
        // returns. Both dialogs here are closed by a tap.
        QQuickItem *c = Dialog::confirm(QStringLiteral("确认吗?"), nullptr, true, [&]() { ++runs; });
        QVERIFY(c->findChild<QQuickItem *>("hboxConfirm")->isVisible());
        QVERIFY(!c->findChild<QQuickItem *>("hboxAlert")->isVisible());
        ui.shoot(QStringLiteral("Confirm"));
        QVERIFY(ui.tap(c->findChild<QQuickItem *>("cancelBtn")));
        QCOMPARE(runs, 0);
        QVERIFY(Dialog::openDialogs().isEmpty());

        bool closedWhenRun = false;
        c = Dialog::confirm(QStringLiteral("确认吗?"), nullptr, true, [&]() {
            ++runs;
            // Read inside the handler, since by the time the tap returns the list would be empty
            // with either order of closing and running.
            closedWhenRun = Dialog::openDialogs().isEmpty();
        });
        QVERIFY(ui.tap(c->findChild<QQuickItem *>("okBtn")));
        QCOMPARE(runs, 1);
        QVERIFY(closedWhenRun);
    }

    void modalDialogBlocksTheScreenBelow()
    {
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(screen("ScreenA"));
        vc->push(screen("ScreenTitled"));
        QTRY_VERIFY(ui.find("ScreenTitled"));
        QTest::qWait(500);
        Dialog::alert(QStringLiteral("挡住"));
        // The click goes to the place of the back button, which pops on touch down when nothing
        // lies over it. The depth staying at 2 shows that the dialog took the press.
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(ui.find("appBackBtn")));
        QCOMPARE(vc->depth(), 2);
        ui.closeDialogs();
        // A server failure without a failure callback shows a real alert.
        JsonService::alert(QStringLiteral("服务器错误"));
        QCOMPARE(ui.alertText(), QStringLiteral("服务器错误"));
        ui.closeDialogs();
    }

    // The device back key with a pop-up open acts on the pop-up alone: an alert as
    // its OK, a confirmation as its cancel, the busy panel not at all. Nothing
    // reaches the screen below, and on the home screen the app stays open.
    void deviceBackActsOnThePopupOnly_data()
    {
        // Each kind runs once on the first screen and once on a screen above it. The closes column
        // says whether the key takes the pop-up down, and okRuns how often its OK handler runs.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("onHome");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("okRuns");
        for (bool home : {false, true}) {
            const char *where = home ? ", on the home screen" : ", on a screen above";
            QTest::addRow("alert%s", where) << "alert" << home << true << 1;
            QTest::addRow("confirmation%s", where) << "confirm" << home << true << 0;
            QTest::addRow("busy panel%s", where) << "busy" << home << false << 0;
        }
    }
    void deviceBackActsOnThePopupOnly()
    {
        QFETCH(QString, kind);
        QFETCH(bool, onHome);
        QFETCH(bool, closes);
        QFETCH(int, okRuns);
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(screen("ScreenA"));
        if (!onHome)
            vc->push(screen("ScreenTitled"));
        QTRY_VERIFY(ui.find(onHome ? "ScreenA" : "ScreenTitled"));
        // 1 on the home screen and 2 above it. Taken before the key, because the handler of the
        // alert changes it.
        const int depth = vc->depth();
        int runs = 0;
        // The OK of "取消成功" pops the screen: the key must not pop one more.
        auto onOK = [&]() {
            ++runs;
            vc->back();
        };
        QQuickItem *popup = nullptr;
        if (kind == "alert")
            popup = Dialog::alert(QStringLiteral("取消成功"), nullptr, true, onOK);
        else if (kind == "confirm")
            popup = Dialog::confirm(QStringLiteral("确定吗?"), nullptr, true, onOK);
        else {
            LoadingPanel::alert(ui.find("app"));
            popup = LoadingPanel::panel();
        }
        QVERIFY(popup);
        // A pop-up that closes may be deleted, so it is watched through a QPointer, which turns
        // null then and can still be tested after the key.
        QPointer<QQuickItem> open(popup);
        QVERIFY(Modals::i()->active());
        QTest::keyClick(ui.win, Qt::Key_Back);
        QCOMPARE(runs, okRuns);
        // For the alert above the home screen the depth goes from 2 to 1, the one pop of its
        // handler. On the home screen max(1, 0) keeps it at 1. With no OK run, the depth must not
        // move at all.
        QCOMPARE(vc->depth(), okRuns ? std::max(1, depth - 1) : depth);
        // Being deleted, taken out of its parent or hidden all count as closed, so the check does
        // not depend on how a pop-up leaves.
        const bool stillOpen = open && open->parentItem() && open->isVisible();
        QCOMPARE(stillOpen, !closes);
        QCOMPARE(Modals::i()->active(), !closes);
        if (!closes) // taken by the panel, not left to the platform
            QVERIFY(vc->deviceBack());
        // In the busy rows the panel is still up here. It has to go as well, or the next check
        // would find a pop-up active.
        ui.closeDialogs();
        QVERIFY(!Modals::i()->active());
        // With nothing open the key is the screen's back again.
        if (vc->depth() > 1) {
            QTest::keyClick(ui.win, Qt::Key_Back);
            QCOMPARE(vc->depth(), 1);
        } else {
            QVERIFY(!vc->deviceBack());
        }
    }

    // A pop-up takes the keyboard: the field below takes no typing while it shows
    // and gets the focus back after.
    void keysStayWithThePopup()
    {
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(screen("ScreenA"));
        vc->push(screen("ScreenField"));
        QTRY_VERIFY(ui.find("field"));
        QQuickItem *field = ui.find("field");
        field->forceActiveFocus();
        // Typing works before a pop-up opens. Without this first check, a field that never took
        // keys would pass all the checks that follow.
        QVERIFY(ui.keys("ab"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("ab"));
        QQuickItem *a = Dialog::alert(QStringLiteral("挡住键盘"));
        QVERIFY(!field->hasActiveFocus());
        QVERIFY(ui.keys("cd"));
        // Sent as well as letters, because a key that deletes would change the text even if typed
        // letters were held back.
        QTest::keyClick(ui.win, Qt::Key_Backspace);
        QCOMPARE(field->property("text").toString(), QStringLiteral("ab"));
        LoadingPanel::alert(ui.find("app"));
        QVERIFY(ui.keys("e"));
        LoadingPanel::hide();
        // Two pop-ups are open and only the upper one has closed. The focus must go back to the
        // alert, not straight to the field.
        QVERIFY(!field->hasActiveFocus()); // the alert is still up
        QVERIFY(ui.keys("f"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("ab"));
        Dialog::okHandler(a);
        QVERIFY(field->hasActiveFocus());
        QVERIFY(ui.keys("g"));
        // "ab" from before and "g" from after. The letters c, d, e and f and the backspace went to
        // the pop-ups and are not replayed.
        QCOMPARE(field->property("text").toString(), QStringLiteral("abg"));
    }

    // The device key and the app-wide back button take one path: a screen's own
    // back() when it has one, else a pop that hands down its return object.
    void oneBackPath_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("depthAfter");
        QTest::addColumn<QString>("handedDown");
        QTest::newRow("own back, key") << "ScreenOwnBack" << true << "own back" << 2 << "";
        QTest::newRow("own back, button") << "ScreenOwnBack" << false << "own back" << 2 << "";
        QTest::newRow("picker, key") << "ScreenPickerTitled" << true << "" << 1 << "picked";
        QTest::newRow("picker, button") << "ScreenPickerTitled" << false << "" << 1 << "picked";
    }
    void oneBackPath()
    {
        QFETCH(QString, screenName);
        QFETCH(bool, byKey);
        QFETCH(QString, note);
        QFETCH(int, depthAfter);
        QFETCH(QString, handedDown);
        ViewControl *vc = ViewControl::i();
        probe.clear();
        vc->setFirstScreen(screen("ScreenA"));
        vc->push(screen(screenName));
        QTRY_VERIFY(ui.find(qPrintable(screenName)));
        QTest::qWait(450); // the push transition
        if (byKey) {
            QTest::keyClick(ui.win, Qt::Key_Back);
        } else {
            QQuickItem *back = ui.find("appBackBtn");
            QVERIFY(back && back->isVisible());
            QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(back));
        }
        // The whole list is compared, so a back() that ran twice for one press would fail as well
        // as one that did not run.
        QCOMPARE(probe.notes, note.isEmpty() ? QStringList() : QStringList{note});
        QCOMPARE(vc->depth(), depthAfter);
        if (!handedDown.isEmpty()) {
            QTRY_VERIFY(ui.find("ScreenA"));
            QCOMPARE(probe.returns.last().toString(), handedDown);
        }
    }

    // A screen that cannot be made leaves everything as it was: no level, the
    // same screen, one warning; one back then leaves that screen.
    void pushOfAScreenThatCannotBeMade_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::newRow("missing file") << "ScreenMissing";
        QTest::newRow("broken file") << "ScreenBroken";
    }
    void pushOfAScreenThatCannotBeMade()
    {
        QFETCH(QString, screenName);
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(screen("ScreenA"));
        vc->push(screen("ScreenB"), QStringLiteral("for B"));
        QTRY_VERIFY(ui.find("ScreenB"));
        // Lets the transition of B finish, so the item remembered next is the settled current
        // screen.
        QTest::qWait(450);
        // The item itself is remembered, not its address. A B that was torn down and built again
        // would have the same address but be another item.
        QQuickItem *shown = vc->currentScreen();
        int changes = 0;
        // The lambda counts into a local variable, so the connection is cut by hand below; the
        // control lives on after this function.
        auto c = connect(vc, &ViewControl::stackChanged, this, [&]() { ++changes; });
        g_warnings.clear();
        // Recording covers just this one push, and the former handler is put back straight after
        // it, before a check can leave the function.
        g_previousHandler = qInstallMessageHandler(recordWarning);
        vc->push(screen(screenName), QStringLiteral("lost"));
        qInstallMessageHandler(g_previousHandler);
        disconnect(c);
        QCOMPARE(changes, 0);
        QCOMPARE(vc->depth(), 2);
        QCOMPARE(vc->currentUrl(), screen("ScreenB"));
        QCOMPARE(vc->currentData().toString(), QStringLiteral("for B"));
        QCOMPARE(vc->currentScreen(), shown);
        // What the stack has recorded and what is on show must agree. A failed push that changed
        // only one of them would be caught here.
        QCOMPARE(vc->shownUrl(), vc->currentUrl());
        // Only warnings that name the file are counted, so an unrelated one cannot disturb the
        // result. The text must also be the shell's own message, as the next check asks.
        const QStringList named = g_warnings.filter(screenName + ".qml");
        QCOMPARE(named.size(), 1);
        QVERIFY2(named.first().startsWith("screen not available:"), qPrintable(named.first()));
        // One key press is enough to leave B. Had the failed push left a level behind, the depth
        // would be 2 after it.
        QTest::keyClick(ui.win, Qt::Key_Back);
        QCOMPARE(vc->depth(), 1);
        QTRY_VERIFY(ui.find("ScreenA"));
    }

    // What goes down as a return object, or still stands on a level below, is
    // never deleted under the screen that reads it; the rest of the stack's data
    // still goes once its screen has gone.
    void returnObjectsOutliveTheirLevel()
    {
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(screen("ScreenA"));
        QPointer<QObject> picked = new QObject; // parentless, as a form hands it to a picker
        QPointer<QObject> shared = new QObject;
        QPointer<QObject> dropped = new QObject;
        vc->push(screen("ScreenB"), QVariant::fromValue<QObject *>(shared.data()));
        vc->push(screen("ScreenC"), QVariant::fromValue<QObject *>(shared.data()));
        vc->back(); // B still shows shared
        vc->push(screen("ScreenC"), QVariant::fromValue<QObject *>(picked.data()));
        vc->back(QVariant::fromValue<QObject *>(picked.data()));
        QTRY_VERIFY(ui.find("ScreenB"));
        QCOMPARE(probe.returns.last().value<QObject *>(), picked.data());
        vc->push(screen("ScreenC"), QVariant::fromValue<QObject *>(dropped.data()));
        vc->back();
        // The screen below holds the return object well past the stack's delay.
        QTest::qWait(2300);
        QVERIFY(picked);
        QVERIFY(shared);
        // Writes to the object as a screen might do, beyond only testing that the pointer is not
        // null.
        picked->setObjectName(QStringLiteral("still here"));
        QVERIFY(!dropped); // a popped level's own data does not stay for ever
        QCOMPARE(vc->depth(), 2);
        vc->popToFirst();
    }

    // A long server text never pushes the dialog's buttons off the window: the
    // text scrolls inside, the buttons stay within reach.
    void longTextKeepsButtonsOnScreen_data()
    {
        QTest::addColumn<bool>("isAlert");
        QTest::addColumn<QString>("button");
        QTest::newRow("alert") << true << "alertOkBtn";
        QTest::newRow("confirmation, OK") << false << "okBtn";
        QTest::newRow("confirmation, cancel") << false << "cancelBtn";
    }
    void longTextKeepsButtonsOnScreen()
    {
        QFETCH(bool, isAlert);
        QFETCH(QString, button);
        ViewControl::i()->setFirstScreen(screen("ScreenTitled"));
        QTRY_VERIFY(ui.find("ScreenTitled"));
        QString text = QStringLiteral("订单提交失败，请重试\n原因：");
        // Grows the text in whole phrases until it has at least 10000 characters, far more than a
        // 640 high window can show.
        while (text.size() < 10000)
            text += QStringLiteral("服务器返回了很长的错误说明 Server said something long. ");
        int runs = 0;
        auto onOK = [&]() { ++runs; };
        QQuickItem *d = isAlert ? Dialog::alert(text, nullptr, true, onOK) : Dialog::confirm(text, nullptr, true, onOK);
        QVERIFY(d);
        // Gives the layout a turn of the event loop, so that the sizes measured below are the
        // final ones.
        QCoreApplication::processEvents();
        auto *panel = d->findChild<QQuickItem *>("panel");
        auto *scroll = d->findChild<QQuickItem *>("messageScroll");
        QVERIFY(panel && scroll);
        // Panel and buttons are compared in scene coordinates, as each item's own position counts
        // only within its parent.
        const QRectF panelRect = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        QVERIFY2(QRectF(0, 0, ui.win->width(), ui.win->height()).contains(panelRect), qPrintable(QString::number(panelRect.height())));
        QVERIFY(scroll->property("contentHeight").toReal() > scroll->height());
        QVERIFY(scroll->height() > 100); // the text still has most of the panel
        // An alert shows one of these buttons and a confirmation the other two. The hidden ones
        // are passed over because their place means nothing.
        for (const char *name : {"alertOkBtn", "okBtn", "cancelBtn"}) {
            auto *b = d->findChild<QQuickItem *>(QLatin1String(name));
            if (!b->isVisible())
                continue;
            const QRectF r = b->mapRectToScene(QRectF(0, 0, b->width(), b->height()));
            QVERIFY2(panelRect.contains(r), name);
        }
        if (isAlert)
            ui.shoot(QStringLiteral("Dialog_long"));
        // The text scrolls: a flick moves it, the buttons stay where they are.
        auto *b = d->findChild<QQuickItem *>(button);
        const QPointF before = b->mapToScene(QPointF(0, 0));
        // A negative vertical velocity moves the content upwards, so contentY grows from 0. It is
        // polled because the flick runs as an animation.
        QMetaObject::invokeMethod(scroll, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -3000));
        QTRY_VERIFY(scroll->property("contentY").toReal() > 0);
        QCOMPARE(b->mapToScene(QPointF(0, 0)), before);
        QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(b));
        QVERIFY(Dialog::openDialogs().isEmpty());
        // The click must still reach the button after the scroll. OK runs the handler once in both
        // kinds of dialog, and cancel leaves the count at 0.
        QCOMPARE(runs, button == "cancelBtn" ? 0 : 1);
        // A short text takes only the room it needs.
        QQuickItem *shortOne = Dialog::alert(QStringLiteral("短"));
        auto *shortScroll = shortOne->findChild<QQuickItem *>("messageScroll");
        // With equal heights there is nothing to scroll, so a short message leaves no empty space
        // in the panel.
        QCOMPARE(shortScroll->height(), shortScroll->property("contentHeight").toReal());
        ui.closeDialogs();
    }

    void busyPanelIsOneAndHidesItself()
    {
        ViewControl::i()->setFirstScreen(screen("ScreenA"));
        QTRY_VERIFY(ui.find("ScreenA"));
        int closes = 0;
        LoadingPanel::alert(ui.find("ScreenA"), true, [&](QQuickItem *) { ++closes; });
        QQuickItem *p1 = LoadingPanel::panel();
        QVERIFY(p1);
        // The screen fills the 360 by 640 app, so centring on it is centring on the window. A
        // panel 100 wide, for example, would stand at x = 130.
        QCOMPARE(p1->position(), QPointF((360 - p1->width()) / 2, (640 - p1->height()) / 2));
        ui.shoot(QStringLiteral("LoadingPanel"));
        QTest::qWait(150);
        // A second alert closes the first (its onClose runs) and re-arms the timer.
        QElapsedTimer t;
        // Started before the second call, so the time measured is never shorter than the life of
        // the second panel.
        t.start();
        LoadingPanel::alert(ui.find("ScreenA"));
        QCOMPARE(closes, 1);
        QVERIFY(LoadingPanel::panel() && LoadingPanel::panel() != p1);
        // 150 and 200 make 350 ms since the first call, past the 300 ms timeout, but only 200
        // since the second. A timer that had not been started again would have closed the panel by
        // now.
        QTest::qWait(200); // 350 ms after the first call
        QVERIFY(LoadingPanel::panel());
        QTRY_VERIFY_WITH_TIMEOUT(!LoadingPanel::panel(), 2000);
        // The timeout is 300; the 10 ms less allow for a timer that fires slightly early.
        QVERIFY(t.elapsed() >= 290);
        QVERIFY(!LoadingPanel::timer()->isActive());
        // hide with none open: nothing.
        LoadingPanel::hide();
        QVERIFY(!LoadingPanel::panel());
        // hide closes it at once and stops the timer.
        LoadingPanel::alert(ui.find("ScreenA"));
        LoadingPanel::hide();
        QVERIFY(!LoadingPanel::panel());
        QVERIFY(!LoadingPanel::timer()->isActive());
    }

    // In the url column an empty text means that no move is expected, and "first" means a return
    // to the first screen. With both ids set the group goes first and opens the hotel list, a
    // single hotel goes straight to its rooms, and a required login comes before either.
    void moves_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("hotelgroup");
        QTest::addColumn<QString>("hotel");
        QTest::addColumn<bool>("requireLogin");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QVariant>("data");
        const QString none;
        QTest::newRow("search form, group") << "search" << "120" << none << false << ViewControl::WIN_HOTEL_BOOKING << QVariant();
        QTest::newRow("search form, both ids") << "search" << "120" << "7" << false << ViewControl::WIN_HOTEL_BOOKING << QVariant();
        QTest::newRow("search form, single hotel") << "search" << none << "7" << false << ViewControl::WIN_ROOM_BOOKING << QVariant();
        QTest::newRow("search form, neither") << "search" << none << none << false << "" << QVariant();
        QTest::newRow("search form, login required") << "search" << "120" << none << true << ViewControl::WIN_USER_LOGIN << QVariant();
        QTest::newRow("user home, nobody") << "userHome" << "120" << none << false << ViewControl::WIN_USER_LOGIN << QVariant();
        QTest::newRow("order form") << "orderForm" << "120" << none << false << ViewControl::WIN_CREATE_ORDER << QVariant();
        QTest::newRow("login, anonymous") << "login" << "120" << none << false << ViewControl::WIN_USER_LOGIN << QVariant(true);
        QTest::newRow("home") << "home" << "120" << none << false << "first" << QVariant();
    }
    void moves()
    {
        QFETCH(QString, move);
        QFETCH(QString, hotelgroup);
        QFETCH(QString, hotel);
        QFETCH(bool, requireLogin);
        QFETCH(QString, url);
        QFETCH(QVariant, data);
        AppConfig *config = AppConfig::i();
        const QString oldGroup = config->hotelgroup_id(), oldHotel = config->hotel_id();
        config->set_hotelgroup_id(hotelgroup);
        config->set_hotel_id(hotel);
        config->set_require_login(requireLogin);
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(screen("ScreenA"));
        // Two levels make the outcomes distinct: 1 after going home, 2 when nothing moved and 3
        // after a push.
        vc->push(screen("ScreenB"));
        if (move == "search")
            vc->showSearchForm();
        else if (move == "userHome")
            vc->toUserHome();
        else if (move == "orderForm")
            vc->showOrderForm();
        else if (move == "login")
            vc->showLogin(true);
        else if (move == "home")
            vc->toHome();
        // The settings are put back before the first check, because a failing QCOMPARE leaves the
        // function at once and would carry them into later tests.
        config->set_hotelgroup_id(oldGroup);
        config->set_hotel_id(oldHotel);
        config->set_require_login(false);
        // A screen not built yet is no move: nothing is recorded.
        const bool built = url.startsWith("qrc:") && QFile::exists(QString(url).mid(3));
        if (url.isEmpty() || (url != "first" && !built)) {
            QCOMPARE(vc->depth(), 2);
            QCOMPARE(vc->currentUrl(), screen("ScreenB"));
        } else if (url == "first") {
            QCOMPARE(vc->depth(), 1);
            QTRY_VERIFY(ui.find("ScreenA"));
        } else {
            QCOMPARE(vc->depth(), 3);
            QCOMPARE(vc->currentUrl().toString(), url);
            // Only the login row expects data: the true given to showLogin arrives as the data of
            // the pushed screen.
            QCOMPARE(vc->currentData(), data);
        }
    }

    void orderDetailCarriesTheOrder()
    {
        ViewControl *vc = ViewControl::i();
        vc->setFirstScreen(screen("ScreenA"));
        QObject order;
        vc->showOrderDetail(&order);
        QCOMPARE(vc->currentUrl().toString(), QString::fromLatin1(ViewControl::WIN_ORDER_DETAIL));
        // The pointer itself is compared, so the screen works on the very order that was handed in
        // and not on a copy.
        QCOMPARE(vc->currentData().value<QObject *>(), &order);
        vc->back();
    }

    void mapAddresses()
    {
        AppConfig *config = AppConfig::i();
        const QString host = config->host();
        config->set_latitude(31.3);
        config->set_longitude(120.6);
        ViewControl *vc = ViewControl::i();
        // Each entry is already a name=value pair, so a repeated name is kept and both hotels
        // reach the address. Locale and position come after them.
        QCOMPARE(vc->multiHotelMapUrl({"hotel_ids=11", "hotel_ids=12"}).toString(),
                 host + "/gateway/hotel_list_map?hotel_ids=11&hotel_ids=12&locale=zh_CN&lat=31.3&lng=120.6");
        QCOMPARE(vc->hotelMapUrl("11").toString(), host + "/gateway/hotel_map?hotel_id=11&locale=zh_CN");
        // An id cannot add a parameter of its own.
        QCOMPARE(vc->hotelMapUrl("11&locale=en").toString(QUrl::FullyEncoded),
                 host + "/gateway/hotel_map?hotel_id=11%26locale%3Den&locale=zh_CN");
        // Only the value is escaped here: the = after hotel_ids still separates, while # becomes
        // %23. Left bare, it would start the fragment and cut off the locale and the position.
        QCOMPARE(vc->multiHotelMapUrl({"hotel_ids=1#x"}).toString(QUrl::FullyEncoded),
                 host + "/gateway/hotel_list_map?hotel_ids=1%23x&locale=zh_CN&lat=31.3&lng=120.6");
        // Before any fix the coordinates go as NaN.
        config->set_latitude(qQNaN());
        config->set_longitude(qQNaN());
        QVERIFY(vc->multiHotelMapUrl({"hotel_ids=11"}).toString().endsWith("&lat=NaN&lng=NaN"));

        WebViewStub web;
        QObject hotel;
        // A plain QObject has no such property, so this adds a dynamic one, which loadHotelMap can
        // read by name like a declared property.
        hotel.setProperty("hotel_id", "11");
        vc->loadHotelMap(&hotel, &web);
        QCOMPARE(web.url.toString(), host + "/gateway/hotel_map?hotel_id=11&locale=zh_CN");
        vc->loadMultiHotelMap({"hotel_ids=11"}, &web);
        // Only the start is compared, since the position was set to NaN above and its form in the
        // address is checked there.
        QVERIFY(web.url.toString().startsWith(host + "/gateway/hotel_list_map?hotel_ids=11&locale=zh_CN"));
    }
};

// Supplies main: it creates the application object that the window and the event loop need, then
// runs the slots of the class.
QTEST_MAIN(TestUiShell)
#include "tst_ui_shell.moc"
