#include "search/SearchIndex.h"
#include "platform/BoundedRead.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <thread>
#include <utility>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/CatalogueRegistry.h"

Q_LOGGING_CATEGORY(lcSearch, "orlavia.search")

namespace Search {
namespace {

using Catalogue::Localisation;

// A source reads its file as the file's screen does: the settings come from the registry.
Source source(const char *section, const char *file, Target target, const char *screen, QStringList names,
              QStringList texts = {}, QStringList digitFields = {})
{
    Source s;
    s.section = QString::fromLatin1(section);
    s.file = QString::fromLatin1(file);
    if (const CatalogueSettings *settings = CatalogueRegistry::find(s.file)) {
        s.localisation = settings->localisation;
        s.sortField = settings->sortField;
        s.carry = settings->carry;
    }
    s.target = target;
    s.screen = QString::fromLatin1(screen);
    s.nameFields = std::move(names);
    s.textFields = std::move(texts);
    s.digitFields = std::move(digitFields);
    return s;
}

QList<Source> makeSources()
{
    const QStringList directoryTexts{"endereco", "bairro"};
    const QStringList phone{"telefone"};
    QList<Source> list;
    list << source("ATRATIVOS_VALMIRA", "dao/atrativosValmira.xml", Target::Attraction,
                   "AtrativosValmiraItemView", {"titulo"}, {"endereco", "bairro", "descricao", "transporte"},
                   phone);
    const std::pair<const char *, const char *> routes[]
        = {{"ROTEIRO_ARQUITETONICO", "dao/roteiroArquitetonico.xml"},
           {"ROTEIRO_ARTE", "dao/roteiroArte.xml"},
           {"ROTEIRO_CIVICO", "dao/roteiroCivico.xml"},
           {"ROTEIRO_DIVERSAO", "dao/roteiroDiversao.xml"},
           {"ROTEIRO_ECOLOGICO", "dao/roteiroEcologico.xml"},
           {"ROTEIRO_ESPORTE", "dao/roteiroEsporte.xml"},
           {"ROTEIRO_GASTRONOMICO", "dao/roteiroGastronomico.xml"},
           {"ROTEIRO_LEGAL", "dao/roteiroJuridico.xml"},
           {"ROTEIRO_RELIGIOSO", "dao/roteiroReligioso.xml"},
           {"ROTEIRO_RURAL", "dao/roteiroRural.xml"}};
    for (const auto &[section, file] : routes)
        list << source(section, file, Target::Route, "RoteirosItemView", {"titulo"},
                       {"endereco", "bairro", "itinerario", "atrativos", "descricao"}, phone);
    list << source("VISITA_GUIADA", "dao/visitaGuiada.xml", Target::Tour, "VisitaGuiadaView", {"titulo"},
                   {"endereco", "descricao"});
    list << source("SETOR_EMBAIXADAS", "dao/embaixadas.xml", Target::Directory, "EmbaixadasView", {"titulo"},
                   directoryTexts, phone);
    list << source("BARES_RESTAURANTES", "dao/baresRestaurantes.xml", Target::Directory,
                   "BaresRestaurantesView", {"nomeFantasia"}, directoryTexts, phone);
    list << source("GUIAS_TURISTICOS", "dao/guiasTuristicos.xml", Target::Directory, "GuiasTuristicosView",
                   {"nome"}, {"categoria", "idioma"}, phone);
    list << source("FEIRAS", "dao/feiras.xml", Target::Directory, "FeirasView", {"nome"},
                   {"endereco", "dia"});
    list << source("CASA_CAMBIO", "dao/casasCambio.xml", Target::Directory, "CasasCambioView",
                   {"nomeFantasia"}, directoryTexts, phone);
    list << source("AGENCIAS_TURISMO", "dao/agenciasTurismo.xml", Target::Directory, "AgenciasTurismoView",
                   {"nomeFantasia"}, {"endereco"}, phone);
    list << source("TAXI_AEREO", "dao/taxiAereo.xml", Target::Directory, "TaxiAereoView", {"titulo"},
                   {"obs"});
    list << source("MEIOS_HOSPEDAGEM", "dao/meiosHospedagem.xml", Target::Area, "MeiosHospedagemItemView",
                   {"nome"}, {"setor", "endereco"}, phone);
    list.last().groupField = QStringLiteral("setor");
    list << source("ALUGUEL_CARROS", "dao/aluguelCarros.xml", Target::Area, "AluguelDeCarrosItemView",
                   {"nome"}, {"bairro", "endereco"}, phone);
    list.last().groupField = QStringLiteral("bairro");
    list << source("CIAS_AEREAS_NACIONAIS", "dao/companhiasAereasNacionais.xml", Target::Airline,
                   "CompanhiasAereasNacionaisView", {"titulo"}, {"obs"});
    list << source("CIAS_AEREAS", "dao/companhiasAereasInternacionais.xml", Target::Airline,
                   "CompanhiasAereasView", {"titulo"}, {"obs"});
    list << source("TELEFONES_UTEIS", "dao/telefonesUteis.xml", Target::Phone, "TelefonesUteisView",
                   {"servico"}, {"telefone"}, phone);
    // A phrase is found by its text in the visitor's language and by its Portuguese.
    list << source("FRASES_UTEIS", "dao/frasesUteis.xml", Target::Phrase, "FrasesUteisView", {"frase"},
                   {"pt_BR/frase"});
    list << source("CATS", "dao/cats.xml", Target::Directory, "CATs", {"endereco"}, {"horario"});
    list << source("LINHAS_ONIBUS", "dao/linhasOnibusBusca.xml", Target::BusLine,
                   "LinhasOnibusTypeSelectionView", {"linha", "descricao"}, {}, {"linha"});
    return list;
}

// A field of a row by its name; "child/field" reads the entry's child (another language of a
// localised record). The names are converted once per source, not once per record.
struct Field
{
    QByteArray child;
    QByteArray name;
};

std::vector<Field> fieldsOf(const QStringList &names)
{
    std::vector<Field> fields;
    for (const QString &name : names) {
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        if (slash < 0)
            fields.push_back(Field{{}, name.toUtf8()});
        else
            fields.push_back(Field{name.left(slash).toUtf8(), name.mid(slash + 1).toUtf8()});
    }
    return fields;
}

QString fieldOf(const Catalogue::Records &records, const Catalogue::Row &row, const Field &field)
{
    if (field.child.isEmpty())
        return Catalogue::text(records, row, field.name.constData());
    return Catalogue::elementText(row.entry.child(field.child.constData()).child(field.name.constData()));
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

constexpr int maxQueryLength = 200;
constexpr int maxQueryWords = 8;
constexpr int maxTypoWord = 40; // longer words are not looked up with a typo
constexpr int maxInnerWord = 64; // nor matched inside: no one types into a run of 15 MB of letters
constexpr quint8 unmatched = 0xFF;
constexpr quint16 noScore = 0xFFFF;

// Costs of a query word's match, added to the field's rank (0 a name, 1 a text).
constexpr int innerCost = 2;
constexpr int typoCost = 4;
constexpr int sectionCost = 6;

size_t hashOf(QStringView text)
{
    return qHash(text, size_t(0x5eed));
}

// A typo table entry: a text's hash above, the term below, so that one number sorts by both. Two
// texts of one hash only cost a comparison more: every candidate is checked with oneEditApart.
quint64 editKey(QStringView text, quint32 term)
{
    const size_t h = hashOf(text);
    return quint64(quint32(h ^ (quint64(h) >> 32))) << 32 | term;
}

// A text's first four UTF-16 units packed in one number, in text order (a shorter text pads with 0).
quint64 firstUnits(QStringView text)
{
    quint64 key = 0;
    for (qsizetype i = 0; i < 4; ++i)
        key = key << 16 | (i < text.size() ? text[i].unicode() : 0u);
    return key;
}

// Terms and numbers from which the lookups are built on threads of their own.
constexpr size_t parallelAbove = 50000;
// Bytes of catalogues from which they are read on threads of their own.
constexpr qint64 readApartAbove = 4 << 20;

// Sorts items by a 64-bit key, a byte at a time from the least significant, each pass stable and
// linear; a pass in which every key has the same byte (the high bytes of Latin text) is skipped.
// Small vectors are sorted by comparison.
template<typename Item, typename KeyOf> void radixSort(std::vector<Item> &items, KeyOf keyOf)
{
    if (items.size() < 4096) {
        std::stable_sort(items.begin(), items.end(),
                         [&](const Item &a, const Item &b) { return keyOf(a) < keyOf(b); });
        return;
    }
    std::vector<std::array<quint32, 256>> start(8);
    for (std::array<quint32, 256> &counts : start)
        counts.fill(0);
    for (const Item &item : items) {
        const quint64 key = keyOf(item);
        for (int b = 0; b < 8; ++b)
            ++start[size_t(b)][(key >> (8 * b)) & 0xFF];
    }
    std::vector<Item> sorted(items.size());
    const quint64 firstKey = keyOf(items.front());
    for (int b = 0; b < 8; ++b) {
        std::array<quint32, 256> &position = start[size_t(b)];
        if (position[(firstKey >> (8 * b)) & 0xFF] == items.size())
            continue;
        quint32 sum = 0;
        for (quint32 &count : position)
            sum += std::exchange(count, sum);
        for (const Item &item : items)
            sorted[position[(keyOf(item) >> (8 * b)) & 0xFF]++] = item;
        items.swap(sorted);
    }
}

// The search's data file: phrases separated by ";".
QStringList phrases(const pugi::xml_node &node)
{
    QStringList result;
    const QString text = QString::fromUtf8(node.text().get());
    for (const QString &phrase : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!phrase.trimmed().isEmpty())
            result.append(phrase.trimmed());
    return result;
}

bool sectionWordMatches(const QStringList &sectionWords, QStringView word)
{
    if (word.size() < 3)
        return false;
    for (const QString &sectionWord : sectionWords)
        if (sectionWord.startsWith(word) || (word.size() >= 5 && oneEditApart(sectionWord, word)))
            return true;
    return false;
}

} // namespace

QString fold(QStringView text)
{
    // Plain ASCII, most of what catalogues hold, needs neither decomposition nor the case tables.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString folded(text.size(), Qt::Uninitialized);
        QChar *out = folded.data();
        for (QChar c : text)
            *out++ = c.unicode() >= 'A' && c.unicode() <= 'Z' ? QChar(c.unicode() + ('a' - 'A')) : c;
        return folded;
    }
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        folded.append(c);
    }
    return folded.toCaseFolded();
}

