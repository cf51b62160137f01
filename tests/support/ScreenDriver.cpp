/*
 * Plays a guest's part against the running app: it starts the QML engine in the test process, then
 * turns each move into mouse, key or input-method events sent to the one window. Controls are
 * looked up by objectName in the visual tree and hit at their scene centre. A move that gets
 * through ends in afterMove(), which compares the item on display with the stack's top URL, while
 * touchDown() leaves that to lift(). The moves use win unchecked, so start() must have succeeded
 * first.
 */
#include "ScreenDriver.h"

#include "AppConfig.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "views/components/Dialog.h"
#include "views/components/LoadingPanel.h"
#include "views/components/Phrases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Depth first, each item before its own children, and root itself is left out: for A holding B and
// C, with D in C, the list is B, C, D.
void collect(QQuickItem *root, QList<QQuickItem *> &out)
{
    for (QQuickItem *c : root->childItems()) {
        out << c;
        collect(c, out);
    }
}

// Unlike collect(), root itself can match, and hidden items count. Depth first, so a deep match
// under the first child wins over a shallow one under the second. A null root finds nothing, so
// callers can pass top() directly.
QQuickItem *findIn(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *c : root->childItems())
        if (QQuickItem *f = findIn(c, name))
            return f;
    return nullptr;
}

// Shown: visible itself and up to the window.
bool shown(QQuickItem *it)
{
    // isVisible() already turns false when an ancestor is hidden, so no walk upwards is needed.
    // Opacity and position do not count: a transparent or scrolled-away item still passes.
    return it && it->isVisible() && it->window();
}
} // namespace

ScreenDriver::ScreenDriver() = default;

ScreenDriver::~ScreenDriver()
{
    stop();
}

QUrl ScreenDriver::plainHomeUrl() const
{
    return m_dir ? QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("TestHome.qml"))) : QUrl();
}

bool ScreenDriver::start(const QString &host, QString *error)
{
    Options o;
    o.host = host;
    return start(o, error);
}

bool ScreenDriver::start(const Options &options, QString *error)
{
    // Logs the reason as well as storing it, so a caller that passes no error string still sees
    // it, and returns false so that each failing step is one return statement.
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        qWarning("ScreenDriver: %s", qPrintable(why));
        return false;
    };
    // Points the writable locations of QStandardPaths at test folders. It comes first so that
    // paths looked up later in start-up are already the test ones.
    QStandardPaths::setTestModeEnabled(true);
    if (!options.configFile.isEmpty())
        AppConfig::setConfigPath(options.configFile);
    AppConfig *config = AppConfig::i();
    if (!options.host.isEmpty())
        config->set_host(options.host);
    // For a name that AppConfig does not declare, setProperty() returns false, so a misspelt key
    // ends the start here instead of being silently ignored.
    for (auto it = options.config.cbegin(); it != options.config.cend(); ++it)
        if (!config->setProperty(it.key().toLatin1().constData(), it.value()))
            return failed(QStringLiteral("AppConfig has no property %1").arg(it.key()));
    Solvane::setUiLanguages(options.languages);
    Solvane::setSplashMinimumMs(options.splashMinimumMs);

    m_plainHome = options.plainHome;
    if (m_plainHome) {
        m_dir = std::make_unique<QTemporaryDir>();
        QFile home(m_dir->filePath(QStringLiteral("TestHome.qml")));
        if (!m_dir->isValid() || !home.open(QIODevice::WriteOnly))
            return failed(QStringLiteral("cannot write the plain home screen"));
        // The size bindings allow for a null parent, which the item has before the stack takes it
        // in. The QFile closes at the end of this block, so the text is on disk before any engine
        // loads it.
        home.write("import QtQuick\nItem { objectName: \"TestHome\"; width: parent ? parent.width : 0;"
                   " height: parent ? parent.height : 0 }\n");
    }

    m_engine = std::make_unique<QQmlApplicationEngine>();
    if (options.prepare)
        options.prepare(*m_engine);
    QString why;
    if (!Solvane::i()->startUp(m_engine.get(), &why))
        return failed(why);
    win = Solvane::i()->window();
    if (!win || !QTest::qWaitForWindowExposed(win))
        return failed(QStringLiteral("the window did not show"));
    // Put in place only once start-up has succeeded and the window is exposed; settle() then waits
    // out any transition this causes.
    if (m_plainHome)
        ViewControl::i()->setFirstScreen(plainHomeUrl());
    settle();
    return true;
}

