/*
 * Keeps the favourites as a list model that changes in memory first and then posts each write as a
 * closure to a worker object, which runs it against the database on its own thread. The worker
 * answers with signals delivered back on the interface thread, so the list, the id set and the
 * counters are touched there alone and need no lock. Catalogue files are read in a third place, a
 * pool thread started by refresh(), whose answer replaces m_resolved; data() prefers that answer
 * to the saved details. m_list and m_ids have to change together, since contains() asks the set
 * and the model shows the list. create() opens the file, and onLoaded() fills the list once the
 * worker has read it.
 */
#include "favourites/Favourites.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>

#include "app/Orlavia.h"
#include "catalogue/CatalogueRecords.h"
#include "catalogue/CatalogueStore.h"
#include "favourites/FavouriteKey.h"
#include "map/Places.h"
#include "platform/RealPlatform.h"
#include "search/Busca.h"
#include "search/SearchIndex.h"

// Owns the favourites file on its own thread; every call arrives queued, in order.
class FavouritesWorker : public QObject
{
    Q_OBJECT
public:
    // Used solely by closures invoked on this object, which therefore run on the worker's thread.
    // Touching it directly from the interface thread would race with a queued write.
    FavouritesDb db;

signals:
    void loaded(const QList<Favourite> &list, const QString &movedAside, bool inMemory);
    // Emitted once for each closure given to post(), so that m_pending, raised there, comes back
    // to zero.
    void written(bool ok);
    // Ends the recovery begun after a failed write; it is not counted in m_pending.
    void recovered(bool ok, const QString &movedAside);
};

namespace {

// The first store constructed claims this. A later one leaves it alone, and the destructor clears
// it only for the store that holds it.
Favourites *s_instance = nullptr;

// Looks a source up by its file name. The pointer returned points into the list of
// Search::sources(), so the caller must not delete it. With no match the result is null and
// position is left untouched, so a caller that reads it has to set it beforehand.
const Search::Source *sourceOf(const QString &file, int *position = nullptr)
{
    const QList<Search::Source> &all = Search::sources();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].file == file) {
            if (position)
                *position = i;
            return &all[i];
        }
    }
    return nullptr;
}

// Copies the way a source is read into a catalogue query for one language, so that each read here
// follows the source's own settings.
Catalogue::Query queryOf(const Search::Source &source, const QString &locale)
{
    Catalogue::Query query;
    query.localisation = source.localisation;
    query.locale = locale;
    query.carry = source.carry;
    query.sortField = source.sortField;
    return query;
}

// Without an application object the relative path is used as it stands.
QString packagePath(const QString &relative)
{
    Orlavia *app = Orlavia::instance();
    return app ? app->packagePath(relative) : relative;
}

// Falls back to pt_BR both when there is no application object and when its locale is still empty,
// so catalogue reads and distance texts always have a language.
QString currentLocale()
{
    Orlavia *app = Orlavia::instance();
    return app && !app->locale().isEmpty() ? app->locale() : QStringLiteral("pt_BR");
}

// The key of a catalogue row: the file's own id of the entry, else its name and address.
QString keyOfRow(const Catalogue::Records &records, const Catalogue::Row &row, const Search::Source &source)
{
    // The id is trimmed before the test, so one made of spaces alone counts as missing and the key
    // comes from the record's fields instead.
    const QString id = QString::fromUtf8(row.entry.child("id").child_value()).trimmed();
    if (!id.isEmpty())
        return id;
    return FavouriteKey::of(Catalogue::record(records, row), source.nameFields);
}

// What a favourite takes from its catalogue record. The saved copy holds the texts but not the
// position, which has to be read again on each run.
struct Details
{
    QString name, address, phone;
    std::optional<GeoPoint> at; // where its map link points
};

Details detailsOf(const QVariantMap &record, const Search::Source &source)
{
    // The name is looked for in the fields its source names, while address, phone and map link use
    // the same field for every source.
    return {FavouriteKey::firstText(record, source.nameFields),
            FavouriteKey::firstText(record, {QStringLiteral("endereco")}),
            FavouriteKey::firstText(record, {QStringLiteral("telefone")}),
            linkPosition(FavouriteKey::firstText(record, {QStringLiteral("mapa")}))};
}

// The records of a favourite's file with their map links, which a localised file keeps beside its
// languages.
Catalogue::Query refreshQueryOf(const Search::Source &source, const QString &locale)
{
    Catalogue::Query query = queryOf(source, locale);
    // The field is added only when the source does not carry it already, so it is not asked for
    // twice. identify() does without it, because positions come from refresh() alone.
    if (source.localisation != Catalogue::Localisation::None && !query.carry.contains(QLatin1String("mapa")))
        query.carry << QStringLiteral("mapa");
    return query;
}

} // namespace

