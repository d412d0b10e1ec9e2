/*
 * Serves the hits of one search to a view as rows whose texts are looked up on demand. A row leads
 * through its hit to a document of the held index, and from there to the source that gives its
 * section and kind. Index, hits and words therefore belong to one search, and set() replaces them
 * while announcing each change in row count.
 */
#include "search/SearchResults.h"

namespace {

QString targetKind(Search::Target target)
{
    // Without a default case a compiler can warn about a Target that has no name here.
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

// The pointer leads into the index the model holds, so it must not be kept past the next set(),
// which may release that index. Null when the row is out of range.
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
        return Search::Index::highlight(document->title, m_words);
    case SubtitleHtmlRole:
        return Search::Index::highlight(document->subtitle, m_words);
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

void SearchResults::set(std::shared_ptr<const Search::Index> index, std::vector<Search::Hit> hits,
                        QStringList words)
{
    const int before = count();
    const int after = int(hits.size());
    if (before == 0) {
        // No rows to keep, nor any being made: a view lays out the new ones at once.
        beginResetModel();
        m_index = std::move(index);
        m_hits = std::move(hits);
        m_words = std::move(words);
        endResetModel();
        if (before != count())
            emit countChanged();
        return;
    }
    // Surplus rows go while the old index is still held, so a row read during the removal still
    // matches its hit. Going from 5 rows to 3 removes rows 3 and 4.
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        m_hits.resize(size_t(after));
        endRemoveRows();
    }
    m_index = std::move(index);
    const int kept = std::min(before, after);
    // Hits beyond the kept rows wait here, because m_hits may not grow before beginInsertRows.
    // Going from 3 rows to 5 changes rows 0 to 2, then inserts rows 3 and 4.
    std::vector<Search::Hit> added(hits.begin() + kept, hits.end());
    hits.resize(size_t(kept));
    m_hits = std::move(hits);
    m_words = std::move(words);
    if (kept > 0)
        emit dataChanged(createIndex(0, 0), createIndex(kept - 1, 0));
    if (!added.empty()) {
        beginInsertRows(QModelIndex(), kept, after - 1);
        m_hits.insert(m_hits.end(), added.begin(), added.end());
        endInsertRows();
    }
    if (before != count())
        emit countChanged();
}
