/*
 * Tests picture downloads and the storage folder they are saved in, against a fake HTTP server
 * inside the test process. A load is answered from memory, then from the saved file, then by a
 * request that concurrent callers of the same URL share. Only bodies that decode as pictures and
 * stay within the size limit are cached, saved and passed on; other outcomes reach errorHandler
 * alone. LoadManager is a singleton, so its cache and settings outlive a test, and URLs and save
 * paths must not repeat by accident.
 */
#include "FakeGateway.h"
#include "manager/FileManager.h"
#include "manager/LoadManager.h"
#include "service/BoundedBody.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>

namespace {
// With hold set, the server keeps the answer back until releaseAll(), which gives a test time to
// look at a download still under way. The neutral content type means that a picture can be
// recognised by its bytes but not by its header.
FakeGateway::Answer ok(const QByteArray &body, bool hold = false)
{
    FakeGateway::Answer r;
    r.body = body;
    r.hold = hold;
    r.contentType = "application/octet-stream";
    return r;
}

// A small picture; other widths give other bytes.
QByteArray pngBytes(int width = 3, int height = 2)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::red);
    // Noise, so that a large picture stays large once compressed.
    if (width * height > 100) {
        // The seed depends only on the dimensions, so two calls with the same size give identical
        // bytes. Tests rely on this when they call pngBytes() again for the expected value instead
        // of keeping the first result.
        QRandomGenerator noise(width * 1000 + height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                img.setPixel(x, y, noise.generate() | 0xff000000u);
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Reads the disk directly, without FileManager, so that a saved file is checked independently of
// the code that wrote it. A missing file gives empty bytes.
QByteArray fileBytes(const QString &absolute)
{
    QFile f(absolute);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The tests use one LoadManager and one storage folder, and slots run in the order of their
// declaration, so files and cached pictures from earlier tests are still present in later ones.
class TestLoadManager : public QObject
{
    Q_OBJECT
    LoadManager *lm = nullptr;
    // The absolute storage folder, without a trailing slash; the tests add the separator
    // themselves.
    QString root;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        root = FileManager::root();
        // Guards the recursive delete that follows. If test mode did not take effect, the check
        // fails and leaves the function before a real user's folder could be emptied.
        QVERIFY2(root.contains(QLatin1String(".qttest")), qPrintable(root));
        QDir(root).removeRecursively();
        lm = LoadManager::instance();
        QCOMPARE(LoadManager::instance(), lm);
    }
    void cleanup()
    {
        // The handlers capture local variables of the test by reference. Left in place, one would
        // write to a dead stack frame at the next failed download.
        lm->errorHandler = {};
        LoadManager::setTimeoutMs(0);
    }

    void resolveSavePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("inside"); // relative to the root; empty: refused
        QTest::newRow("plain") << "hotel_logo/a.png" << "hotel_logo/a.png";
        QTest::newRow("top level") << "a.png" << "a.png";
        QTest::newRow("leading slash") << "/hotel_logo/a.png" << "hotel_logo/a.png";
        // An absolute path is not refused but taken as relative: the result is etc/passwd below
        // the root, not the system file.
        QTest::newRow("absolute made relative") << "/etc/passwd" << "etc/passwd";
        QTest::newRow("many slashes") << "///a//b.png" << "a/b.png";
        QTest::newRow("dot step") << "a/./b.png" << "a/b.png";
        // Only a whole step of two dots means the parent folder; dots inside a longer name are
        // ordinary characters.
        QTest::newRow("dots in a name") << "a..b/...png" << "a..b/...png";
        QTest::newRow("Chinese") << "news/图片 1.jpg" << "news/图片 1.jpg";
        QTest::newRow("parent") << "../x.png" << "";
        QTest::newRow("parent deep") << "hotel_logo/../../x.png" << "";
        // This would resolve to the storage folder itself, which is no place for a file.
        QTest::newRow("parent at end") << "a/.." << "";
        QTest::newRow("parent after slash") << "/../x" << "";
        QTest::newRow("backslash") << "a\\b.png" << "";
        QTest::newRow("backslash parent") << "..\\..\\x.png" << "";
        QTest::newRow("drive letter") << "C:/Windows/x.png" << "";
        QTest::newRow("drive letter, no slash") << "c:x.png" << "";
        QTest::newRow("folder") << "hotel_logo/" << "";
        QTest::newRow("only slashes") << "///" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("newline") << "a\nb.png" << "";
        // The explicit length of 3 keeps the NUL inside the string; without it the conversion
        // would stop after the "a".
        QTest::newRow("NUL") << QString::fromUtf8("a\0b", 3) << "";
    }
    void resolveSavePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, inside);
        QCOMPARE(FileManager::resolve(path), inside.isEmpty() ? QString() : root + u'/' + inside);
    }

    void linksOutOfTheStorageAreRefused()
    {
        QTemporaryDir outside;
        // The start of the run deletes the whole folder, so it may not exist yet when the links
        // are made.
        QVERIFY(QDir().mkpath(root));
        QVERIFY(QFile::link(outside.path(), root + QStringLiteral("/evil")));
        // The target of this link does not exist, so a plain existence check, which follows links,
        // would call the path free, and writing to it could create a file outside the root.
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("gone/f.png")), root + QStringLiteral("/dangling.png")));
        QVERIFY(FileManager::resolve(QStringLiteral("evil/x.png")).isEmpty());
        QVERIFY(FileManager::resolve(QStringLiteral("dangling.png")).isEmpty());
        QVERIFY(FileManager::saveFile(QStringLiteral("evil/x.png"), "x").isEmpty());
        QVERIFY(FileManager::saveFile(QStringLiteral("dangling.png"), "x").isEmpty());
        // The empty results above could also come from a write that was reported as failed but
        // still left something behind, so the outside folder is looked at too.
        QVERIFY(QDir(outside.path()).isEmpty());
        // Removes the links themselves, not their targets, so that later tests find an ordinary
        // storage folder.
        QFile::remove(root + QStringLiteral("/evil"));
        QFile::remove(root + QStringLiteral("/dangling.png"));
    }

    void fileOperations()
    {
        QCOMPARE(FileManager::saveFile(QStringLiteral("deep/er/a.bin"), "one"), root + QStringLiteral("/deep/er/a.bin"));
        QCOMPARE(FileManager::readFileByteArray(QStringLiteral("deep/er/a.bin")), QByteArray("one"));
        // Saving again replaces the content instead of appending: the next read gives "two", not
        // "onetwo".
        QCOMPARE(FileManager::saveFile(QStringLiteral("deep/er/a.bin"), "two"), root + QStringLiteral("/deep/er/a.bin"));
        QCOMPARE(FileManager::readFileByteArray(QStringLiteral("/deep/er/a.bin")), QByteArray("two"));
        QVERIFY(FileManager::readFileByteArray(QStringLiteral("deep/missing")).isEmpty());
        QVERIFY(FileManager::readFileByteArray(QStringLiteral("../deep/er/a.bin")).isEmpty());
        // A folder part that is a file: nothing written.
        QVERIFY(FileManager::saveFile(QStringLiteral("deep/er/a.bin/b"), "x").isEmpty());

        // A map with a number and non-ASCII text shows that types and characters survive being
        // written and read back.
        const QVariantMap value{{QStringLiteral("n"), 3}, {QStringLiteral("s"), QStringLiteral("文")}};
        QVERIFY(!FileManager::saveFile(QStringLiteral("values/v"), QVariant(value)).isEmpty());
        QCOMPARE(FileManager::readFile(QStringLiteral("values/v")).toMap(), value);
        QVERIFY(!FileManager::readFile(QStringLiteral("values/none")).isValid());
    }

    void callersOfOneUrlShareOneDownload()
    {
        FakeGateway http;
        const QByteArray logo = pngBytes(4, 4);
        // The answers are held, so all the calls below reach the manager while the first download
        // is still pending. Otherwise later ones might be served from memory and prove nothing
        // about sharing.
        http.setHandler([logo](const FakeGateway::Request &) { return ok(logo, true); });
        const QString url = http.url(QStringLiteral("/crs_images/?path=a.png"));

        // Each receiver is a separate heap object that stays alive until the end of the test,
        // since a deleted receiver is not called.
        std::vector<std::unique_ptr<QObject>> rows;
        QStringList calls;
        for (int i = 0; i < 10; ++i) {
            rows.push_back(std::make_unique<QObject>());
            lm->load(url, rows.back().get(), [&calls, i, logo](const QByteArray &b, const QVariantList &args) {
                QCOMPARE(b, logo);
                QVERIFY(args.isEmpty());
                calls << QString::number(i);
            });
        }
        // One row asks twice: called once.
        lm->load(url, rows[3].get(), [&calls](const QByteArray &, const QVariantList &) { calls << "3 again"; });
        QVERIFY(lm->isLoading(url));
        QTRY_COMPARE(http.count(), 1);
        QCOMPARE(http.requests().first().target, QByteArray("/crs_images/?path=a.png"));
        QVERIFY(calls.isEmpty());
        http.releaseAll();
        QTRY_COMPARE(calls.size(), 10);
        // Callbacks run in the order in which they were registered. Row 3 appears as "3", not "3
        // again", so the first callback of a receiver is the one that is kept.
        QCOMPARE(calls, QString("0 1 2 3 4 5 6 7 8 9").split(u' '));
        QVERIFY(!lm->isLoading(url));
        QVERIFY(lm->inMemory(url));

        // Now from memory, at once, without a request.
        bool called = false;
        // The next line checks the flag without running the event loop, so a memory hit must call
        // back before load() returns.
        lm->load(url, nullptr, [&](const QByteArray &b, const QVariantList &) { called = b == logo; });
        QVERIFY(called);
        QCOMPARE(http.count(), 1);
    }

    void callbacksWithoutReceiverAreEachCalled()
    {
        FakeGateway http;
        http.setHandler([](const FakeGateway::Request &) { return ok(pngBytes(), true); });
        const QString url = http.url(QStringLiteral("/anon"));
        int n = 0;
        QObject gone;
        auto *dying = new QObject;
        // Callers without a receiver cannot be told apart, so the rule of one call for each
        // receiver must not merge these two.
        lm->load(url, nullptr, [&](const QByteArray &, const QVariantList &) { ++n; });
        lm->load(url, nullptr, [&](const QByteArray &, const QVariantList &) { ++n; });
        // Adding 100 makes a wrong call unmistakable: n would be 102 instead of 2.
        lm->load(url, dying, [&](const QByteArray &, const QVariantList &) { n += 100; });
        delete dying; // a row that left before the answer
        QTRY_COMPARE(http.count(), 1);
        http.releaseAll();
        QTRY_COMPARE(n, 2);
        // QTRY_COMPARE stops as soon as n is 2, so a little more time is given for an unwanted
        // extra call to show up.
        QTest::qWait(20);
        QCOMPARE(n, 2);
    }

    void savedFileAnswersWithoutRequest()
    {
        FakeGateway http;
        const QByteArray png = pngBytes();
        http.setHandler([png](const FakeGateway::Request &) { return ok(png); });
        const QString url = http.url(QStringLiteral("/crs_images/?path=h1.png&width=80"));
        QByteArray got;
        lm->load(url, nullptr, [&](const QByteArray &b, const QVariantList &) { got = b; },
                 QStringLiteral("hotel_logo/h1.png"));
        QTRY_COMPARE(got, png);
        QCOMPARE(fileBytes(root + QStringLiteral("/hotel_logo/h1.png")), png);

        // The full-size logo (another URL) shares the save path: answered from the
        // file, as a later run would be, and even with the force flag.
        got.clear();
        // A different URL means that neither memory nor a shared download can answer, which leaves
        // the saved file as the only source without a request.
        const QString fullSize = http.url(QStringLiteral("/crs_images/?path=h1.png"));
        lm->load(fullSize, nullptr, [&](const QByteArray &b, const QVariantList &) { got = b; },
                 QStringLiteral("hotel_logo/h1.png"), {}, {}, true);
        // Compared without waiting, so a file hit, like a memory hit, answers inside load().
        QCOMPARE(got, png);
        QCOMPARE(http.count(), 1);
        QVERIFY(!lm->inMemory(fullSize)); // a file hit does not fill the memory cache

        // An empty file is a miss.
        QVERIFY(!FileManager::saveFile(QStringLiteral("hotel_logo/empty.png"), QByteArray()).isEmpty());
        got.clear();
        lm->load(http.url(QStringLiteral("/e")), nullptr, [&](const QByteArray &b, const QVariantList &) { got = b; },
                 QStringLiteral("hotel_logo/empty.png"));
        QTRY_COMPARE(got, png);
        QCOMPARE(http.count(), 2);
        QCOMPARE(fileBytes(root + QStringLiteral("/hotel_logo/empty.png")), png);
    }

    void forceSkipsMemoryOnly()
    {
        FakeGateway http;
        int served = 0;
        // Each request gets a picture one pixel wider, 1 then 2, so the bytes reveal which
        // download answered.
        http.setHandler([&](const FakeGateway::Request &) { return ok(pngBytes(++served)); });
        const QString url = http.url(QStringLiteral("/f"));
        QByteArray got;
        auto cb = [&](const QByteArray &b, const QVariantList &) { got = b; };
        lm->load(url, nullptr, cb);
        QTRY_COMPARE(got, pngBytes(1));
        // The last argument is the force flag. No save path is given, so skipping memory leaves
        // only the network.
        lm->load(url, nullptr, cb, {}, {}, {}, true);
        QTRY_COMPARE(got, pngBytes(2));
        lm->load(url, nullptr, cb);
        QCOMPARE(got, pngBytes(2)); // memory holds the newest bytes
        QCOMPARE(http.count(), 2);
    }

    void failuresCallNobody_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("drop");
        QTest::newRow("404") << 404 << QByteArray("not found") << false;
        QTest::newRow("500") << 500 << QByteArray("oops") << false;
        QTest::newRow("empty 200") << 200 << QByteArray() << false;
        QTest::newRow("connection dropped") << 0 << QByteArray() << true;
        QTest::newRow("not found, empty") << 404 << QByteArray() << false;
        // Only pictures are kept: a body that is none is a failed download.
        QTest::newRow("200, no picture") << 200 << QByteArray("<html>not a picture</html>") << false;
        // 60 bytes are enough to hold the PNG signature and header but not the pixels of a 40 by
        // 40 picture, so recognising the format is not enough; the picture has to decode.
        QTest::newRow("200, cut picture") << 200 << pngBytes(40, 40).left(60) << false;
    }
    void failuresCallNobody()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, drop);
        FakeGateway http;
        bool fail = true;
        http.setHandler([&](const FakeGateway::Request &) {
            // Built before the flag is checked but used only while fail is set. Clearing the flag
            // later lets the same URL succeed without a new handler.
            FakeGateway::Answer r{status, body};
            if (!fail)
                return ok(pngBytes(5));
            r.close = drop;
            return r;
        });
        // The port may be one of an earlier row: the path keeps the URL new.
        const QString url = http.url(QStringLiteral("/broken-%1.png").arg(QTest::currentDataTag()));
        const QString savePath = QStringLiteral("news/broken-%1.png").arg(QTest::currentDataTag());
        int errors = 0, calls = 0;
        lm->errorHandler = [&] { ++errors; };
        auto cb = [&](const QByteArray &, const QVariantList &) { ++calls; };
        lm->load(url, nullptr, cb, savePath);
        QTRY_COMPARE(errors, 1);
        QCOMPARE(calls, 0);
        // A failure must also clear the pending entry, or the retry below would join a download
        // that never ends.
        QVERIFY(!lm->isLoading(url));
        QVERIFY(!lm->inMemory(url));
        QVERIFY(!QFile::exists(root + u'/' + savePath));

        // Tried again: a new request. (Qt itself resends a GET once on a dropped
        // connection, so count from here.)
        const int before = http.count();
        // The error count stays at 1 through the retry, and the save path left empty by the
        // failure is filled this time.
        fail = false;
        lm->load(url, nullptr, cb, savePath);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(http.count(), before + 1);
        QCOMPARE(errors, 1);
        QCOMPARE(fileBytes(root + u'/' + savePath), pngBytes(5));
    }

    void silentServerTimesOut()
    {
        FakeGateway http;
        // This answer is never released, so only the timeout can end the download.
        http.setHandler([](const FakeGateway::Request &) { return ok("late", true); });
        LoadManager::setTimeoutMs(200);
        int errors = 0, calls = 0;
        lm->errorHandler = [&] { ++errors; };
        const QString url = http.url(QStringLiteral("/slow"));
        lm->load(url, nullptr, [&](const QByteArray &, const QVariantList &) { ++calls; });
        // The wait is far longer than the 200 ms timeout, so a slow machine does not fail the
        // test.
        QTRY_COMPARE_WITH_TIMEOUT(errors, 1, 5000);
        QCOMPARE(calls, 0);
        QVERIFY(!lm->isLoading(url));
    }

    void requestsThatAreNotMade()
    {
        int calls = 0;
        auto cb = [&](const QByteArray &, const QVariantList &) { ++calls; };
        lm->load(QString(), nullptr, cb);
        lm->load(QStringLiteral("file:///etc/hostname"), nullptr, cb);
        lm->load(QStringLiteral("qrc:/assets/info.db3"), nullptr, cb);
        // A callback or a request could arrive only through the event loop, so it runs for a
        // moment before the count is checked.
        QTest::qWait(50);
        QCOMPARE(calls, 0);
        QVERIFY(!lm->isLoading(QStringLiteral("file:///etc/hostname")));
    }

    void savePathRules_data()
    {
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<QString>("written"); // relative to the root; empty: nothing saved
        QTest::newRow("top level") << "top.png" << "top.png";
        QTest::newRow("leading slash") << "/gift/g.png" << "gift/g.png";
        QTest::newRow("escape") << "../../escape.png" << "";
        QTest::newRow("backslash escape") << "..\\escape2.png" << "";
        QTest::newRow("folder") << "gift/" << "";
        // Relies on the first row having written top.png as a file; run alone, this row would find
        // no such obstacle.
        QTest::newRow("folder part is a file") << "top.png/x.png" << "";
    }
    void savePathRules()
    {
        QFETCH(QString, savePath);
        QFETCH(QString, written);
        FakeGateway http;
        const QByteArray img = pngBytes(6);
        http.setHandler([img](const FakeGateway::Request &) { return ok(img); });
        const QString url = http.url(QStringLiteral("/p/%1").arg(QTest::currentDataTag()));
        // The parent folder is listed before and after the download, so a file escaping one level
        // up is noticed whatever its name.
        const QStringList before = QDir(root + QStringLiteral("/..")).entryList(QDir::Files);
        int calls = 0;
        // Counts a call only when the bytes are right. A refused save path must not cost the
        // caller the picture.
        lm->load(url, nullptr, [&](const QByteArray &b, const QVariantList &) { calls += b == img; }, savePath);
        QTRY_COMPARE(calls, 1); // the download is used either way
        if (!written.isEmpty())
            QCOMPARE(fileBytes(root + u'/' + written), img);
        QCOMPARE(QDir(root + QStringLiteral("/..")).entryList(QDir::Files), before);
        // The root's parent plus one more step up is where ../../escape.png would land; the next
        // line checks the place the backslash form would reach if it were read as a separator.
        QVERIFY(!QFile::exists(QFileInfo(root).dir().filePath(QStringLiteral("../escape.png"))));
        QVERIFY(!QFile::exists(QFileInfo(root).dir().filePath(QStringLiteral("escape2.png"))));
        // The memory cache answers next, whatever was saved.
        lm->load(url, nullptr, [&](const QByteArray &, const QVariantList &) { ++calls; }, savePath);
        // The second answer arrives without waiting and without a request, also in the rows where
        // nothing was written.
        QCOMPARE(calls, 2);
        QCOMPARE(http.count(), 1);
    }

    void argumentsProgressAndReentry()
    {
        FakeGateway http;
        const QByteArray big = pngBytes(160, 160);
        // Checks the premise of the test: the noise has to keep the compressed picture large, so
        // that there is a real transfer to report on.
        QVERIFY(big.size() > 32 * 1024);
        http.setHandler([&](const FakeGateway::Request &) { return ok(big); });
        const QString url = http.url(QStringLiteral("/big"));
        qint64 lastReceived = -1, total = -1;
        QVariantList gotArgs;
        bool reentered = false;
        // For the inner call to be answered, the bytes must already be in memory when the
        // callbacks run, and a callback must be free to call load() again.
        lm->load(
            url, nullptr,
            [&](const QByteArray &b, const QVariantList &args) {
                gotArgs = args;
                // Asking again from inside the callback is answered at once.
                lm->load(url, nullptr, [&](const QByteArray &again, const QVariantList &) { reentered = again == b; });
            },
            {}, {QStringLiteral("row"), 7},
            [&](qint64 received, qint64 expected) {
                lastReceived = received;
                total = expected;
            });
        QTRY_VERIFY(reentered);
        // The extra arguments come back unchanged and in order, here "row" and 7.
        QCOMPARE(gotArgs, (QVariantList{QStringLiteral("row"), 7}));
        // The last progress report has to cover the whole body, and the expected total has to
        // match it.
        QCOMPARE(lastReceived, qint64(big.size()));
        QCOMPARE(total, qint64(big.size()));
        QCOMPARE(http.count(), 1);
    }

    // A hostile server: a body past the size limit is stopped and kept nowhere.
    void picturesPastTheLimitAreRefused()
    {
        FakeGateway http;
        const QByteArray big = pngBytes(300, 300);
        // The picture must be well above the 64 KB limit set below, or the refusal would never be
        // put to the test.
        QVERIFY(big.size() > 100 * 1024);
        http.setHandler([&](const FakeGateway::Request &r) {
            // One handler serves both sizes, so the small picture is fetched under the same
            // lowered limit.
            return ok(r.target.contains("small") ? pngBytes() : big);
        });
        lm->setMaxPictureBytes(64 * 1024);
        int errors = 0, calls = 0;
        lm->errorHandler = [&] { ++errors; };
        const QString url = http.url(QStringLiteral("/big.png"));
        const QString savePath = QStringLiteral("photo/big.png");
        lm->load(url, nullptr, [&](const QByteArray &, const QVariantList &) { ++calls; }, savePath);
        QTRY_COMPARE(errors, 1);
        QCOMPARE(calls, 0);
        QVERIFY(!lm->inMemory(url));
        QVERIFY(!QFile::exists(root + u'/' + savePath));
        // A picture within the limit still comes.
        lm->load(http.url(QStringLiteral("/small.png")), nullptr,
                 [&](const QByteArray &b, const QVariantList &) { calls += b == pngBytes(); });
        QTRY_COMPARE(calls, 1);
        // Setting 0 brings back the default limit, as the next line confirms; the streaming test
        // depends on that.
        lm->setMaxPictureBytes(0);
        QCOMPARE(lm->maxPictureBytes(), LoadManager::defaultMaxPictureBytes);
    }

    // A server that streams a 500 MB "picture": the download is cut where it passes
    // the shipped limit, and the client never takes in more than the limit and one
    // read buffer (the fake makes the body as it is sent; nothing holds 500 MB).
    void streamedPictureIsCutAtTheLimit_data()
    {
        QTest::addColumn<bool>("announced"); // Content-Length given
        QTest::newRow("length unannounced") << false;
        QTest::newRow("500 MB announced") << true;
    }
    void streamedPictureIsCutAtTheLimit()
    {
        QFETCH(bool, announced);
        FakeGateway http;
        const qint64 total = 500LL * 1024 * 1024;
        FakeGateway::Answer endless = ok({});
        endless.stream = FakeGateway::streamOf(pngBytes(), 'x', total);
        // With -1 the length is not announced, so the client learns the size only by counting what
        // arrives. Otherwise it can refuse on the header.
        endless.announced = announced ? total : -1;
        http.setAnswer(QStringLiteral("/huge.png"), endless);
        const qint64 limit = LoadManager::defaultMaxPictureBytes;
        // Makes sure the shipped limit is in force and not a smaller one set by another test.
        QCOMPARE(lm->maxPictureBytes(), limit);
        int errors = 0, calls = 0;
        qint64 pulled = 0;
        lm->errorHandler = [&] { ++errors; };
        const QString url = http.url(QStringLiteral("/huge.png"));
        // Progress reports are the measure of what the client took in; the largest value seen is
        // kept.
        lm->load(url, nullptr, [&](const QByteArray &, const QVariantList &) { ++calls; }, QStringLiteral("photo/huge.png"),
                 {}, [&](qint64 received, qint64) { pulled = std::max(pulled, received); });
        QTRY_COMPARE_WITH_TIMEOUT(errors, 1, 20000);
        QTest::qWait(20);
        QCOMPARE(calls, 0);
        QVERIFY(!lm->isLoading(url));
        QVERIFY(!lm->inMemory(url));
        QVERIFY(!QFile::exists(root + QStringLiteral("/photo/huge.png")));
        // The limit may be passed by at most one read buffer, because data is read ahead before it
        // is counted.
        QVERIFY2(pulled <= limit + BoundedBody::readAheadBytes, qPrintable(QString::number(pulled)));
        // An announced length already shows that the body is too large, so the download must end
        // before even one buffer has been taken.
        if (announced)
            QVERIFY2(pulled < BoundedBody::readAheadBytes, qPrintable(QString::number(pulled)));
        // The server could write little more than that: the client stopped taking.
        QVERIFY2(http.streamedBytes() < limit + 16LL * 1024 * 1024, qPrintable(QString::number(http.streamedBytes())));
    }

    // Files kept by an older run that are no pictures (or too large) are not
    // handed out: they are removed and the picture is downloaded again.
    void savedFilesThatAreNoPicturesAreReplaced_data()
    {
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("text") << QByteArray("<html>error page</html>");
        // One byte past the limit, the smallest size that counts as too large.
        QTest::newRow("too large") << QByteArray(LoadManager::defaultMaxPictureBytes + 1, 'x');
    }
    void savedFilesThatAreNoPicturesAreReplaced()
    {
        QFETCH(QByteArray, kept);
        FakeGateway http;
        const QByteArray png = pngBytes(7);
        http.setHandler([png](const FakeGateway::Request &) { return ok(png); });
        const QString savePath = QStringLiteral("news/kept-%1.png").arg(QTest::currentDataTag());
        // FileManager stores any bytes; judging whether they are a picture is the loader's part,
        // which is why such a file can be there at all.
        QVERIFY(!FileManager::saveFile(savePath, kept).isEmpty());
        QByteArray got;
        lm->load(http.url(QStringLiteral("/kept-%1").arg(QTest::currentDataTag())), nullptr,
                 [&](const QByteArray &b, const QVariantList &) { got = b; }, savePath);
        QTRY_COMPARE(got, png);
        // One request proves that the kept file was not handed out, and the next line that the new
        // picture took its place.
        QCOMPARE(http.count(), 1);
        QCOMPARE(fileBytes(root + u'/' + savePath), png);
    }

    // The memory cache keeps the most recently used pictures up to its size.
    void memoryCacheIsBounded()
    {
        FakeGateway http;
        http.setHandler([](const FakeGateway::Request &r) {
            // The last digit of the URL sets the width, so /bounded/4 gives 104 by 100 pixels:
            // different bytes for each URL but nearly the same size.
            return ok(pngBytes(100 + r.target.right(1).toInt(), 100));
        });
        const qint64 one = pngBytes(100, 100).size();
        // Room for three and a half pictures: three fit even though the later ones are slightly
        // larger, and a fourth forces an older one out.
        lm->setMemoryCacheBytes(one * 3 + one / 2);
        QStringList urls;
        for (int i = 0; i < 6; ++i)
            urls << http.url(QStringLiteral("/bounded/%1").arg(i));
        int calls = 0;
        for (int i = 0; i < 6; ++i) {
            lm->load(urls[i], nullptr, [&](const QByteArray &, const QVariantList &) { ++calls; });
            // Waiting for each download before starting the next keeps the order in which these
            // pictures enter the cache fixed.
            QTRY_COMPARE(calls, i + 1);
            if (i == 3) // the first one used again: it stays, the second goes
                lm->load(urls[0], nullptr, [&](const QByteArray &, const QVariantList &) {});
        }
        QVERIFY(lm->memoryBytes() <= one * 3 + one / 2 + 64);
        QVERIFY(lm->inMemory(urls[5]));
        QVERIFY(lm->inMemory(urls[4]));
        QVERIFY(!lm->inMemory(urls[1]));
        QVERIFY(!lm->inMemory(urls[2]));
        lm->setMemoryCacheBytes(0);
    }

    void imageLoaderForQml_data()
    {
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<QString>("scheme");
        // A saved picture is shown through the URL of its file; without a save path the bytes
        // travel inside the URL itself as a data URL.
        QTest::newRow("saved file") << "room_type_logo/r1.png" << "file";
        QTest::newRow("memory only") << "" << "data";
    }
    void imageLoaderForQml()
    {
        QFETCH(QString, savePath);
        QFETCH(QString, scheme);
        FakeGateway http;
        const QByteArray png = pngBytes();
        http.setHandler([png](const FakeGateway::Request &) { return ok(png); });
        // The row's tag makes the URL different for each row, so the second cannot be answered
        // from what the first left in memory.
        const QString url = http.url(QStringLiteral("/crs_images/?path=r1.png&%1").arg(QTest::currentDataTag()));

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine);
        c.setData(QStringLiteral("import QtQuick\nimport Solvane.Core as Core\n"
                                 "Item { property alias loader: l; property alias image: img\n"
                                 "  Core.ImageLoader { id: l; url: \"%1\"; savePath: \"%2\" }\n"
                                 "  Image { id: img; source: l.source } }")
                      .arg(url, savePath)
                      .toUtf8(),
                  QUrl(QStringLiteral("qrc:/test/ImageLoaderTest.qml")));
        // Inside this test, root is the QML item and hides the member that holds the storage path.
        // It is declared after the engine and so destroyed before it, as QML objects require.
        std::unique_ptr<QObject> root(c.create());
        QVERIFY2(root, qPrintable(c.errorString()));
        auto *loader = root->property("loader").value<ImageLoader *>();
        auto *image = root->property("image").value<QQuickItem *>();
        QVERIFY(loader && image);
        QTRY_VERIFY(loader->ready());
        QCOMPARE(loader->source().scheme(), scheme);
        // The loader being ready only means that it has a source; the Image still has to decode
        // it, which is waited for separately.
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        // 3 by 2 is the default size of pngBytes(), so the picture shown is the one that was
        // served.
        QCOMPARE(image->property("sourceSize").toSize(), QSize(3, 2));
        QCOMPARE(http.count(), 1);

        // A new URL clears the image until its bytes arrive; a failure leaves it empty.
        http.setHandler([](const FakeGateway::Request &) { return FakeGateway::Answer{404, "no"}; });
        // The URL and the save path are set one after the other but lead to a single request: the
        // count goes from 1 to exactly 2.
        loader->setUrl(http.url(QStringLiteral("/missing-%1.png").arg(QTest::currentDataTag())));
        loader->setSavePath(savePath.isEmpty() ? QString() : QStringLiteral("room_type_logo/missing.png"));
        QTRY_VERIFY(!loader->ready());
        QTRY_COMPARE(http.count(), 2);
        // The request being counted does not mean that its answer has arrived, so the 404 gets
        // time to come in before the loader is checked again.
        QTest::qWait(50);
        QVERIFY(!loader->ready());
    }
};

// The QML Image needs a GUI application, so the variant without one will not do here.
QTEST_MAIN(TestLoadManager)
#include "tst_loadmanager.moc"
