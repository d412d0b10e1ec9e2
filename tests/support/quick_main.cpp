// The Qt Quick test runner: the whole app's QML module with the platform fakes in place.
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

#include "Fakes.h"
#include "app/Orlavia.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        m_fakes = new Fakes(this);
        m_app = new Orlavia(m_fakes->platform(), this);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        m_app->setEngine(engine);
    }
    void cleanupTestCase() { m_app->reset(); }

private:
    Fakes *m_fakes = nullptr;
    Orlavia *m_app = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(orlavia, Setup)

#include "quick_main.moc"
