// After a member logs in with "remember password", neither the member's password
// nor the account password may be found in the settings file, in the download
// cache folder, or in anything the app printed; the password sits only in the
// protected credential store.
#include "AppConfig.h"
#include "GatewayProcess.h"
#include "ModelLocator.h"
#include "ViewControl.h"
#include "manager/FileManager.h"
#include "manager/LoadManager.h"
#include "service/JsonService.h"
#include "util/SysUtil.h"
#include "views/usercenter/WinUserLogin.h"

#include <QDirIterator>
#include <QtTest>

namespace {
QStringList g_printed;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_printed.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

// The secret as it could appear: plain, percent-encoded, Base64, hex, UTF-16.
QList<QByteArray> formsOf(const QString &secret)
{
    const QByteArray u = secret.toUtf8();
    return {u, QUrl::toPercentEncoding(secret), u.toBase64(), u.toBase64(QByteArray::OmitTrailingEquals), u.toHex(),
            QByteArray(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2)};
}

QString leak(const QByteArray &haystack, const QString &secret)
{
    for (const QByteArray &form : formsOf(secret))
        if (haystack.contains(form))
            return QString::fromLatin1(form);
    return {};
}
} // namespace

class TestSecrets : public QObject
{
    Q_OBJECT
    GatewayProcess gateway;
    const QString card = QStringLiteral("8800002");
    const QString password = QStringLiteral("gold2027");

    static bool settle()
    {
        QElapsedTimer t;
        t.start();
        // The silent sign-in goes out once the credential store has answered.
        const auto busy = [] { return NetworkActivity::instance()->pending() > 0 || SysUtil::credentialBusy(); };
        while (busy() && t.elapsed() < 8000)
            QTest::qWait(10);
        QTest::qWait(100);
        return !busy();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        g_previous = qInstallMessageHandler(capture);
        QVERIFY2(gateway.start(), qPrintable(gateway.errorString()));
        AppConfig::i()->set_host(gateway.url());
        AppConfig::i()->set_locale(QStringLiteral("zh_CN"));
        JsonService::setAlertHandler([](const QString &text) { qWarning("alert: %s", qPrintable(text)); });
        SysUtil::deleteCookie(ViewControl::SAVED_PASSWORD);
        SysUtil::deleteCookie(ViewControl::SAVED_CARD_NO);
    }

    void cleanupTestCase()
    {
        SysUtil::deleteCookie(ViewControl::SAVED_PASSWORD);
        SysUtil::deleteCookie(ViewControl::SAVED_CARD_NO);
        qInstallMessageHandler(g_previous);
    }

    void rememberedLoginKeepsSecretsOut()
    {
        // The app state at start, then the login screen with "remember password".
        ModelLocator::i();
        QVERIFY(settle());
        {
            WinUserLogin login;
            login.init();
            login.login(card, password, true);
            QVERIFY(settle());
        }
        QVERIFY(ModelLocator::i()->user());
        QCOMPARE(SysUtil::getCookieString(ViewControl::SAVED_CARD_NO), card);
        QCOMPARE(SysUtil::getCookieString(ViewControl::SAVED_PASSWORD), password);

        // A next start signs the member in silently from the stores.
        SysUtil::resetForTest();
        ModelLocator::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModelLocator::i();
        QVERIFY(settle());

        // Something in the download cache, as the lists would put it there.
        bool loaded = false;
        LoadManager::instance()->load(gateway.url() + QStringLiteral("/crs_images/?path=hotels/1201/logo.png"), nullptr,
                                      [&](const QByteArray &, const QVariantList &) { loaded = true; },
                                      QStringLiteral("hotel_logo/hotels/1201/logo.png"));
        QTRY_VERIFY(loaded);

        const QString account = AppConfig::i()->password();
        QVERIFY(!account.isEmpty());
        const QList<QPair<QString, QString>> secrets = {{"member password", password}, {"account password", account}};

        QFile settings(SysUtil::settingsFileName());
        QVERIFY2(settings.open(QIODevice::ReadOnly), qPrintable(settings.fileName()));
        const QByteArray settingsBytes = settings.readAll();
        // (Other test programs share this file while they run, so its other keys may differ.)

        QByteArray cache;
        int files = 0;
        for (QDirIterator it(FileManager::root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) {
                cache += f.fileName().toUtf8() + '\n' + f.readAll();
                ++files;
            }
        }
        QVERIFY(files > 0);
        const QByteArray printed = g_printed.join(QLatin1Char('\n')).toUtf8();

        for (const auto &[what, secret] : secrets) {
            QVERIFY2(leak(settingsBytes, secret).isEmpty(), qPrintable(what + " in the settings file"));
            QVERIFY2(leak(cache, secret).isEmpty(), qPrintable(what + " in the download cache"));
            QVERIFY2(leak(printed, secret).isEmpty(), qPrintable(what + " in the printed output"));
        }
    }
};

QTEST_MAIN(TestSecrets)
#include "tst_secrets.moc"