Favourites::Favourites(QObject *parent)
    : QAbstractListModel(parent)
    , m_worker(new FavouritesWorker)
{
    if (!s_instance)
        s_instance = this;
    // The worker was made without a parent because Qt refuses to move an object that has one. Once
    // it has moved, closures invoked on it from here are queued rather than run at once.
    m_worker->moveToThread(&m_thread);
    // With no parent to delete it, the worker is deleted when its thread finishes.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &FavouritesWorker::loaded, this, &Favourites::onLoaded);
    connect(m_worker, &FavouritesWorker::written, this, [this](bool ok) {
        // The count falls whether the write succeeded or failed. While a recovery runs the store
        // stays busy even at zero, so the signal is left to the end of the recovery.
        if (--m_pending == 0 && !m_recovering)
            emit busyChanged();
        if (ok) {
            ++m_committed;
            // Failures reported during a recovery are passed over here, because a recovery is
            // already under way and starting a second would set the fresh file aside as well.
            emit committedChanged();
        } else if (!m_recovering) {
            // The file took no more: it goes aside and the whole list, as it is now, is written to a
            // fresh one. Writes queued before this fail as well; the list written covers them.
            m_recovering = true;
            setProblem(qtTrId("FAVORITOS_ARQUIVO_PROBLEMA"));
            emit busyChanged();
            // The order of the queue makes this copy sufficient: writes posted earlier are already
            // in the list and run before the closure below, and writes posted later run after it,
            // on top of the rewritten list.
            const QList<Favourite> snapshot = m_list;
            QMetaObject::invokeMethod(m_worker, [worker = m_worker, snapshot] {
                worker->db.startAfresh();
                // A database held in memory counts as recovered even when replaceAll() reports
                // failure, so the store leaves the recovering state either way.
                const bool ok = worker->db.replaceAll(snapshot) || worker->db.inMemory();
                emit worker->recovered(ok, worker->db.movedAside());
            });
        }
    });
    connect(m_worker, &FavouritesWorker::recovered, this, [this](bool ok, const QString &movedAside) {
        m_recovering = false;
        m_movedAside = movedAside;
        emit busyChanged();
        // The whole rewritten list counts as one commit, however many favourites it holds.
        if (ok)
            ++m_committed;
        emit problemChanged();
        emit committedChanged();
    });
    m_thread.setObjectName(QStringLiteral("favourites"));
    m_thread.start();
}

Favourites::~Favourites()
{
    // Every queued write is done before the thread ends.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->db.close(); });
    m_thread.quit();
    // The wait keeps m_thread from being destroyed while it still runs, which Qt treats as fatal.
    m_thread.wait();
    if (s_instance == this)
        s_instance = nullptr;
}

Favourites *Favourites::instance()
{
    return s_instance;
}

// Gives QML the store that already exists, or makes one that belongs to the application object.
// Only a store made here has its file opened here; whoever constructed an earlier one opens it.
Favourites *Favourites::create(QQmlEngine *, QJSEngine *)
{
    if (!s_instance) {
        auto *favourites = new Favourites(QCoreApplication::instance());
        favourites->openDatabase();
    }
    // Without this the QML engine could take the singleton as its own and delete it, although C++
    // code still reaches it through instance().
    QQmlEngine::setObjectOwnership(s_instance, QQmlEngine::CppOwnership);
    return s_instance;
}

void Favourites::openDatabase(const QString &path)
{
    const QString file = !path.isEmpty() ? path
                                         : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/favourites.sqlite");
    // The list is emptied at once and filled again in onLoaded(), so rows of the previous file do
    // not stay on screen while the worker reads the next one.
    beginResetModel();
    m_list.clear();
    m_ids.clear();
    m_resolved.clear();
    endResetModel();
    m_removed.reset();
    m_loaded = false;
    // Cleared directly because setProblem() ignores an empty text and keeps an earlier message; a
    // new file must be able to report a problem of its own.
    m_problem.clear();
    m_movedAside.clear();
    m_path = file;
    m_committed = 0;
    // Taken out and reset in one step, so special options serve this open and the next one gets
    // the defaults.
    const FavouritesDb::Options options = std::exchange(m_options, {});
    // Closing, opening and loading form one closure, so no write can slip in between. Writes
    // posted before it still go to the previous file, and those posted after it go to the new one.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, file, options] {
        worker->db.close();
        worker->db.open(file, options);
        emit worker->loaded(worker->db.load(), worker->db.movedAside(), worker->db.inMemory());
    });
    emit countChanged();
    emit canUndoChanged();
    emit problemChanged();
    emit loadedChanged();
    emit committedChanged();
    changed();
}

