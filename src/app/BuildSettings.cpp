/*
 * Answers a setting from the table of run-time overrides first and from the compiled-in constant
 * otherwise. The typed getters do this through value(), while setting() takes any name, checks the
 * same table and then reads the property through the meta-object. An instance made while none is
 * registered becomes the application's, and the QML factory hands that one out or makes one for
 * the engine.
 */
#include "app/BuildSettings.h"

#include <QMetaProperty>

#include "Settings.h"

namespace {
BuildSettings *s_appSettings = nullptr;
}

BuildSettings::BuildSettings(QObject *parent)
    : QObject(parent)
{
    if (!s_appSettings)
        s_appSettings = this;
}

BuildSettings::~BuildSettings()
{
    // An instance that never took the slot must not empty it for the one that did.
    if (s_appSettings == this)
        s_appSettings = nullptr;
}

BuildSettings *BuildSettings::app()
{
    return s_appSettings;
}

BuildSettings *BuildSettingsForeign::create(QQmlEngine *engine, QJSEngine *)
{
    BuildSettings *settings = BuildSettings::app();
    if (!settings)
        return new BuildSettings(engine); // an engine without the app: the compiled-in values
    // The engine would otherwise own what a singleton factory returns and delete it at its own
    // end, while C++ still uses it.
    QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    return settings;
}

QString BuildSettings::value(const QString &name, const char *builtIn) const
{
    const auto overridden = m_overrides.constFind(name);
    // Presence in the table decides, so an override with an empty text still wins over the
    // built-in value.
    return overridden != m_overrides.constEnd() ? overridden.value() : QString::fromUtf8(builtIn);
}

void BuildSettings::setOverride(const QString &name, const QString &value)
{
    m_overrides.insert(name, value);
}

QString BuildSettings::setting(const QString &name) const
{
    const auto overridden = m_overrides.constFind(name);
    // Comes before the property lookup, so an override also answers for a name that is no
    // property.
    if (overridden != m_overrides.constEnd())
        return overridden.value();
    const QMetaObject &meta = staticMetaObject;
    const int index = meta.indexOfProperty(name.toUtf8().constData());
    // An unknown name gives -1, and a property inherited from QObject, such as objectName, lies
    // below the offset; both are refused.
    if (index < meta.propertyOffset()) {
        qWarning().noquote() << "orlavia: no build setting" << name;
        return QString();
    }
    return meta.property(index).read(this).toString();
}

// The text passed to value() must equal the property's name, here and in the getters below: with
// another key, setOverride() would no longer reach the typed property.
QString BuildSettings::mapsHost() const
{
    return value(QStringLiteral("mapsHost"), Settings::mapsHost);
}
QString BuildSettings::cityLat() const
{
    return value(QStringLiteral("cityLat"), Settings::cityLat);
}
QString BuildSettings::cityLon() const
{
    return value(QStringLiteral("cityLon"), Settings::cityLon);
}
QString BuildSettings::bikeCenter() const
{
    return value(QStringLiteral("bikeCenter"), Settings::bikeCenter);
}
QString BuildSettings::bikeNetworkKmz() const
{
    return value(QStringLiteral("bikeNetworkKmz"), Settings::bikeNetworkKmz);
}
QString BuildSettings::bikeCentralKml() const
{
    return value(QStringLiteral("bikeCentralKml"), Settings::bikeCentralKml);
}
QString BuildSettings::taxiSearch() const
{
    return value(QStringLiteral("taxiSearch"), Settings::taxiSearch);
}
QString BuildSettings::storeGoogle() const
{
    return value(QStringLiteral("storeGoogle"), Settings::storeGoogle);
}
QString BuildSettings::storeApple() const
{
    return value(QStringLiteral("storeApple"), Settings::storeApple);
}
QString BuildSettings::contentHost() const
{
    return value(QStringLiteral("contentHost"), Settings::contentHost);
}
QString BuildSettings::tourismSite() const
{
    return value(QStringLiteral("tourismSite"), Settings::tourismSite);
}
QString BuildSettings::quoteHost() const
{
    return value(QStringLiteral("quoteHost"), Settings::quoteHost);
}
QString BuildSettings::quoteEnvHost() const
{
    return value(QStringLiteral("quoteEnvHost"), Settings::quoteEnvHost);
}
QString BuildSettings::videoHost() const
{
    return value(QStringLiteral("videoHost"), Settings::videoHost);
}

QString BuildSettings::updateUrl() const
{
    return value(QStringLiteral("updateUrl"), Settings::updateUrl);
}

QString BuildSettings::updatePublicKey() const
{
    return value(QStringLiteral("updatePublicKey"), Settings::updatePublicKey);
}

QString BuildSettings::contentVersion() const
{
    return value(QStringLiteral("contentVersion"), Settings::contentVersion);
}

QString BuildSettings::contentDate() const
{
    return value(QStringLiteral("contentDate"), Settings::contentDate);
}
