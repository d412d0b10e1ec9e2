#pragma once
// The results of a search as a list model, grouped by section: each row's section name, its title and
// subtitle with the words found in bold gold, and the kind of thing a tap opens.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <memory>

#include "search/SearchIndex.h"

class SearchResults : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The results of a Busca")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        SectionRole = Qt::UserRole + 1,
        TitleRole,
        TitleHtmlRole,
        SubtitleHtmlRole,
        KindRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(m_hits.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the rows: those that stay in place are changed, the rest removed or inserted at the
    // end, so that a view keeps the rows it is making (a reset would cancel them by positions no
    // longer there). From no rows it is a reset, which a view lays out at once.
    void set(std::shared_ptr<const Search::Index> index, std::vector<Search::Hit> hits, QStringList words);
    const Search::Document *document(int row) const;
    const Search::Index *index() const { return m_index.get(); }

signals:
    void countChanged();

private:
    std::shared_ptr<const Search::Index> m_index;
    std::vector<Search::Hit> m_hits;
    QStringList m_words;
};
