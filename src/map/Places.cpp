/*
 * Builds one catalogue of positioned places per locale and package, and presents it to QML as a
 * filtered, sorted list. A worker reads the records into a process-wide cache; the list then takes
 * the catalogue over on the application's thread and holds only indices into its places. Changing
 * the locale or package drops the catalogue and bumps a generation number, so a reading that ends
 * late is not shown. A first or cleared position rebuilds the rows in a model reset, while later
 * positions move rows singly, throttled by a timer.
 */
#include "map/Places.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QQmlContext>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

#include "map/MapData.h"
#include "search/SearchIndex.h"

namespace {

// Goes by the search target first, then by screen name for the service centres. An empty result
// makes load() skip the source.
std::optional<Place::Kind> kindOf(const Search::Source &s)
{
    switch (s.target) {
    case Search::Target::Attraction:
        return Place::Attraction;
    case Search::Target::Route:
        return Place::RouteStop;
    case Search::Target::Tour:
        return Place::TourStop;
    default:
        return s.screen == QLatin1String("CATs") ? std::optional(Place::ServiceCentre) : std::nullopt;
    }
}

// Returns NaN for text that is empty, malformed or infinite. NaN fails every <= comparison, so the
// range test in load() rejects it without a separate check.
double number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : NAN;
}

QString defaultPath(const QString &relative)
{
    return QStringLiteral(":/Orlavia/qml/") + relative;
}

// The reading lock is held for a whole load, the table lock just while the hash is touched. load()
// takes table while holding reading, so code holding table must not then take reading, or the two
// could deadlock.
struct PlaceCache
{
    QMutex reading; // one reading at a time, so two lists asking at once read the files once
    QMutex table;
    QHash<QString, std::shared_ptr<const PlaceCatalogue>> byKey;
};

PlaceCache &placeCache()
{
    static PlaceCache cache;
    return cache;
}

// Functions cannot be compared, so a package is told apart by what its path function makes of
// "dao": locale "en" with the default path gives "en|:/Orlavia/qml/dao".
QString cacheKey(const QString &locale, const std::function<QString(const QString &)> &path)
{
    return locale + QLatin1Char('|') + path(QStringLiteral("dao"));
}

} // namespace

std::shared_ptr<const PlaceCatalogue>
PlaceCatalogue::cached(const QString &locale, const std::function<QString(const QString &)> &path)
{
    PlaceCache &cache = placeCache();
    QMutexLocker lock(&cache.table);
    return cache.byKey.value(cacheKey(locale, path));
}

std::shared_ptr<const PlaceCatalogue>
PlaceCatalogue::load(const QString &locale, const std::function<QString(const QString &)> &path)
{
    PlaceCache &cache = placeCache();
    const QString key = cacheKey(locale, path);
    QMutexLocker reading(&cache.reading);
    // Looked up under the reading lock, so a caller that waited for another's reading finds the
    // result here instead of reading again.
    if (auto found = cached(locale, path))
        return found;

    auto catalogue = std::make_shared<PlaceCatalogue>();
    const QList<Search::Source> &sources = Search::sources();
    for (const Search::Source &s : sources) {
        const auto kind = kindOf(s);
        if (!kind)
            continue;
        Catalogue::Query query;
        query.localisation = s.localisation;
        query.locale = locale;
        query.carry = s.carry;
        if (*kind == Place::RouteStop && !query.carry.contains(QLatin1String("mapa")))
            query.carry << QStringLiteral("mapa"); // the venue's map link sits beside its languages
        if (*kind == Place::TourStop)
            query.carry << QStringLiteral("latitude") << QStringLiteral("longitude");
        query.sortField = s.sortField;
        const Catalogue::RecordsPtr records = Catalogue::load(path(s.file), query);
        // This index serves records, screens and sections alike, so all three grow together, even
        // for a source that cannot be read. Skipping one append would make later places open the
        // wrong screen.
        const int source = int(catalogue->m_records.size());
        catalogue->m_records.push_back(records);
        catalogue->m_screens << s.screen;
        catalogue->m_sections << s.section;
        if (!records || !records->readable)
            continue;
        const QByteArray nameField = s.nameFields.value(0).toUtf8();
        for (size_t r = 0; r < records->rows.size(); ++r) {
            const Catalogue::Row &row = records->rows[r];
            std::optional<GeoPoint> at;
            if (*kind == Place::TourStop) {
                const double lat = number(Catalogue::text(*records, row, "latitude"));
                const double lon = number(Catalogue::text(*records, row, "longitude"));
                // NaN fails the comparisons, and 0, 0 counts as no position; a point such as 0,
                // -43 still passes, since just one coordinate is zero.
                if (std::abs(lat) <= 90 && std::abs(lon) <= 180 && !(lat == 0 && lon == 0))
                    at = GeoPoint{lat, lon};
            } else {
                at = linkPosition(Catalogue::text(*records, row, "mapa"));
            }
            const QString name = Catalogue::text(*records, row, nameField.constData()).simplified();
            if (!at || name.isEmpty())
                continue;
            Place p{*kind,  name,  Catalogue::text(*records, row, "bairro").simplified(), {}, *at,
                    source, int(r)};
            if (p.district.isEmpty())
                p.district = MapData::packaged().districtAt(*at);
            if (*kind != Place::Attraction)
                p.section = s.section; // the route's theme, the tour, the service centres

            catalogue->m_places.append(p);
        }
    }
    QMutexLocker lock(&cache.table);
    cache.byKey.insert(key, catalogue);
    return catalogue;
}

