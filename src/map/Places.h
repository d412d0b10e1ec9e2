#pragma once
// Every place of the catalogues that has a position: attractions, the venues of the themed routes, the
// tourist service centres and the stops of the guided tour. PlaceList lists them for the map's pins and
// for "Near me", nearest first once the visitor's position is known, and says what a tap on one opens
// (the same pages a search result opens).
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QTimer>

#include <functional>
#include <memory>

#include "catalogue/CatalogueStore.h"
#include "map/LinkPosition.h"

struct Place
{
    enum Kind { Attraction = 1, RouteStop = 2, ServiceCentre = 4, TourStop = 8 };
    Kind kind;
    QString name;
    QString district;
    QString section; // the route's theme, for a route venue
    GeoPoint at;
    int source = 0; // which catalogue
    int row = 0; // the record's position in the screen that lists it
};

class PlaceCatalogue
{
public:
    // Reads the catalogues for a locale; path maps "dao/x.xml" to a file. Read once per locale and
    // package and shared.
    static std::shared_ptr<const PlaceCatalogue> load(const QString &locale,
                                                      const std::function<QString(const QString &)> &path);
    // The catalogue if it was read already, else null: never reads, never waits for a reading.
    static std::shared_ptr<const PlaceCatalogue> cached(const QString &locale,
                                                        const std::function<QString(const QString &)> &path);
    const QList<Place> &places() const { return m_places; }
    // {screen, data} of the page that shows the place.
    QVariantMap target(const Place &place) const;

private:
    QList<Place> m_places;
    std::vector<Catalogue::RecordsPtr> m_records;
    QStringList m_screens;
    QStringList m_sections;
};

// "350 m", "1,2 km" (Portuguese, Spanish) or "1.2 km" (English), "12 km" from ten kilometres on.
QString formatDistance(double metres, const QString &locale);

class PlaceList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    // Which kinds are listed: a sum of Place kinds (15: all).
    Q_PROPERTY(int kinds READ kinds WRITE setKinds NOTIFY kindsChanged)
    Q_PROPERTY(bool hasFix READ hasFix NOTIFY fixChanged)
    // While true (the visitor scrolls the list) distances still change, the order waits.
    Q_PROPERTY(bool holdOrder READ holdOrder WRITE setHoldOrder NOTIFY holdOrderChanged)
    // The least time between two reorderings as the visitor walks.
    Q_PROPERTY(
        int reorderInterval READ reorderInterval WRITE setReorderInterval NOTIFY reorderIntervalChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // True while a worker reads the places' catalogues for this list.
    Q_PROPERTY(bool reading READ reading NOTIFY readingChanged)
    // Where "dao/x.xml" is found: Orlavia.packagePath(""); the app's own package when unset.
    Q_PROPERTY(QString packageRoot READ packageRoot WRITE setPackageRoot NOTIFY packageRootChanged)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        DistrictRole,
        SectionRole,
        KindRole,
        LatitudeRole,
        LongitudeRole,
        DistanceRole,
        DistanceTextRole,
        NumberRole // a tour stop's number on the walk, 0 for other places
    };
    Q_ENUM(Role)

    explicit PlaceList(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    int kinds() const { return m_kinds; }
    void setKinds(int kinds);
    bool hasFix() const { return m_fix.has_value(); }
    bool holdOrder() const { return m_hold; }
    void setHoldOrder(bool hold);
    int reorderInterval() const { return m_interval; }
    void setReorderInterval(int ms);
    int count() const { return int(m_rows.size()); }
    bool reading() const { return m_readQueued || m_readsInFlight > 0; }
    QString packageRoot() const { return m_root; }
    void setPackageRoot(const QString &root);

    // The visitor's position; distances follow at once, the order at most once per interval.
    Q_INVOKABLE void setFix(double latitude, double longitude);
    Q_INVOKABLE void clearFix();
    // A plain record of a row: name, district, section, kind, latitude, longitude, distance, distanceText,
    // number.
    Q_INVOKABLE QVariantMap get(int row) const;
    // {screen, data}: what a tap on the row opens.
    Q_INVOKABLE QVariant target(int row) const;
    // Lists the places: at once when their catalogues were read before, else once a worker has read
    // them (the list is empty meanwhile). Runs by itself when the locale or package is set.
    Q_INVOKABLE void load();

    const Place *place(int row) const;

signals:
    void localeChanged();
    void kindsChanged();
    void fixChanged();
    void holdOrderChanged();
    void reorderIntervalChanged();
    void countChanged();
    void readingChanged();
    void packageRootChanged();
    // The rows were put in a new order.
    void reordered();

private:
    void rebuild();
    void reorder();
    void startReading();
    double distanceOf(const Place &p) const;

    void setReadState(bool queued, int inFlight);

    quint64 m_reading = 0; // bumped when the locale or package changes: older readings are dropped
    bool m_readQueued = false;
    int m_readsInFlight = 0;

    QString m_locale;
    QString m_root;
    int m_kinds = 15;
    bool m_hold = false;
    bool m_pendingOrder = false;
    int m_interval = 3000;
    std::optional<GeoPoint> m_fix;
    std::shared_ptr<const PlaceCatalogue> m_catalogue;
    std::function<QString(const QString &)> m_path;
    std::vector<int> m_rows; // indices into the catalogue's places
    QTimer m_throttle;
};
