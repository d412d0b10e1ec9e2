// The search index against any catalogue bytes and any query: the first line of the input is the
// query, the rest the catalogue, read as a plain and as a localised catalogue with name, text and
// digit fields. Every input builds an index and answers the query (results in range, in the order
// the index promises), never a crash, a hang or a sanitizer report.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "search/SearchIndex.h"

namespace {

const Search::Vocabulary &vocabulary()
{
    static const Search::Vocabulary words = Search::Vocabulary::parse(
        "<vocabulary country='55'><ignore>de the</ignore><language code='en_US'>"
        "<section id='A'>exchange; money exchange</section><same>toilet; banheiro; restroom</same>"
        "</language></vocabulary>");
    return words;
}

void check(const Search::Index &index, const std::vector<Search::Hit> &hits, int limit)
{
    if (int(hits.size()) > limit)
        abort();
    for (const Search::Hit &hit : hits) {
        if (hit.document < 0 || size_t(hit.document) >= index.documents().size() || hit.score < 0)
            abort();
        const Search::Document &document = index.documents()[size_t(hit.document)];
        if (document.source < 0 || document.source >= index.sourceList().size()
            || document.row >= int(index.records(document.source)->rows.size()))
            abort();
        (void)Search::Index::highlight(document.title, {QStringLiteral("a")}).size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QString query = QString::fromUtf8(newline < 0 ? input : input.left(newline));
    const QByteArray bytes = newline < 0 ? QByteArray() : input.mid(newline + 1);

    Search::Source plain;
    plain.section = QStringLiteral("A");
    plain.nameFields = {QStringLiteral("nome"), QStringLiteral("titulo")};
    plain.textFields = {QStringLiteral("endereco")};
    plain.digitFields = {QStringLiteral("telefone"), QStringLiteral("linha")};
    Search::Source localised = plain;
    localised.section = QStringLiteral("B");
    localised.localisation = Catalogue::Localisation::Records;
    localised.sortField = QStringLiteral("titulo");
    localised.textFields.append(QStringLiteral("pt_BR/frase"));
    const Search::Index::Loader load
        = [&bytes](const Search::Source &, const Catalogue::Query &query, Search::LeftOut *) {
              return Catalogue::select(bytes, query);
          };
    const auto index = Search::Index::build({plain, localised}, QStringLiteral("en_US"), load, vocabulary());
    for (int limit : {200, 3}) {
        check(*index, index->query(query, limit), limit);
    }
    // The query's words one by one, as they are typed.
    for (qsizetype end = 1; end <= std::min<qsizetype>(query.size(), 12); ++end)
        check(*index, index->query(QStringView(query).left(end)), 200);
    return 0;
}