void ScreenDriver::stop()
{
    // A second call, such as the destructor's after a test's own stop(), ends here.
    if (!m_engine)
        return;
    closeDialogs();
    // A web view that goes down with the engine can still be handed a navigation of
    // its page and call into the engine being destroyed: the screens leave first.
    if (win && ViewControl::i()->navigator()) {
        home();
        // Objects handed to deleteLater() can outlive processEvents(), so their deletion is forced
        // while the engine still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_engine.reset();
    // Cleared so that item() and find() skip the window search once the engine is gone.
    win = nullptr;
}

// ---- Screens

QQuickItem *ScreenDriver::top() const
{
    QObject *nav = ViewControl::i()->navigator();
    return nav ? nav->property("currentItem").value<QQuickItem *>() : nullptr;
}

bool ScreenDriver::onScreen(const QString &screen) const
{
    const QUrl current = ViewControl::i()->currentUrl();
    // A colon marks a full address, which must match exactly. Otherwise only the file's base name
    // counts, whatever its folder: "WinUserLogin" matches a path ending in "/WinUserLogin.qml".
    if (screen.contains(QLatin1Char(':')))
        return current == QUrl(screen);
    return QFileInfo(current.path()).completeBaseName() == screen;
}

bool ScreenDriver::waitForScreen(const QString &screen, int timeoutMs) const
{
    const bool ok = QTest::qWaitFor(
        [&] {
            QQuickItem *t = top();
            QObject *nav = ViewControl::i()->navigator();
            // The URL alone is not enough: the item must also exist, sit in a window and have
            // finished its transition before a test can click on it.
            return onScreen(screen) && t && t->window() && !(nav && nav->property("busy").toBool());
        },
        timeoutMs);
    QCoreApplication::processEvents();
    return ok;
}

void ScreenDriver::home()
{
    closeDialogs();
    if (m_plainHome)
        ViewControl::i()->setFirstScreen(plainHomeUrl());
    else
        ViewControl::i()->popToFirst();
    settle();
    // An answer that reached the screen just before it left may have opened one.
    closeDialogs();
}

bool ScreenDriver::open(const QString &url, const QVariant &data)
{
    home();
    // The outcome is judged by waitForScreen() alone; afterMove(), and with it extraCheck, does
    // not run for an open.
    ViewControl::i()->push(QUrl(url), data);
    return waitForScreen(url);
}

void ScreenDriver::settle() const
{
    QObject *nav = ViewControl::i()->navigator();
    // The result is ignored: after 3 seconds the caller goes on even if the stack still reports
    // busy.
    if (nav)
        (void)QTest::qWaitFor([&] { return !nav->property("busy").toBool(); }, 3000);
    QCoreApplication::processEvents();
}

// ---- Finding

QList<QQuickItem *> ScreenDriver::visualItems(QQuickItem *root) const
{
    QList<QQuickItem *> out;
    if (!root)
        root = top();
    if (root)
        collect(root, out);
    return out;
}

QList<QQuickItem *> ScreenDriver::items(const QString &name, QQuickItem *root) const
{
    QList<QQuickItem *> out;
    for (QQuickItem *c : visualItems(root))
        if (c->objectName() == name && shown(c))
            out << c;
    return out;
}

QQuickItem *ScreenDriver::item(const QString &name) const
{
    // The top screen is searched first, so its control wins over one of the same name elsewhere in
    // the window.
    if (auto found = items(name); !found.isEmpty())
        return found.first();
    if (win)
        if (auto found = items(name, win->contentItem()); !found.isEmpty())
            return found.first();
    return nullptr;
}

QQuickItem *ScreenDriver::find(const QString &name) const
{
    if (QQuickItem *it = item(name))
        return it;
    if (QQuickItem *it = findIn(top(), name))
        return it;
    if (!win)
        return nullptr;
    if (QQuickItem *it = findIn(win->contentItem(), name))
        return it;
    // The last resort follows QObject children instead of visual ones, which can reach an item
    // that has no visual parent at the moment.
    return win->findChild<QQuickItem *>(name);
}

QQuickItem *ScreenDriver::find(const QString &name, QQuickItem *root)
{
    return findIn(root, name);
}

QQuickItem *ScreenDriver::itemAt(const QString &container, int index) const
{
    QQuickItem *c = find(container);
    QQuickItem *button = nullptr;
    // Called by name because the C++ class behind Container is not public Qt API. If the item has
    // no such method, button stays null.
    if (c)
        QMetaObject::invokeMethod(c, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, index));
    return button;
}

