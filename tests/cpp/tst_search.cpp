// The offline search: folding, the matching rule, ranking and grouping, digits, odd input, and where
// a result leads, over small catalogues of its own and over the shipped ones.
#include <QtTest>
#include <atomic>
#include <thread>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/CatalogueRegistry.h"
#include "catalogue/CatalogueRequest.h"
#include "platform/Services.h"
#include "search/Busca.h"
#include "search/SearchIndex.h"

using namespace Search;

namespace {

// ORLAVIA_SOURCE_DIR has to be a string literal, since the compiler joins it to the "/" behind it.
// Tests over the shipped catalogues use this as the path function they hand to Busca::indexFor.
QString shipped(const QString &relative)
{
    return QStringLiteral(ORLAVIA_SOURCE_DIR "/") + relative;
}

// Keeps the order of the hits, so comparing the list also checks the ranking. A hit holds no text
// of its own, only a position in documents() of the index that produced it; hits of one index must
// not be looked up in another.
QStringList titles(const Index &index, const std::vector<Hit> &hits)
{
    QStringList result;
    for (const Hit &hit : hits)
        result.append(index.documents()[size_t(hit.document)].title);
    return result;
}

// Drops only neighbouring repeats: hits from A, A, B give [A, B], while A, B, A would give all
// three. The first entry is therefore the section listed first.
QStringList sections(const Index &index, const std::vector<Hit> &hits)
{
    QStringList result;
    for (const Hit &hit : hits) {
        const QString section = index.sourceList().at(index.documents()[size_t(hit.document)].source).section;
        if (result.isEmpty() || result.last() != section)
            result.append(section);
    }
    return result;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Built once in initTestCase from a.xml and b.xml and only read afterwards; the expected lists
    // in query_data depend on those four records.
    std::shared_ptr<const Index> small;

    // Files land in dao/ below the temporary folder, matching the "dao/..." names the sources
    // give. Writing a name again replaces its content.
    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(dir.filePath("dao"));
        QFile file(dir.filePath("dao/" + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    // The files must be written before Index::build, which reads them through the path function.
    void initTestCase()
    {
        // The words overlap on purpose. "Mercado" is in the address of the first record and the
        // name of the third, "São Jorge" in the name of the first and the address of the second,
        // so one query can show that names rank before texts.
        write("a.xml",
              "<items>"
              "<item><nome>Café São Jorge</nome><endereco>Rua do Mercado</endereco>"
              "<telefone>(061) 3325-5000</telefone></item>"
              "<item><nome>AÇAÍ DA PRAÇA</nome><endereco>Praça São Jorge</endereco></item>"
              "<item><nome>Mercado Central</nome><endereco>Avenida Jorge Amado</endereco></item>"
              "</items>");
        write("b.xml",
              "<items><item><linha>0.110</linha><descricao>CENTRO / MERCADO</descricao></item></items>");
        QList<Source> list;
        Source a;
        a.section = "A";
        a.file = "dao/a.xml";
        a.nameFields = {"nome"};
        a.textFields = {"endereco"};
        a.digitFields = {"telefone"};
        Source b;
        b.section = "B";
        b.file = "dao/b.xml";
        // The line number is both a name and a digit field: "0.110" finds the record as text and
        // "0110" by its digits. The first name field also gives the title, so results show
        // "0.110".
        b.nameFields = {"linha", "descricao"};
        b.digitFields = {"linha"};
        b.target = Target::BusLine;
        list << a << b;
        const QString root = dir.path() + '/';
        small = Index::build(list, "pt_BR", [root](const QString &relative) { return root + relative; });
    }

    // The index is linear in its postings: a word held by every record of a large file costs no
    // more per record than a rare one (the index keeps one posting per record and word).
    void manyPostingsOfOneWord()
    {
        QByteArray xml = "<items>";
        for (int i = 0; i < 20000; ++i)
            xml += "<item><nome>Hotel " + QByteArray::number(i) + "</nome><endereco>Setor Hoteleiro Hotel"
                + "</endereco><telefone>(61) 3" + QByteArray::number(100000 + i) + "</telefone></item>";
        xml += "</items>";
        write("big.xml", xml);
        Source big;
        big.section = "BIG";
        big.file = "dao/big.xml";
        big.nameFields = {"nome"};
        big.textFields = {"endereco"};
        big.digitFields = {"telefone"};
        const QString root = dir.path() + '/';
        const auto index
            = Index::build({big}, "pt_BR", [root](const QString &relative) { return root + relative; });
        QCOMPARE(index->documents().size(), size_t(20000));
        // "hotel" twice per record, "setor" and "hoteleiro" once, the number once: four per record.
        QCOMPARE(index->postingCount(), size_t(20000 * 4));
        // All 20,000 records match, and the second argument cuts the list to 50. The first record
        // of the file leads with score 0, the lower score being the better one.
        const std::vector<Hit> hits = index->query(u"hotel", 50);
        QCOMPARE(hits.size(), size_t(50));
        QCOMPARE(index->documents()[size_t(hits[0].document)].title, QStringLiteral("Hotel 0"));
        QCOMPARE(hits[0].score, 0);
        // Both words must match in the same record. Numbers run from 0 to 19999, so only the last
        // record holds this one.
        QCOMPARE(index->query(u"hotel 19999").size(), size_t(1));
        // The last record's telephone is "(61) 3" followed by 100000 + 19999, that is (61)
        // 3119999; the query finds it without the area code.
        QCOMPARE(index->query(u"3119999").size(), size_t(1));
    }

    // A large index (its tables sorted by radix, its files read on several threads) finds every
    // record by its whole name, a typo, a part inside the word and its number, exactly as the same
    // index read on one thread.
    void largeIndexFindsEveryWay()
    {
        static const char *const syllables[] = {"ba", "ce", "di", "fo", "gu", "la",  "me", "ni", "po",
                                                "ru", "sa", "te", "vi", "zo", "ção", "lú", "ré", "xa"};
        const int perFile = 3000;
        // Writes i + 1 in base 18 with syllables as digits, lowest digit first, behind a start
        // that tells the files apart. File 0 gives "bamarce" for i = 0 (1 is "ce") and "bamarbace"
        // for i = 17 (18 is "ba", then "ce"). Counting from 1 keeps the first record from having
        // no syllable after "mar".
        auto name = [&](int file, int i) {
            QString word = QString::fromUtf8(syllables[file]) + QStringLiteral("mar"); // six letters at least
            for (int n = i + 1; n; n /= 18)
                word += QString::fromUtf8(syllables[n % 18]);
            return word;
        };
        QList<Source> list;
        for (int file = 0; file < 3; ++file) {
            QByteArray xml = "<items>";
            for (int i = 0; i < perFile; ++i)
                xml += "<item><nome>" + name(file, i).toUtf8() + "</nome><telefone>(061) "
                    + QByteArray::number(file) + QByteArray::number(3000000 + i) + "</telefone></item>";
            write(QStringLiteral("many%1.xml").arg(file), xml + "</items>");
            Source source;
            source.section = QStringLiteral("MANY%1").arg(file);
            source.file = QStringLiteral("dao/many%1.xml").arg(file);
            source.nameFields = {"nome"};
            source.digitFields = {"telefone"};
            list << source;
        }
        const QString root = dir.path() + '/';
        // The loader runs on the threads of the build, so it captures nothing but its own constant
        // copy of the root. It gets the whole Source and the query to load with, where the other
        // tests pass a function from relative to full path.
        const Index::Loader load = [root](const Source &source, const Catalogue::Query &query, LeftOut *) {
            return Catalogue::load(root + source.file, query);
        };
        // The last argument is the number of threads: one here, three below, for three files.
        // Everything else is equal, so a difference between the two indexes can come only from the
        // threads.
        const auto one = Index::build(list, "pt_BR", load, vocabulary(), 1);
        const auto several = Index::build(list, "pt_BR", load, vocabulary(), 3);
        QCOMPARE(one->documents().size(), size_t(3 * perFile));
        QCOMPARE(several->postingCount(), one->postingCount());
        for (int file = 0; file < 3; ++file) {
            // The positions cover names of one, two and three syllables after "mar" (0 and 1, then
            // 17, then 324 and above) and the last record of each file.
            for (int i : {0, 1, 17, 324, 1999, perFile - 1}) {
                const QString whole = name(file, i);
                QString typo = whole;
                // Letters 2 and 3 are the "ma" of "mar" in all three files, as their first
                // syllables have two letters. They differ, so the swap is a true typo: "bamarce"
                // becomes "baamrce".
                std::swap(typo[2], typo[3]);
                const QString number = QString::number(file) + QString::number(3000000 + i);
                for (const QString &query : {whole, typo, whole.mid(2), number}) {
                    // The limit has to be wide. The query "marce", cut from "bamarce", is inside
                    // 167 names of each file, 501 in all; the usual limit of 200 could cut off the
                    // very record looked for.
                    const std::vector<Hit> hits = one->query(query, 1000);
                    const QStringList found = titles(*one, hits);
                    QVERIFY2(found.contains(whole), qPrintable(query + " does not find " + whole));
                    // The lists are compared in order, so reading on several threads may not
                    // change the ranking either.
                    QCOMPARE(titles(*several, several->query(query, 1000)), found);
                }
                // With room for one hit, the exact name has to win: "bamarce" also begins
                // "bamarcebace", the name at 324, which must come after it.
                QCOMPARE(titles(*one, one->query(whole, 1)), QStringList{whole});
            }
        }
    }

    // Two threads asking for one index at once share one build: the second waits for the first.
    void oneBuildForTwoAsking()
    {
        // The shipped files under a root of its own, so that no index is built for it before.
        const QString root = QStringLiteral(ORLAVIA_SOURCE_DIR "/./");
        std::atomic<int> reads{0};
        // Runs on whichever thread builds, possibly on both if the build were not shared, hence
        // the atomic counter. Only the first source's file is counted and slowed, which is enough
        // to tell one build from two.
        const auto path = [root, &reads](const QString &relative) {
            if (relative == sources().first().file) {
                ++reads;
                QThread::msleep(100); // the second asks while the first reads
            }
            return root + relative;
        };
        // Each thread writes a pointer of its own, and both are read only after the joins, so they
        // need no lock.
        std::shared_ptr<const Index> first, second;
        std::thread a([&] { first = Busca::indexFor("es_ES", path); });
        std::thread b([&] { second = Busca::indexFor("es_ES", path); });
        a.join();
        b.join();
        QVERIFY(first);
        // Compares addresses, not contents: two equal indexes built apart would fail here.
        QCOMPARE(first.get(), second.get());
        // Two separate builds would have counted 4.
        QCOMPARE(reads.load(), 2); // the size check and the read, of one build
    }

    // The index of a language the visitor left goes once another is built; asked for again, it is
    // built anew, and the one a search still holds stays whole.
    void oneIndexKept()
    {
        // Another spelling of the same folder, different from those in the other tests, so that
        // the index asked for first is not one they have already built.
        const QString root = QStringLiteral(ORLAVIA_SOURCE_DIR "/././");
        const auto path = [root](const QString &relative) { return root + relative; };
        std::shared_ptr<const Index> held = Busca::indexFor("pt_BR", path);
        // A weak pointer watches the index without keeping it alive, which lets the test see when
        // its last holder lets go.
        std::weak_ptr<const Index> portuguese = held;
        QVERIFY(held);
        const auto english = Busca::indexFor("en_US", path);
        QCOMPARE(Busca::indexFor("en_US", path).get(), english.get());
        QVERIFY(!portuguese.expired()); // still searched in
        const size_t count = held->documents().size();
        // The test's own pointer goes last. If the index is gone right after, nothing else, the
        // store behind indexFor included, was still holding it.
        held.reset();
        QVERIFY(portuguese.expired());
        const auto again = Busca::indexFor("pt_BR", path);
        QVERIFY(again);
        QCOMPARE(again->documents().size(), count);
        QCOMPARE(again->locale(), QStringLiteral("pt_BR"));
    }

    void oneEdit_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("near");
        // The last two letters have changed places. That counts as one edit, although two
        // positions differ.
        QTest::newRow("swapped neighbours") << "musue"
                                            << "museu" << true;
        QTest::newRow("a letter changed") << "museo"
                                          << "museu" << true;
        QTest::newRow("a letter missing") << "muse"
                                          << "museu" << true;
        QTest::newRow("a letter more") << "museuu"
                                       << "museu" << true;
        // Equal words are not one edit apart; the function answers for exactly one edit, not for
        // at most one.
        QTest::newRow("equal") << "museu"
                               << "museu" << false;
        QTest::newRow("two changes") << "mosea"
                                     << "museu" << false;
        QTest::newRow("swapped apart") << "eusum"
                                       << "museu" << false;
        // The middle letters differ at two neighbouring positions, as after a swap, but "xb" is
        // not "by" turned round. Taking out x and putting in y makes two edits.
        QTest::newRow("a letter out, another in") << "axbc"
                                                  << "abyc" << false;
    }
    void oneEdit()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, near);
        QCOMPARE(oneEditApart(a, b), near);
        // The answer may not depend on which word was typed and which is in the index, so each
        // pair is also tried the other way round.
        QCOMPARE(oneEditApart(b, a), near);
    }

