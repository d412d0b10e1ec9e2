#pragma once
// The visitor's position for a screen that shows it: the screen's location watch runs only while the
// screen is shown and the app is active (in the foreground), so a map left open in the background
// costs no battery. It says plainly what it knows: locating, a fix, denied, or a fix outside the city.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include "platform/Platform.h"

class LocationWatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocationSource *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // Follows the application's state; a test may set it.
    Q_PROPERTY(bool appActive READ appActive WRITE setAppActive NOTIFY appActiveChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool hasFix READ hasFix NOTIFY statusChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY positionChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY positionChanged)
    Q_PROPERTY(double accuracy READ accuracy NOTIFY positionChanged)
public:
    enum Status { Idle, Locating, Fixed, Denied, Outside };
    Q_ENUM(Status)

    explicit LocationWatch(QObject *parent = nullptr);

    LocationSource *source() const { return m_source; }
    void setSource(LocationSource *source);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool appActive() const { return m_active; }
    void setAppActive(bool active);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool running() const { return m_running; }
    Status status() const { return m_status; }
    bool hasFix() const { return m_status == Fixed || m_status == Outside; }
    double latitude() const { return m_lat; }
    double longitude() const { return m_lon; }
    double accuracy() const { return m_accuracy; }

signals:
    void sourceChanged();
    void shownChanged();
    void appActiveChanged();
    void intervalChanged();
    void runningChanged();
    void statusChanged();
    void positionChanged();

private:
    void update();
    void setStatus(Status status);
    void onPosition(double latitude, double longitude, double accuracy);

    QPointer<LocationSource> m_source;
    bool m_shown = false;
    bool m_active = true;
    bool m_userSetActive = false;
    int m_interval = 2000;
    bool m_running = false;
    Status m_status = Idle;
    double m_lat = 0;
    double m_lon = 0;
    double m_accuracy = 0;
};