QStringList words(QStringView text)
{
    QStringList result;
    const QString folded = fold(text);
    qsizetype start = -1;
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool inWord = i < folded.size() && isWordChar(folded[i]);
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            result.append(folded.mid(start, i - start));
            start = -1;
        }
    }
    return result;
}

QString digits(QStringView text)
{
    QString result;
    for (QChar c : text)
        if (c.isDigit())
            result.append(c);
    return result;
}

bool oneEditApart(QStringView a, QStringView b)
{
    if (a.size() < b.size())
        std::swap(a, b);
    const qsizetype la = a.size(), lb = b.size();
    if (la - lb > 1)
        return false;
    qsizetype i = 0;
    while (i < lb && a[i] == b[i])
        ++i;
    if (la != lb)
        return a.mid(i + 1) == b.mid(i); // a letter more in a
    if (i == la)
        return false; // equal
    if (a.mid(i + 1) == b.mid(i + 1))
        return true; // a letter changed
    return i + 1 < la && a[i] == b[i + 1] && a[i + 1] == b[i] && a.mid(i + 2) == b.mid(i + 2);
}

const QList<Source> &sources()
{
    static const QList<Source> list = makeSources();
    return list;
}

Vocabulary Vocabulary::parse(const QByteArray &xml)
{
    Vocabulary vocabulary;
    pugi::xml_document document;
    if (!document.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_utf8))
        return vocabulary;
    const pugi::xml_node root = document.child("vocabulary");
    vocabulary.countryCode = digits(QString::fromUtf8(root.attribute("country").value())).left(4);
    for (pugi::xml_node ignore : root.children("ignore"))
        vocabulary.ignored += words(QString::fromUtf8(ignore.text().get()));
    for (pugi::xml_node language : root.children("language")) {
        for (pugi::xml_node section : language.children("section")) {
            const QString id = QString::fromUtf8(section.attribute("id").value());
            for (const QString &phrase : phrases(section))
                vocabulary.addSectionName(id, phrase);
        }
        for (pugi::xml_node same : language.children("same")) {
            QStringList group;
            for (const QString &phrase : phrases(same))
                group += words(phrase);
            group.removeDuplicates();
            if (group.size() > 1)
                vocabulary.synonyms.push_back(group);
        }
    }
    return vocabulary;
}

