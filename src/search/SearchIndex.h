#pragma once
// One offline search across the app's catalogues. Every catalogue a visitor can browse is a line of
// sources(); its records are indexed by the words of their names (matched first) and of their texts,
// folded so that case and accents do not count, and by the digits of their phones and line numbers.
// A query finds the records in which every one of its words starts a word, in any order; a word of
// four letters or more also matches inside a compound word ("taxi" in "Radiotáxi"), one of five or
// more also with one letter wrong, missing, added or swapped ("musue"), both ranked after the words
// it starts. The sections' own names, in every language, and the words visitors use for them and for
// the services (a data file beside the index, see Vocabulary) lead to whole sections and to the words
// the catalogues use.
//
// The index is inverted: a sorted vocabulary of words, each with the documents that hold it, so a
// query visits only the postings of the words it matches. Building it is linear in the postings.
#include <QHash>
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
// Only the digits of a text: "(061) 3325-5000" gives "06133255000".
QString digits(QStringView text);
// Whether two folded words are one edit apart (a letter changed, missing, added, or two neighbours
// swapped); equal words are not.
bool oneEditApart(QStringView a, QStringView b);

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

// The words that lead to sections and stand for each other, read from the search's data file
// (":/Orlavia/search/vocabulary.xml") and from the section names in every language.
struct Vocabulary
{
    QHash<QString, QStringList> sections; // section text id -> its folded words
    std::vector<QStringList> synonyms; // folded words that mean the same, one group each
    QStringList ignored; // words too common to lead to a section ("de", "the")
    QString countryCode; // the digits of a phone's international prefix here ("55")

    // The data file's form: <vocabulary country="55"><ignore>de the</ignore>
    // <language code="en_US"><section id="X">exchange; money</section>
    // <same>toilet; restroom; banheiro</same></language></vocabulary>. Anything else is skipped.
    static Vocabulary parse(const QByteArray &xml);
    // Adds the words of a section's names.
    void addSectionName(const QString &section, QStringView name);
};

// The shipped vocabulary with the sections' names in the three languages of the guide.
const Vocabulary &vocabulary();

struct Document
{
    int source = 0;
    int row = 0; // position in the source's records (the screen's order)
    QString title;
    QString subtitle;
};

struct Hit
{
    int document;
    int score; // lower is better, see Index::query
};

// A catalogue that exists but could not be searched (too large, malformed).
struct LeftOut
{
    QString file;
    QString reason;
};

class Index
{
public:
    // The records of a source, read by a build.
    using Loader = std::function<Catalogue::RecordsPtr(const Source &source, const Catalogue::Query &query,
                                                       LeftOut *leftOut)>;
    // Reads every source for a locale; path maps a relative path ("dao/x.xml") to a file. A file
    // that exists but is refused is listed in leftOut().
    static std::shared_ptr<const Index> build(const QList<Source> &sources, const QString &locale,
                                              const std::function<QString(const QString &)> &path,
                                              const Vocabulary &vocabulary = Search::vocabulary());
    static std::shared_ptr<const Index> build(const QList<Source> &sources, const QString &locale,
                                              const Loader &load, const Vocabulary &vocabulary);
    // The same index, with up to threads sources read at once (load is then called from as many
    // threads); the first build reads them so when the files are large.
    static std::shared_ptr<const Index> build(const QList<Source> &sources, const QString &locale,
                                              const Loader &load, const Vocabulary &vocabulary, int threads);

    // The matching documents, best first, grouped by section; at most limit. Sections whose names
    // every query word matches come first, then the others by their best result. Per word: 0 it
    // starts a word of a name, 1 of a text; 2 and 3 inside a word; 4 and 5 with one typo; 6 it
    // names the record's section. A number typed finds phones and lines by their digits.
    std::vector<Hit> query(QStringView text, int limit = 200) const;

    const std::vector<Document> &documents() const { return m_documents; }
    const QList<Source> &sourceList() const { return m_sources; }
    const Catalogue::RecordsPtr &records(int source) const { return m_records[size_t(source)]; }
    QString locale() const { return m_locale; }
    const QList<LeftOut> &leftOut() const { return m_leftOut; }
    size_t postingCount() const { return m_postings.size(); }

    // text as HTML-escaped rich text, the words a query word matches in bold gold.
    static QString highlight(const QString &text, const QStringList &queryWords);

private:
    struct Posting
    {
        int document;
        int rank;
    };
    struct Inner // a word's letters from an offset on, for matches inside words
    {
        quint32 term;
        quint32 offset;
    };
    struct Number // a number's digits from an offset on
    {
        quint32 number;
        quint32 offset;
    };
    struct Words;
    struct Part;
    struct Builder;
    friend struct Builder;

    static Part read(int s, const Source &source, const QString &locale, const Loader &load);

    QStringView innerText(const Inner &inner) const;
    QStringView numberText(const Number &number) const;
    std::pair<size_t, size_t> prefixRange(QStringView word) const;
    qsizetype exactTerm(QStringView word) const;
    template<typename Visit> void forEachPosting(quint32 term, Visit visit) const;

    QList<Source> m_sources;
    QString m_locale;
    QList<LeftOut> m_leftOut;
    std::vector<Catalogue::RecordsPtr> m_records;
    std::vector<Document> m_documents;
    std::vector<std::pair<int, int>> m_sourceDocuments; // first and end document of each source
    std::vector<QStringList> m_sourceWords; // the section's words, by source
    Vocabulary m_vocabulary;

    std::vector<QString> m_terms; // sorted
    std::vector<quint32> m_offsets; // postings of term t: [m_offsets[t], m_offsets[t + 1])
    std::vector<Posting> m_postings;
    std::vector<Inner> m_inner; // by their first four letters (a query word has at least four)
    std::vector<quint64> m_edits; // hashes of terms and of them less a letter, with the term (editKey)
    std::vector<QString> m_numbers;
    std::vector<int> m_numberDocuments;
    std::vector<Number> m_numberSuffixes; // sorted by their text
};

} // namespace Search
