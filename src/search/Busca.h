#pragma once
// The search screen's engine: the query typed, the results (SearchResults) and where a result leads.
// The index of every catalogue is built off the interface thread, soon after a language is chosen
// (Orlavia) or else the first time a locale is searched, and kept for the run. A query on a small index runs
// at once (well under a millisecond); on a large one it runs on a worker, the latest query typed replacing
// any that waits.
#include <QObject>
#include <QQmlEngine>
#include <memory>

#include "catalogue/CatalogueRecords.h"
#include "search/SearchIndex.h"
#include "search/SearchResults.h"

class Services;

class Busca : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool noMatch READ noMatch NOTIFY resultsChanged) // a query that finds nothing
    Q_PROPERTY(SearchResults *results READ results CONSTANT)
    // Catalogues that exist but could not be searched (too large, malformed), by file.
    Q_PROPERTY(QStringList leftOut READ leftOut NOTIFY readyChanged)
    // A query runs on a worker; the results shown are of an earlier text.
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit Busca(QObject *parent = nullptr);
    ~Busca() override;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    bool ready() const { return bool(m_index); }
    bool noMatch() const { return m_noMatch; }
    SearchResults *results() const { return m_results; }
    QStringList leftOut() const;
    bool running() const { return m_running; }

    // Where the result at a position leads: {kind, screen, data (screen data, when any), dial}.
    // kind is "push" (push screen with data), "dial" (the call confirmation of dial) or "busline"
    // (data.linha: the bus search set to the line).
    Q_INVOKABLE QVariant target(int row) const;

    // The index of a locale, built now on this thread, or the one built before for the same locale
    // and files; while another thread builds it, it is waited for. Catalogues left out are logged
    // the first time.
    static std::shared_ptr<const Search::Index> indexFor(const QString &locale,
                                                         const std::function<QString(const QString &)> &path);
    // Starts building the index of a locale on a worker, so that a search or a favourite opened
    // later finds it ready.
    static void prepare(const QString &locale, const std::function<QString(const QString &)> &path);
    // Where the app reads each searchable file now (an installed content update, else the package),
    // for indexFor. The package root as it is now is part of the index's key: a test that changes it
    // gets an index of its own, and the update's folder in the root gives new content its own.
    static std::function<QString(const QString &)> paths(const Services &app);
    // Above this many documents a query runs on a worker.
    static constexpr size_t directLimit = 20000;

    void setServices(Services *services) { m_services = services; }

signals:
    void queryChanged();
    void localeChanged();
    void readyChanged();
    void resultsChanged();
    void runningChanged();

private:
    void load();
    void run();
    void show(const std::shared_ptr<const Search::Index> &index, std::vector<Search::Hit> hits,
              const QString &query);

    QString m_query;
    QString m_locale;
    std::shared_ptr<const Search::Index> m_index;
    SearchResults *m_results;
    CatalogueRecords *m_areaRecords; // every record of an area result's file
    bool m_noMatch = false;
    Services *m_services = nullptr;
    quint64 m_generation = 0;
    // Queries on a worker: one at a time; the query typed meanwhile runs next.
    bool m_running = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