void Favourites::openTemporary()
{
    std::shared_ptr<QTemporaryDir> previous = std::move(m_temporary);
    m_temporary = std::make_shared<QTemporaryDir>();
    openDatabase(m_temporary->filePath(QStringLiteral("favourites.sqlite")));
    // Removed once the worker has let go of the file in it.
    QMetaObject::invokeMethod(m_worker, [previous] {});
}

void Favourites::onLoaded(const QList<Favourite> &list, const QString &movedAside, bool inMemory)
{
    beginResetModel();
    m_list = list;
    // Grouped by kind, the visitor's order within each group.
    std::stable_sort(m_list.begin(), m_list.end(), [this](const Favourite &a, const Favourite &b) {
        return groupRank(a.kind) < groupRank(b.kind);
    });
    m_ids.clear();
    for (const Favourite &f : std::as_const(m_list))
        m_ids.insert(idOf(f));
    endResetModel();
    // Set before the signals go out, so that a slot asking loaded() sees the finished state.
    m_loaded = true;
    m_movedAside = movedAside;
    if (!movedAside.isEmpty() || inMemory)
        setProblem(qtTrId("FAVORITOS_ARQUIVO_PROBLEMA"));
    emit countChanged();
    emit loadedChanged();
    changed();
    refresh();
}

void Favourites::setProblem(const QString &text)
{
    // Said once: a second failure in the same run adds nothing the visitor can act on.
    if (!m_problem.isEmpty() || text.isEmpty())
        return;
    m_problem = text;
    emit problemChanged();
}

void Favourites::acknowledgeProblem()
{
    m_problem.clear();
    emit problemChanged();
}

// A group ranks by the first source that has its section. A kind that no source has gets the
// number of sources, which puts it after all known groups instead of failing.
int Favourites::groupRank(const QString &kind) const
{
    const QList<Search::Source> &all = Search::sources();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].section == kind)
            return i;
    return int(all.size());
}

int Favourites::insertionRow(const QString &kind) const
{
    // After the last of its group, before the first group that ranks after it.
    const int rank = groupRank(kind);
    int row = 0;
    // Passing equal ranks as well puts the new row at the end of its group. With rows ranked 0, 0,
    // 2, a kind of rank 1 goes to row 2 and a kind of rank 2 to row 3; an empty list gives row 0.
    while (row < m_list.size() && groupRank(m_list[row].kind) <= rank)
        ++row;
    return row;
}

void Favourites::changed()
{
    ++m_revision;
    emit revisionChanged();
}

// Every change to the saved list goes through here. The write must capture copies rather than
// references into m_list, because it runs later on another thread while the list may already have
// changed.
void Favourites::post(std::function<bool(FavouritesDb &)> write)
{
    // Only the step from zero to one is announced; further writes leave busy as it was.
    if (m_pending++ == 0)
        emit busyChanged();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, write = std::move(write)] { emit worker->written(write(worker->db)); });
}

void Favourites::reorderAll()
{
    QList<Favourite> order = m_list;
    for (int i = 0; i < m_list.size(); ++i)
        m_list[i].position = i;
    post([order](FavouritesDb &db) { return db.reorder(order); });
}

int Favourites::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant Favourites::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return QVariant();
    const Favourite &f = m_list[index.row()];
    const auto resolved = m_resolved.constFind(idOf(f));
    // False until a refresh has answered for this row. Until then the saved texts are shown and
    // the row counts as available, so nothing looks lost while the files are being read.
    const bool known = resolved != m_resolved.constEnd();
    switch (role) {
    case FileRole:
        return f.file;
    case KeyRole:
        return f.key;
    case KindRole:
        return f.kind;
    case SectionRole:
        // The kind doubles as the translation id of its heading, so the heading follows the
        // language while the saved kind stays the same.
        return qtTrId(f.kind.toUtf8().constData());
    case Qt::DisplayRole:
    case NameRole:
        // An empty name in the catalogue falls back to the saved one, so a row is never left
        // nameless by it. Address and phone are taken even when empty, since a record may have
        // lost them.
        return known && resolved->available && !resolved->name.isEmpty() ? resolved->name : f.name;
    case AddressRole:
        return known && resolved->available ? resolved->address : f.address;
    case PhoneRole:
        return known && resolved->available ? resolved->phone : f.phone;
    case NoteRole:
        return f.note;
    case AvailableRole:
        return !known || resolved->available;
    case HasPositionRole:
        return known && resolved->available && resolved->at.has_value();
    case DistanceTextRole:
        // A distance needs the visitor's position, a finished lookup and a record with a position;
        // lacking any of these the text is empty rather than zero.
        if (!m_fix || !known || !resolved->available || !resolved->at)
            return QString();
        return formatDistance(distanceMetres(*m_fix, *resolved->at), currentLocale());
    }
    return QVariant();
}

