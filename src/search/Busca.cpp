#include "search/Busca.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>

#include "app/Services.h"

namespace {

using Search::Index;

struct IndexCache
{
    QMutex mutex;
    QHash<QString, std::shared_ptr<const Index>> byKey;
};

IndexCache &cache()
{
    static IndexCache instance;
    return instance;
}

QString targetKind(Search::Target target)
{
    switch (target) {
    case Search::Target::Attraction:
        return QStringLiteral("attraction");
    case Search::Target::Route:
        return QStringLiteral("route");
    case Search::Target::Directory:
        return QStringLiteral("directory");
    case Search::Target::Area:
        return QStringLiteral("area");
    case Search::Target::Airline:
        return QStringLiteral("airline");
    case Search::Target::Tour:
        return QStringLiteral("tour");
    case Search::Target::Phone:
        return QStringLiteral("phone");
    case Search::Target::Phrase:
        return QStringLiteral("phrase");
    case Search::Target::BusLine:
        return QStringLiteral("busline");
    }
    return QString();
}

} // namespace

int SearchResults::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

const Search::Document *SearchResults::document(int row) const
{
    if (!m_index || row < 0 || row >= count())
        return nullptr;
    return &m_index->documents()[size_t(m_hits[size_t(row)].document)];
}

QVariant SearchResults::data(const QModelIndex &index, int role) const
{
    const Search::Document *document = this->document(index.row());
    if (!document || index.parent().isValid())
        return QVariant();
    const Search::Source &source = m_index->sourceList().at(document->source);
    switch (role) {
    case SectionRole:
        return qtTrId(source.section.toUtf8().constData());
    case Qt::DisplayRole:
    case TitleRole:
        return document->title;
    case TitleHtmlRole:
        return Index::highlight(document->title, m_words);
    case SubtitleHtmlRole:
        return Index::highlight(document->subtitle, m_words);
    case KindRole:
        return targetKind(source.target);
    }
    return QVariant();
}

QHash<int, QByteArray> SearchResults::roleNames() const
{
    return {{SectionRole, "section"},
            {TitleRole, "title"},
            {TitleHtmlRole, "titleHtml"},
            {SubtitleHtmlRole, "subtitleHtml"},
            {KindRole, "kind"}};
}

void SearchResults::set(std::shared_ptr<const Index> index, std::vector<Search::Hit> hits, QStringList words)
{
    const int before = count();
    beginResetModel();
    m_index = std::move(index);
    m_hits = std::move(hits);
    m_words = std::move(words);
    endResetModel();
    if (before != count())
        emit countChanged();
}

Busca::Busca(QObject *parent)
    : QObject(parent)
    , m_results(new SearchResults(this))
{ }

void Busca::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
    run();
}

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

std::shared_ptr<const Index> Busca::indexFor(const QString &locale,
                                             const std::function<QString(const QString &)> &path)
{
    const QString key = locale + QLatin1Char('|') + path(QString());
    {
        QMutexLocker lock(&cache().mutex);
        if (auto found = cache().byKey.value(key))
            return found;
    }
    std::shared_ptr<const Index> index = Index::build(Search::sources(), locale, path);
    QMutexLocker lock(&cache().mutex);
    cache().byKey.insert(key, index);
    return index;
}

void Busca::load()
{
    if (m_locale.isEmpty())
        return;
    Services *app = m_services ? m_services : Services::of(this);
    if (!app)
        return;
    // The package root as it is now: a test that changes it gets an index of its own. Each file is
    // read where the app reads it (an installed content update, else the package); the update's
    // folder in the root makes the index of new content an index of its own.
    const QString root = app->packagePath(QString());
    QHash<QString, QString> files;
    for (const Search::Source &source : Search::sources())
        files.insert(source.file, app->packagePath(source.file));
    auto path = [root, files](const QString &relative) { return files.value(relative, root + relative); };
    const quint64 generation = ++m_generation;
    const QString locale = m_locale;
    QPointer<Busca> self(this);
    QThreadPool::globalInstance()->start([self, generation, locale, path] {
        std::shared_ptr<const Index> index = indexFor(locale, path);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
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
    const bool noMatchBefore = m_noMatch;
    if (!m_index) {
        m_results->set(nullptr, {}, {});
        m_noMatch = false;
    } else {
        std::vector<Search::Hit> hits = m_index->query(m_query);
        QStringList words = Search::words(QStringView(m_query).left(200));
        m_noMatch = hits.empty() && (!words.isEmpty() || !Search::digits(m_query).isEmpty());
        m_results->set(m_index, std::move(hits), words);
    }
    Q_UNUSED(noMatchBefore);
    emit resultsChanged();
}

QVariant Busca::target(int row) const
{
    const Search::Document *document = m_results->document(row);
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
        // The area's screen lists the records of the record's area in the order received.
        const QByteArray group = source.groupField.toUtf8();
        const QString region = Catalogue::text(*records, r, group.constData());
        QVariantList all;
        int position = 0;
        for (int i = 0; i < int(records->rows.size()); ++i) {
            const Catalogue::Row &other = records->rows[size_t(i)];
            all.append(Catalogue::record(*records, other));
            if (i < document->row && Catalogue::text(*records, other, group.constData()) == region)
                ++position;
        }
        result.insert(QStringLiteral("data"),
                      QVariantMap{{QStringLiteral("result"), all},
                                  {QStringLiteral("region"), region},
                                  {QStringLiteral("highlight"), position}});
        break;
    }
    case Search::Target::Tour:
        break;
    case Search::Target::Phone: {
        // The first number of the display form, as the useful phones screen dials it.
        const QString shown = Catalogue::text(*records, r, "telefone");
        result.insert(QStringLiteral("kind"), QStringLiteral("dial"));
        result.insert(QStringLiteral("dial"), shown.section(QLatin1Char('/'), 0, 0).trimmed());
        break;
    }
    case Search::Target::Phrase:
        result.insert(
            QStringLiteral("data"),
            QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("phrase"), document->row}});
        break;
    case Search::Target::BusLine:
        // The view sets the bus search to the line before it opens the screen.
        result.insert(QStringLiteral("kind"), QStringLiteral("busline"));
        result.insert(QStringLiteral("data"),
                      QVariantMap{{QStringLiteral("title"), title},
                                  {QStringLiteral("linha"), Catalogue::text(*records, r, "linha")}});
        break;
    }
    return result;
}
