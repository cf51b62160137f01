#pragma once

class QQuickWindow;

// The web engine is set up when the first map is wanted, on the GUI thread,
// not at start: a start-up without it is shorter and lighter (no shared OpenGL
// context, no browser engine, no GL driver under the software renderer). It
// must happen before the web view module first loads, because loading it from
// QML's loader thread aborts.
namespace WebViewSetup {
// Idempotent. With an OpenGL window the engine's shared context joins that
// window's share group, so the page's textures can be drawn in it.
void ensure(QQuickWindow *window);
bool done();
} // namespace WebViewSetup