QHash<int, QByteArray> Favourites::roleNames() const
{
    return {{FileRole, "file"},
            {KeyRole, "key"},
            {KindRole, "kind"},
            {SectionRole, "section"},
            {NameRole, "name"},
            {AddressRole, "address"},
            {PhoneRole, "phone"},
            {NoteRole, "note"},
            {AvailableRole, "available"},
            {HasPositionRole, "hasPosition"},
            {DistanceTextRole, "distanceText"}};
}

// Collects every role of one row under its QML name, through data(), so the values are the ones
// the list shows. A row out of range gives an empty map.
QVariantMap Favourites::get(int row) const
{
    QVariantMap map;
    if (row < 0 || row >= count())
        return map;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        map.insert(QString::fromUtf8(it.value()), data(this->index(row), it.key()));
    return map;
}

// Builds the map that toggleFound() reads back by these same names. File and kind come from the
// source, not from the caller.
static QVariantMap identified(const Search::Source &source, const QString &key, const Details &d)
{
    return QVariantMap{{QStringLiteral("file"), source.file},    {QStringLiteral("key"), key},
                       {QStringLiteral("kind"), source.section}, {QStringLiteral("name"), d.name},
                       {QStringLiteral("address"), d.address},   {QStringLiteral("phone"), d.phone}};
}

QVariantMap Favourites::identify(const QString &file, const QVariant &value)
{
    const QVariantMap record = Orlavia::plain(value).toMap();
    QList<const Search::Source *> candidates;
    // A file name that is given but unknown leaves no candidates and ends in an empty result; the
    // search through the route files is for an empty name alone.
    if (const Search::Source *source = sourceOf(file))
        candidates << source;
    else if (file.isEmpty()) {
        // A route page is handed its record alone: it is in one of the route files.
        for (const Search::Source &source : Search::sources())
            if (source.target == Search::Target::Route)
                candidates << &source;
    }
    if (candidates.isEmpty() || record.isEmpty())
        return {};
    const QString id = FavouriteKey::firstText(record, {QStringLiteral("id")});
    // An id settles the matter only when the file is certain. With several route files it does not
    // tell which of them the record came from, so the files have to be read.
    if (candidates.size() == 1 && !id.isEmpty())
        return identified(*candidates[0], id, detailsOf(record, *candidates[0]));
    // Without its id at hand the record is found in its file by name and address.
    const QString locale = currentLocale();
    for (const Search::Source *source : std::as_const(candidates)) {
        const Details wanted = detailsOf(record, *source);
        if (wanted.name.isEmpty())
            continue;
        const Catalogue::RecordsPtr records
            = Catalogue::load(packagePath(source->file), queryOf(*source, locale));
        for (const Catalogue::Row &row : records->rows) {
            const QVariantMap candidate = Catalogue::record(*records, row);
            const Details found = detailsOf(candidate, *source);
            // Both name and address must match exactly, as read in the current language. The key
            // is taken from the file's row, so a record handed over without its id still gets the
            // same key as when identified from its row.
            if (found.name == wanted.name && found.address == wanted.address)
                return identified(*source, keyOfRow(*records, row, *source), wanted);
        }
    }
    // With several candidates and no match the file stays unknown, and a favourite cannot be kept
    // without one. A single candidate can still get a key from the record's own name fields.
    if (candidates.size() != 1)
        return {};
    const QString key = FavouriteKey::of(record, candidates[0]->nameFields);
    return key.isEmpty() ? QVariantMap() : identified(*candidates[0], key, detailsOf(record, *candidates[0]));
}

int Favourites::rowOf(const QString &file, const QString &key) const
{
    for (int row = 0; row < m_list.size(); ++row)
        if (m_list[row].file == file && m_list[row].key == key)
            return row;
    return -1;
}

bool Favourites::contains(const QString &file, const QString &key) const
{
    // The separator keeps different pairs apart: without it, file "ab" with key "c" and file "a"
    // with key "bc" would both read "abc". It has to match idOf() and the ids built in refresh().
    return m_ids.contains(file + QChar(0x1f) + key);
}

