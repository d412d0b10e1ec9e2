#pragma once
// The settings of the build (outside hosts, store pages, map overlays, the city's coordinates), one
// typed property each, so a misspelt name is an error of the QML linter and not an empty text at run
// time. The values are compiled in (Settings.h, from the CMake cache); a test replaces one for its
// run with setOverride() (a host on 127.0.0.1) until clearOverrides(). The properties are constant:
// read them after the overrides are in place, as a screen created by the test does.
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>

class BuildSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString mapsHost READ mapsHost CONSTANT)
    Q_PROPERTY(QString cityLat READ cityLat CONSTANT)
    Q_PROPERTY(QString cityLon READ cityLon CONSTANT)
    Q_PROPERTY(QString bikeCenter READ bikeCenter CONSTANT)
    Q_PROPERTY(QString bikeNetworkKmz READ bikeNetworkKmz CONSTANT)
    Q_PROPERTY(QString bikeCentralKml READ bikeCentralKml CONSTANT)
    Q_PROPERTY(QString taxiSearch READ taxiSearch CONSTANT)
    Q_PROPERTY(QString storeGoogle READ storeGoogle CONSTANT)
    Q_PROPERTY(QString storeApple READ storeApple CONSTANT)
    Q_PROPERTY(QString contentHost READ contentHost CONSTANT)
    Q_PROPERTY(QString tourismSite READ tourismSite CONSTANT)
    Q_PROPERTY(QString quoteHost READ quoteHost CONSTANT)
    Q_PROPERTY(QString quoteEnvHost READ quoteEnvHost CONSTANT)
    Q_PROPERTY(QString videoHost READ videoHost CONSTANT)
    Q_PROPERTY(QString updateUrl READ updateUrl CONSTANT)
    Q_PROPERTY(QString updatePublicKey READ updatePublicKey CONSTANT)
    Q_PROPERTY(QString contentVersion READ contentVersion CONSTANT)
    Q_PROPERTY(QString contentDate READ contentDate CONSTANT)

public:
    explicit BuildSettings(QObject *parent = nullptr);
    ~BuildSettings() override;
    // The app's settings: the first made (the application object's), or null.
    static BuildSettings *app();

    QString mapsHost() const;
    QString cityLat() const;
    QString cityLon() const;
    QString bikeCenter() const;
    QString bikeNetworkKmz() const;
    QString bikeCentralKml() const;
    QString taxiSearch() const;
    QString storeGoogle() const;
    QString storeApple() const;
    QString contentHost() const;
    QString tourismSite() const;
    QString quoteHost() const;
    QString quoteEnvHost() const;
    QString videoHost() const;
    QString updateUrl() const;
    QString updatePublicKey() const;
    QString contentVersion() const;
    QString contentDate() const;

    // A setting by its property name; an unknown name gives an empty text and a warning.
    Q_INVOKABLE QString setting(const QString &name) const;
    void setOverride(const QString &name, const QString &value);
    void clearOverrides() { m_overrides.clear(); }

private:
    QString value(const QString &name, const char *builtIn) const;

    QHash<QString, QString> m_overrides;
};

// Exposes the app's settings to QML as the singleton `BuildSettings`.
struct BuildSettingsForeign
{
    Q_GADGET
    QML_FOREIGN(BuildSettings)
    QML_SINGLETON
    QML_NAMED_ELEMENT(BuildSettings)
public:
    static BuildSettings *create(QQmlEngine *engine, QJSEngine *);
};