void Vocabulary::addSectionName(const QString &section, QStringView name)
{
    if (section.isEmpty())
        return;
    QStringList &list = sections[section];
    for (const QString &word : words(name))
        if (!ignored.contains(word) && !list.contains(word))
            list.append(word);
}

const Vocabulary &vocabulary()
{
    static const Vocabulary shipped = [] {
        QFile file(QStringLiteral(":/Orlavia/search/vocabulary.xml"));
        Vocabulary vocabulary;
        if (file.open(QIODevice::ReadOnly))
            vocabulary = Vocabulary::parse(readAtMost(file, (1 << 20) - 1));
        else
            qCWarning(lcSearch) << "no search vocabulary:" << file.errorString();
        // The sections' names as the menus show them, in every language of the guide.
        for (const char *locale : {"pt_BR", "en_US", "es_ES"}) {
            QTranslator translator;
            if (!translator.load(QStringLiteral(":/i18n/resources_%1.qm").arg(QLatin1String(locale))))
                continue;
            for (const Source &source : sources()) {
                const QByteArray id = source.section.toUtf8();
                vocabulary.addSectionName(source.section, translator.translate(nullptr, id.constData()));
            }
        }
        return vocabulary;
    }();
    return shipped;
}

// Builds the vocabulary in one pass over the records: each word gets an id on first sight and its
// postings arrive in document order, so a document repeated under a word is the word's last posting.
struct Index::Words
{
    QHash<QString, quint32> ids;
    std::vector<QString> terms;
    struct Entry
    {
        quint32 term;
        int document;
        int rank;
    };
    std::vector<Entry> entries;
    std::vector<size_t> last; // by term: its last entry