    // The data file: sections' words, words that find each other, odd content skipped.
    void vocabularyFile()
    {
        // The section text is split at semicolons and blanks and folded: "Câmbio de moeda" gives
        // "cambio" and "moeda", with "de" dropped by the ignore element and the empty parts of
        // ";;" left out. The plus sign goes from the country code.
        const Vocabulary vocabulary = Vocabulary::parse(
            "<vocabulary country='+55'><ignore>de</ignore><language code='en_US'>"
            "<section id='CASA_CAMBIO'>money exchange; Câmbio de moeda;;</section>"
            "<same>toilet; restroom</same><same>alone</same><other/></language></vocabulary>");
        QCOMPARE(vocabulary.countryCode, QStringLiteral("55"));
        QCOMPARE(vocabulary.sections.value("CASA_CAMBIO"),
                 (QStringList{"money", "exchange", "cambio", "moeda"}));
        // Only the pair is kept. A group with a single word has nothing to lead to, and the
        // unknown element is passed over.
        QCOMPARE(vocabulary.synonyms.size(), size_t(1));
        QCOMPARE(vocabulary.synonyms[0], (QStringList{"toilet", "restroom"}));
        // Text that is not well-formed, or empty, gives a vocabulary without entries instead of an
        // error.
        QVERIFY(Vocabulary::parse("<vocabulary").sections.isEmpty());
        QVERIFY(Vocabulary::parse("").synonyms.empty());
    }

    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents and case") << "São AÇAÍ Ícaro"
                                          << "sao acai icaro";
        QTest::newRow("cedilla and tilde") << "Praça Conceição"
                                           << "praca conceicao";
        // Folding takes away accents and case, no more: the tilde of ñ goes, but the punctuation
        // marks, the opening one included, stay.
        QTest::newRow("spanish") << "¡Buenos días! Ñandú"
                                 << "¡buenos dias! nandu";
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        // The qualification is needed: inside this class the plain name means the test function
        // itself.
        QCOMPARE(Search::fold(text), folded);
    }

    void query_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("titles");
        // The first record has the word in its name, the second only in its address, and they come
        // back in that order.
        QTest::newRow("accent-insensitive") << "sao" << QStringList{"Café São Jorge", "AÇAÍ DA PRAÇA"};
        QTest::newRow("case-insensitive") << "acai" << QStringList{"AÇAÍ DA PRAÇA"};
        QTest::newRow("every word, any order") << "jorge cafe" << QStringList{"Café São Jorge"};
        // These three letters are inside "cafe" but do not begin it. Matching inside a word needs
        // four letters, as "ercado" and "cad" show below.
        QTest::newRow("a word that starts no word finds nothing") << "afe" << QStringList{};
        // Results stay grouped by section: the address match of section A comes before the bus
        // line of section B, although the latter has the word in a name field.
        QTest::newRow("names before texts")
            << "mercado" << QStringList{"Mercado Central", "Café São Jorge", "0.110"};
        QTest::newRow("digits of a phone, marks aside") << "3325 5000" << QStringList{"Café São Jorge"};
        QTest::newRow("digits run together") << "33255000" << QStringList{"Café São Jorge"};
        QTest::newRow("a line number as text") << "0.110" << QStringList{"0.110"};
        QTest::newRow("a line by its digits") << "0110" << QStringList{"0.110"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks") << "   " << QStringList{};
        QTest::newRow("symbols only") << "*&%$#@!" << QStringList{};
        QTest::newRow("control characters") << QString("\x01\x02\t\n\x7f") << QStringList{};
        // A very long word must be answered like any other that matches nothing. Several words in
        // the records begin with "a", but none goes on like this.
        QTest::newRow("1,000 characters") << QString(1000, 'a') << QStringList{};
        QTest::newRow("inside a compound word, four letters")
            << "ercado" << QStringList{"Mercado Central", "Café São Jorge", "0.110"};
        QTest::newRow("inside a word, three letters: no") << "cad" << QStringList{};
        // "mercdao" is "mercado" with the a and the d swapped, a single edit.
        QTest::newRow("one typo, five letters")
            << "mercdao" << QStringList{"Mercado Central", "Café São Jorge", "0.110"};
        // One letter away from "jorge", but a word of four letters is too short for a typo to be
        // forgiven.
        QTest::newRow("one typo, four letters: no") << "jrge" << QStringList{};
        // Two swaps, "re" and "da", are one edit too many even for a long word.
        QTest::newRow("two typos: no") << "mrecdao" << QStringList{};
        // The word is in both the name and the address of the second record, which is still listed
        // only once.
        QTest::newRow("exact and prefix before a typo") << "praca" << QStringList{"AÇAÍ DA PRAÇA"};
    }
    void query()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, titles);
        // The leading colons reach the helper function; the column fetched just above is a local
        // variable of the same name.
        QCOMPARE(::titles(*small, small->query(query)), titles);
    }

    void highlight()
    {
        // The word is given folded, but the text keeps its own spelling: "sao" marks "São" with
        // its accent. The rest is escaped, so a tag in a record's text is shown as characters and
        // does not act as markup.
        QCOMPARE(Index::highlight("Café São <b>", {"sao"}),
                 QStringLiteral("Café <b><font color=\"#F2B544\">São</font></b> &lt;b&gt;"));
    }

    // The shipped catalogues, in each language.
    void shippedCatalogues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("title"); // one of the results
        QTest::addColumn<QString>("section");
        QTest::newRow("embassy") << "pt_BR"
                                 << "embaixada alemanha"
                                 << "Embaixada da Alemanha"
                                 << "SETOR_EMBAIXADAS";
        QTest::newRow("bar, accents") << "pt_BR"
                                      << "tres sinos bar"
                                      << "BAR DOS TRÊS SINOS"
                                      << "BARES_RESTAURANTES";
        // An empty title leaves the title unchecked: the row then asks only that the section be
        // among the results.
        QTest::newRow("attraction in English") << "en_US"
                                               << "cathedral"
                                               << ""
                                               << "ATRATIVOS_VALMIRA";
        // The query is in Portuguese while the guide is English, so the phrase has to be found by
        // more than the title it is shown with.
        QTest::newRow("phrase by its Portuguese, English guide") << "en_US"
                                                                 << "bom dia"
                                                                 << "Good morning!"
                                                                 << "FRASES_UTEIS";
        QTest::newRow("phrase in Spanish") << "es_ES"
                                           << "buenos dias"
                                           << "¡Buenos días!"
                                           << "FRASES_UTEIS";
        QTest::newRow("useful phone by its number") << "pt_BR"
                                                    << "190"
                                                    << ""
                                                    << "TELEFONES_UTEIS";
        QTest::newRow("bus line") << "pt_BR"
                                  << "0.010"
                                  << "0.010"
                                  << "LINHAS_ONIBUS";
        QTest::newRow("car rental") << "pt_BR"
                                    << "locadora cerrado"
                                    << "CERRADO LOCADORA DE VEÍCULOS"
                                    << "ALUGUEL_CARROS";
        // "taxi" has just the four letters that matching inside a word requires, and it meets
        // "Radiotáxi" without its accent.
        QTest::newRow("radio taxi inside its compound word") << "pt_BR"
                                                             << "taxi"
                                                             << "Central de Radiotáxi"
                                                             << "TELEFONES_UTEIS";
        QTest::newRow("a phone in international form") << "pt_BR"
                                                       << "+55 61 3364"
                                                       << "Aeroporto Internacional de Valmira – Informações"
                                                       << "TELEFONES_UTEIS";
        // The title says "restroom", not "toilet": the two find each other as words of one group,
        // the kind vocabularyFile builds from a "same" element.
        QTest::newRow("toilet finds the bathroom phrase") << "en_US"
                                                          << "toilet"
                                                          << "Where is the restroom?"
                                                          << "FRASES_UTEIS";
        QTest::newRow("restroom in Portuguese") << "pt_BR"
                                                << "restroom"
                                                << "Onde fica o banheiro?"
                                                << "FRASES_UTEIS";
        QTest::newRow("a museum with a typo") << "pt_BR"
                                              << "musue"
                                              << "Museu da Cidade"
                                              << "ATRATIVOS_VALMIRA";
    }

    // A query that names a section lists that section's records first, in any language of the
    // guide whatever the visitor's.
    void sectionsByName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("section");
        QTest::newRow("embassy") << "en_US"
                                 << "embassy"
                                 << "SETOR_EMBAIXADAS";
        QTest::newRow("embajada") << "es_ES"
                                  << "embajada"
                                  << "SETOR_EMBAIXADAS";
        QTest::newRow("embassies, in the Portuguese guide") << "pt_BR"
                                                            << "embassies"
                                                            << "SETOR_EMBAIXADAS";
        QTest::newRow("exchange") << "en_US"
                                  << "exchange"
                                  << "CASA_CAMBIO";
        QTest::newRow("money exchange") << "en_US"
                                        << "money exchange"
                                        << "CASA_CAMBIO";
        QTest::newRow("cambio") << "es_ES"
                                << "cambio"
                                << "CASA_CAMBIO";
        QTest::newRow("tourist information") << "en_US"
                                             << "tourist information"
                                             << "CATS";
        // The second word is unfinished: naming a section works while the visitor is still typing.
        QTest::newRow("travel agencies, a prefix") << "en_US"
                                                   << "travel agen"
                                                   << "AGENCIAS_TURISMO";
        QTest::newRow("hotel") << "es_ES"
                               << "hotel"
                               << "MEIOS_HOSPEDAGEM";
    }
    void sectionsByName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, query);
        QFETCH(QString, section);
        // Asking again in the same language can reuse the index already built, while a row in
        // another one has it built anew, as oneIndexKept shows.
        const auto index = Busca::indexFor(locale, [](const QString &relative) { return shipped(relative); });
        const std::vector<Hit> hits = index->query(query);
        QVERIFY2(!hits.empty(), qPrintable(query));
        QCOMPARE(sections(*index, hits).value(0), section);
        // Every record of the section is listed.
        int s = 0;
        // Takes the section's place in the source list. The loop has no bound of its own: it ends
        // because the check above has just found a hit from this section.
        while (index->sourceList().at(s).section != section)
            ++s;
        const auto inSection = std::count_if(hits.begin(), hits.end(), [&](const Hit &hit) {
            return index->documents()[size_t(hit.document)].source == s;
        });
        // A query without a limit returns at most 200 hits. A section of 30 records must give 30,
        // one of 250 exactly 200, as the named section comes first and fills the list.
        QCOMPARE(size_t(inSection), std::min(size_t(200), index->records(s)->rows.size()));
    }

    // A typo is forgiven after the words typed exactly or begun: inside each section, records found
    // by the word come before those found with a typo.
    void typoRanksAfterExactAndPrefix()
    {
        const auto index
            = Busca::indexFor("pt_BR", [](const QString &relative) { return shipped(relative); });
        // Two words, each followed by a form one edit away: "musue" has two letters swapped,
        // "catdral" lacks one.
        for (const char16_t *query : {u"museu", u"musue", u"catedral", u"catdral"}) {
            const std::vector<Hit> hits = index->query(query);
            QVERIFY(!hits.empty());
            for (size_t i = 1; i < hits.size(); ++i) {
                const Document &a = index->documents()[size_t(hits[i - 1].document)];
                const Document &b = index->documents()[size_t(hits[i].document)];
                // Scores rise only within a section. Where the next one begins, the score may drop
                // again, so pairs across a border are not compared.
                if (a.source == b.source)
                    QVERIFY2(hits[i - 1].score <= hits[i].score, qPrintable(a.title + " / " + b.title));
            }
        }
        const std::vector<Hit> exact = index->query(u"museu");
        // Exact and begun words score below 4. "musue" matches only as a typo, so even its first
        // hit has a score of exactly 4.
        QVERIFY(exact[0].score < 4);
        const std::vector<Hit> typo = index->query(u"musue");
        QVERIFY(index->documents()[size_t(typo[0].document)].title.contains("Museu"));
        QCOMPARE(typo[0].score, 4);
    }

    // One registry of how each list reads its file: every source of the search reads its file as the
    // registry says, and so does every screen that names a catalogue.
    void oneRegistryForScreensAndSearch()
    {
        for (const Source &source : Search::sources()) {
            const CatalogueSettings *settings = CatalogueRegistry::find(source.file);
            // The lookup gives null for a file the registry does not know, and the lines below
            // read through the pointer, so this check must come first.
            QVERIFY2(settings, qPrintable(source.file));
            QCOMPARE(source.sortField, settings->sortField);
            QCOMPARE(int(source.localisation), int(settings->localisation));
            QCOMPARE(source.carry, settings->carry);
        }
        QDirIterator qml(QStringLiteral(ORLAVIA_SOURCE_DIR "/qml"), {"*.qml"}, QDir::Files,
                         QDirIterator::Subdirectories);
        // The screens are read as plain text, not run. Only a literal path written after
        // "catalogue: " is caught, with the path as the first capture; one computed by an
        // expression is not.
        const QRegularExpression named(QStringLiteral("\\bcatalogue: \"([^\"]+)\""));
        int found = 0;
        while (qml.hasNext()) {
            QFile file(qml.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = named.globalMatch(text); match.hasNext();) {
                const QString catalogue = match.next().captured(1);
                QVERIFY2(CatalogueRegistry::find(catalogue), qPrintable(file.fileName() + ": " + catalogue));
                ++found;
            }
        }
        // If the pattern or the folder stopped matching, the loop would check nothing and still
        // pass; this lower bound makes that a failure.
        QVERIFY(found >= 15);

        // A request that names a catalogue takes its settings.
        CatalogueRequest request;
        request.setCatalogue("dao/atrativosValmira.xml");
        QCOMPARE(request.url(), QStringLiteral("dao/atrativosValmira.xml"));
        QCOMPARE(request.property("sortField").toString(), QStringLiteral("titulo"));
        QCOMPARE(request.property("carry").toStringList(), (QStringList{"id", "mapa"}));
        // The values are read as properties by name, the way a screen reaches them, so a renamed
        // property fails here too.
        QCOMPARE(request.property("localised").toInt(), int(CatalogueRequest::Localisation::Records));
    }

    // A catalogue refused for its size is not silently missing: the index lists it.
    void refusedCatalogueIsListed()
    {
        QTemporaryDir root;
        QDir().mkpath(root.filePath("dao"));
        QFile huge(root.filePath("dao/huge.xml"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Growing the file by resize is enough to put it one byte over the limit, without building
        // that much content in memory.
        QVERIFY(huge.resize(Catalogue::MaxFileSize + 1));
        huge.close();
        QFile bad(root.filePath("dao/bad.xml"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The elements are never closed, so the file cannot be read to its end as XML.
        bad.write("<items><item><nome>x</nome>");
        bad.close();
        QList<Source> list;
        for (const char *file : {"dao/huge.xml", "dao/bad.xml", "dao/missing.xml"}) {
            Source source;
            source.section = "X";
            source.file = file;
            source.nameFields = {"nome"};
            list << source;
        }
        const QString base = root.path() + '/';
        const auto index
            = Index::build(list, "pt_BR", [base](const QString &relative) { return base + relative; });
        // Three sources but two entries, in the order of the list: a file that does not exist is
        // not reported as left out.
        QCOMPARE(index->leftOut().size(), 2);
        QCOMPARE(index->leftOut().at(0).file, QStringLiteral("dao/huge.xml"));
        QVERIFY(index->leftOut().at(0).reason.contains("bytes"));
        QCOMPARE(index->leftOut().at(1).file, QStringLiteral("dao/bad.xml"));
        // The record in bad.xml comes before the point where the file breaks off, yet it is not
        // kept: a file that fails gives no records at all.
        QVERIFY(index->documents().empty());
    }
    // QtTest takes the rows from the function of the same name ending in _data, which stands
    // further up, before the tests of section names.
    void shippedCatalogues()
    {
        QFETCH(QString, locale);
        QFETCH(QString, query);
        QFETCH(QString, title);
        QFETCH(QString, section);
        const auto index = Busca::indexFor(locale, [](const QString &relative) { return shipped(relative); });
        const std::vector<Hit> hits = index->query(query);
        QVERIFY2(!hits.empty(), qPrintable(query));
        QVERIFY2(sections(*index, hits).contains(section), qPrintable(sections(*index, hits).join(',')));
        if (!title.isEmpty())
            QVERIFY2(titles(*index, hits).contains(title), qPrintable(titles(*index, hits).join('|')));
    }

    // Where results lead: the record a screen shows at that position.
    void targets()
    {
        Busca busca;
        const QString root = QStringLiteral(ORLAVIA_SOURCE_DIR "/");
        // The least the search needs from its surroundings: where the files are and which language
        // is in use. The network is null, as the catalogues are read from disk.
        class Root : public Services
        {
        public:
            QString root;
            QString packagePath(const QString &relative) const override { return root + relative; }
            QString currentLocale() const override { return "pt_BR"; }
            QNetworkAccessManager *network() const override { return nullptr; }
        } services;
        services.root = root;
        busca.setServices(&services);
        // The spy must exist before setLocale starts the work. wait() counts only signals that
        // arrive after it is called, so readiness is expected later, through the event loop.
        QSignalSpy ready(&busca, &Busca::readyChanged);
        busca.setLocale("pt_BR");
        QVERIFY(ready.wait(10000));
        busca.setQuery("embaixada alemanha");
        QVERIFY(busca.results()->count() > 0);
        QVariantMap target = busca.target(0).toMap();
        QCOMPARE(target.value("screen").toString(), QStringLiteral("EmbaixadasView"));
        const int row = target.value("data").toMap().value("highlight").toInt();
        // Loads the same file in the same order as the screen, by "titulo" in pt_BR. The
        // "highlight" number is a row in that order, so with any other sorting it would point to a
        // different embassy.
        Catalogue::Query sorted;
        sorted.sortField = "titulo";
        sorted.locale = "pt_BR";
        const auto embassies = Catalogue::load(root + "dao/embaixadas.xml", sorted);
        QCOMPARE(Catalogue::text(*embassies, embassies->rows[size_t(row)], "titulo"),
                 QStringLiteral("Embaixada da Alemanha"));

        // A lodging leads to its area's screen with every record of the file, as a model of the rows
        // the index read, and its place among the records of its area.
        busca.setQuery("pousada");
        // Other sections may match the word as well, so this looks for the first hit that leads to
        // the lodging screen. If there is none, it stops at the count, and the check after it
        // fails.
        int lodging = 0;
        while (lodging < busca.results()->count()
               && busca.target(lodging).toMap().value("screen") != QStringLiteral("MeiosHospedagemItemView"))
            ++lodging;
        QVERIFY(lodging < busca.results()->count());
        target = busca.target(lodging).toMap();
        const QVariantMap area = target.value("data").toMap();
        // The records travel inside the target as a plain QObject pointer; the cast gives null if
        // the object is of another class.
        auto *all = qobject_cast<CatalogueRecords *>(area.value("result").value<QObject *>());
        QVERIFY(all);
        QVERIFY(all->count() > 1);
        CatalogueRecords records;
        // Narrows the full list to the area named in the target, as the screen does. The highlight
        // counts within that area, not within the whole file, so it can be checked only after this
        // step.
        records.selectArea(all, "setor", area.value("region").toString());
        const int position = area.value("highlight").toInt();
        QVERIFY(position >= 0 && position < records.count());
        QCOMPARE(records.text(position, "nome"), busca.results()->document(lodging)->title);

        busca.setQuery("190");
        bool dialled = false;
        // The digits may match other kinds of record too, so only targets of kind "dial" are
        // checked: each must carry 190, and there must be at least one.
        for (int i = 0; i < busca.results()->count(); ++i) {
            target = busca.target(i).toMap();
            if (target.value("kind") == "dial") {
                QCOMPARE(target.value("dial").toString(), QStringLiteral("190"));
                dialled = true;
            }
        }
        QVERIFY(dialled);

        // An empty query gives no results, but it does not count as a search without a match; only
        // a typed word that finds nothing sets noMatch.
        busca.setQuery("");
        QCOMPARE(busca.results()->count(), 0);
        QVERIFY(!busca.noMatch());
        busca.setQuery("xyzzyq");
        QCOMPARE(busca.results()->count(), 0);
        QVERIFY(busca.noMatch());
        // Position 0 does not exist in an empty result list; the target is then an empty map,
        // which a caller can test for.
        QVERIFY(busca.target(0).toMap().isEmpty());
    }
};

// Runs under QCoreApplication, without a window system; its event loop is what the wait for the
// index in targets() relies on.
QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
