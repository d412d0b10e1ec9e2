#include "app/Startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <unistd.h>
#ifdef ORLAVIA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Startup {

namespace {

// Qt opens every image format plugin it can find on the first picture. The build puts a plugin
// folder beside the app with only the formats the app uses (JPEG, SVG; PNG is built into Qt) and
// every other kind of plugin as installed; when it is there, Qt looks only there.
void usePackagedPlugins()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (exe.isEmpty())
        return;
    const QString plugins = QFileInfo(exe).absolutePath() + QStringLiteral("/plugins");
    if (QFileInfo(plugins + QStringLiteral("/imageformats")).isDir())
        QCoreApplication::setLibraryPaths({plugins});
}

} // namespace

void keepFreedMemoryReturned()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024); // a fixed threshold: glibc no longer raises it
#endif
}

void beforeApplication()
{
    keepFreedMemoryReturned();
    // Chromium refuses to run as root without this; the app's users are not root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // All the web engine needs before the application object. Loading it here (as
    // QtWebView::initialize() does) would put the whole engine in front of the first frame.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    usePackagedPlugins();
}

FontConfigurationAhead::FontConfigurationAhead()
{
#ifdef ORLAVIA_HAVE_FONTCONFIG
    m_reader = std::thread([] { FcInit(); });
#endif
}

FontConfigurationAhead::~FontConfigurationAhead()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace Startup
