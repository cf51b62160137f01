#include "util/SysUtil.h"

#include "ViewControl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <optional>
#include <qt6keychain/keychain.h>

namespace {
// Keychain operations normally take milliseconds; a store that never answers must
// not hang the app.
constexpr int credentialTimeoutMs = 10000;

struct State
{
    std::unique_ptr<QSettings> settings;
    bool passwordLoaded = false;
    std::optional<QString> password; // the run's copy of the remembered password
    bool credentialError = false;
};

State &state()
{
    static State s;
    return s;
}

QSettings *settings()
{
    auto &s = state().settings;
    if (!s)
        s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                        QStringLiteral("Solvane"), QStringLiteral("VorqCookie"));
    return s.get();
}

bool isPasswordKey(const QString &key)
{
    return key == QLatin1String(ViewControl::SAVED_PASSWORD);
}

// Runs one keychain job to its end. The job is never given QSettings and never
// falls back to an insecure store, so the password cannot reach the settings file.
bool runJob(QKeychain::Job *job)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(credentialTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        // Let it finish (and delete itself) whenever it does.
        job->setAutoDelete(true);
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError;
    job->deleteLater();
    return ok;
}

void loadPassword()
{
    State &s = state();
    if (s.passwordLoaded)
        return;
    s.passwordLoaded = true;
    auto *job = new QKeychain::ReadPasswordJob(SysUtil::credentialService());
    job->setKey(QLatin1String(ViewControl::SAVED_PASSWORD));
    const bool ok = runJob(job);
    if (ok) {
        s.password = job->textData();
        s.credentialError = false;
    } else {
        // EntryNotFound is the normal "nothing remembered".
        s.credentialError = job->error() != QKeychain::EntryNotFound;
        s.password.reset();
    }
}
} // namespace

QString SysUtil::credentialService()
{
    // Tests never share an entry with a real installation, nor with each other:
    // test programs run in parallel against one keyring.
    return QStandardPaths::isTestModeEnabled()
               ? QStringLiteral("Solvane-test-") + QCoreApplication::applicationName()
               : QStringLiteral("Solvane");
}

QString SysUtil::settingsFileName()
{
    return settings()->fileName();
}

void SysUtil::setCookie(const QString &key, const QString &value)
{
    if (isPasswordKey(key)) {
        State &s = state();
        s.passwordLoaded = true;
        s.password = value; // kept for the run even when the store refuses it
        auto *job = new QKeychain::WritePasswordJob(credentialService());
        job->setKey(key);
        job->setTextData(value);
        s.credentialError = !runJob(job);
        return;
    }
    settings()->setValue(key, value);
    settings()->sync();
}

QString SysUtil::getCookieString(const QString &key, const QString &defaultValue)
{
    if (isPasswordKey(key)) {
        loadPassword();
        const auto &p = state().password;
        if (!p)
            return defaultValue;
        return p->isNull() ? QStringLiteral("") : *p;
    }
    const QVariant v = settings()->value(key);
    if (!v.isValid())
        return defaultValue;
    const QString text = v.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

void SysUtil::deleteCookie(const QString &key)
{
    if (isPasswordKey(key)) {
        State &s = state();
        s.passwordLoaded = true;
        s.password.reset();
        auto *job = new QKeychain::DeletePasswordJob(credentialService());
        job->setKey(key);
        const bool ok = runJob(job);
        s.credentialError = !ok && job->error() != QKeychain::EntryNotFound;
        return;
    }
    if (!settings()->contains(key))
        return;
    settings()->remove(key);
    settings()->sync();
}

void SysUtil::resetForTest()
{
    State &s = state();
    if (s.settings)
        s.settings->sync();
    s.settings.reset();
    s.passwordLoaded = false;
    s.password.reset();
    s.credentialError = false;
}

bool SysUtil::lastCredentialError()
{
    return state().credentialError;
}
