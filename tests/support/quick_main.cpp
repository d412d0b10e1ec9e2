// The Qt Quick test runner: the whole app's QML module with the platform fakes in place.
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QStandardPaths>
#include <QtQuickTest>

#include "Fakes.h"
#include "app/Orlavia.h"
#include "app/Startup.h"
#include "net/NetworkCache.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)

namespace {
QtMessageHandler s_previousHandler = nullptr;

// Counts what QML prints as warnings (binding and type errors, failed assignments) so tests can
// require that a screen prints none; every message still goes on to the handler below it.
void countQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        const QLatin1String category(context.category ? context.category : "");
        const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js")
            || category.startsWith(QLatin1String("qt.qml"))
            || (context.file && QByteArray(context.file).endsWith(".qml"))
            || message.contains(QLatin1String(".qml:"));
        if (fromQml)
            Fakes::recordQmlWarning(message);
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

void watchQmlWarnings()
{
    const QtMessageHandler current = qInstallMessageHandler(countQmlWarnings);
    if (current != countQmlWarnings)
        s_previousHandler = current;
}
} // namespace

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        Fakes::setWarningWatch(watchQmlWarnings);
        // Whatever the app writes to its data folder goes to a test folder instead.
        QStandardPaths::setTestModeEnabled(true);
        Startup::keepFreedMemoryReturned(); // as the app's allocator does
        m_fakes = new Fakes(this);
        m_app = new Orlavia(m_fakes->platform(), this);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The screens' pictures go through an HTTP cache as in the app, in the run's own folder.
        m_pictures = std::make_unique<CachingNetworkFactory>(
            m_fakes->cacheDir() + QStringLiteral("/pictures"), NetworkCache::pictureBytes);
        engine->setNetworkAccessManagerFactory(m_pictures.get());
        m_app->setEngine(engine);
    }
    void cleanupTestCase() { m_app->reset(); }

private:
    Fakes *m_fakes = nullptr;
    Orlavia *m_app = nullptr;
    std::unique_ptr<CachingNetworkFactory> m_pictures;
};

QUICK_TEST_MAIN_WITH_SETUP(orlavia, Setup)

#include "quick_main.moc"
