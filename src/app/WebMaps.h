#pragma once
// The web map screens that are open, one of each map, so the back action, the language button and
// the screens that opened a map can dispose of its web view (which the system draws above the app and
// would otherwise stay on the stage after its screen has gone).
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <array>
#include <optional>

class WebMaps : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application object holds the open maps")

public:
    enum Map { CityMap, BikePaths, Taxi };
    Q_ENUM(Map)

    using QObject::QObject;

    // The screen's field name on the application object: "mapaView", "cicloviaView", "taxiView".
    static std::optional<Map> fromName(QStringView name);

    Q_INVOKABLE QObject *screen(WebMaps::Map map) const;
    Q_INVOKABLE void setScreen(WebMaps::Map map, QObject *screen);
    // The map's web view leaves the stage and goes; the screen is no longer registered.
    Q_INVOKABLE void dispose(WebMaps::Map map);

signals:
    void screenChanged(WebMaps::Map map);

private:
    QPointer<QObject> *slot(Map map);

    std::array<QPointer<QObject>, 3> m_screens;
};