    quint32 termOf(const QString &word)
    {
        auto found = ids.find(word);
        if (found != ids.end())
            return *found;
        const auto term = quint32(terms.size());
        ids.insert(word, term);
        terms.push_back(word);
        last.push_back(size_t(-1));
        return term;
    }

    void add(int document, const QString &text, int rank)
    {
        for (const QString &word : words(text)) {
            const quint32 term = termOf(word);
            const size_t previous = last[term];
            if (previous != size_t(-1) && entries[previous].document == document) {
                entries[previous].rank = std::min(entries[previous].rank, rank);
                continue;
            }
            last[term] = entries.size();
            entries.push_back(Entry{term, document, rank});
        }
    }
};

// One source's documents and words, read on their own (on a thread of their own in a large build).
struct Index::Part
{
    Catalogue::RecordsPtr records;
    LeftOut leftOut;
    std::vector<Document> documents; // numbered from 0 in the part
    Words words;
    std::vector<QString> numbers;
    std::vector<int> numberDocuments;
};

struct Index::Builder
{
    Index &index;
    using Entry = Words::Entry;

    // Sorts items by their text: first by their first eight UTF-16 units packed into two numbers,
    // which orders most pairs, and in full only where those agree (short texts pad with 0, below any
    // unit). The eight order by a radix sort, linear in the items; the rest inside each run of items
    // that share them.
    template<typename Item, typename TextOf> static void sortByText(std::vector<Item> &items, TextOf textOf)
    {
        struct Keyed
        {
            quint64 high;
            quint64 low;
            Item item;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(items.size());
        for (const Item &item : items) {
            const QStringView text = textOf(item);
            quint64 key[2] = {0, 0};
            for (qsizetype i = 0; i < 8; ++i)
                key[i / 4] = (key[i / 4] << 16) | (i < text.size() ? text[i].unicode() : 0u);
            keyed.push_back(Keyed{key[0], key[1], item});
        }
        radixSort(keyed, [](const Keyed &k) { return k.low; });
        radixSort(keyed, [](const Keyed &k) { return k.high; });
        const auto byRest
            = [&](const Keyed &a, const Keyed &b) { return textOf(a.item).mid(8) < textOf(b.item).mid(8); };
        for (size_t begin = 0; begin < keyed.size();) {
            size_t end = begin + 1;
            while (end < keyed.size() && keyed[end].high == keyed[begin].high
                   && keyed[end].low == keyed[begin].low)
                ++end;
            if (end - begin > 1)
                std::sort(keyed.begin() + qsizetype(begin), keyed.begin() + qsizetype(end), byRest);
            begin = end;
        }
        for (size_t i = 0; i < items.size(); ++i)
            items[i] = keyed[i].item;
    }

    // Joins the parts in their order: every part's terms in text order, each once (a sort of them
    // all, not a table of every word), and the postings placed by a counting pass, each term's in
    // document order.
    void join(std::vector<Part> &parts)
    {
        struct TermOfPart
        {
            quint32 part;
            quint32 term;
        };
        std::vector<TermOfPart> all;
        std::vector<std::vector<quint32>> termFor(parts.size());
        for (quint32 p = 0; p < parts.size(); ++p) {
            Words &words = parts[p].words;
            words.ids = {};
            words.last = {};
            termFor[p].resize(words.terms.size());
            for (quint32 t = 0; t < words.terms.size(); ++t)
                all.push_back(TermOfPart{p, t});
        }
        const auto textOf
            = [&](const TermOfPart &of) { return QStringView(parts[of.part].words.terms[of.term]); };
        sortByText(all, textOf);
        for (size_t i = 0; i < all.size(); ++i) {
            if (i == 0 || textOf(all[i]) != QStringView(index.m_terms.back()))
                index.m_terms.push_back(parts[all[i].part].words.terms[all[i].term]);
            termFor[all[i].part][all[i].term] = quint32(index.m_terms.size() - 1);
        }
        all = {};
        index.m_offsets.assign(index.m_terms.size() + 1, 0);
        size_t postings = 0;
        for (size_t p = 0; p < parts.size(); ++p)
            for (const Entry &entry : parts[p].words.entries) {
                ++index.m_offsets[termFor[p][entry.term] + 1];
                ++postings;
            }
        for (size_t t = 1; t < index.m_offsets.size(); ++t)
            index.m_offsets[t] += index.m_offsets[t - 1];
        std::vector<quint32> next(index.m_offsets.begin(), index.m_offsets.end() - 1);
        index.m_postings.resize(postings);
        int first = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            Part &part = parts[p];
            for (const Entry &entry : part.words.entries)
                index.m_postings[next[termFor[p][entry.term]]++]
                    = Posting{entry.document + first, entry.rank};
            part.words = {};
            for (size_t n = 0; n < part.numbers.size(); ++n) {
                index.m_numbers.push_back(std::move(part.numbers[n]));
                index.m_numberDocuments.push_back(part.numberDocuments[n] + first);
            }
            index.m_documents.insert(index.m_documents.end(), std::make_move_iterator(part.documents.begin()),
                                     std::make_move_iterator(part.documents.end()));
            index.m_sourceDocuments.emplace_back(first, int(index.m_documents.size()));
            first = int(index.m_documents.size());
        }
    }

