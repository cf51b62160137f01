#pragma once

#include <QString>

// The web engine's talk at its start that is no fault: Qt 6.4's WebEngine QML
// module registers three value types QML cannot use and says so, Qt notes that
// the engine is set up after the application object (the app defers it to the
// first map), the engine notes that its sandbox is off (the app turns it off when
// run as root) and dumps its start-up parameters; the browser inside logs its own
// passing errors. The app's run drops exactly these lines and the browser's
// non-fatal log; every other message goes on to the handler that was there before.
namespace WebEngineLog {
void quiet();
// True for one of the lines above (the dump is turned off by its category).
bool isStartUpTalk(QtMsgType type, const QString &message);
}