QVariantMap Favourites::identifyRow(const QString &file, CatalogueRecords *records, int row)
{
    const Search::Source *source = sourceOf(file);
    // Null when no model was given, and checked below together with the source before either is
    // used.
    const Catalogue::Row *at = records ? records->rowAt(row) : nullptr;
    if (!source || !at)
        return {};
    // The row is the file's own: its id, or its name and address as the file has them.
    const Catalogue::Records &all = *records->store();
    const QString key = keyOfRow(all, *at, *source);
    const Details details = detailsOf(Catalogue::record(all, *at), *source);
    return key.isEmpty() ? QVariantMap() : identified(*source, key, details);
}

bool Favourites::toggle(const QString &file, const QVariant &record)
{
    return toggleFound(identify(file, record));
}

bool Favourites::toggleRow(const QString &file, CatalogueRecords *records, int row)
{
    return toggleFound(identifyRow(file, records, row));
}

// Shared end of both toggles. An empty map means the record could not be identified: nothing
// changes, no confirmation is given, and the answer is false just as after a removal.
bool Favourites::toggleFound(const QVariantMap &found)
{
    if (found.isEmpty())
        return false;
    Favourite f;
    f.file = found.value(QStringLiteral("file")).toString();
    f.key = found.value(QStringLiteral("key")).toString();
    // Matches by identity alone, before the texts are filled in, so a favourite saved under an
    // older name is still found and removed.
    const auto at = std::find_if(m_list.cbegin(), m_list.cend(),
                                 [&](const Favourite &other) { return other.sameItem(f); });
    if (at != m_list.cend()) {
        remove(int(at - m_list.cbegin()));
        emit confirmation(qtTrId("FAVORITO_REMOVIDO"));
        return false;
    }
    f.kind = found.value(QStringLiteral("kind")).toString();
    f.name = found.value(QStringLiteral("name")).toString();
    f.address = found.value(QStringLiteral("address")).toString();
    f.phone = found.value(QStringLiteral("phone")).toString();
    const int row = insertionRow(f.kind);
    beginInsertRows(QModelIndex(), row, row);
    m_list.insert(row, f);
    m_ids.insert(idOf(f));
    // Entered before the insertion is announced finished, so a view that reads the new row at once
    // finds it available with its texts. The position stays empty until the refresh below answers.
    m_resolved.insert(idOf(f), Resolved{true, f.name, f.address, f.phone, {}});
    endInsertRows();
    m_list[row].position = row;
    const Favourite saved = m_list[row];
    // The new row is written first and the order after it. A row added at the very end shifts no
    // other, so the second write is left out.
    post([saved](FavouritesDb &db) { return db.put(saved); });
    if (row != m_list.size() - 1)
        reorderAll();
    emit countChanged();
    changed();
    // Its name and address as the file has them now, in the current language.
    refresh();
    emit confirmation(qtTrId("FAVORITO_ADICIONADO"));
    return true;
}

void Favourites::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    const Favourite f = m_list.takeAt(row);
    m_ids.remove(idOf(f));
    endRemoveRows();
    // Only the latest removal is kept: removing a second row replaces it, and the first can no
    // longer be undone.
    m_removed = std::make_pair(f, row);
    post([f](FavouritesDb &db) { return db.remove(f.file, f.key); });
    emit countChanged();
    emit canUndoChanged();
    changed();
}

void Favourites::undo()
{
    if (!m_removed)
        return;
    auto [f, row] = *m_removed;
    m_removed.reset();
    // The favourite may have been starred again since its removal. Then nothing is inserted, which
    // keeps the list free of duplicates, but the undo is still used up.
    if (!m_ids.contains(idOf(f))) {
        // The list may have shrunk meanwhile: a favourite removed from row 5 goes to row 3 when
        // only three rows are left.
        row = std::clamp(row, 0, int(m_list.size()));
        // Back in its group even when the list changed since.
        if ((row > 0 && groupRank(m_list[row - 1].kind) > groupRank(f.kind))
            || (row < m_list.size() && groupRank(m_list[row].kind) < groupRank(f.kind)))
            row = insertionRow(f.kind);
        beginInsertRows(QModelIndex(), row, row);
        m_list.insert(row, f);
        m_ids.insert(idOf(f));
        endInsertRows();
        post([f](FavouritesDb &db) { return db.put(f); });
        reorderAll();
        emit countChanged();
        changed();
    }
    emit canUndoChanged();
}

bool Favourites::move(int from, int to)
{
    // Moves that change nothing or cross into another kind are refused, which keeps the groups
    // contiguous; insertionRow() and the headings of shareText() depend on that.
    if (from < 0 || to < 0 || from >= count() || to >= count() || from == to
        || m_list[from].kind != m_list[to].kind)
        return false;
    // Qt wants the row before which the moved one lands, counted before the move, whereas
    // QList::move takes the final index. Moving 1 to 3 therefore announces 4, and moving 3 to 1
    // announces 1.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_list.move(from, to);
    endMoveRows();
    reorderAll();
    changed();
    return true;
}