QPoint ScreenDriver::centre(QQuickItem *it) const
{
    // Scene coordinates are what QTest's mouse calls expect for a window. The item must not be
    // null. An item at (10, 20) sized 100 by 40 gives (60, 40).
    return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
}

// ---- Moves

bool ScreenDriver::fail(const QString &move, const QString &why) const
{
    qWarning("ScreenDriver: %s: %s", qPrintable(move), qPrintable(why));
    return false;
}

// The screen on display is the stack's top level: a move never leaves a level
// the guest cannot see (a screen that failed to load), so one back always leaves
// the screen shown.
bool ScreenDriver::showsTopLevel(QString *why) const
{
    ViewControl *vc = ViewControl::i();
    // With no navigator or no levels there is nothing to compare, so the check passes.
    if (!vc->navigator() || vc->depth() == 0)
        return true;
    QQuickItem *shown = top();
    // The base URL of the item's QML context is the file it was created from, which is independent
    // of what ViewControl reports. An item without a context counts as "nothing".
    const QQmlContext *context = shown ? qmlContext(shown) : nullptr;
    const QUrl shownUrl = context ? context->baseUrl() : QUrl();
    if (shownUrl == vc->currentUrl())
        return true;
    if (why)
        *why = QStringLiteral("the top level is %1 but %2 is on display (%3 levels)")
                   .arg(vc->currentUrl().toString(), shownUrl.isEmpty() ? QStringLiteral("nothing") : shownUrl.toString())
                   .arg(vc->depth());
    return false;
}

// Runs after every move. Checks that must hold on every screen at all times go here.
bool ScreenDriver::afterMove(const QString &move)
{
    QString why;
    if (!showsTopLevel(&why))
        return fail(move, why);
    // The test's own check runs only when the built-in one has passed, and what it writes to why
    // becomes the logged reason.
    if (extraCheck && !extraCheck(move, &why))
        return fail(move, why);
    return true;
}

bool ScreenDriver::press(const QString &name)
{
    QQuickItem *it = item(name);
    if (!it)
        return fail(QStringLiteral("press ") + name, QStringLiteral("no visible control of that name"));
    return press(it);
}

bool ScreenDriver::press(QQuickItem *it)
{
    const QString move = QStringLiteral("press ") + (it ? it->objectName() : QString());
    if (!shown(it))
        return fail(move, QStringLiteral("the control is not shown"));
    const QPoint p = centre(it);
    QTest::mousePress(win, Qt::LeftButton, {}, p);
    // Lift beside the control (no drag in between), so nothing that waits for a
    // release inside it fires.
    const QRectF r = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
    // Tries left, right, above, then below, and takes the first side with 2 pixels to spare. A
    // control from x 20 to 120 gets its release at x 18; one from 0 to 100 in a window 400 wide
    // gets it at 102. The control therefore needs free room on at least one side.
    QPoint off = p;
    if (r.left() >= 2)
        off.setX(int(r.left()) - 2);
    else if (r.right() + 2 < win->width())
        off.setX(int(r.right()) + 2);
    else if (r.top() >= 2)
        off.setY(int(r.top()) - 2);
    else if (r.bottom() + 2 < win->height())
        off.setY(int(r.bottom()) + 2);
    QTest::mouseRelease(win, Qt::LeftButton, {}, off);
    return afterMove(move);
}

bool ScreenDriver::tap(const QString &name)
{
    QQuickItem *it = item(name);
    if (!it)
        return fail(QStringLiteral("tap ") + name, QStringLiteral("no visible control of that name"));
    return tap(it);
}

bool ScreenDriver::tap(QQuickItem *it)
{
    // A null item is accepted: pressAlertOk() passes on whatever findChild() gives, and shown()
    // turns null into a logged failure.
    const QString move = QStringLiteral("tap ") + (it ? it->objectName() : QString());
    if (!shown(it))
        return fail(move, QStringLiteral("the control is not shown"));
    QTest::mouseClick(win, Qt::LeftButton, {}, centre(it));
    return afterMove(move);
}

bool ScreenDriver::touchDown(const QString &name)
{
    QQuickItem *it = item(name);
    if (!it)
        return fail(QStringLiteral("touch-down ") + name, QStringLiteral("no visible control of that name"));
    // Kept because the control may move or vanish before lift(), which releases at this same
    // point.
    m_downAt = centre(it);
    QTest::mousePress(win, Qt::LeftButton, {}, m_downAt);
    return true;
}