    // The lookups beside the terms: inside words, typos and numbers.
    void finish()
    {
        // The three lookups below read only the terms and numbers, each writes its own table: on a
        // large index they are built side by side.
        const auto inner = [this] {
            // Matches inside words: every word's letters from each inner offset on, in text order.
            const auto &allTerms = index.m_terms;
            for (quint32 t = 0; t < allTerms.size(); ++t) {
                if (allTerms[t].size() > maxInnerWord)
                    continue;
                for (qsizetype offset = 1; offset + 4 <= allTerms[t].size(); ++offset)
                    index.m_inner.push_back(Inner{t, quint32(offset)});
            }
            // By the first four letters alone (a word typed has at least four), each key read once.
            std::vector<std::pair<quint64, Inner>> keyed;
            keyed.reserve(index.m_inner.size());
            for (const Inner &inner : index.m_inner)
                keyed.emplace_back(firstUnits(index.innerText(inner)), inner);
            radixSort(keyed, [](const std::pair<quint64, Inner> &k) { return k.first; });
            for (size_t i = 0; i < keyed.size(); ++i)
                index.m_inner[i] = keyed[i].second;
        };
        const auto numbers = [this] {
            // Numbers: the digits from each offset on.
            for (quint32 n = 0; n < index.m_numbers.size(); ++n)
                for (qsizetype offset = 0; offset + 2 <= index.m_numbers[n].size(); ++offset)
                    index.m_numberSuffixes.push_back(Number{n, quint32(offset)});
            sortByText(index.m_numberSuffixes,
                       [&](const Number &number) { return index.numberText(number); });
        };
        const auto edits = [this] {
            // Typos: each word and each of it less one letter, by hash.
            QChar less[maxTypoWord];
            for (quint32 t = 0; t < index.m_terms.size(); ++t) {
                const QString &term = index.m_terms[t];
                const qsizetype size = term.size();
                if (size < 4 || size > maxTypoWord)
                    continue;
                index.m_edits.push_back(editKey(term, t));
                const QChar *units = term.constData();
                for (qsizetype i = 0; i < size; ++i) {
                    std::copy(units, units + i, less);
                    std::copy(units + i + 1, units + size, less + i);
                    index.m_edits.push_back(editKey(QStringView(less, size - 1), t));
                }
            }
            radixSort(index.m_edits, [](quint64 key) { return key; });
            index.m_edits.erase(std::unique(index.m_edits.begin(), index.m_edits.end()), index.m_edits.end());
        };
        if (index.m_terms.size() + index.m_numbers.size() < parallelAbove) {
            inner();
            numbers();
            edits();
        } else {
            std::thread innerThread(inner);
            std::thread numberThread(numbers);
            edits();
            innerThread.join();
            numberThread.join();
        }
    }
};

QStringView Index::innerText(const Inner &inner) const
{
    return QStringView(m_terms[inner.term]).mid(inner.offset);
}

QStringView Index::numberText(const Number &number) const
{
    return QStringView(m_numbers[number.number]).mid(number.offset);
}

std::pair<size_t, size_t> Index::prefixRange(QStringView word) const
{
    auto lo = std::lower_bound(m_terms.begin(), m_terms.end(), word,
                               [](const QString &term, QStringView w) { return QStringView(term) < w; });
    auto hi = lo;
    while (hi != m_terms.end() && hi->startsWith(word))
        ++hi;
    return {size_t(lo - m_terms.begin()), size_t(hi - m_terms.begin())};
}

qsizetype Index::exactTerm(QStringView word) const
{
    auto it = std::lower_bound(m_terms.begin(), m_terms.end(), word,
                               [](const QString &term, QStringView w) { return QStringView(term) < w; });
    return it != m_terms.end() && *it == word ? it - m_terms.begin() : -1;
}