// The place must come from this catalogue: its source and row index the records directly, with no
// range check.
QVariantMap PlaceCatalogue::target(const Place &place) const
{
    const Catalogue::RecordsPtr &records = m_records[size_t(place.source)];
    const Catalogue::Row &row = records->rows[size_t(place.row)];
    QVariantMap data;
    // An attraction's record is wrapped under "item", a route stop's record is the data itself, a
    // service centre passes its row as the highlight, and a tour stop leaves data empty.
    switch (place.kind) {
    case Place::Attraction:
        data = {{QStringLiteral("item"), Catalogue::record(*records, row)}};
        break;
    case Place::RouteStop:
        data = Catalogue::record(*records, row);
        break;
    case Place::ServiceCentre:
        data = {{QStringLiteral("title"), qtTrId("CATS")}, {QStringLiteral("highlight"), place.row}};
        break;
    case Place::TourStop:
        break;
    }
    return {{QStringLiteral("screen"), m_screens.value(place.source)}, {QStringLiteral("data"), data}};
}

QString formatDistance(double metres, const QString &locale)
{
    if (!std::isfinite(metres) || metres < 0)
        return {};
    const QLocale l(locale);
    // Steps are 5 m below 100 m and 10 m above: 347 gives 350. The limit is 995 because that would
    // round to 1000 m; in English it becomes "1.0 km" instead.
    if (metres < 995) {
        const int rounded
            = metres < 100 ? int(std::lround(metres / 5) * 5) : int(std::lround(metres / 10) * 10);
        return l.toString(rounded) + QStringLiteral(" m");
    }
    const double km = metres / 1000.0;
    // From 9.95 on, one decimal would round to 10.0, so whole kilometres take over: 9.94 gives
    // 9.9, and 9.96 gives 10.
    if (km < 9.95)
        return l.toString(km, 'f', 1) + QStringLiteral(" km");
    return l.toString(qint64(std::lround(km))) + QStringLiteral(" km");
}

PlaceList::PlaceList(QObject *parent)
    : QAbstractListModel(parent)
    , m_path(defaultPath)
{
    m_throttle.setSingleShot(true);
    connect(&m_throttle, &QTimer::timeout, this, [this] {
        if (m_pendingOrder)
            reorder();
    });
}

void PlaceList::setPackageRoot(const QString &root)
{
    if (m_root == root)
        return;
    m_root = root;
    // The root is joined as it stands, so it has to end with its own separator.
    m_path = [root](const QString &relative) { return root + relative; };
    emit packageRootChanged();
    ++m_reading;
    m_catalogue.reset();
    load();
}

