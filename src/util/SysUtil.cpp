#include "util/SysUtil.h"

#include "ViewControl.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <qt6keychain/keychain.h>

namespace {
// Keychain operations normally take milliseconds; one that never answers is
// given up after this long, and the operations behind it go on.
int g_credentialTimeoutMs = 10000;

// One operation on the credential store. They run one at a time, in the order
// asked, so a read asked after a write sees the write.
struct CredentialOp
{
    enum Kind { Read, Write, Delete } kind;
    QString value;
    bool known = false; // a read whose answer the run knew when it was asked
    bool knownFound = false;
    std::function<void(bool ok, bool found, const QString &value)> done;
};

struct State
{
    std::unique_ptr<QSettings> settings;
    bool passwordLoaded = false;     // the run's copy below is what the store holds
    std::optional<QString> password; // the run's copy of the remembered password
    bool credentialError = false;
    std::deque<CredentialOp> queue;
    bool running = false;
    quint64 run = 0; // bumped by resetForTest: answers of an earlier "run" are dropped
    quint64 changes = 0; // writes and deletes of this run
};

State &state()
{
    static State s;
    return s;
}

// Owner of the time-out timers; lives as long as the app.
QObject *context()
{
    static auto *o = new QObject;
    return o;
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

void runNext();

// Starts the front operation's job. The job is never given QSettings and never
// falls back to an insecure store, so the password cannot reach the settings file.
// Nothing here waits: the answer (or the time-out) arrives as an event.
void startJob(CredentialOp op)
{
    const QString key = QLatin1String(ViewControl::SAVED_PASSWORD);
    QKeychain::Job *job = nullptr;
    switch (op.kind) {
    case CredentialOp::Read: {
        auto *read = new QKeychain::ReadPasswordJob(SysUtil::credentialService());
        job = read;
        break;
    }
    case CredentialOp::Write: {
        auto *write = new QKeychain::WritePasswordJob(SysUtil::credentialService());
        write->setTextData(op.value);
        job = write;
        break;
    }
    case CredentialOp::Delete:
        job = new QKeychain::DeletePasswordJob(SysUtil::credentialService());
        break;
    }
    job->setKey(key);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);

    const quint64 run = state().run;
    auto settled = std::make_shared<bool>(false);
    auto finish = [op, job, run, settled](bool timedOut) {
        if (*settled)
            return;
        *settled = true;
        bool ok = false, found = false;
        QString value;
        if (timedOut) {
            // Let it end (and go) whenever it does; its answer is not waited for.
            job->setAutoDelete(true);
        } else {
            const QKeychain::Error e = job->error();
            found = e == QKeychain::NoError;
            // Nothing stored, or nothing to delete, is the normal "not there".
            ok = found || e == QKeychain::EntryNotFound;
            if (found && op.kind == CredentialOp::Read)
                value = static_cast<QKeychain::ReadPasswordJob *>(job)->textData();
            job->deleteLater();
        }
        State &s = state();
        if (run == s.run) {
            s.credentialError = !ok;
            s.running = false;
            if (op.done)
                op.done(ok, found, value);
            runNext();
        }
    };
    QObject::connect(job, &QKeychain::Job::finished, context(), [finish] { finish(false); });
    QTimer::singleShot(g_credentialTimeoutMs, context(), [finish] { finish(true); });
    job->start();
}

void runNext()
{
    State &s = state();
    if (s.running || s.queue.empty())
        return;
    CredentialOp op = std::move(s.queue.front());
    s.queue.pop_front();
    if (op.kind == CredentialOp::Read && op.known) {
        // The run knew the answer when it was asked: no need to ask the store.
        if (op.done)
            op.done(true, op.knownFound, op.value);
        runNext();
        return;
    }
    s.running = true;
    startJob(std::move(op));
}

void enqueue(CredentialOp op)
{
    state().queue.push_back(std::move(op));
    // Started from the event loop, never inside the caller.
    QTimer::singleShot(0, context(), [run = state().run] {
        if (run == state().run)
            runNext();
    });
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

void SysUtil::setCookie(const QString &key, const QString &value, std::function<void(bool stored)> stored)
{
    if (isPasswordKey(key)) {
        State &s = state();
        s.passwordLoaded = true;
        s.password = value; // kept for the run even when the store refuses it
        ++s.changes;
        CredentialOp op{CredentialOp::Write, value, false, false, {}};
        if (stored)
            op.done = [stored = std::move(stored)](bool ok, bool, const QString &) { stored(ok); };
        enqueue(std::move(op));
        return;
    }
    settings()->setValue(key, value);
    settings()->sync();
    if (stored)
        stored(true);
}

QString SysUtil::getCookieString(const QString &key, const QString &defaultValue)
{
    if (isPasswordKey(key)) {
        // Only what this run knows: the store itself is read by readCookie.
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

void SysUtil::readCookie(const QString &key, const QString &defaultValue, std::function<void(const QString &)> done)
{
    if (!isPasswordKey(key)) {
        const QString value = getCookieString(key, defaultValue);
        QTimer::singleShot(0, context(), [done = std::move(done), value] {
            if (done)
                done(value);
        });
        return;
    }
    State &s = state();
    CredentialOp op{CredentialOp::Read, QString(), false, false, {}};
    if (s.passwordLoaded) {
        // What the run holds now is what this read sees, whatever comes later.
        op.known = true;
        op.knownFound = s.password.has_value();
        op.value = s.password.value_or(QString());
    }
    const quint64 asked = s.changes;
    op.done = [defaultValue, done = std::move(done), asked](bool, bool found, const QString &value) {
        State &s = state();
        // The store's answer is the run's copy too, unless the run wrote since.
        if (!s.passwordLoaded && s.changes == asked) {
            s.passwordLoaded = true;
            if (found)
                s.password = value;
            else
                s.password.reset();
        }
        if (done)
            done(!found ? defaultValue : value.isNull() ? QStringLiteral("") : value);
    };
    enqueue(std::move(op));
}

void SysUtil::deleteCookie(const QString &key)
{
    if (isPasswordKey(key)) {
        State &s = state();
        s.passwordLoaded = true;
        s.password.reset();
        ++s.changes;
        enqueue({CredentialOp::Delete, QString(), false, false, {}});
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
    s.queue.clear();
    s.running = false;
    ++s.run;
}

bool SysUtil::lastCredentialError()
{
    return state().credentialError;
}

bool SysUtil::credentialBusy()
{
    return state().running || !state().queue.empty();
}

void SysUtil::setCredentialTimeoutMs(int ms)
{
    g_credentialTimeoutMs = ms > 0 ? ms : 10000;
}
