/*
 * Builds the StyleGallery scene in a QQuickView, brings its animated and pressable examples into
 * fixed states, and saves one grab of the window plus a crop for each of four families. The banner
 * picture is painted at run time into a temporary folder and handed to the scene as a file URL
 * before the scene loads. Items are then found by objectName, the reveals are frozen and presses
 * held, and a single grab supplies both the full picture and the crops, so they show the same
 * moment.
 */
#include "views/components/ImageShutters.h"
#include "views/components/ShuttersCore.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

// Lays out every component and skin in its states and writes the screenshots
// build/screenshots/gallery.png and gallery-<family>.png.
class TestUiGallery : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the banner file still exists while the scene shows it;
    // the folder is deleted with the object.
    QTemporaryDir m_dir;

    QString banner()
    {
        QImage img(300, 150, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, 150);
        sky.setColorAt(0, QColor(0x5B8DB8));
        sky.setColorAt(1, QColor(0xE9C98F));
        p.fillRect(img.rect(), sky);
        p.setBrush(QColor(0x33475B));
        p.setPen(Qt::NoPen);
        p.drawRect(30, 60, 60, 90);
        p.drawRect(110, 30, 50, 120);
        p.drawRect(180, 80, 90, 70);
        p.setBrush(QColor(0xF5D76E));
        // Seven rows (y 40 to 136) of three windows (x 118, 132, 146), each 6 by 8 pixels, stay
        // inside the tower spanning x 110 to 160.
        for (int y = 40; y < 140; y += 16)
            for (int x = 118; x < 155; x += 14)
                p.drawRect(x, y, 6, 8);
        p.end();
        const QString path = m_dir.filePath(QStringLiteral("banner.png"));
        img.save(path);
        return path;
    }

    // Searches depth first through visual children, which can differ from QObject children; the
    // first match wins, and null means no match.
    static QQuickItem *findItem(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        if (root->objectName() == name)
            return root;
        const auto kids = root->childItems();
        for (QQuickItem *child : kids)
            if (QQuickItem *hit = findItem(child, name))
                return hit;
        return nullptr;
    }

    static void save(const QImage &img, const QString &name)
    {
        const QString dir = QStringLiteral(SOLVANE_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(img.save(dir + QLatin1Char('/') + name));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void gallery()
    {
        // Set before the view exists, so a matching warning during loading fails the test too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qml|QML|Binding|TypeError|ReferenceError")));
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setResizeMode(QQuickView::SizeViewToRootObject);
        const QUrl picture = QUrl::fromLocalFile(banner());
        // Initial properties are applied while the root object is created, so they must be set
        // before setSource.
        view.setInitialProperties({{QStringLiteral("bannerSource"), picture}, {QStringLiteral("homePicture"), picture}});
        view.setSource(QUrl(QStringLiteral("qrc:/gallery/StyleGallery.qml")));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(QDebug::toString(view.errors())));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The banner at the start, the middle and the end of its reveal.
        for (int i = 0; i < 3; ++i) {
            auto *shutters = qobject_cast<ImageShutters *>(findItem(view.rootObject(), QStringLiteral("galleryShutters%1").arg(i)));
            QVERIFY(shutters);
            shutters->validateNow();
            QVariantAnimation *tween = shutters->core()->tween();
            QCOMPARE(tween->state(), QAbstractAnimation::Running);
            // Paused first, so the wait before the grab can't move it on from 0, 1000 or 2000 ms.
            tween->pause();
            tween->setCurrentTime(i * 1000);
        }
        // The live examples of press feedback, held down.
        for (const char *name : {"galleryBitmapDown", "galleryGroupDown"}) {
            auto *item = findItem(view.rootObject(), QLatin1String(name));
            QVERIFY(item);
            // No release follows, which keeps the pressed look for the grab.
            QTest::mousePress(&view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        }
        QTest::qWait(50);

        const QImage shot = view.grabWindow();
        QVERIFY(!shot.isNull());
        save(shot, QStringLiteral("gallery.png"));
        // The grab is in device pixels; the scene in device-independent ones.
        const qreal dpr = view.devicePixelRatio();
        for (const char *family : {"familyComponents", "familyButtons", "familyTabs", "familyContainers"}) {
            auto *item = findItem(view.rootObject(), QLatin1String(family));
            QVERIFY(item);
            // The margin of 8 moves the corner out and adds 16 to each dimension: 100 by 50
            // becomes 116 by 66, or 232 by 132 pixels at ratio 2.
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(-8, -8, 8, 8);
            const QRect px(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr), qRound(r.height() * dpr));
            // Skips the six letters of "family": familyTabs gives gallery-tabs.png.
            save(shot.copy(px), QStringLiteral("gallery-%1.png").arg(QString::fromLatin1(family + 6).toLower()));
        }
    }
};

QTEST_MAIN(TestUiGallery)
#include "tst_ui_gallery.moc"
