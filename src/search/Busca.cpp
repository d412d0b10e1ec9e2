/*
 * Runs the app's search: it gets an index for the current locale, answers the typed query from it
 * and turns a chosen result into the data for opening its screen. Indexes are built on pool
 * threads and shared through one locked cache, while small indexes are queried directly and larger
 * ones on a worker. Workers hand their answers back through the application's event loop, where
 * the object's own state is changed. An answer that belongs to a replaced index is not shown.
 */
#include "search/Busca.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>

#include "platform/Services.h"

Q_DECLARE_LOGGING_CATEGORY(lcSearch)

namespace {

using Search::Index;

// Shared by all Busca objects and the pool threads; mutex guards every other member.
struct IndexCache
{
    QMutex mutex;
    QHash<QString, std::shared_ptr<const Index>> byKey; // the last one built only
    QSet<QString> building; // keys whose index a thread builds now; others wait for it
    QWaitCondition built;
    QSet<QString> reported; // catalogues left out that the log has told of
};

IndexCache &cache()
{
    static IndexCache instance;
    return instance;
}

} // namespace

Busca::Busca(QObject *parent)
    : QObject(parent)
    , m_results(new SearchResults(this))
    , m_areaRecords(new CatalogueRecords(this))
{ }

// Answers still queued hold a share of this flag, so they can read it after the object is gone.
Busca::~Busca()
{
    *m_alive = false;
}

QStringList Busca::leftOut() const
{
    QStringList files;
    if (m_index)
        for (const Search::LeftOut &left : m_index->leftOut())
            files.append(left.file);
    return files;
}

void Busca::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
    run();
}

// The old index is dropped before the new one loads, so no query is answered in the former
// language meanwhile.
void Busca::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit localeChanged();
    if (m_index) {
        m_index.reset();
        emit readyChanged();
    }
    load();
}

// Returns the cached index for this locale and file root, or builds it while other threads asking
// for the same key wait. The build runs unlocked, so a lookup of another key is not held up by it.
std::shared_ptr<const Index> Busca::indexFor(const QString &locale,
                                             const std::function<QString(const QString &)> &path)
{
    const QString key = locale + QLatin1Char('|') + path(QString());
    QMutexLocker lock(&cache().mutex);
    for (;;) {
        if (auto found = cache().byKey.value(key))
            return found;
        if (!cache().building.contains(key))
            break;
        // wakeAll() wakes waiters for every key, so each one checks again. If another key's index
        // has replaced the one awaited, the loop ends and this thread builds it itself.
        cache().built.wait(&cache().mutex);
    }
    cache().building.insert(key);
    lock.unlock();
    std::shared_ptr<const Index> index = Index::build(Search::sources(), locale, path);
    lock.relock();
    for (const Search::LeftOut &left : index->leftOut()) {
        const QString file = path(left.file);
        if (cache().reported.contains(file))
            continue;
        cache().reported.insert(file);
        qCWarning(lcSearch).noquote() << "left out of the search:" << file << "-" << left.reason;
    }
    // One index is kept: the visitor reads in one language at a time, and a change of language or
    // of the files asks for a new one (those still searching keep theirs until they are done).
    cache().byKey.clear();
    // Stored before the key leaves building, under the same lock, so that a woken thread finds the
    // index instead of building it again.
    cache().byKey.insert(key, index);
    cache().building.remove(key);
    cache().built.wakeAll();
    return index;
}

// Fills the cache ahead of need and discards the result; a later load() finds the index there or
// waits for the build under way.
void Busca::prepare(const QString &locale, const std::function<QString(const QString &)> &path)
{
    if (locale.isEmpty())
        return;
    // Behind any screen's catalogue that waits for a worker.
    QThreadPool::globalInstance()->start([locale, path] { indexFor(locale, path); }, -1);
}

// Asks the services for every path now, on the calling thread. The returned function holds only
// copied strings, so a worker can use it without touching the services.
std::function<QString(const QString &)> Busca::paths(const Services &app)
{
    const QString root = app.packagePath(QString());
    QHash<QString, QString> files;
    for (const Search::Source &source : Search::sources())
        files.insert(source.file, app.packagePath(source.file));
    return [root, files](const QString &relative) { return files.value(relative, root + relative); };
}

void Busca::load()
{
    if (m_locale.isEmpty())
        return;
    Services *app = m_services ? m_services : Services::of(this);
    if (!app)
        return;
    auto path = paths(*app);
    // Numbers the loads so that only the newest counts: if load 1 finishes after load 2 was asked
    // for, its number no longer matches and its index is ignored.
    const quint64 generation = ++m_generation;
    const QString locale = m_locale;
    QPointer<Busca> self(this);
    QThreadPool::globalInstance()->start([self, generation, locale, path] {
        std::shared_ptr<const Index> index = indexFor(locale, path);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        // Posted to the application object, which does not depend on this one; self is tested only
        // when the call runs there.
        QMetaObject::invokeMethod(
            application,
            [self, generation, index] {
                if (!self || generation != self->m_generation)
                    return;
                self->m_index = index;
                emit self->readyChanged();
                self->run();
            },
            Qt::QueuedConnection);
    });
}