template<typename Visit> void Index::forEachPosting(quint32 term, Visit visit) const
{
    for (quint32 p = m_offsets[term]; p < m_offsets[term + 1]; ++p)
        visit(m_postings[p]);
}

std::shared_ptr<const Index> Index::build(const QList<Source> &sources, const QString &locale,
                                          const std::function<QString(const QString &)> &path,
                                          const Vocabulary &vocabulary)
{
    const Loader load = [&path](const Source &source, const Catalogue::Query &query, LeftOut *leftOut) {
        const QString file = path(source.file);
        const QFileInfo info(file);
        if (info.exists() && info.size() > Catalogue::MaxFileSize) {
            leftOut->file = source.file;
            leftOut->reason = QStringLiteral("file of %1 bytes, above the %2 a catalogue may have")
                                  .arg(info.size())
                                  .arg(Catalogue::MaxFileSize);
            return std::make_shared<const Catalogue::Records>();
        }
        Catalogue::RecordsPtr records = Catalogue::load(file, query);
        if (!records->readable && info.exists()) {
            leftOut->file = source.file;
            leftOut->reason = records->warning.isEmpty() ? QStringLiteral("unreadable") : records->warning;
        }
        return records;
    };
    // Files read apart on threads of their own when there is much to read.
    qint64 bytes = 0;
    for (const Source &source : sources)
        bytes += QFileInfo(path(source.file)).size();
    return build(sources, locale, load, vocabulary, bytes > readApartAbove ? QThread::idealThreadCount() : 1);
}

std::shared_ptr<const Index> Index::build(const QList<Source> &sources, const QString &locale,
                                          const Loader &load, const Vocabulary &vocabulary)
{
    return build(sources, locale, load, vocabulary, 1);
}

Index::Part Index::read(int s, const Source &source, const QString &locale, const Loader &load)
{
    Part part;
    Catalogue::Query query;
    query.localisation = source.localisation;
    query.locale = locale;
    query.carry = source.carry;
    query.sortField = source.sortField;
    // Grouped as the area screens read the file: the results are the same ones, and a result opens
    // its area from the areas found with the records.
    query.groupField = source.groupField;
    part.records = load(source, query, &part.leftOut);
    if (!part.records)
        part.records = std::make_shared<const Catalogue::Records>();
    const Catalogue::Records &records = *part.records;
    const std::vector<Field> nameFields = fieldsOf(source.nameFields);
    const std::vector<Field> textFields = fieldsOf(source.textFields);
    const std::vector<Field> digitFields = fieldsOf(source.digitFields);
    part.words.ids.reserve(qsizetype(records.rows.size()) * qsizetype(nameFields.size() + textFields.size()));
    for (int row = 0; row < int(records.rows.size()); ++row) {
        const Catalogue::Row &r = records.rows[size_t(row)];
        Document document;
        document.source = s;
        document.row = row;
        const int id = int(part.documents.size());
        QStringList texts;
        for (const Field &field : nameFields) {
            const QString text = fieldOf(records, r, field);
            if (document.title.isEmpty())
                document.title = text.trimmed();
            else if (document.subtitle.isEmpty() && !text.isEmpty())
                document.subtitle = text.trimmed();
            texts.append(text);
        }
        if (document.title.isEmpty())
            continue; // nothing to show for it
        for (const QString &text : std::as_const(texts))
            part.words.add(id, text, 0);
        for (const Field &field : textFields) {
            const QString text = fieldOf(records, r, field);
            if (document.subtitle.isEmpty() && !text.isEmpty())
                document.subtitle = text.simplified().left(160);
            part.words.add(id, text, 1);
        }
        // Each number of a field (several stand joined by "/") as its digits alone.
        for (const Field &field : digitFields)
            for (const QString &number : fieldOf(records, r, field).split(QLatin1Char('/'))) {
                const QString only = digits(number);
                if (only.size() >= 2 && only.size() <= 20) {
                    part.numbers.push_back(only);
                    part.numberDocuments.push_back(id);
                }
            }
        part.documents.push_back(std::move(document));
    }
    return part;
}

std::shared_ptr<const Index> Index::build(const QList<Source> &sources, const QString &locale,
                                          const Loader &load, const Vocabulary &vocabulary, int threads)
{
    auto index = std::make_shared<Index>();
    index->m_sources = sources;
    index->m_locale = locale;
    index->m_vocabulary = vocabulary;

    // The sources are read apart, each into a part of its own, then joined in their order.
    std::vector<Part> parts(size_t(sources.size()));
    threads = std::max(1, std::min(threads, int(sources.size())));
    if (threads == 1) {
        for (int s = 0; s < sources.size(); ++s)
            parts[size_t(s)] = read(s, sources.at(s), locale, load);
    } else {
        std::atomic<int> next{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < threads; ++t)
            readers.emplace_back([&] {
                for (int s; (s = next++) < sources.size();)
                    parts[size_t(s)] = read(s, sources.at(s), locale, load);
            });
        for (std::thread &reader : readers)
            reader.join();
    }

    for (int s = 0; s < sources.size(); ++s) {
        Part &part = parts[size_t(s)];
        index->m_sourceWords.push_back(vocabulary.sections.value(sources.at(s).section));
        if (!part.leftOut.file.isEmpty())
            index->m_leftOut.append(part.leftOut);
        index->m_records.push_back(std::move(part.records));
    }
    Builder builder{*index};
    builder.join(parts);
    parts = {};
    builder.finish();
    return index;
}

