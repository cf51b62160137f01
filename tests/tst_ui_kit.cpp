/*
 * Builds small QML scenes in a real window, sends them simulated mouse and key events, and checks
 * the properties, state names and grabbed pixels that result. A test calls show() with a QML
 * fragment, finds its items by objectName through item(), and compares pictures taken with look().
 * The scene lives in m_window and m_root until cleanup() or the next show() closes it, while the
 * QML engine is shared by the whole run. AppConfig also outlives a scene, so tests that depend on
 * it set their values before building one.
 */
#include "AppConfig.h"
#include "views/components/SkinPalette.h"
#include "util/I18nUtil.h"
#include "views/components/ImageShutters.h"
#include "views/components/ShuttersCore.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <cmath>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>
#include <memory>

// What a guest sees of the view components and the skins: press feedback, the
// banner's reveal, selection, disabled and hover looks, the sex switch's texts.
class TestUiKit : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    // Owns the window but not the scene in it: m_root is made by the QML component without a
    // QObject parent, so closeScene() has to delete it separately.
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;

    // Loads `body` (QML under an Item root that imports the app's modules) into a
    // fresh window and shows it.
    QQuickItem *show(const QByteArray &body)
    {
        // A second show() within one test starts from nothing, because the former root and window
        // go first and no stale item can be found by name.
        closeScene();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(640, 480);
        // The fragment is pasted between the braces of a fixed 640 by 480 root, so it may hold
        // several sibling items or property lines. Coordinates in the tests are relative to this
        // root, which sits at the window's origin.
        const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport Solvane\nimport Solvane.Core as Core\n"
                               "Item { width: 640; height: 480\n" + body + "\n}\n";
        // The component may be a local, since the objects it creates live on after it is
        // destroyed.
        QQmlComponent component(m_engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/tst_ui_kit/Scene.qml")));
        // A QML error is only printed here. create() then gives null, show() returns null, and the
        // caller's QVERIFY fails with the reason already in the log.
        if (component.isError())
            qWarning().noquote() << component.errorString();
        m_root = qobject_cast<QQuickItem *>(component.create());
        if (!m_root)
            return nullptr;
        // This sets the visual parent only, which is what gets the root drawn and sent events. It
        // does not pass ownership to the window.
        m_root->setParentItem(m_window->contentItem());
        m_window->show();
        // Events and grabs need a window that is on screen, so a window that is not exposed in
        // time counts as a failed show().
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return m_root;
    }

    void closeScene()
    {
        // The root goes before the window that displays it, and the pointer is cleared so that a
        // later call deletes null, which does nothing. That makes the function fit to call at any
        // time, even when no scene was built.
        delete m_root;
        m_root = nullptr;
        m_window.reset();
    }

    // Without a starting item the search covers the whole scene. Passing one keeps it inside that
    // item, which matters when several controls contain parts of the same name, such as
    // labelDisplay in each tab.
    QQuickItem *item(const QString &name, QQuickItem *from = nullptr) const
    {
        return find(from ? from : m_root, name);
    }

    // Depth-first search that tests an item before its children and returns the first match, so
    // with duplicate names the earliest in child order wins. It follows visual children, not
    // QObject children, and therefore also finds items that a container has moved into an inner
    // group.
    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        if (root->objectName() == name)
            return root;
        const auto kids = root->childItems();
        for (QQuickItem *child : kids)
            if (QQuickItem *hit = find(child, name))
                return hit;
        return nullptr;
    }

    // The skins under test are installed as a control's background, so state, opacity and inner
    // parts are read from there. The result is null for an item without such a property.
    static QQuickItem *skinOf(QQuickItem *control) { return control->property("background").value<QQuickItem *>(); }

    // Scene coordinates rounded to whole pixels, as the mouse functions take them. A 100 by 100
    // item at (40, 40) gives (90, 90).
    QPoint centre(QQuickItem *it) const { return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint(); }

    // Returns the part of the window that the item covers, as drawn, including whatever lies over
    // or under it. Two results can be compared directly to tell whether anything visible changed.
    QImage look(QQuickItem *it)
    {
        // Runs the event loop briefly so that pending property changes and layout are done before
        // the picture is taken.
        QTest::qWait(20);
        const QImage shot = m_window->grabWindow();
        // The grabbed image is in device pixels while item geometry is not, so the rectangle is
        // scaled before cutting. At a ratio of 2, an item at x 40 with width 150 is cut from x 80
        // with width 300.
        const qreal dpr = shot.devicePixelRatio();
        const QRectF r = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
        return shot.copy(QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr), qRound(r.height() * dpr)));
    }

    // Sends the characters one by one to the window, which hands them to the item with focus, so
    // the target needs active focus beforehand.
    void type(const char *keys)
    {
        for (const char *k = keys; *k; ++k)
            QTest::keyClick(m_window.get(), *k);
    }

