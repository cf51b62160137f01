/*
 * Checks how files are uploaded to the store: the settings that give its addresses and tokens, the
 * keys and links built from them, and the multipart form that is sent. Tests that need other
 * settings write an XML file and select it with setSettingsFile; cleanup() then goes back to the
 * packaged ones. The form's boundary is drawn once per process, so expected bodies are built from
 * getBoundary() or have a fixed boundary replaced by it. Upload results arrive through callbacks
 * from the event loop, so the tests count them and wait with QTRY_COMPARE.
 */
#include "FakeGateway.h"
#include "service/CloudServer.h"
#include "service/UploadPostHelper.h"

#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The boundary written into the fixture files. It has the shape of a drawn one, 32 letters from a
// to y (25 and then 7 more), so replacing one by the other leaves the length of a body unchanged.
const QByteArray FIXED_BOUNDARY = "abcdefghijklmnopqrstuvwxyabcdefg";
// Has to match both the packaged settings and the token field inside the fixture files; changing
// it in one place breaks the comparisons with the others.
const QString DEMO_FILE_TOKEN = QStringLiteral(
    "SOLVANEDEMOACCESSKEY00000000000000000000:8GwBpJMIKvDKJVNTusYX3DmMdA8=:"
    "eyJzY29wZSI6InNvbHZhbmVmaWxlIiwiZGVhZGxpbmUiOjQxMDI0NDQ4MDB9");