std::vector<Hit> Index::query(QStringView text, int limit) const
{
    std::vector<Hit> hits;
    if (text.size() > maxQueryLength)
        text = text.left(maxQueryLength);
    QStringList queryWords = words(text);
    if (queryWords.size() > maxQueryWords)
        queryWords = queryWords.mid(0, maxQueryWords);

    const size_t n = m_documents.size();
    std::vector<quint8> best(n, unmatched); // this word's best cost by document
    std::vector<int> touched; // documents this word matched
    std::vector<quint16> total(n, noScore);
    std::vector<int> candidates; // documents every word so far matched
    auto offer = [&](int document, int cost) {
        quint8 &b = best[size_t(document)];
        if (b == unmatched)
            touched.push_back(document);
        if (cost < b)
            b = quint8(cost);
    };
    auto offerTerm = [&](size_t term, int cost) {
        forEachPosting(quint32(term), [&](const Posting &p) { offer(p.document, cost + p.rank); });
    };

    // Sections that every word names (a word too common to name one does not count against it).
    std::vector<bool> sectionNamed(size_t(m_sources.size()), !queryWords.isEmpty());
    bool firstWord = true;
    for (const QString &word : std::as_const(queryWords)) {
        // Numbers match as typed: no typo in them, nor inside another number.
        const bool letters = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
        const auto [lo, hi] = prefixRange(word);
        for (size_t t = lo; t < hi; ++t)
            offerTerm(t, 0);
        // The words that mean the same as the one typed (or as the one it starts).
        for (const QStringList &group : m_vocabulary.synonyms) {
            const bool inGroup = std::any_of(group.begin(), group.end(), [&](const QString &g) {
                return g == word || (word.size() >= 3 && g.startsWith(word));
            });
            if (!inGroup)
                continue;
            for (const QString &other : group)
                if (const qsizetype t = exactTerm(other); t >= 0 && !other.startsWith(word))
                    offerTerm(size_t(t), 0);
        }
        if (letters && word.size() >= 4) {
            const quint64 first = firstUnits(word);
            auto it = std::lower_bound(
                m_inner.begin(), m_inner.end(), first,
                [&](const Inner &inner, quint64 units) { return firstUnits(innerText(inner)) < units; });
            for (; it != m_inner.end() && firstUnits(innerText(*it)) == first; ++it)
                if (innerText(*it).startsWith(word))
                    offerTerm(it->term, innerCost);
        }
        if (letters && word.size() >= 5 && word.size() <= maxTypoWord) {
            std::vector<quint32> near;
            auto lookUp = [&](QStringView key) {
                const quint64 first = editKey(key, 0);
                auto it = std::lower_bound(m_edits.begin(), m_edits.end(), first);
                for (; it != m_edits.end() && (*it >> 32) == (first >> 32); ++it)
                    near.push_back(quint32(*it));
            };
            lookUp(word);
            QString less;
            for (qsizetype i = 0; i < word.size(); ++i) {
                less = word;
                less.remove(i, 1);
                lookUp(less);
            }
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            for (quint32 t : near)
                if (oneEditApart(m_terms[t], word))
                    offerTerm(t, typoCost);
        }
        if (!m_vocabulary.ignored.contains(word)) {
            for (size_t s = 0; s < sectionNamed.size(); ++s) {
                if (!sectionNamed[s])
                    continue;
                if (!sectionWordMatches(m_sourceWords[s], word)) {
                    sectionNamed[s] = false;
                    continue;
                }
                for (int d = m_sourceDocuments[s].first; d < m_sourceDocuments[s].second; ++d)
                    offer(d, sectionCost);
            }
        }

        if (firstWord) {
            candidates = touched;
            for (int d : candidates)
                total[size_t(d)] = best[size_t(d)];
            firstWord = false;
        } else {
            size_t kept = 0;
            for (int d : candidates) {
                if (best[size_t(d)] == unmatched) {
                    total[size_t(d)] = noScore;
                    continue;
                }
                total[size_t(d)] = quint16(total[size_t(d)] + best[size_t(d)]);
                candidates[kept++] = d;
            }
            candidates.resize(kept);
        }
        for (int d : touched)
            best[size_t(d)] = unmatched;
        touched.clear();
    }

    // A number typed finds phones and lines by their digits, blanks, dashes and brackets aside: the
    // whole number first, then numbers that start or end with it, then any that hold it. A number
    // in international form ("+55 61 …") is looked up without the country's code.
    QString number;
    bool onlyNumber = true;
    for (QChar c : text) {
        if (c.isDigit())
            number.append(c);
        else if (!(c.isSpace() || c == u'-' || c == u'(' || c == u')' || c == u'.' || c == u'+' || c == u'/'))
            onlyNumber = false;
    }
    const QStringView trimmed = text.trimmed();
    if (onlyNumber && trimmed.startsWith(u'+') && !m_vocabulary.countryCode.isEmpty()
        && number.startsWith(m_vocabulary.countryCode)
        && number.size() - m_vocabulary.countryCode.size() >= 2)
        number.remove(0, m_vocabulary.countryCode.size());
    if (onlyNumber && number.size() >= 2) {
        auto it
            = std::lower_bound(m_numberSuffixes.begin(), m_numberSuffixes.end(), QStringView(number),
                               [&](const Number &suffix, QStringView w) { return numberText(suffix) < w; });
        for (; it != m_numberSuffixes.end() && numberText(*it).startsWith(number); ++it) {
            const QString &whole = m_numbers[it->number];
            // A trunk "0" before the area code does not count: "(061) 3325" starts with "61".
            const qsizetype start = whole.startsWith(u'0') ? 1 : 0;
            const bool starts = qsizetype(it->offset) <= start;
            const bool ends = qsizetype(it->offset) + number.size() == whole.size();
            offer(m_numberDocuments[it->number], starts && ends ? 0 : starts || ends ? 1 : 2);
        }
        for (int d : touched) {
            quint16 &t = total[size_t(d)];
            if (t == noScore)
                candidates.push_back(d);
            t = std::min<quint16>(t, best[size_t(d)]);
            best[size_t(d)] = unmatched;
        }
        touched.clear();
    }
    if (candidates.empty())
        return hits;

    // Sections named by the query first, in the table's order; then the others in the order of
    // their best result, then by their place in the table. Inside a section, best first, then in
    // the section's own order (documents are numbered in it).
    const int sourceCount = int(m_sources.size());
    std::vector<int> sourceBest(size_t(sourceCount), INT_MAX);
    for (int d : candidates) {
        int &b = sourceBest[size_t(m_documents[size_t(d)].source)];
        b = std::min(b, int(total[size_t(d)]));
    }
    std::vector<int> order;
    for (int s = 0; s < sourceCount; ++s)
        if (sourceBest[size_t(s)] != INT_MAX)
            order.push_back(s);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (sectionNamed[size_t(a)] != sectionNamed[size_t(b)])
            return bool(sectionNamed[size_t(a)]);
        return sourceBest[size_t(a)] < sourceBest[size_t(b)];
    });
    std::vector<quint64> rank(size_t(sourceCount), 0);
    for (size_t i = 0; i < order.size(); ++i)
        rank[size_t(order[i])] = i;
    std::vector<quint64> keys;
    keys.reserve(candidates.size());
    for (int d : candidates)
        keys.push_back(rank[size_t(m_documents[size_t(d)].source)] << 48 | quint64(total[size_t(d)]) << 32
                       | quint64(quint32(d)));
    const size_t count = std::min(keys.size(), size_t(std::max(0, limit)));
    if (count < keys.size())
        std::nth_element(keys.begin(), keys.begin() + qsizetype(count), keys.end());
    std::sort(keys.begin(), keys.begin() + qsizetype(count));
    hits.reserve(count);
    for (size_t i = 0; i < count; ++i)
        hits.push_back(Hit{int(keys[i] & 0xFFFFFFFFu), int((keys[i] >> 32) & 0xFFFF)});
    return hits;
}

QString Index::highlight(const QString &text, const QStringList &queryWords)
{
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isWordChar(text[i])) {
            out += QString(text[i]).toHtmlEscaped();
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        const QString word = text.mid(i, end - i);
        const QString folded = fold(word);
        const bool match = std::any_of(queryWords.begin(), queryWords.end(), [&](const QString &q) {
            return !q.isEmpty()
                && (folded.startsWith(q) || (q.size() >= 4 && folded.contains(q))
                    || (q.size() >= 5 && oneEditApart(folded, q)));
        });
        if (match)
            out += QStringLiteral("<b><font color=\"#F2B544\">") + word.toHtmlEscaped()
                + QStringLiteral("</font></b>");
        else
            out += word.toHtmlEscaped();
        i = end;
    }
    return out;
}

} // namespace Search