void PlaceList::load()
{
    if (m_catalogue || m_locale.isEmpty())
        return;
    if (auto ready = PlaceCatalogue::cached(m_locale, m_path)) {
        m_catalogue = std::move(ready);
        rebuild();
        return;
    }
    // Read by a worker, never on the interface thread; from the next turn of the event loop, so a
    // list whose locale and package are both being set reads once, with both. Until then the list
    // holds no rows of other places.
    if (!m_rows.empty())
        rebuild();
    // One queued call is enough, since startReading() takes the locale and path as they are when
    // it runs.
    if (!m_readQueued) {
        setReadState(true, m_readsInFlight);
        QMetaObject::invokeMethod(this, &PlaceList::startReading, Qt::QueuedConnection);
    }
}

// Both parts change in one step, so going from queued to in flight keeps reading() true and emits
// nothing. Two separate setters could make the property flicker to false in between.
void PlaceList::setReadState(bool queued, int inFlight)
{
    const bool was = reading();
    m_readQueued = queued;
    m_readsInFlight = inFlight;
    if (reading() != was)
        emit readingChanged();
}

void PlaceList::startReading()
{
    if (m_catalogue || m_locale.isEmpty()) {
        setReadState(false, m_readsInFlight);
        return;
    }
    setReadState(false, m_readsInFlight + 1);
    const quint64 generation = m_reading;
    const QString locale = m_locale;
    const std::function<QString(const QString &)> path = m_path;
    QPointer<PlaceList> self(this);
    QThreadPool::globalInstance()->start([self, generation, locale, path] {
        std::shared_ptr<const PlaceCatalogue> read = PlaceCatalogue::load(locale, path);
        // The result travels by way of qApp because the list may be gone by then; self is examined
        // only once back on the application's thread.
        QMetaObject::invokeMethod(qApp, [self, generation, read = std::move(read)] {
            if (!self)
                return;
            if (self->m_reading == generation && !self->m_catalogue) {
                self->m_catalogue = read;
                self->rebuild();
            }
            // Counted down for a dropped result as well, or reading() would stay true. It follows
            // rebuild(), so the rows are in place when readingChanged goes out.
            self->setReadState(self->m_readQueued, self->m_readsInFlight - 1);
        });
    });
}

void PlaceList::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    m_catalogue.reset();
    ++m_reading;
    emit localeChanged();
    load();
}

void PlaceList::setKinds(int kinds)
{
    if (m_kinds == kinds)
        return;
    m_kinds = kinds;
    emit kindsChanged();
    rebuild();
}

void PlaceList::setHoldOrder(bool hold)
{
    if (m_hold == hold)
        return;
    m_hold = hold;
    emit holdOrderChanged();
    // If the throttle is still running, its timeout does the pending sort instead.
    if (!m_hold && m_pendingOrder && !m_throttle.isActive())
        reorder();
}

void PlaceList::setReorderInterval(int ms)
{
    if (m_interval == ms)
        return;
    m_interval = ms;
    if (m_throttle.isActive())
        m_throttle.start(ms);
    emit reorderIntervalChanged();
}

double PlaceList::distanceOf(const Place &p) const
{
    return m_fix ? distanceMetres(*m_fix, p.at) : -1.0;
}

void PlaceList::rebuild()
{
    beginResetModel();
    m_rows.clear();
    if (m_catalogue) {
        const QList<Place> &all = m_catalogue->places();
        for (int i = 0; i < all.size(); ++i) {
            // Kinds are bits: 5 is 1 + 4, attractions and service centres.
            if (all[i].kind & m_kinds)
                m_rows.push_back(i);
        }
        QCollator collator{QLocale(m_locale)};
        collator.setNumericMode(false);
        auto byName = [&](int a, int b) { return collator.compare(all[a].name, all[b].name) < 0; };
        std::stable_sort(m_rows.begin(), m_rows.end(), byName);
        // A stable sort by distance after the sort by name leaves places at equal distance in
        // alphabetical order.
        if (m_fix) {
            std::stable_sort(m_rows.begin(), m_rows.end(),
                             [&](int a, int b) { return distanceOf(all[a]) < distanceOf(all[b]); });
        }
    }
    m_pendingOrder = false;
    endResetModel();
    emit countChanged();
}

