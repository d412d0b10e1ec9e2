#pragma once
// The search screen's engine: the query typed, the results as a list model grouped by section, and
// where a result leads. The index of every catalogue is built off the interface thread the first
// time a locale is searched, and kept for the run.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <memory>

#include "catalogue/CatalogueRecords.h"
#include "search/SearchIndex.h"

class Services;

class SearchResults : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The results of a Busca")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { SectionRole = Qt::UserRole + 1, TitleRole, TitleHtmlRole, SubtitleHtmlRole, KindRole };
    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(m_hits.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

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

class Busca : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool noMatch READ noMatch NOTIFY resultsChanged) // a query that finds nothing
    Q_PROPERTY(SearchResults *results READ results CONSTANT)
public:
    explicit Busca(QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    bool ready() const { return bool(m_index); }
    bool noMatch() const { return m_noMatch; }
    SearchResults *results() const { return m_results; }

    // Where the result at a position leads: {kind, screen, data (screen data, when any), dial}.
    // kind is "push" (push screen with data) or "dial" (the call confirmation of dial).
    Q_INVOKABLE QVariant target(int row) const;

    // For a test or a benchmark: the index of a locale, built now on this thread.
    static std::shared_ptr<const Search::Index> indexFor(const QString &locale,
                                                         const std::function<QString(const QString &)> &path);

    void setServices(Services *services) { m_services = services; }

signals:
    void queryChanged();
    void localeChanged();
    void readyChanged();
    void resultsChanged();

private:
    void load();
    void run();

    QString m_query;
    QString m_locale;
    std::shared_ptr<const Search::Index> m_index;
    SearchResults *m_results;
    CatalogueRecords *m_areaRecords; // every record of an area result's file
    bool m_noMatch = false;
    Services *m_services = nullptr;
    quint64 m_generation = 0;
};
