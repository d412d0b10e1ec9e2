#pragma once
// What the app's small types need from the app: its packaged files, the current locale and the
// network. The application object provides them and installs itself on the QML engine, so a type
// made by QML finds them through the engine that made it, and a test can hand its own.
#include <QString>

class QNetworkAccessManager;
class QObject;
class QQmlEngine;

class Services
{
public:
    virtual ~Services() = default;
    // File path of a packaged file by its relative path ("dao/embaixadas.xml", "../assets/x").
    virtual QString packagePath(const QString &relativePath) const = 0;
    // "pt_BR", "en_US" or "es_ES".
    virtual QString currentLocale() const = 0;
    virtual QNetworkAccessManager *network() const = 0;
    // A wait of the app in milliseconds, as the platform's timers have it (tests shorten them).
    virtual int delay(int ms) const { return ms; }

    // The services installed on the engine that created object, or null.
    static Services *of(const QObject *object);
    static void install(QQmlEngine *engine, Services *services);
};