void PlaceList::reorder()
{
    m_pendingOrder = false;
    if (!m_catalogue || !m_fix)
        return;
    const QList<Place> &all = m_catalogue->places();
    // Starts from the current rows, so places at equal distance stay in the order they have.
    std::vector<int> next = m_rows;
    std::stable_sort(next.begin(), next.end(),
                     [&](int a, int b) { return distanceOf(all[a]) < distanceOf(all[b]); });
    if (next == m_rows)
        return;
    // Rows move one by one, so a list keeps its delegates and its place.
    for (int to = 0; to < int(next.size()); ++to) {
        // Rows before to are already final, so from is never smaller. Going from 4, 7, 2 to 2, 4,
        // 7 takes one move: row 2 goes to 0, and the others then match.
        const auto from
            = int(std::find(m_rows.begin() + to, m_rows.end(), next[size_t(to)]) - m_rows.begin());
        if (from == to)
            continue;
        beginMoveRows({}, from, from, {}, to);
        const int moved = m_rows[size_t(from)];
        m_rows.erase(m_rows.begin() + from);
        m_rows.insert(m_rows.begin() + to, moved);
        endMoveRows();
    }
    if (m_interval > 0)
        m_throttle.start(m_interval);
    emit reordered();
}

void PlaceList::setFix(double latitude, double longitude)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90
        || std::abs(longitude) > 180)
        return;
    const bool first = !m_fix;
    m_fix = GeoPoint{latitude, longitude};
    // The first position turns name order into distance order, so the list is reset rather than
    // moved row by row.
    if (first) {
        emit fixChanged();
        rebuild();
        if (m_interval > 0)
            m_throttle.start(m_interval);
        return;
    }
    // Distances are refreshed even when the order has to wait. The emptiness test avoids a range
    // that ends at row -1.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {DistanceRole, DistanceTextRole});
    m_pendingOrder = true;
    if (!m_hold && (m_interval <= 0 || !m_throttle.isActive()))
        reorder();
}

void PlaceList::clearFix()
{
    if (!m_fix)
        return;
    m_fix.reset();
    emit fixChanged();
    rebuild();
}

// The pointer leads into the shared catalogue and is not the caller's to delete. The catalogue is
// tested first because m_rows can still hold old indices after it was dropped.
const Place *PlaceList::place(int row) const
{
    if (!m_catalogue || row < 0 || row >= int(m_rows.size()))
        return nullptr;
    return &m_catalogue->places()[m_rows[size_t(row)]];
}

int PlaceList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlaceList::data(const QModelIndex &index, int role) const
{
    const Place *p = place(index.row());
    if (!p)
        return {};
    switch (role) {
    case NameRole:
        return p->name;
    case DistrictRole:
        return p->district;
    case SectionRole:
        return p->section.isEmpty() ? QString() : qtTrId(p->section.toUtf8().constData());
    case KindRole:
        return int(p->kind);
    case LatitudeRole:
        return p->at.lat;
    case LongitudeRole:
        return p->at.lon;
    case DistanceRole:
        return distanceOf(*p);
    case DistanceTextRole:
        return m_fix ? formatDistance(distanceOf(*p), m_locale) : QString();
    case NumberRole:
        return p->kind == Place::TourStop ? p->row + 1 : 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaceList::roleNames() const
{
    return {{NameRole, "name"},         {DistrictRole, "district"},         {SectionRole, "section"},
            {KindRole, "kind"},         {LatitudeRole, "latitude"},         {LongitudeRole, "longitude"},
            {DistanceRole, "distance"}, {DistanceTextRole, "distanceText"}, {NumberRole, "number"}};
}

QVariantMap PlaceList::get(int row) const
{
    QVariantMap out;
    const QHash<int, QByteArray> roles = roleNames();
    // Walking roleNames() keeps this record in step with the roles; a row out of range gives the
    // same keys with invalid values.
    for (auto it = roles.begin(); it != roles.end(); ++it)
        out.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return out;
}

QVariant PlaceList::target(int row) const
{
    const Place *p = place(row);
    return p ? m_catalogue->target(*p) : QVariantMap();
}
