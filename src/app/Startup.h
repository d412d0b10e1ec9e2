#pragma once
// What the app sets up before its application object exists, shared by main() and the tests that
// start the real app.

namespace Startup {

// The web engine's needs (one OpenGL context shared by all windows, the scene graph on OpenGL;
// Chromium's sandbox off when running as root), and the app's own plugin folder when it has one.
// The web engine itself loads only with the first map.
void beforeApplication();

} // namespace Startup