void Favourites::setNote(int row, const QString &note)
{
    if (row < 0 || row >= count())
        return;
    // One line, of a sensible length.
    QString line = note.simplified().left(200);
    Favourite &f = m_list[row];
    // Compared after the clean-up, so an edit that differs only in spacing writes nothing.
    if (f.note == line)
        return;
    f.note = line;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {NoteRole});
    post([file = f.file, key = f.key, line](FavouritesDb &db) { return db.setNote(file, key, line); });
    changed();
}

void Favourites::refresh()
{
    // One pass at a time: a change while it runs asks for one more after it (whose answer replaces
    // the stale one), so a burst of stars reads the files once or twice, not once per star.
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    if (m_list.isEmpty())
        return;
    m_refreshing = true;
    // The pass starts from the list as it is now, so earlier requests are covered by it; only
    // those made from here on ask for another.
    m_refreshAgain = false;
    const QList<Favourite> list = m_list;
    const QString locale = currentLocale();
    // Each file where the app reads it now: an installed content update, else the package.
    QHash<QString, QString> paths;
    for (const Favourite &f : list)
        if (!paths.contains(f.file))
            paths.insert(f.file, packagePath(f.file));
    // The store may be destroyed while the pool thread reads. That thread merely carries the
    // pointer along; it is tested and followed back on the interface thread.
    QPointer<Favourites> self(this);
    QThreadPool::globalInstance()->start([self, list, locale, paths] {
        QHash<QString, QHash<QString, Details>> byFile;
        QHash<QString, Resolved> resolved;
        for (const Favourite &f : list) {
            const Search::Source *source = sourceOf(f.file);
            // Such a favourite gets no answer at all, which differs from an unavailable one:
            // data() goes on showing its saved details as available.
            if (!source)
                continue;
            // Each file is read once per pass and turned into a table by key, so ten favourites of
            // one file cost one read and ten lookups.
            if (!byFile.contains(f.file)) {
                QHash<QString, Details> &rows = byFile[f.file];
                const Catalogue::RecordsPtr records
                    = Catalogue::load(paths.value(f.file), refreshQueryOf(*source, locale));
                for (const Catalogue::Row &row : records->rows)
                    rows.insert(keyOfRow(*records, row, *source),
                                detailsOf(Catalogue::record(*records, row), *source));
            }
            // A key no longer in its file yields an entry marked unavailable, which is what tells
            // a vanished record from one not yet looked up.
            const auto found = byFile[f.file].constFind(f.key);
            resolved.insert(f.file + QChar(0x1f) + f.key,
                            found == byFile[f.file].constEnd()
                                ? Resolved{false, {}, {}, {}, {}}
                                : Resolved{true, found->name, found->address, found->phone, found->at});
        }
        QMetaObject::invokeMethod(qApp, [self, resolved] {
            if (!self)
                return;
            // Cleared before the repeated call, which would otherwise take itself for a request
            // during a running pass and never start.
            self->m_refreshing = false;
            if (self->m_refreshAgain) {
                self->refresh();
                return;
            }
            // Only the rows whose place reads differently now are told: a screen opened while the
            // answer comes lays its rows out once, not twice.
            QList<int> differ;
            for (int row = 0; row < self->m_list.size(); ++row) {
                Favourite &f = self->m_list[row];
                const QString id = self->idOf(f);
                const auto before = self->m_resolved.constFind(id);
                const auto found = resolved.constFind(id);
                // A row differs when just one of the two passes has an answer for it, or when both
                // have one and the answers are unequal. The ends are tested first because they
                // must not be dereferenced.
                if ((before == self->m_resolved.constEnd()) != (found == resolved.constEnd())
                    || (found != resolved.constEnd() && !(*before == *found)))
                    differ << row;
                // The saved name, address and phone follow the file, so a record that later leaves
                // it is listed as it was last seen.
                if (found == resolved.constEnd() || !found->available
                    || (f.name == found->name && f.address == found->address && f.phone == found->phone))
                    continue;
                f.name = found->name;
                f.address = found->address;
                f.phone = found->phone;
                self->post([saved = f](FavouritesDb &db) { return db.put(saved); });
            }
            // Swapped in before any dataChanged goes out, since views answer that signal by
            // calling data(), which reads this table.
            self->m_resolved = resolved;
            // Neighbouring rows are joined into one signal: rows 2, 3, 4 and 7 are announced as 2
            // to 4 and then 7 alone. The list was filled in ascending order, which this relies on.
            for (int i = 0; i < differ.size();) {
                int last = i;
                while (last + 1 < differ.size() && differ[last + 1] == differ[last] + 1)
                    ++last;
                emit self->dataChanged(self->index(differ[i]), self->index(differ[last]));
                i = last + 1;
            }
            if (!differ.isEmpty())
                self->changed();
        });
    });
}