bool ScreenDriver::lift()
{
    QTest::mouseRelease(win, Qt::LeftButton, {}, m_downAt);
    return afterMove(QStringLiteral("lift"));
}

bool ScreenDriver::type(const QString &name, const QString &text)
{
    const QString move = QStringLiteral("type into ") + name;
    QQuickItem *it = item(name);
    if (!it)
        return fail(move, QStringLiteral("no visible control of that name"));
    QTest::mouseClick(win, Qt::LeftButton, {}, centre(it));
    // The key presses below go to whatever holds the focus, so without this check they could edit
    // another input.
    if (!it->hasActiveFocus())
        return fail(move, QStringLiteral("the input took no focus"));
    // Selects the old content so that the commit replaces it. Empty text has nothing to commit, so
    // the Delete key removes the selection instead.
    QTest::keyClick(win, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(win, Qt::Key_Delete);
    } else {
        // A commit string carries any Unicode text in one event, such as Chinese names that single
        // key clicks cannot express.
        QInputMethodEvent ev;
        ev.setCommitString(text);
        QGuiApplication::sendEvent(it, &ev);
    }
    // An input that shortens or reformats what it gets fails the move: "1234567" into one limited
    // to 6 characters would hold "123456".
    if (it->property("text").toString() != text)
        return fail(move, QStringLiteral("it holds \"%1\"").arg(it->property("text").toString()));
    return afterMove(move);
}

bool ScreenDriver::keys(const QString &typed)
{
    // Characters outside Latin-1 turn into 0 here, so typed must keep to plain keyboard
    // characters; type() takes the rest.
    for (const QChar c : typed)
        QTest::keyClick(win, c.toLatin1());
    return afterMove(QStringLiteral("keys ") + typed);
}

bool ScreenDriver::back()
{
    QTest::keyClick(win, Qt::Key_Back);
    // Going back can start a transition, so the stack comes to rest before afterMove() compares
    // it.
    settle();
    return afterMove(QStringLiteral("back"));
}

// ---- Waiting and reading

bool ScreenDriver::waitFor(const std::function<bool()> &condition, int timeoutMs) const
{
    return QTest::qWaitFor(condition, timeoutMs);
}

QString ScreenDriver::text(const QString &name) const
{
    // find() also gives hidden controls, so a text can be read without being on display. The
    // placeholder for a missing control makes a failed comparison name it.
    QQuickItem *it = find(name);
    return it ? Phrases::plain(it->property("text").toString()) : QStringLiteral("<no %1>").arg(name);
}

QString ScreenDriver::alertText() const
{
    const auto open = Dialog::openDialogs();
    if (open.isEmpty())
        return {};
    // Prefers the label named "message" inside the dialog and falls back to the dialog's own text
    // property.
    auto *label = open.last()->findChild<QQuickItem *>(QStringLiteral("message"));
    return Phrases::plain(label ? label->property("text").toString() : open.last()->property("text").toString());
}

int ScreenDriver::dialogCount() const
{
    return int(Dialog::openDialogs().size());
}

bool ScreenDriver::waitForAlert(int timeoutMs) const
{
    return QTest::qWaitFor([&] { return dialogCount() > 0; }, timeoutMs);
}

bool ScreenDriver::pressAlertOk()
{
    const auto open = Dialog::openDialogs();
    if (open.isEmpty())
        return fail(QStringLiteral("OK on the dialog"), QStringLiteral("no dialog is open"));
    return tap(open.last()->findChild<QQuickItem *>(QStringLiteral("alertOkBtn")));
}

void ScreenDriver::closeDialogs() const
{
    for (QQuickItem *d : Dialog::openDialogs())
        Dialog::cancel(d);
    LoadingPanel::hide();
    QCoreApplication::processEvents();
}

void ScreenDriver::shoot(const QString &name) const
{
    settle();
    // SOLVANE_BINARY_DIR must be a string literal, as it is joined to the folder name at compile
    // time.
    const QString file = QStringLiteral(SOLVANE_BINARY_DIR "/screenshots/") + name + QStringLiteral(".png");
    // A name may hold a folder ("screen-faults/order_close").
    QDir().mkpath(QFileInfo(file).absolutePath());
    win->grabWindow().save(file);
}