private slots:
    void initTestCase()
    {
        // Comes before the engine is made, so that standard paths looked up from here on lead to
        // test directories and not to the user's own.
        QStandardPaths::setTestModeEnabled(true);
        m_engine = new QQmlEngine(this);
        // The modules imported by show() are looked up in the compiled-in resources. Without this
        // path their import lines would not resolve there.
        m_engine->addImportPath(QStringLiteral("qrc:/"));
    }
    // Qt Test calls this after each test function and each data row, also when a failed check has
    // left the function early, so no test needs to close its own scene.
    void cleanup() { closeScene(); }

    // --- press feedback --------------------------------------------------------

    void bitmapButtonPressFeedback()
    {
        QVERIFY(show("BitmapButton { objectName: 'bb'; x: 40; y: 40; width: 100; height: 100; source: 'qrc:/assets/r.png' }"));
        QQuickItem *bb = item("bb");
        QSignalSpy clicked(bb, SIGNAL(clicked()));
        // The button spans 40 to 140 on both axes, so its centre is (90, 90), the point five
        // further on is still inside, and (400, 400) is well outside.
        const QPoint in = centre(bb), out(400, 400);

        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, in);
        QCOMPARE(bb->opacity(), 0.8);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, in);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(bb->opacity(), 0.8); // lifting changes nothing
        QTest::mouseMove(m_window.get(), in + QPoint(5, 5));
        QCOMPARE(bb->opacity(), 0.8); // still on it
        QTest::mouseMove(m_window.get(), out);
        QCOMPARE(bb->opacity(), 1.0); // leaving restores it

        // Dragged off while held: back to 1 at once, and lifting outside is no tap.
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, in);
        QCOMPARE(bb->opacity(), 0.8);
        // The pointer leaves with the button still held, unlike the first half of the test where
        // it left after the release.
        QTest::mouseMove(m_window.get(), out);
        QCOMPARE(bb->opacity(), 1.0);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, out);
        // Still the one click from the first half: the second press ended outside and added none.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(bb->opacity(), 1.0);
    }

    void groupButtonPressFeedback()
    {
        QVERIFY(show("GroupButton { objectName: 'gb'; x: 40; y: 40; width: 160; height: 80\n"
                     "  Text { objectName: 'content'; anchors.centerIn: parent; text: 'Book' } }"));
        // The search starts at the button, so the names are resolved among its own descendants.
        QQuickItem *gb = item("gb"), *bg = item("bg", gb), *content = item("content", gb);
        QVERIFY(bg && content);
        // Defaults: white, no visible border; the background stays behind the content.
        QCOMPARE(bg->property("color").value<QColor>(), QColor(Qt::white));
        // border is a grouped QML property, reached from C++ as an object of its own. Only its
        // alpha is checked, because a fully transparent border is invisible in whatever colour.
        QCOMPARE(bg->property("border").value<QObject *>()->property("color").value<QColor>().alpha(), 0);
        // Among siblings of equal z the first child is painted first, so being first keeps the
        // background under the caller's content.
        QCOMPARE(gb->childItems().first(), bg);

        const QPoint in = centre(gb), out(500, 400);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, in);
        // Only the background dims. Opacity passes down to children, so dimming the button itself
        // would fade the content as well, which the two checks after this one rule out.
        QCOMPARE(bg->opacity(), 0.5);
        QCOMPARE(content->opacity(), 1.0);
        QCOMPARE(gb->opacity(), 1.0);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, in);
        QCOMPARE(bg->opacity(), 1.0);

        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, in);
        QTest::mouseMove(m_window.get(), out);
        QCOMPARE(bg->opacity(), 1.0);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, out);
    }

    void groupButtonFollowsItsColours()
    {
        QVERIFY(show("GroupButton { objectName: 'gb'; width: 100; height: 50; backColor: '#336699'; borderColor: '#FF0000'; borderAlpha: 1; borderWeight: 3 }"));
        QQuickItem *bg = item("bg");
        // A QColor made from a plain RGB number is opaque, so this comparison also requires full
        // alpha.
        QCOMPARE(bg->property("color").value<QColor>(), QColor(0x336699));
        QObject *border = bg->property("border").value<QObject *>();
        QCOMPARE(border->property("color").value<QColor>(), QColor(0xFF0000));
        QCOMPARE(border->property("width").toReal(), 3.0);
        const QImage img = look(item("gb"));
        // Halfway down the left edge, x 1 lies within the 3 pixel border, while (50, 25) is the
        // middle of the fill.
        QCOMPARE(QColor(img.pixel(1, 25)), QColor(0xFF0000));
        QCOMPARE(QColor(img.pixel(50, 25)), QColor(0x336699));
    }

    // --- the banner's reveal ---------------------------------------------------

    void shuttersStripGeometry_data()
    {
        // Each row fixes a picture height and a moment of the 2000 ms tween, and states the
        // resulting slice height and white band.
        QTest::addColumn<int>("pictureHeight");
        QTest::addColumn<int>("atMs");
        QTest::addColumn<int>("slice");
        QTest::addColumn<int>("band"); // white rows at the bottom of each slice
        // Quadratic ease-out: half-way through, 3/4 of the way is done.
        QTest::newRow("300 start") << 300 << 0 << 20 << 20;
        // At half time the ease-out has done 1 - 0.5 * 0.5 = 0.75 of the way, so a quarter of the
        // 20 row slice is still white, which is 5 rows.
        QTest::newRow("300 middle") << 300 << 1000 << 20 << 5;
        QTest::newRow("300 end") << 300 << 2000 << 20 << 0;
        // The 10 extra rows are too few to add a row to each slice, so slices stay at 20 and the
        // remainder lies below the last strip, never covered.
        QTest::newRow("310 start") << 310 << 0 << 20 << 20;
        QTest::newRow("310 middle") << 310 << 1000 << 20 << 5;
        QTest::newRow("310 end") << 310 << 2000 << 20 << 0;
        // With fewer rows than strips a slice rounds down to 0, so there is no band at any time
        // and the picture shows at once.
        QTest::newRow("14 start") << 14 << 0 << 0 << 0;
        QTest::newRow("14 middle") << 14 << 1000 << 0 << 0;
        QTest::newRow("14 end") << 14 << 2000 << 0 << 0;
    }

    void shuttersStripGeometry()
    {
        QFETCH(int, pictureHeight);
        QFETCH(int, atMs);
        QFETCH(int, slice);
        QFETCH(int, band);
        // The same width as the picture made below, which gives a scale of 1, so that picture rows
        // and shown rows can be compared one to one.
        QVERIFY(show("ImageShutters { objectName: 'banner'; width: 200 }"));
        auto *banner = qobject_cast<ImageShutters *>(item("banner"));
        QImage picture(200, pictureHeight, QImage::Format_RGB32);
        picture.fill(QColor(0xCC2200));
        banner->setSource(picture);
        // Brings the banner up to date now, since the core's values are read straight away without
        // waiting for a frame.
        banner->validateNow();
        ShuttersCore *core = banner->core();
        QCOMPARE(core->maskHeight(), slice);
        QCOMPARE(banner->implicitHeight(), qreal(pictureHeight));
        // Pausing comes first so that the time set next stays put. A running tween would move on
        // during the wait in look() and the band would no longer match the row.
        core->tween()->pause();
        core->tween()->setCurrentTime(atMs);
        QCOMPARE(core->currMaskHeight(), band);

        // All strips show the one white band at the bottom edge of their slice.
        for (int i = 0; i < ShuttersCore::stripCount; ++i) {
            const QRect r = core->stripRect(i);
            if (band == 0) {
                QVERIFY(r.isEmpty());
            } else {
                // For strip 2 with slice 20 and band 5 the top is 2 * 20 + 20 - 5 = 55, so the
                // rectangle covers rows 55 to 59 over the full width of 200.
                QCOMPARE(r, QRect(0, i * slice + slice - band, 200, band));
            }
        }
        // The mask is as small as the band itself, one image for all strips, and there is none
        // when nothing is covered.
        if (band > 0)
            QCOMPARE(core->maskImage().size(), QSize(200, band));
        else
            QVERIFY(core->maskImage().isNull());

        // What shows: white rows exactly where the bands are, the picture elsewhere.
        m_root->setHeight(qMax(480, pictureHeight));
        const QImage shown = look(banner);
        for (int y = 0; y < pictureHeight; ++y) {
            // The slice > 0 test must come first, or y % slice would divide by zero for the 14 row
            // picture. With slice 20 and band 5, row 34 gives 14 and shows the picture, while row
            // 35 gives 15 and is white.
            const bool covered = slice > 0 && y < ShuttersCore::stripCount * slice && (y % slice) >= slice - band;
            const QColor expect = covered ? QColor(Qt::white) : QColor(0xCC2200);
            // Failing by hand names the first wrong row and its colour, which a plain comparison
            // inside the loop would not tell.
            if (QColor(shown.pixel(100, y)) != expect)
                QFAIL(qPrintable(QStringLiteral("row %1 shows %2").arg(y).arg(QColor(shown.pixel(100, y)).name())));
        }
    }

    void shuttersScaleToTheirWidth()
    {
        // Half the picture's width: the scale becomes 100 / 200 = 0.5 and the height follows as
        // 300 * 0.5 = 150, keeping the proportions.
        QVERIFY(show("ImageShutters { objectName: 'banner'; width: 100 }"));
        auto *banner = qobject_cast<ImageShutters *>(item("banner"));
        QImage picture(200, 300, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        banner->setSource(picture);
        banner->validateNow();
        QCOMPARE(banner->core()->scale(), 0.5);
        QCOMPARE(banner->implicitHeight(), 150.0);
    }

    void shuttersSamePictureTwice()
    {
        QVERIFY(show("ImageShutters { objectName: 'banner'; width: 200 }"));
        auto *banner = qobject_cast<ImageShutters *>(item("banner"));
        ShuttersCore *core = banner->core();
        QImage picture(200, 300, QImage::Format_RGB32);
        picture.fill(Qt::green);
        banner->setSource(picture);
        banner->validateNow();
        // Held still so that band and time can be compared exactly after the source has been set
        // again. Any restart would show as a changed time.
        core->tween()->pause();
        core->tween()->setCurrentTime(1500);
        // The band is read back, not computed, so the test does not depend on how a fraction of a
        // row is rounded. The check that it is below 20 makes sure a restart could be told apart.
        const int band = core->currMaskHeight();
        QVERIFY(band < 20);

        banner->setSource(picture); // the same picture: no second reveal
        banner->validateNow();
        QCOMPARE(core->currMaskHeight(), band);
        QCOMPARE(core->tween()->currentTime(), 1500);

        // Same size and format as the first picture, so only its content can mark it as new.
        QImage other(200, 300, QImage::Format_RGB32);
        other.fill(Qt::yellow);
        banner->setSource(other); // a new one starts over, fully covered
        banner->validateNow();
        QCOMPARE(core->currMaskHeight(), 20);
        QCOMPARE(core->tween()->state(), QAbstractAnimation::Running);
        // The tween is running again by now, so its time is checked against a small limit and not
        // against 0.
        QVERIFY(core->tween()->currentTime() < 100);
        // After two reveals the count is still that of one set, so the strips are reused and not
        // made anew for each picture.
        QCOMPARE(core->stripsMade(), ShuttersCore::stripCount);

        // A reveal runs its 2 s and ends uncovered.
        QTRY_COMPARE_WITH_TIMEOUT(core->revealing(), false, 4000);
        QCOMPARE(core->currMaskHeight(), 0);
    }

    void shuttersSameUrlTwice()
    {
        QVERIFY(show("ImageShutters { objectName: 'banner'; width: 96; source: 'qrc:/assets/r.png' }"));
        auto *banner = qobject_cast<ImageShutters *>(item("banner"));
        banner->validateNow();
        ShuttersCore *core = banner->core();
        // Shows that the picture behind the URL is already loaded after validateNow(), so the
        // tween below belongs to it.
        QCOMPARE(core->bitmap().height(), 96);
        core->tween()->pause();
        core->tween()->setCurrentTime(1800);
        const int band = core->currMaskHeight();
        // Goes through the QML property with a string, so this covers sameness of a URL where the
        // test before covers sameness of an image.
        QQmlProperty::write(banner, QStringLiteral("source"), QStringLiteral("qrc:/assets/r.png"));
        banner->validateNow();
        QCOMPARE(core->currMaskHeight(), band);
        QCOMPARE(core->tween()->currentTime(), 1800);
    }

    void shuttersWithoutPicture()
    {
        QVERIFY(show("ImageShutters { objectName: 'banner'; width: 200 }"));
        auto *banner = qobject_cast<ImageShutters *>(item("banner"));
        banner->validateNow();
        // A banner without a picture asks for no height, so it leaves no gap in a layout that goes
        // by implicit height.
        QCOMPARE(banner->implicitHeight(), 0.0);
        QVERIFY(!banner->core()->isVisible());

        QImage picture(200, 300, QImage::Format_RGB32);
        picture.fill(Qt::green);
        banner->setSource(picture);
        banner->validateNow();
        QVERIFY(banner->core()->isVisible());
        // An invalid QVariant takes the picture away and must lead back to the same state as never
        // having had one.
        banner->setSource(QVariant());
        banner->validateNow();
        QCOMPARE(banner->implicitHeight(), 0.0);
        QVERIFY(!banner->core()->isVisible());
    }

    // --- the form row ------------------------------------------------------------

    void fieldValueFollowsTypingAndEmpties()
    {
        QVERIFY(show("Column { width: 400; Field { objectName: 'field'; label: 'Mobile'; value: '138' } }"));
        QQuickItem *field = item("field"), *v = item("v", field), *l = item("l", field);
        QVERIFY(v && l);
        // The row was given no width of its own, so the 400 shows that it takes its width from the
        // surrounding column.
        QCOMPARE(field->width(), 400.0);
        QCOMPARE(l->property("text").toString(), QStringLiteral("Mobile"));
        QCOMPARE(v->property("text").toString(), QStringLiteral("138"));

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(v));
        QTRY_VERIFY(v->hasActiveFocus());
        // The click lands in the middle of the item and may put the cursor anywhere in the text.
        // Position 3 is the end of "138", so the keys are appended.
        v->setProperty("cursorPosition", 3);
        // The zeros must survive, giving "1380013": the value is handled as text and not as a
        // number.
        type("0013");
        QCOMPARE(field->property("value").toString(), QStringLiteral("1380013"));

        // Writes the value from outside after typing has changed it. The shown text must follow,
        // and the next key must still reach the value, so neither direction may be lost through
        // use of the other.
        field->setProperty("value", QString());
        QCOMPARE(v->property("text").toString(), QString());
        type("9");
        QCOMPARE(field->property("value").toString(), QStringLiteral("9"));
    }

    // --- skins: hover, press, disabled -------------------------------------------

    void hoverNeverChangesALook_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("toggle");
        for (const char *s : {"ChooseButtonSkin", "DateTimeChooseButtonLeftSkin", "DateTimeChooseButtonRightSkin",
                              "ButtonSkin", "SpinnerButtonSkin", "HomeButton1Skin", "HomeButton2Skin",
                              "HomeButton3Skin", "LeftPhotoSkin", "RightPhotoSkin"})
            QTest::newRow(s) << QString::fromLatin1(s) << false;
        // These skins have selected states too, so each gets a second row in which the button is
        // both checkable and checked.
        for (const char *s : {"DateTimeChooseToggleButtonLeftSkin", "DateTimeChooseToggleButtonRightSkin",
                              "HomeButtonBarButtonSkin", "HotelDetailButtonBarButtonSkin"}) {
            QTest::newRow(s) << QString::fromLatin1(s) << false;
            QTest::newRow(QByteArray(s) + " selected") << QString::fromLatin1(s) << true;
        }
    }

    void hoverNeverChangesALook()
    {
        QFETCH(QString, skin);
        QFETCH(bool, toggle);
        // The empty contentItem keeps the button from drawing its own text and icon over the skin,
        // so a difference between pictures comes from the skin. The text is still set, for skins
        // that draw a label themselves.
        QVERIFY(show(QStringLiteral("Button { objectName: 'b'; x: 40; y: 40; width: 150; height: 60; hoverEnabled: true;"
                                    " checkable: %2; checked: %2; text: 'Shanghai'; icon.source: 'qrc:/assets/r.png';"
                                    " contentItem: Item {} background: %1 {} }")
                         .arg(skin, toggle ? QStringLiteral("true") : QStringLiteral("false"))
                         .toUtf8()));
        QQuickItem *b = item("b");
        // The button spans x 40 to 190 and y 40 to 100, so the pointer is parked outside it before
        // the resting picture is taken.
        QTest::mouseMove(m_window.get(), QPoint(400, 400));
        const QImage atRest = look(b);
        QCOMPARE(skinOf(b)->state(), toggle ? QStringLiteral("upAndSelected") : QStringLiteral("up"));
        QTest::mouseMove(m_window.get(), centre(b));
        // Waiting for the state first proves that the hover was noticed. Without it, equal
        // pictures could simply mean that nothing had happened yet.
        QTRY_COMPARE(skinOf(b)->state(), toggle ? QStringLiteral("overAndSelected") : QStringLiteral("over"));
        QCOMPARE(look(b), atRest);
    }

    void pressLooks_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("selected");
        // States whether held and resting pictures must differ, so a row can demand a visible
        // change as well as the lack of one.
        QTest::addColumn<bool>("changes");
        QTest::newRow("choose") << "ChooseButtonSkin" << false << true;
        QTest::newRow("date right") << "DateTimeChooseButtonRightSkin" << false << true;
        QTest::newRow("button") << "ButtonSkin" << false << true;
        QTest::newRow("spinner") << "SpinnerButtonSkin" << false << true;
        QTest::newRow("home 3") << "HomeButton3Skin" << false << true;
        QTest::newRow("photo left") << "LeftPhotoSkin" << false << false;
        QTest::newRow("photo right") << "RightPhotoSkin" << false << false;
        QTest::newRow("date toggle") << "DateTimeChooseToggleButtonLeftSkin" << false << true;
        QTest::newRow("date toggle selected") << "DateTimeChooseToggleButtonLeftSkin" << true << false;
        QTest::newRow("date toggle right selected") << "DateTimeChooseToggleButtonRightSkin" << true << false;
        QTest::newRow("home tab") << "HomeButtonBarButtonSkin" << false << false;
        QTest::newRow("detail tab") << "HotelDetailButtonBarButtonSkin" << false << false;
        QTest::newRow("detail tab selected") << "HotelDetailButtonBarButtonSkin" << true << false;
    }

    // Which skins a press changes: photo arrows, unselected tabs and selected
    // date toggles look the same held down as at rest.
    void pressLooks()
    {
        QFETCH(QString, skin);
        QFETCH(bool, selected);
        QFETCH(bool, changes);
        const QString sel = selected ? QStringLiteral("true") : QStringLiteral("false");
        QVERIFY(show(QStringLiteral("Button { objectName: 'b'; x: 40; y: 40; width: 150; height: 60; checkable: %2;"
                                    " checked: %2; text: 'Shanghai'; contentItem: Item {} background: %1 {} }")
                         .arg(skin, sel)
                         .toUtf8()));
        QQuickItem *b = item("b");
        const QImage atRest = look(b);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centre(b));
        QCOMPARE(skinOf(b)->state(), selected ? QStringLiteral("downAndSelected") : QStringLiteral("down"));
        const QImage held = look(b);
        // Compares the fact of a difference with the expected one, so a skin that should react but
        // does not fails just like one that should not but does.
        QCOMPARE(held != atRest, changes);
        // The release follows the picture so that no mouse button stays down when the next scene
        // is built.
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centre(b));
    }

    // The home button's label reads on its plate at rest and held down, whatever
    // colours the chain configures.
    void homeButton3LabelReadsWhateverTheColours_data()
    {
        QTest::addColumn<uint>("strong"); // room_status_back_color2; 0 is unset
        QTest::newRow("unset") << 0u;
        QTest::newRow("light yellow") << 0xFFF59Du;
        QTest::newRow("lime") << 0xC6FF00u;
        QTest::newRow("navy") << 0x1A237Eu;
        QTest::newRow("white") << 0xFFFFFFu;
        QTest::newRow("black") << 0x000000u + 0x010101u;
    }
    void homeButton3LabelReadsWhateverTheColours()
    {
        QFETCH(uint, strong);
        // The setting belongs to the whole process, so the old value is kept and put back for the
        // tests that follow.
        const uint before = AppConfig::i()->room_status_back_color2();
        // Set before the scene is built, so that the skin is created with this colour already in
        // place.
        AppConfig::i()->set_room_status_back_color2(strong);
        QVERIFY(show("Button { objectName: 'b'; x: 40; y: 40; width: 150; height: 60; text: '会员';"
                     " contentItem: Item {} background: HomeButton3Skin {} }"));
        QQuickItem *b = item("b");
        QQuickItem *label = item("labelDisplay", skinOf(b));
        // Contrast ratio of two colours from their relative luminance: 1 for equal colours, 1.05 /
        // 0.05 = 21 for white against black. Sorting by brightness makes the order of the
        // arguments irrelevant.
        const auto contrast = [](const QColor &a, const QColor &c) {
            const auto lum = [](const QColor &x) {
                // Turns a gamma-encoded sRGB channel into linear light, which the weighted sum
                // below needs.
                const auto ch = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
                return 0.2126 * ch(x.redF()) + 0.7152 * ch(x.greenF()) + 0.0722 * ch(x.blueF());
            };
            const qreal l1 = lum(a), l2 = lum(c);
            return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
        };
        const QColor resting = item("restingRect", skinOf(b))->property("color").value<QColor>();
        const qreal atRest = contrast(label->property("color").value<QColor>(), resting);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centre(b));
        QCOMPARE(skinOf(b)->state(), QStringLiteral("down"));
        const QColor plate = skinOf(b)->property("pressedPlate").value<QColor>();
        // The label's colour is read again while the button is held, since it may differ from the
        // one at rest, and is set against the pressed plate.
        const qreal held = contrast(label->property("color").value<QColor>(), plate);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centre(b));
        // Restored ahead of the two checks below, because a failing QVERIFY2 leaves the function
        // on the spot.
        AppConfig::i()->set_room_status_back_color2(before);
        QVERIFY2(atRest >= 3, qPrintable(QString::number(atRest)));
        QVERIFY2(held >= 3, qPrintable(QString::number(held)));
    }

    void homeButton2PressedRectLiesBehind()
    {
        QVERIFY(show("Button { objectName: 'b'; x: 40; y: 40; width: 120; height: 120; text: 'Orders';"
                     " contentItem: Item {} background: HomeButton2Skin {} }"));
        QQuickItem *b = item("b");
        const QImage atRest = look(b);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centre(b));
        const QImage held = look(b);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centre(b));
        // Sample points halfway along an edge of the 120 by 120 button: 11 pixels in from the left
        // or top is inside the background rectangle, 1 pixel in from the left is on the rim.
        const int inner = 3 + 8, rim = 1;
        // Inside the background rect nothing changes; only its rim shows the pressed rect.
        QCOMPARE(held.pixel(inner, 60), atRest.pixel(inner, 60));
        QCOMPARE(held.pixel(60, inner), atRest.pixel(60, inner));
        QVERIFY(held.pixel(rim, 60) != atRest.pixel(rim, 60));
    }

    void disabledLooks_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("state");
        // The opacity of the skin itself. 0.5 means the disabled state dims it, 1.0 that it does
        // not.
        QTest::addColumn<qreal>("opacity");
        const QStringList plain = {"ChooseButtonSkin", "DateTimeChooseButtonLeftSkin", "DateTimeChooseButtonRightSkin",
                                   "ButtonSkin", "SpinnerButtonSkin", "HomeButton1Skin", "HomeButton2Skin",
                                   "HomeButton3Skin", "LeftPhotoSkin", "RightPhotoSkin"};
        for (const QString &s : plain)
            QTest::newRow(qPrintable(s)) << s << false << "disabled" << 0.5;
        for (const char *s : {"DateTimeChooseToggleButtonLeftSkin", "DateTimeChooseToggleButtonRightSkin",
                              "HomeButtonBarButtonSkin", "HotelDetailButtonBarButtonSkin"})
            QTest::newRow(s) << QString::fromLatin1(s) << false << "disabled" << 0.5;
        // Selected and disabled: the tabs dim, the date toggles keep their selected look.
        QTest::newRow("home tab selected") << "HomeButtonBarButtonSkin" << true << "disabledAndSelected" << 0.5;
        QTest::newRow("detail tab selected") << "HotelDetailButtonBarButtonSkin" << true << "disabledAndSelected" << 0.5;
        QTest::newRow("date toggle selected") << "DateTimeChooseToggleButtonLeftSkin" << true << "disabledAndSelected" << 1.0;
    }

    void disabledLooks()
    {
        QFETCH(QString, skin);
        QFETCH(bool, selected);
        QFETCH(QString, state);
        QFETCH(qreal, opacity);
        const QString sel = selected ? QStringLiteral("true") : QStringLiteral("false");
        QVERIFY(show(QStringLiteral("Button { objectName: 'b'; x: 40; y: 40; width: 150; height: 60; enabled: false;"
                                    " checkable: %2; checked: %2; text: 'Shanghai'; contentItem: Item {} background: %1 {} }")
                         .arg(skin, sel)
                         .toUtf8()));
        QQuickItem *s = skinOf(item("b"));
        // The state is compared before the opacity, so a failure tells a wrong state apart from a
        // right state with the wrong look.
        QCOMPARE(s->state(), state);
        QCOMPARE(s->opacity(), opacity);
        if (skin.startsWith(QLatin1String("DateTimeChooseToggle"))) {
            // No arrow while disabled.
            QQuickItem *arrow = item(QStringLiteral("arrow"), s);
            // The arrow has to be found before its visibility counts: a misspelt name would
            // otherwise pass for a hidden arrow.
            QVERIFY(arrow);
            QVERIFY(!arrow->isVisible());
        }
        if (skin == QLatin1String("ButtonSkin")) {
            QQuickItem *rect = item(QStringLiteral("disabledRect"), s);
            QVERIFY(rect && rect->isVisible());
        }
    }

    // Elements only some states show are made on the first entry and kept.
    void stateElementsAreMadeOnceAndKept()
    {
        QVERIFY(show("Button { objectName: 'b'; width: 150; height: 60; checkable: true; text: 'In';"
                     " contentItem: Item {} background: DateTimeChooseToggleButtonLeftSkin {} }"));
        QQuickItem *b = item("b");
        QQuickItem *s = skinOf(b);
        // Both are holders with an active flag and an item they create on demand. The holder is
        // there from the start, so it can be found by name before its content exists.
        QQuickItem *selection = item(QStringLiteral("selectionRect"), s), *arrow = item(QStringLiteral("arrow"), s);
        QVERIFY(!selection->property("active").toBool()); // never selected yet
        QVERIFY(arrow->property("active").toBool() && arrow->isVisible());

        b->setProperty("checked", true);
        QCOMPARE(s->state(), QStringLiteral("upAndSelected"));
        QVERIFY(selection->isVisible());
        QVERIFY(!arrow->isVisible());
        // Remembers the created item's address. Finding the same one after leaving and re-entering
        // the selected state proves that it was hidden in between, not destroyed and remade.
        auto *made = selection->property("item").value<QQuickItem *>();
        QVERIFY(made);
        QCOMPARE(item(QStringLiteral("labelDisplay"), s)->property("color").value<QColor>(), QColor(Qt::white));

        b->setProperty("checked", false);
        QVERIFY(!selection->isVisible());
        QVERIFY(arrow->isVisible());
        b->setProperty("checked", true);
        QCOMPARE(selection->property("item").value<QQuickItem *>(), made);
    }

    void smallestSizes_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        for (const char *s : {"ChooseButtonSkin", "DateTimeChooseButtonLeftSkin", "DateTimeChooseButtonRightSkin",
                              "DateTimeChooseToggleButtonLeftSkin", "DateTimeChooseToggleButtonRightSkin", "ButtonSkin"})
            QTest::newRow(s) << QString::fromLatin1(s) << 43.0 << 43.0;
        QTest::newRow("SpinnerButtonSkin") << "SpinnerButtonSkin" << 36.0 << 36.0;
        for (const char *s : {"HomeButton1Skin", "HomeButton2Skin", "HomeButton3Skin", "LeftPhotoSkin", "RightPhotoSkin"})
            QTest::newRow(s) << QString::fromLatin1(s) << 21.0 << 21.0;
        QTest::newRow("HomeButtonBarButtonSkin") << "HomeButtonBarButtonSkin" << 21.0 << 45.0;
        QTest::newRow("HotelDetailButtonBarButtonSkin") << "HotelDetailButtonBarButtonSkin" << 21.0 << 45.0;
    }

    void smallestSizes()
    {
        QFETCH(QString, skin);
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        // No padding, no text and an empty contentItem leave the skin as the only source of size,
        // so the button's own width and height show the skin's minimum.
        QVERIFY(show(QStringLiteral("Button { objectName: 'b'; padding: 0; text: ''; contentItem: Item {} background: %1 {} }").arg(skin).toUtf8()));
        QQuickItem *s = skinOf(item("b"));
        // In the units the screens lay out in (device-independent pixels), whatever the screen's dpi.
        QCOMPARE(s->property("minWidth").toReal(), w);
        QCOMPARE(s->property("minHeight").toReal(), h);
        // The small margin absorbs floating-point rounding.
        QVERIFY(item("b")->width() >= w - 0.01);
        QVERIFY(item("b")->height() >= h - 0.01);
    }

    // --- tab bars ------------------------------------------------------------------

    void tabSelection_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("labelTurns");
        QTest::newRow("home") << "HomeButtonBarSkin" << true;
        QTest::newRow("hotel detail") << "HotelDetailButtonBarSkin" << false;
    }

    void tabSelection()
    {
        QFETCH(QString, bar);
        QFETCH(bool, labelTurns);
        // The three tabs share one caption so that their pictures can be compared pixel by pixel.
        // At 450 wide each gets 150.
        QVERIFY(show(QStringLiteral("%1 { objectName: 'bar'; width: 450; model: ['Tab', 'Tab', 'Tab'] }").arg(bar).toUtf8()));
        QQuickItem *tabs[3] = {item("tab0"), item("tab1"), item("tab2")};
        for (QQuickItem *t : tabs)
            QVERIFY(t);
        QVERIFY(item("dataGroup"));
        QCOMPARE(item("bar")->state(), QStringLiteral("normal"));
        QCOMPARE(tabs[0]->width(), 150.0); // the bar's width, shared alike
        // No index was given, so this also fixes the default: the first tab starts selected.
        QCOMPARE(skinOf(tabs[0])->state(), QStringLiteral("upAndSelected"));
        QCOMPARE(skinOf(tabs[1])->state(), QStringLiteral("up"));
        QQuickItem *label0 = item(QStringLiteral("labelDisplay"), skinOf(tabs[0]));
        QQuickItem *label1 = item(QStringLiteral("labelDisplay"), skinOf(tabs[1]));
        const QColor resting = label1->property("color").value<QColor>();
        // Compares with an unselected neighbour, since whether the label changes colour on
        // selection differs between the two bars.
        QCOMPARE(label0->property("color").value<QColor>() != resting, labelTurns);
        if (labelTurns)
            QCOMPARE(label0->property("color").value<QColor>(), SkinPalette::i()->onAccent());

        // A tab that was never selected has made no selection rect; the middle and
        // last look alike.
        QVERIFY(!item(QStringLiteral("selectionRect"), skinOf(tabs[1]))->property("active").toBool());
        // Equal pictures for the second and third tab mean that position does not affect the look,
        // which the later comparisons between tabs rely on.
        QCOMPARE(look(tabs[1]), look(tabs[2]));

        // Pressing an unselected tab changes nothing; tapping selects it.
        const QImage unselected = look(tabs[1]);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centre(tabs[1]));
        // The picture is taken while the button is still held, so the selection must wait for the
        // release.
        QCOMPARE(look(tabs[1]), unselected);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centre(tabs[1]));
        QCOMPARE(item("bar")->property("currentIndex").toInt(), 1);
        QCOMPARE(skinOf(tabs[1])->state(), QStringLiteral("upAndSelected"));
        QCOMPARE(skinOf(tabs[0])->state(), QStringLiteral("up"));
        QVERIFY(look(tabs[1]) != unselected);
        // The first tab, now unselected, looks like any other unselected tab.
        QCOMPARE(look(tabs[0]), look(tabs[2]));

        // Disabling the bar also disables the tabs inside it. The opacities below are each item's
        // own value, not the combined one that ends up on screen.
        item("bar")->setEnabled(false);
        QCOMPARE(item("bar")->state(), QStringLiteral("disabled"));
        QCOMPARE(item("bar")->opacity(), 0.5);
        QCOMPARE(skinOf(tabs[1])->state(), QStringLiteral("disabledAndSelected"));
        QCOMPARE(skinOf(tabs[1])->opacity(), 0.5);
        QCOMPARE(skinOf(tabs[0])->opacity(), 0.5);
    }

    void tabBarOfOneItem()
    {
        QVERIFY(show("HomeButtonBarSkin { objectName: 'bar'; width: 120; model: ['Home'] }"));
        QQuickItem *tab = item("tab0");
        QVERIFY(tab);
        // Guards against leftover tabs: one model entry makes one tab, and that tab takes the full
        // 120.
        QVERIFY(!item("tab1"));
        QCOMPARE(tab->width(), 120.0);
        QCOMPARE(item(QStringLiteral("labelDisplay"), skinOf(tab))->property("text").toString(), QStringLiteral("Home"));
    }

    // --- containers and lists --------------------------------------------------

    void containersLookAlikeDisabled_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("row frame") << QByteArray("PelvaroListItem { objectName: 'c'; width: 200; Text { text: 'Row' } }");
        QTest::newRow("promotion box") << QByteArray("SearchBox { objectName: 'c'; Text { text: 'Promo' } Text { text: '20%' } }");
        QTest::newRow("home background") << QByteArray("BackgroundHomeViewSkin { objectName: 'c'; width: 120; height: 90;"
                                                       " source: 'qrc:/assets/r.png'; Text { text: 'Home' } }");
    }

    void containersLookAlikeDisabled()
    {
        QFETCH(QByteArray, qml);
        QVERIFY(show(qml));
        QQuickItem *c = item("c");
        QVERIFY(item("contentGroup", c));
        const QImage enabled = look(c);
        c->setEnabled(false);
        // Unlike the button skins, these containers must not dim. The comparison covers their
        // content as well, as it is part of the grabbed area.
        QCOMPARE(look(c), enabled);
    }

    void searchBoxLaysOutSideBySide()
    {
        QVERIFY(show("SearchBox { objectName: 'c'; Text { objectName: 'a'; text: 'Promo' } Text { objectName: 'b'; text: '20%' } }"));
        QQuickItem *a = item("a"), *b = item("b");
        // Children written inside the box end up in its inner group, so code that walks from a
        // child to its parent meets the group and not the box.
        QCOMPARE(a->parentItem(), item("contentGroup"));
        // The second text starts at or after the right edge of the first, which leaves the gap
        // open, and the check after it requires equal tops.
        QVERIFY(b->mapToScene(QPointF()).x() >= a->mapToScene(QPointF(a->width(), 0)).x());
        QCOMPARE(a->mapToScene(QPointF()).y(), b->mapToScene(QPointF()).y());
    }

    void homeBackgroundHidesTheHomeColour()
    {
        // Magenta serves as a signal colour behind the picture: if it shows at the sampled point,
        // the picture failed to cover the screen.
        QVERIFY(show("Rectangle { objectName: 'screen'; width: 96; height: 96; color: '#FF00FF'\n"
                     "  BackgroundHomeViewSkin { anchors.fill: parent; source: 'qrc:/assets/r.png' } }"));
        const QImage shown = look(item("screen"));
        // The middle of the picture, not the screen's colour, shows.
        QVERIFY(QColor(shown.pixel(48, 20)) != QColor(0xFF00FF));
    }

    void emptyListDims()
    {
        QVERIFY(show("EmptyListSkin { objectName: 'list'; width: 50; height: 200; model: ['a', 'b']\n"
                     "  delegate: Text { text: modelData; height: 30 } }"));
        QQuickItem *list = item("list");
        // The width of 50 is set explicitly and overrides the list's own wish, so the minimum is
        // checked on implicitWidth.
        QVERIFY(list->implicitWidth() >= 112 - 0.01);
        QVERIFY(item("scroller", list));
        QVERIFY(item("dataGroup", list));
        QCOMPARE(list->state(), QStringLiteral("normal"));
        list->setEnabled(false);
        QCOMPARE(list->state(), QStringLiteral("disabled"));
        QCOMPARE(list->opacity(), 0.5);
        // The indicator is a component, not an item, so one has to be created before it can be
        // measured. The caller owns what create() returns, hence the unique_ptr.
        auto *indicator = list->property("dropIndicator").value<QQmlComponent *>();
        QVERIFY(indicator);
        std::unique_ptr<QObject> marker(indicator->create());
        auto *mark = qobject_cast<QQuickItem *>(marker.get());
        QCOMPARE(mark->width(), 3.0);
        QCOMPARE(mark->height(), 3.0);
        QCOMPARE(mark->childItems().size(), 1);
    }

    // --- the sex switch ------------------------------------------------------------

    void sexSwitchTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("男") << QStringLiteral("女");
        QTest::newRow("en") << "en" << "Male" << "Female";
    }

    void sexSwitchTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, on);
        QFETCH(QString, off);
        // Comes before show(), because the switch takes its texts when it is made.
        AppConfig::i()->set_locale(locale);
        // Code 0 is the text for the checked position and code 1 the one for unchecked, so the
        // switch's labels are tied to the same source as the expected values.
        QCOMPARE(I18nUtil::gender(0), on);
        QCOMPARE(I18nUtil::gender(1), off);
        QVERIFY(show("Switch { objectName: 'sex'; checked: true; text: ''; indicator: SexSkin {} }"));
        QQuickItem *sw = item("sex");
        QQuickItem *label = item("switchLabel", sw);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), on);
        // A click in the middle flips the switch as a guest would, from checked to unchecked, and
        // the label must follow.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre(sw));
        QCOMPARE(sw->property("checked").toBool(), false);
        QCOMPARE(label->property("text").toString(), off);

        // Read once: a later change of locale leaves the made switch as it was.
        const QString other = locale == QLatin1String("en") ? QStringLiteral("zh_CN") : QStringLiteral("en");
        AppConfig::i()->set_locale(other);
        // Makes sure that the change of locale took effect in the text lookup. Otherwise the label
        // staying the same below would prove nothing.
        QVERIFY(I18nUtil::gender(0) != on);
        sw->setProperty("checked", true);
        QCOMPARE(label->property("text").toString(), on);
    }
};

// Supplies main(), which makes the application object and runs the private slots in order of
// declaration. A slot whose name ends in _data is not a test itself but fills the rows for the
// slot it is named after.
QTEST_MAIN(TestUiKit)
#include "tst_ui_kit.moc"
