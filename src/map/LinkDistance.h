#pragma once
// How far the visitor is from the place a map link points at, for a list row: "350 m", "1,2 km" as the
// language writes it, or an empty text while the watch has no position or the link none.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <optional>

#include "map/LinkPosition.h"
#include "map/LocationWatch.h"

class LinkDistance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY linkChanged)
    Q_PROPERTY(LocationWatch *watch READ watch WRITE setWatch NOTIFY watchChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    // Metres, or -1 without a position on either side.
    Q_PROPERTY(double metres READ metres NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    explicit LinkDistance(QObject *parent = nullptr);

    QString link() const { return m_link; }
    void setLink(const QString &link);
    LocationWatch *watch() const { return m_watch; }
    void setWatch(LocationWatch *watch);
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    double metres() const { return m_metres; }
    QString text() const { return m_text; }

signals:
    void linkChanged();
    void watchChanged();
    void localeChanged();
    void changed();

private:
    void update();

    QString m_link;
    std::optional<GeoPoint> m_at;
    QPointer<LocationWatch> m_watch;
    QString m_locale;
    double m_metres = -1;
    QString m_text;
};