QVariant Favourites::target(int row) const
{
    if (row < 0 || row >= count())
        return QVariantMap();
    const Favourite &f = m_list[row];
    int sourceIndex = -1;
    const Search::Source *source = sourceOf(f.file, &sourceIndex);
    if (!source)
        return QVariantMap();
    // Opened exactly as the search opens its results: through a result of the search's own index.
    Orlavia *app = Orlavia::instance();
    if (!app)
        return QVariantMap();
    // The language and paths given here select the index, and sourceIndex picks its records, so
    // the sources' order in Search::sources() has to be the one the index uses.
    const auto index = Busca::indexFor(currentLocale(), Busca::paths(*app));
    const Catalogue::RecordsPtr &records = index->records(sourceIndex);
    int recordRow = -1;
    // Keys are worked out for the rows as refresh() does it, and the loop stops at the first
    // match, so the lowest row wins if two share a key.
    for (int i = 0; i < int(records->rows.size()) && recordRow < 0; ++i)
        if (keyOfRow(*records, records->rows[size_t(i)], *source) == f.key)
            recordRow = i;
    const std::vector<Search::Document> &documents = index->documents();
    for (int d = 0; d < int(documents.size()); ++d) {
        if (documents[size_t(d)].source == sourceIndex && documents[size_t(d)].row == recordRow) {
            Busca busca;
            busca.results()->set(index, {Search::Hit{d, 0}}, {});
            QVariantMap found = busca.target(0).toMap();
            QVariantMap data = found.value(QStringLiteral("data")).toMap();
            if (data.value(QStringLiteral("result")).value<CatalogueRecords *>()) {
                // The search's records go with its Busca: the area screen gets ours instead.
                CatalogueRecords *&area = m_areaRecords[f.file];
                if (!area)
                    area = new CatalogueRecords(const_cast<Favourites *>(this));
                area->setRecords(records);
                data.insert(QStringLiteral("result"), QVariant::fromValue(area));
                found.insert(QStringLiteral("data"), data);
            }
            return found;
        }
    }
    return QVariantMap();
}

bool Favourites::open(int row)
{
    const QVariantMap target = this->target(row).toMap();
    const QString kind = target.value(QStringLiteral("kind")).toString();
    Orlavia *app = Orlavia::instance();
    // An empty kind is how a target that was not found shows itself here, since target() then
    // returns an empty map.
    if (kind.isEmpty() || !app)
        return false;
    if (kind == QLatin1String("dial")) {
        app->discar(target.value(QStringLiteral("dial")).toString());
        return true;
    }
    return app->push(target.value(QStringLiteral("screen")).toString(), target.value(QStringLiteral("data")));
}

QString Favourites::shareText(const QList<Favourite> &list, const QHash<QString, bool> &available,
                              const QString &title, const QString &gone, const QString &noteLabel)
{
    QString text = title + QLatin1Char('\n');
    QString group;
    for (const Favourite &f : list) {
        // A heading is written whenever the kind changes from one row to the next, so the list has
        // to come in grouped; scattered kinds would repeat their headings.
        if (f.kind != group) {
            group = f.kind;
            text += QLatin1Char('\n') + qtTrId(group.toUtf8().constData()) + QLatin1Char('\n');
        }
        text += QStringLiteral("- ") + f.name;
        // An id missing from the table counts as available, so a row is marked as gone only when
        // that is known.
        if (!available.value(f.file + QChar(0x1f) + f.key, true))
            text += QStringLiteral(" (") + gone + QLatin1Char(')');
        text += QLatin1Char('\n');
        for (const QString &line : {f.address, f.phone})
            if (!line.isEmpty())
                text += QStringLiteral("  ") + line + QLatin1Char('\n');
        if (!f.note.isEmpty())
            text += QStringLiteral("  ") + noteLabel + QStringLiteral(": ") + f.note + QLatin1Char('\n');
    }
    return text;
}

QString Favourites::shareText() const
{
    QList<Favourite> shown;
    QHash<QString, bool> available;
    for (int row = 0; row < count(); ++row) {
        // A copy that takes its texts from data(), so the shared list reads as the screen does,
        // while the favourite itself stays unchanged.
        Favourite f = m_list[row];
        const QModelIndex at = index(row);
        f.name = data(at, NameRole).toString();
        f.address = data(at, AddressRole).toString();
        f.phone = data(at, PhoneRole).toString();
        available.insert(idOf(f), data(at, AvailableRole).toBool());
        shown.append(f);
    }
    return shareText(shown, available, qtTrId("FAVORITOS_LISTA_TITULO"), qtTrId("FAVORITOS_INDISPONIVEL"),
                     qtTrId("FAVORITOS_NOTA"));
}