void Busca::run()
{
    if (!m_index) {
        show(nullptr, {}, m_query);
        return;
    }
    if (m_index->documents().size() <= directLimit) {
        show(m_index, m_index->query(m_query), m_query);
        return;
    }
    // One worker query runs at a time. If "p" is being searched while "pr" and "pra" are typed,
    // both calls return here; when "p" is done, the search runs once more, for "pra" only.
    if (m_running)
        return; // run again with the query typed by then, when this one is done
    m_running = true;
    emit runningChanged();
    const std::shared_ptr<const Index> index = m_index;
    const QString query = m_query;
    const std::shared_ptr<bool> alive = m_alive;
    QPointer<Busca> self(this);
    QThreadPool::globalInstance()->start([self, alive, index, query] {
        std::vector<Search::Hit> hits = index->query(query);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [self, alive, index, query, hits = std::move(hits)]() mutable {
                if (!*alive || !self)
                    return;
                // Cleared first, because run() below would otherwise return at once. If run()
                // starts another worker it sets the flag and signals itself, so the signal at the
                // end is sent only when the search has come to rest.
                self->m_running = false;
                if (index == self->m_index)
                    self->show(index, std::move(hits), query);
                if (query != self->m_query || index != self->m_index)
                    self->run();
                if (!self->m_running)
                    emit self->runningChanged();
            },
            Qt::QueuedConnection);
    });
}

// Sets noMatch only when an index was there to search and the query held a word or at least two
// digits, so an index still loading is not reported as a failed search.
void Busca::show(const std::shared_ptr<const Index> &index, std::vector<Search::Hit> hits,
                 const QString &query)
{
    QStringList words = Search::words(QStringView(query).left(200));
    m_noMatch = index && hits.empty() && (!words.isEmpty() || Search::digits(query).size() >= 2);
    m_results->set(index, std::move(hits), std::move(words));
    emit resultsChanged();
}

QVariant Busca::target(int row) const
{
    const Search::Document *document = m_results->document(row);
    // Taken from the results, not from m_index: a new index may have replaced that one, and the
    // document's source and row numbers fit only the index that produced them.
    const Index *index = m_results->index();
    if (!document || !index)
        return QVariantMap();
    const Search::Source &source = index->sourceList().at(document->source);
    const Catalogue::RecordsPtr &records = index->records(document->source);
    const Catalogue::Row &r = records->rows[size_t(document->row)];
    const QString title = qtTrId(source.section.toUtf8().constData());
    QVariantMap result{{QStringLiteral("kind"), QStringLiteral("push")},
                       {QStringLiteral("screen"), source.screen}};
    switch (source.target) {
    case Search::Target::Attraction:
        result.insert(QStringLiteral("data"),
                      QVariantMap{{QStringLiteral("item"), Catalogue::record(*records, r)}});
        break;
    case Search::Target::Route:
        result.insert(QStringLiteral("data"), Catalogue::record(*records, r));
        break;
    case Search::Target::Directory:
    case Search::Target::Airline:
        result.insert(
            QStringLiteral("data"),
            QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("highlight"), document->row}});
        break;
    case Search::Target::Area: {
        // The area's screen picks the records of the record's area from all of them, handed over as
        // a model of the rows already read; it lives as long as this screen, under the area's one.
        const QByteArray group = source.groupField.toUtf8();
        const QString region = Catalogue::text(*records, r, group.constData());
        const QByteArray value = region.toUtf8();
        // The record's place among those of its area, counted from 0. With groups 0, 1, 0, 1, 1
        // and row 4, rows 1 and 3 come earlier in area 1, so the position is 2.
        int position = 0;
        // The ready-made group numbers serve only if they were made from this same field and there
        // is one for each row; otherwise the field's text is compared row by row.
        if (records->groupField == source.groupField && records->groupOf.size() == records->rows.size()) {
            const int area = records->groupOf[size_t(document->row)];
            for (int i = 0; i < document->row; ++i)
                position += records->groupOf[size_t(i)] == area ? 1 : 0;
        } else {
            for (int i = 0; i < document->row; ++i)
                if (Catalogue::textIs(*records, records->rows[size_t(i)], group.constData(), value))
                    ++position;
        }
        m_areaRecords->setRecords(records);
        result.insert(QStringLiteral("data"),
                      QVariantMap{{QStringLiteral("result"), QVariant::fromValue(m_areaRecords)},
                                  {QStringLiteral("region"), region},
                                  {QStringLiteral("highlight"), position}});
        break;
    }
    // Opens its screen without any data.
    case Search::Target::Tour:
        break;
    case Search::Target::Phone: {
        // The first number of the display form, as the useful phones screen dials it.
        const QString shown = Catalogue::text(*records, r, "telefone");
        result.insert(QStringLiteral("kind"), QStringLiteral("dial"));
        // A text such as "111 / 222" is cut at the slash and trimmed to "111"; without a slash the
        // whole text is dialled.
        result.insert(QStringLiteral("dial"), shown.section(QLatin1Char('/'), 0, 0).trimmed());
        break;
    }
    case Search::Target::Phrase:
        result.insert(
            QStringLiteral("data"),
            QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("phrase"), document->row}});
        break;
    case Search::Target::BusLine:
        // The view finds the line's journey and hands it to the bus search as its screen data.
        result.insert(QStringLiteral("kind"), QStringLiteral("busline"));
        result.insert(QStringLiteral("data"),
                      QVariantMap{{QStringLiteral("title"), title},
                                  {QStringLiteral("linha"), Catalogue::text(*records, r, "linha")}});
        break;
    }
    return result;
}
