#pragma once
// One offline search across the app's catalogues. Every catalogue a visitor can browse is a line of
// sources(); its records are indexed by the words of their names (matched first) and of their texts,
// folded so that case and accents do not count, and by the digits of their phones and line numbers.
// A query finds the records in which every one of its words starts a word, in any order.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/CatalogueStore.h"

namespace Search {

// Lower case without accents: "São" and "sao", "AÇAÍ" and "acai" fold alike.
QString fold(QStringView text);
// The words of a text (runs of letters and digits), folded.
QStringList words(QStringView text);
// Only the digits of a text: "(061) 3325-5000" gives "0613325 5000" without the blank.
QString digits(QStringView text);

// What a tap on a result opens.
enum class Target {
    Attraction, // the attraction's page
    Route, // the venue's page of its themed route
    Directory, // the directory's screen, the record scrolled into view
    Area, // the records of the record's area (lodging, car rental)
    Airline, // the airline list, the airline's block scrolled into view
    Tour, // the guided tour
    Phone, // the call confirmation of the record's number
    Phrase, // the phrase's popup with its recording
    BusLine, // the bus lines
};

struct Source
{
    QString section; // text id of the section's name
    QString file;
    Catalogue::Localisation localisation = Catalogue::Localisation::None;
    QString sortField; // the order of the screen that lists the records, so positions agree
    QStringList carry;
    QStringList nameFields; // the first is the title
    QStringList textFields; // the first non-empty one is the subtitle
    QStringList digitFields;
    Target target = Target::Directory;
    QString screen; // the screen that shows the record
    QString groupField; // Area: the field that names the record's area
};

// Every catalogue of the app, in the order sections are listed when they match alike.
const QList<Source> &sources();

struct Document
{
    int source = 0;
    int row = 0; // position in the source's records (the screen's order)
    QString title;
    QString subtitle;
    QString digits;
};

struct Hit
{
    int document;
    int score; // lower is better: 0 per word matched in a name, 1 in a text
};

class Index
{
public:
    // Reads every source for a locale; path maps a relative path ("dao/x.xml") to a file.
    static std::shared_ptr<const Index> build(const QList<Source> &sources, const QString &locale,
                                              const std::function<QString(const QString &)> &path);

    // The matching documents, best first, grouped by section; at most limit.
    std::vector<Hit> query(QStringView text, int limit = 200) const;

    const std::vector<Document> &documents() const { return m_documents; }
    const QList<Source> &sourceList() const { return m_sources; }
    const Catalogue::RecordsPtr &records(int source) const { return m_records[size_t(source)]; }
    QString locale() const { return m_locale; }

    // text as HTML-escaped rich text, the words that a query word starts in bold gold.
    static QString highlight(const QString &text, const QStringList &queryWords);

private:
    struct Posting
    {
        int document;
        int rank;
    };
    void add(int document, const QString &text, int rank);
    void finish();

    QList<Source> m_sources;
    QString m_locale;
    std::vector<Catalogue::RecordsPtr> m_records;
    std::vector<Document> m_documents;
    // Collected while building, then sorted into the vocabulary below.
    std::vector<std::pair<QString, Posting>> m_pending;
    std::vector<QString> m_terms; // sorted
    std::vector<std::vector<Posting>> m_postings;
};

} // namespace Search