// An unreadable file yields an empty array instead of an error, so the caller must reject an empty
// result.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(SOLVANE_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestCloudServer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    void useSettings(const QString &uploadHost, const QString &fileHost)
    {
        const QString path = m_dir.filePath(QStringLiteral("cloud.xml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("<cloud><uploadHost>%1</uploadHost><fileHost>%2</fileHost>"
                               "<fileToken>file-token-1</fileToken><imageHost>%2img/</imageHost>"
                               "<imageToken>image-token-2</imageToken></cloud>")
                    .arg(uploadHost, fileHost)
                    .toUtf8());
        // Closing flushes the text to disk, which has to happen before CloudServer is pointed at
        // the file.
        f.close();
        CloudServer::setSettingsFile(path);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this after every test function and every data row, even a failed one, so no
    // temporary settings reach the next test.
    void cleanup() { CloudServer::setSettingsFile({}); }

    void packagedSettings()
    {
        const CloudSettings s = CloudServer::settings();
        QCOMPARE(s.uploadHost, QStringLiteral("http://127.0.0.1:8960/cloud/upload/"));
        QCOMPARE(s.fileHost, QStringLiteral("http://127.0.0.1:8960/cloud/files/"));
        QCOMPARE(s.imageHost, QStringLiteral("http://127.0.0.1:8960/cloud/images/"));
        QCOMPARE(s.fileToken, DEMO_FILE_TOKEN);
        // The published token form: 40 + ":" + 28 + ":" + 60.
        for (const QString &t : {s.fileToken, s.imageToken}) {
            QCOMPARE(t.size(), 130);
            const QStringList parts = t.split(u':');
            QCOMPARE(parts.size(), 3);
            QCOMPARE(parts[0].size(), 40);
            QCOMPARE(parts[1].size(), 28);
            QCOMPARE(parts[2].size(), 60);
        }
    }

    void markerKeyAndUrl()
    {
        // The arguments come as number, date, card, but the key is put together as card, date,
        // number. The link is the file host followed by that same key.
        QCOMPARE(CloudServer::getShakeFilePath(2, QStringLiteral("2015-03-05"), QStringLiteral("801")),
                 QStringLiteral("shake/801_2015-03-05_2.txt"));
        QCOMPARE(CloudServer::getShakeFileUrl(2, QStringLiteral("2015-03-05"), QStringLiteral("801")),
                 QStringLiteral("http://127.0.0.1:8960/cloud/files/shake/801_2015-03-05_2.txt"));
        // A card number from the server cannot move the URL elsewhere in the bucket.
        const QString url = CloudServer::getShakeFileUrl(1, QStringLiteral("2015-03-05"),
                                                         QStringLiteral("../../x?y#z"));
        // Slash, question mark and hash are percent-encoded while dots stay, so "../../x?y#z"
        // becomes the single segment "..%2F..%2Fx%3Fy%23z" beneath shake/.
        QCOMPARE(url, QStringLiteral("http://127.0.0.1:8960/cloud/files/shake/..%2F..%2Fx%3Fy%23z_2015-03-05_1.txt"));
        // Parsing the link again must not split off a query or fragment. FullyEncoded is needed
        // because a decoded path would show %2F as a slash and hide the difference.
        QCOMPARE(QUrl(url).path(QUrl::FullyEncoded), QStringLiteral("/cloud/files/shake/..%2F..%2Fx%3Fy%23z_2015-03-05_1.txt"));
    }

    void boundaryOfTheRun()
    {
        const QString b = UploadPostHelper::getBoundary();
        QCOMPARE(b.size(), 32);
        for (const QChar c : b)
            QVERIFY2(c >= u'a' && c <= u'y', qPrintable(b));
        // A second call returns the same value: the header and the body of an upload each need the
        // boundary, and they have to agree.
        QCOMPARE(UploadPostHelper::getBoundary(), b);
    }

    // Starts this executable twice with printBoundary as its argument, which makes Qt Test run
    // that one function, and reads the boundary from the output. The environment variable marks
    // the process as a child.
    void newRunNewBoundary()
    {
        // Each run draws its own: ask two fresh runs of this test program.
        if (qEnvironmentVariableIsSet("SOLVANE_PRINT_BOUNDARY")) {
            QSKIP("child run");
        }
        QStringList seen;
        for (int i = 0; i < 2; ++i) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("SOLVANE_PRINT_BOUNDARY"), QStringLiteral("1"));
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("printBoundary")});
            QVERIFY(p.waitForFinished(20000));
            const QByteArray out = p.readAllStandardOutput();
            // Qt Test prints its own lines to the same output, so the marker has to be searched
            // for. It is 9 characters long and the 32 letters of the boundary follow it.
            const qsizetype at = out.indexOf("BOUNDARY=");
            QVERIFY2(at >= 0, out.constData());
            seen << QString::fromLatin1(out.mid(at + 9, 32));
        }
        // This process counts as the third run, and a set of size 3 means that no two boundaries
        // are equal.
        seen << UploadPostHelper::getBoundary();
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), 3);
    }
    // The child's half of newRunNewBoundary. In an ordinary run it is skipped, as the variable is
    // not set.
    void printBoundary()
    {
        if (!qEnvironmentVariableIsSet("SOLVANE_PRINT_BOUNDARY"))
            QSKIP("only in a child run");
        printf("BOUNDARY=%s\n", qPrintable(UploadPostHelper::getBoundary()));
        // Output to a pipe is buffered, so the line is pushed out at once instead of waiting for
        // the process to end.
        fflush(stdout);
    }

    void bodyByteExact_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty marker") << QStringLiteral("shake/801_2015-03-05_2.txt") << QByteArray()
                                      << fixture("upload_empty.bin");
        // The explicit length of 10 keeps the zero byte and what follows it; without it the
        // literal would end at \x00. The payload then goes on with "--", the boundary and a line
        // break, so the file's content itself looks like a delimiter.
        QTest::newRow("binary, UTF-8 name") << QStringLiteral("gift/礼品 1.png")
                                            << (QByteArray("\x89PNG\r\n\x00\xff--", 10) + FIXED_BOUNDARY + "\r\n")
                                            << fixture("upload_bytes.bin");
    }
    void bodyByteExact()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        // A fixture that could not be read must fail here as such, not as a puzzling difference
        // between bodies.
        QVERIFY(!expected.isEmpty());
        // A QVariantMap iterates in key order, so "key" comes before "token" however the pairs are
        // written here.
        const QVariantMap fields{{QStringLiteral("token"), DEMO_FILE_TOKEN}, {QStringLiteral("key"), fileName}};
        QCOMPARE(UploadPostHelper::postData(FIXED_BOUNDARY, fileName, bytes, fields), expected);
        // The run's own boundary in place of the fixed one (the second row's bytes
        // hold a delimiter-like line, which the store tells apart by the boundary).
        const QByteArray run = UploadPostHelper::getBoundary().toLatin1();
        QByteArray withRun = expected, runBytes = bytes;
        withRun.replace(FIXED_BOUNDARY, run);
        // The payload needs the same replacement as the expected body: in the second row the fixed
        // boundary also occurs inside the file's bytes, and replacing it in the body alone would
        // make the two differ.
        runBytes.replace(FIXED_BOUNDARY, run);
        QCOMPARE(UploadPostHelper::getPostData(fileName, runBytes, fields), withRun);
    }

    void bodyEndsAsTheStoreExpects()
    {
        const QByteArray b = UploadPostHelper::getBoundary().toLatin1();
        const QByteArray body = UploadPostHelper::getPostData(QStringLiteral("k.txt"), {});
        // The closing delimiter is the very end of the body, with no line break after it.
        QVERIFY(body.endsWith("--" + b + "--"));
        // With an empty file the content between the header's blank line and the next delimiter is
        // nothing, which leaves four line breaks in a row: two end the header and two stand before
        // the delimiter.
        QVERIFY(body.contains("Content-Type: application/octet-stream\r\n\r\n\r\n\r\n--" + b + "\r\n"));
        QVERIFY(body.startsWith("--" + b + "\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\nk.txt\r\n"));
    }

    void uploadSendsTheForm()
    {
        FakeGateway http;
        http.setHandler([](const FakeGateway::Request &) { return FakeGateway::Answer{200, "{\"key\":\"x\"}"}; });
        useSettings(http.url(QStringLiteral("/cloud/upload/")), http.url(QStringLiteral("/cloud/files/")));

        int completed = 0, failed = 0;
        const QString key = CloudServer::getShakeFilePath(1, QStringLiteral("2015-03-05"), QStringLiteral("801"));
        // A QVERIFY in a lambda returns from the lambda alone. A null reply would therefore leave
        // the counter at 0 and also make the wait below fail.
        CloudServer::uploadFile(key, {}, [&](QNetworkReply *r) { QVERIFY(r); ++completed; },
                                [&](QNetworkReply *) { ++failed; });
        QTRY_COMPARE(completed, 1);
        QCOMPARE(failed, 0);
        QCOMPARE(http.count(), 1);
        const FakeGateway::Request req = http.requests().first();
        QCOMPARE(req.httpMethod, QByteArray("POST"));
        QCOMPARE(req.target, QByteArray("/cloud/upload/"));
        const QByteArray b = UploadPostHelper::getBoundary().toLatin1();
        QCOMPARE(req.headers.value("content-type"), "multipart/form-data; boundary=" + b);
        QCOMPARE(req.headers.value("cache-control"), QByteArray("no-cache"));
        // Rebuilds the body from the token that useSettings wrote and from the key, which serves
        // as both file name and form field, and compares it byte for byte with what arrived.
        QCOMPARE(req.body, UploadPostHelper::getPostData(key, {}, {{QStringLiteral("token"), QStringLiteral("file-token-1")},
                                                                 {QStringLiteral("key"), key}}));

        // The image bucket's token for an image; the same boundary for the second upload.
        CloudServer::uploadImage(QStringLiteral("a.png"), "png", [&](QNetworkReply *) { ++completed; });
        // The counter still holds the 1 of the first upload, so the second one brings it to 2 and
        // its request is at index 1.
        QTRY_COMPARE(completed, 2);
        QVERIFY(http.requests().at(1).body.contains("name=\"token\"\r\n\r\nimage-token-2\r\n"));
        QCOMPARE(http.requests().at(1).headers.value("content-type"), "multipart/form-data; boundary=" + b);
    }

    void uploadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refusedHost");
        QTest::newRow("HTTP 401") << 401 << false;
        QTest::newRow("HTTP 500") << 500 << false;
        // The status is not used in this row, because the upload goes to a port without a listener
        // and gets no HTTP answer.
        QTest::newRow("connection refused") << 0 << true;
    }
    void uploadFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, refusedHost);
        FakeGateway http;
        http.setHandler([status](const FakeGateway::Request &) { return FakeGateway::Answer{status, "no"}; });
        QString host = http.url(QStringLiteral("/cloud/upload/"));
        if (refusedHost) {
            // A port that nothing listens on.
            QTcpServer probe;
            // Port 0 lets the system choose a free port. Its number has to be read before close(),
            // since a closed server reports port 0.
            probe.listen(QHostAddress::LocalHost, 0);
            host = QStringLiteral("http://127.0.0.1:%1/cloud/upload/").arg(probe.serverPort());
            probe.close();
        }
        useSettings(host, http.url(QStringLiteral("/cloud/files/")));
        int completed = 0, failed = 0;
        CloudServer::uploadFile(QStringLiteral("k"), "x", [&](QNetworkReply *) { ++completed; },
                                [&](QNetworkReply *r) { QVERIFY(r); ++failed; });
        QTRY_COMPARE(failed, 1);
        QCOMPARE(completed, 0);
    }

    // The upload token and the marker files' card numbers never cross the network
    // in the clear: every address of the store follows the gateway's host rule.
    void addressesFollowTheHostRule_data()
    {
        QTest::addColumn<QString>("uploadHost");
        QTest::addColumn<QString>("fileHost");
        QTest::addColumn<QString>("faultKey"); // empty: usable
        const QString local = QStringLiteral("http://127.0.0.1:8960/cloud/files/");
        QTest::newRow("loopback") << "http://127.0.0.1:8960/cloud/upload/" << local << "";
        QTest::newRow("localhost") << "http://localhost:8960/cloud/upload/" << "http://localhost/f/" << "";
        QTest::newRow("::1") << "http://[::1]:8960/cloud/upload/" << "http://[::1]/f/" << "";
        QTest::newRow("https") << "https://upload.store.example/" << "https://files.store.example/" << "";
        QTest::newRow("http upload elsewhere") << "http://10.0.0.5:8960/cloud/upload/" << local << "uploadHost";
        // The derived image host breaks the rule here as well, yet the fault names fileHost, so
        // that key is reported ahead of imageHost.
        QTest::newRow("http file links elsewhere") << "https://upload.store.example/" << "http://files.store.example/"
                                                   << "fileHost";
        QTest::newRow("upload host missing") << "" << local << "uploadHost";
        QTest::newRow("not an address") << "ftp://upload.store.example/" << local << "uploadHost";
    }
    void addressesFollowTheHostRule()
    {
        QFETCH(QString, uploadHost);
        QFETCH(QString, fileHost);
        QFETCH(QString, faultKey);
        useSettings(uploadHost, fileHost);
        const QString fault = CloudServer::checkSettings();
        if (faultKey.isEmpty()) {
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY(CloudServer::uploadFault().isEmpty());
            QVERIFY(CloudServer::isFetchable(QUrl(CloudServer::getShakeFileUrl(1, "2015-03-05", "801"))));
            return;
        }
        // The file and the key are named, as a broken config.xml is.
        QVERIFY2(fault.startsWith(m_dir.filePath(QStringLiteral("cloud.xml")) + QLatin1String(": ") + faultKey + u' '),
                 qPrintable(fault));
        QVERIFY(!fault.contains(QLatin1String("file-token-1"))); // the token stays out of the text
        // Only the links are unusable in this case. The upload host is a good one, so the refusal
        // checked further down does not apply.
        if (faultKey == QLatin1String("fileHost")) {
            QVERIFY(!CloudServer::isFetchable(QUrl(CloudServer::getShakeFileUrl(1, "2015-03-05", "801"))));
            return;
        }
        // The upload is refused before anything is sent, with the same words in the log.
        FakeGateway http;
        // Has to be registered before the upload starts. It also works as a check, since Qt Test
        // fails the function if the warning never appears.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("upload refused: ") + CloudServer::uploadFault()));
        int completed = 0, failed = 0;
        CloudServer::uploadFile(QStringLiteral("k"), "x", [&](QNetworkReply *) { ++completed; },
                                [&](QNetworkReply *r) { QVERIFY(!r); ++failed; });
        QTRY_COMPARE(failed, 1);
        QCOMPARE(completed, 0);
        QCOMPARE(http.count(), 0);
    }

    void malformedOrMissingSettingsAreNamed_data()
    {
        QTest::addColumn<QByteArray>("xml"); // empty: no file at all
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing") << QByteArray() << "cannot be read";
        // The closing tag does not match the open element. The expected text stops at "column",
        // which leaves the exact position to the XML reader.
        QTest::newRow("malformed") << QByteArray("<cloud><uploadHost>https://u.example/</cloud>") << "line 1, column";
        QTest::newRow("no file token") << QByteArray("<cloud><uploadHost>https://u.example/</uploadHost>"
                                                     "<fileHost>https://f.example/</fileHost></cloud>")
                                       << "fileToken is missing or empty";
        // The image host is held to the same address rule even though the upload and file hosts
        // are fine.
        QTest::newRow("http image host elsewhere")
            << QByteArray("<cloud><uploadHost>https://u.example/</uploadHost><fileHost>https://f.example/</fileHost>"
                          "<fileToken>t</fileToken><imageHost>http://i.example/</imageHost></cloud>")
            << "imageHost is a plain http address of another machine";
    }
    void malformedOrMissingSettingsAreNamed()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, fault);
        const QString path = m_dir.filePath(QStringLiteral("broken.xml"));
        // The rows share one path, so a file left by an earlier row is removed first; otherwise
        // the "missing" row could find one.
        QFile::remove(path);
        // The QFile lives only in this block, so it is closed and flushed before checkSettings()
        // reads the path.
        if (!xml.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(xml);
        }
        CloudServer::setSettingsFile(path);
        const QString text = CloudServer::checkSettings();
        QVERIFY2(text.startsWith(path + QLatin1String(": ") + fault), qPrintable(text));
    }

    void missingSettingsFail()
    {
        CloudServer::setSettingsFile(m_dir.filePath(QStringLiteral("none.xml")));
        // Reading settings from a file that does not exist gives empty values, and the failure
        // shows up when they are used.
        QVERIFY(CloudServer::settings().uploadHost.isEmpty());
        int failed = 0;
        CloudServer::uploadFile(QStringLiteral("k"), "x", {}, [&](QNetworkReply *r) { QVERIFY(!r); ++failed; });
        // A caller can rely on uploadFile returning before its callback runs, even when the
        // refusal is known at once. The wait that follows also keeps the captured counter alive
        // until the callback has used it.
        QCOMPARE(failed, 0); // reported later, never inside the call
        QTRY_COMPARE(failed, 1);
    }
};

// Creates the application object that the network requests, the event-loop waits and
// applicationFilePath() depend on.
QTEST_MAIN(TestCloudServer)
#include "tst_cloudserver.moc"
