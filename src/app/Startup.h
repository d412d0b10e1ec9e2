#pragma once
// What the app sets up before its application object exists, shared by main() and the tests that
// start the real app.

#include <thread>

namespace Startup {

// The web engine's needs (one OpenGL context shared by all windows, the scene graph on OpenGL;
// Chromium's sandbox off when running as root), and the app's own plugin folder when it has one.
// The web engine itself loads only with the first map.
void beforeApplication();

// The allocator's policy for a long run (called by beforeApplication): a block of 128 kB or more
// has a mapping of its own, given back to the system when freed. glibc's default raises that
// threshold, up to 32 MB, each time such a block is freed, after which the large blocks of a walk
// through the app (files read, parses, decoded pictures) come from the per-thread arenas, where
// what is freed stays resident.
void keepFreedMemoryReturned();

// The first text Qt lays out reads the system's font configuration and its caches, some
// milliseconds of parsing, which the splash (it has no text) leaves to the language screen. This
// reads them on a thread of its own while the app is built and the splash is drawn. The object waits
// for the thread when it goes: it is made after the application object, so that it goes first (the
// application's end destroys the configuration).
class FontConfigurationAhead
{
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead &) = delete;
    FontConfigurationAhead &operator=(const FontConfigurationAhead &) = delete;

private:
    std::thread m_reader;
};

} // namespace Startup
