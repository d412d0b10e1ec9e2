#include "search/SearchIndex.h"

#include <QHash>
#include <algorithm>

namespace Search {
namespace {

using Catalogue::Localisation;

Source source(const char *section, const char *file, Target target, const char *screen, QStringList names,
              QStringList texts = {}, QStringList digitFields = {})
{
    Source s;
    s.section = QString::fromLatin1(section);
    s.file = QString::fromLatin1(file);
    s.target = target;
    s.screen = QString::fromLatin1(screen);
    s.nameFields = std::move(names);
    s.textFields = std::move(texts);
    s.digitFields = std::move(digitFields);
    return s;
}

Source sorted(Source s, const char *field)
{
    s.sortField = QString::fromLatin1(field);
    return s;
}

Source localised(Source s, Localisation localisation = Localisation::Records)
{
    s.localisation = localisation;
    return s;
}

QList<Source> makeSources()
{
    const QStringList directoryTexts{"endereco", "bairro"};
    const QStringList phone{"telefone"};
    QList<Source> list;
    list << localised(sorted(source("ATRATIVOS_VALMIRA", "dao/atrativosValmira.xml", Target::Attraction,
                                    "AtrativosValmiraItemView", {"titulo"},
                                    {"endereco", "bairro", "descricao", "transporte"}, phone),
                             "titulo"));
    list.last().carry = QStringList{"id", "mapa"};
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
    for (const auto &[section, file] : routes) {
        Source route
            = localised(source(section, file, Target::Route, "RoteirosItemView", {"titulo"},
                               {"endereco", "bairro", "itinerario", "atrativos", "descricao"}, phone));
        if (QLatin1String(file) != QLatin1String("dao/roteiroDiversao.xml"))
            route.sortField = QStringLiteral("titulo");
        list << route;
    }
    list << localised(source("VISITA_GUIADA", "dao/visitaGuiada.xml", Target::Tour, "VisitaGuiadaView",
                             {"titulo"}, {"descricao"}));
    list.last().carry = QStringList{"endereco"};
    list.last().textFields.prepend(QStringLiteral("endereco"));
    list << sorted(source("SETOR_EMBAIXADAS", "dao/embaixadas.xml", Target::Directory, "EmbaixadasView",
                          {"titulo"}, directoryTexts, phone),
                   "titulo");
    list << sorted(source("BARES_RESTAURANTES", "dao/baresRestaurantes.xml", Target::Directory,
                          "BaresRestaurantesView", {"nomeFantasia"}, directoryTexts, phone),
                   "nomeFantasia");
    list << sorted(source("GUIAS_TURISTICOS", "dao/guiasTuristicos.xml", Target::Directory,
                          "GuiasTuristicosView", {"nome"}, {"categoria", "idioma"}, phone),
                   "nome");
    list << localised(sorted(source("FEIRAS", "dao/feiras.xml", Target::Directory, "FeirasView", {"nome"},
                                    {"endereco", "dia"}),
                             "nome"),
                      Localisation::Sections);
    list << sorted(source("CASA_CAMBIO", "dao/casasCambio.xml", Target::Directory, "CasasCambioView",
                          {"nomeFantasia"}, directoryTexts, phone),
                   "nomeFantasia");
    list << sorted(source("AGENCIAS_TURISMO", "dao/agenciasTurismo.xml", Target::Directory,
                          "AgenciasTurismoView", {"nomeFantasia"}, {"endereco"}, phone),
                   "nomeFantasia");
    list << localised(
        source("TAXI_AEREO", "dao/taxiAereo.xml", Target::Directory, "TaxiAereoView", {"titulo"}, {"obs"}));
    list << sorted(source("MEIOS_HOSPEDAGEM", "dao/meiosHospedagem.xml", Target::Area,
                          "MeiosHospedagemItemView", {"nome"}, {"setor", "endereco"}, phone),
                   "setor");
    list.last().groupField = QStringLiteral("setor");
    list << sorted(source("ALUGUEL_CARROS", "dao/aluguelCarros.xml", Target::Area, "AluguelDeCarrosItemView",
                          {"nome"}, {"bairro", "endereco"}, phone),
                   "bairro");
    list.last().groupField = QStringLiteral("bairro");
    list << localised(source("CIAS_AEREAS_NACIONAIS", "dao/companhiasAereasNacionais.xml", Target::Airline,
                             "CompanhiasAereasNacionaisView", {"titulo"}, {"obs"}));
    list << localised(source("CIAS_AEREAS", "dao/companhiasAereasInternacionais.xml", Target::Airline,
                             "CompanhiasAereasView", {"titulo"}, {"obs"}));
    list << localised(sorted(source("TELEFONES_UTEIS", "dao/telefonesUteis.xml", Target::Phone,
                                    "TelefonesUteisView", {"servico"}, {"telefone"}, phone),
                             "servico"));
    // A phrase is found by its text in the visitor's language and by its Portuguese.
    list << localised(source("FRASES_UTEIS", "dao/frasesUteis.xml", Target::Phrase, "FrasesUteisView",
                             {"frase"}, {"pt_BR/frase"}));
    list << source("CATS", "dao/cats.xml", Target::Directory, "CATs", {"endereco"}, {"horario"});
    list << source("LINHAS_ONIBUS", "dao/linhasOnibusBusca.xml", Target::BusLine,
                   "LinhasOnibusTypeSelectionView", {"linha", "descricao"}, {}, {"linha"});
    return list;
}

// A field of a row; "child/field" reads the entry's child (another language of a localised record).
QString fieldOf(const Catalogue::Records &records, const Catalogue::Row &row, const QString &field)
{
    const qsizetype slash = field.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return Catalogue::text(records, row, field.toUtf8().constData());
    const QByteArray child = field.left(slash).toUtf8();
    const QByteArray name = field.mid(slash + 1).toUtf8();
    const pugi::xml_node element = row.entry.child(child.constData()).child(name.constData());
    QString text;
    for (pugi::xml_node part = element.first_child(); part; part = part.next_sibling())
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += QString::fromUtf8(part.value());
    return text;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

constexpr int maxQueryLength = 200;
constexpr int maxQueryWords = 8;

} // namespace

QString fold(QStringView text)
{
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

const QList<Source> &sources()
{
    static const QList<Source> list = makeSources();
    return list;
}

void Index::add(int document, const QString &text, int rank)
{
    for (const QString &word : words(text))
        m_pending.push_back({word, Posting{document, rank}});
}

void Index::finish()
{
    std::sort(m_pending.begin(), m_pending.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[term, posting] : m_pending) {
        if (m_terms.empty() || m_terms.back() != term) {
            m_terms.push_back(term);
            m_postings.emplace_back();
        }
        std::vector<Posting> &list = m_postings.back();
        // One posting per document and term, with its best rank.
        auto found = std::find_if(list.begin(), list.end(),
                                  [&](const Posting &p) { return p.document == posting.document; });
        if (found == list.end())
            list.push_back(posting);
        else
            found->rank = std::min(found->rank, posting.rank);
    }
    m_pending.clear();
    m_pending.shrink_to_fit();
}

std::shared_ptr<const Index> Index::build(const QList<Source> &sources, const QString &locale,
                                          const std::function<QString(const QString &)> &path)
{
    auto index = std::make_shared<Index>();
    index->m_sources = sources;
    index->m_locale = locale;
    for (int s = 0; s < sources.size(); ++s) {
        const Source &source = sources.at(s);
        Catalogue::Query query;
        query.localisation = source.localisation;
        query.locale = locale;
        query.carry = source.carry;
        query.sortField = source.sortField;
        Catalogue::RecordsPtr records = Catalogue::load(path(source.file), query);
        index->m_records.push_back(records);
        for (int row = 0; row < int(records->rows.size()); ++row) {
            const Catalogue::Row &r = records->rows[size_t(row)];
            Document document;
            document.source = s;
            document.row = row;
            const int id = int(index->m_documents.size());
            for (const QString &field : source.nameFields) {
                const QString text = fieldOf(*records, r, field);
                if (document.title.isEmpty())
                    document.title = text.trimmed();
                else if (document.subtitle.isEmpty() && !text.isEmpty())
                    document.subtitle = text.trimmed();
                index->add(id, text, 0);
            }
            for (const QString &field : source.textFields) {
                const QString text = fieldOf(*records, r, field);
                if (document.subtitle.isEmpty() && !text.isEmpty())
                    document.subtitle = text.simplified().left(160);
                index->add(id, text, 1);
            }
            // Each number of a field (several stand joined by "/") as its digits alone.
            for (const QString &field : source.digitFields)
                for (const QString &number : fieldOf(*records, r, field).split(QLatin1Char('/')))
                    document.digits += digits(number) + QLatin1Char(' ');
            if (document.title.isEmpty())
                continue; // nothing to show for it
            index->m_documents.push_back(std::move(document));
        }
    }
    index->finish();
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

    // score per document, or -1 while a word has not matched it
    std::vector<int> scores;
    if (!queryWords.isEmpty()) {
        scores.assign(m_documents.size(), 0);
        std::vector<int> best(m_documents.size());
        for (const QString &word : std::as_const(queryWords)) {
            std::fill(best.begin(), best.end(), -1);
            auto it = std::lower_bound(m_terms.begin(), m_terms.end(), word);
            for (; it != m_terms.end() && it->startsWith(word); ++it) {
                for (const Posting &posting : m_postings[size_t(it - m_terms.begin())]) {
                    int &b = best[size_t(posting.document)];
                    if (b < 0 || posting.rank < b)
                        b = posting.rank;
                }
            }
            for (size_t d = 0; d < scores.size(); ++d)
                scores[d] = (scores[d] < 0 || best[d] < 0) ? -1 : scores[d] + best[d];
        }
    }

    // A number typed finds phones and lines by their digits, blanks, dashes and brackets aside.
    QString number;
    bool onlyNumber = true;
    for (QChar c : text) {
        if (c.isDigit())
            number.append(c);
        else if (!(c.isSpace() || c == u'-' || c == u'(' || c == u')' || c == u'.' || c == u'+' || c == u'/'))
            onlyNumber = false;
    }
    if (onlyNumber && number.size() >= 2) {
        if (scores.empty())
            scores.assign(m_documents.size(), -1);
        // The whole number first, then numbers that start or end with it, then any that hold it.
        for (size_t d = 0; d < m_documents.size(); ++d) {
            int best = -1;
            for (const QString &piece : m_documents[d].digits.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const int score = piece == number                        ? 0
                    : piece.startsWith(number) || piece.endsWith(number) ? 1
                    : piece.contains(number)                             ? 2
                                                                         : -1;
                if (score >= 0 && (best < 0 || score < best))
                    best = score;
            }
            if (best >= 0 && (scores[d] < 0 || best < scores[d]))
                scores[d] = best;
        }
    }

    for (size_t d = 0; d < scores.size(); ++d)
        if (scores[d] >= 0)
            hits.push_back(Hit{int(d), scores[d]});
    if (hits.empty())
        return hits;

    // Sections in the order of their best result, then by their place in the table; inside a
    // section, best first, then in the section's own order.
    QHash<int, int> sectionBest;
    for (const Hit &hit : hits) {
        const int s = m_documents[size_t(hit.document)].source;
        auto found = sectionBest.find(s);
        if (found == sectionBest.end())
            sectionBest.insert(s, hit.score);
        else
            *found = std::min(*found, hit.score);
    }
    std::stable_sort(hits.begin(), hits.end(), [&](const Hit &a, const Hit &b) {
        const Document &da = m_documents[size_t(a.document)];
        const Document &db = m_documents[size_t(b.document)];
        const int sa = sectionBest.value(da.source), sb = sectionBest.value(db.source);
        if (sa != sb)
            return sa < sb;
        if (da.source != db.source)
            return da.source < db.source;
        if (a.score != b.score)
            return a.score < b.score;
        return da.row < db.row;
    });
    if (int(hits.size()) > limit)
        hits.resize(size_t(std::max(0, limit)));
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
            return !q.isEmpty() && folded.startsWith(q);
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