void Favourites::share()
{
    static ClipboardSharing clipboard;
    Orlavia *app = Orlavia::instance();
    // The clipboard stands in both when there is no application object and when the platform
    // offers no sharing. Being static, it outlives this call.
    TextSharing *sharing = app && app->platform().sharing ? app->platform().sharing : &clipboard;
    // A share sheet shows itself; a copy is said.
    if (!sharing->share(shareText()))
        emit confirmation(qtTrId("FAVORITOS_COPIADO"));
}

void Favourites::setFix(double latitude, double longitude)
{
    const GeoPoint fix{latitude, longitude};
    // A repeated report of the same position is dropped, which spares the rows a needless update.
    if (m_fix == fix)
        return;
    m_fix = fix;
    distancesChanged();
}

void Favourites::clearFix()
{
    if (!m_fix)
        return;
    m_fix.reset();
    distancesChanged();
}

void Favourites::distancesChanged()
{
    // An empty list has no first or last index to name. Naming the one role lets views leave the
    // rest of each row alone.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {DistanceTextRole});
}

QVariantList Favourites::snapshot() const
{
    QVariantList list;
    for (const Favourite &f : m_list)
        list.append(QVariantMap{{QStringLiteral("file"), f.file},
                                {QStringLiteral("key"), f.key},
                                {QStringLiteral("kind"), f.kind},
                                {QStringLiteral("name"), f.name},
                                {QStringLiteral("address"), f.address},
                                {QStringLiteral("phone"), f.phone},
                                {QStringLiteral("note"), f.note}});
    return list;
}

void Favourites::restore(const QVariantList &list)
{
    QList<Favourite> restored;
    for (const QVariant &value : list) {
        const QVariantMap map = value.toMap();
        Favourite f;
        f.file = map.value(QStringLiteral("file")).toString();
        f.key = map.value(QStringLiteral("key")).toString();
        f.kind = map.value(QStringLiteral("kind")).toString();
        f.name = map.value(QStringLiteral("name")).toString();
        f.address = map.value(QStringLiteral("address")).toString();
        f.phone = map.value(QStringLiteral("phone")).toString();
        f.note = map.value(QStringLiteral("note")).toString();
        // Positions are numbered afresh from the order of the given list, as the snapshot does not
        // carry them.
        f.position = int(restored.size());
        restored.append(f);
    }
    // The four-iterator form also compares the lengths, so a shorter list is not taken as equal.
    // Names, addresses and phones are left out because refresh() updates them from the catalogue.
    const bool same = std::equal(
        restored.cbegin(), restored.cend(), m_list.cbegin(), m_list.cend(),
        [](const Favourite &a, const Favourite &b) { return a.sameItem(b) && a.note == b.note; });
    // With a removal still open to undo, an equal list is not enough: the code below goes on, so
    // that the undo is withdrawn too.
    if (same && !m_removed)
        return;
    beginResetModel();
    m_list = restored;
    m_ids.clear();
    for (const Favourite &f : std::as_const(m_list))
        m_ids.insert(idOf(f));
    endResetModel();
    const bool hadUndo = m_removed.has_value();
    m_removed.reset();
    post([restored](FavouritesDb &db) { return db.replaceAll(restored); });
    emit countChanged();
    if (hadUndo)
        emit canUndoChanged();
    changed();
    refresh();
}

QVariantList Favourites::notesMatching(const QString &query) const
{
    QVariantList hits;
    const QStringList wanted
        = FavouriteKey::normalise(QStringView(query).left(200)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Without this, a query of spaces alone would match every note, because all_of is true for an
    // empty list.
    if (wanted.isEmpty())
        return hits;
    for (int row = 0; row < count(); ++row) {
        const QString &note = m_list[row].note;
        if (note.isEmpty())
            continue;
        const QStringList words = FavouriteKey::normalise(note).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Each word of the query must begin some word of the note, in whatever order: "ca" finds a
        // note with "casa", while "asa" does not.
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString &w) {
            return std::any_of(words.begin(), words.end(), [&](const QString &n) { return n.startsWith(w); });
        });
        if (all)
            hits.append(QVariantMap{{QStringLiteral("row"), row},
                                    {QStringLiteral("name"), data(index(row), NameRole)},
                                    {QStringLiteral("note"), note}});
    }
    return hits;
}

#include "Favourites.moc"
