// The offline search: folding, the matching rule, ranking and grouping, digits, odd input, and where
// a result leads, over small catalogues of its own and over the shipped ones.
#include <QtTest>

#include "app/Services.h"
#include "search/Busca.h"
#include "search/SearchIndex.h"

using namespace Search;

namespace {

QString shipped(const QString &relative)
{
    return QStringLiteral(ORLAVIA_SOURCE_DIR "/") + relative;
}

QStringList titles(const Index &index, const std::vector<Hit> &hits)
{
    QStringList result;
    for (const Hit &hit : hits)
        result.append(index.documents()[size_t(hit.document)].title);
    return result;
}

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
    std::shared_ptr<const Index> small;

    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(dir.filePath("dao"));
        QFile file(dir.filePath("dao/" + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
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
        b.nameFields = {"linha", "descricao"};
        b.digitFields = {"linha"};
        b.target = Target::BusLine;
        list << a << b;
        const QString root = dir.path() + '/';
        small = Index::build(list, "pt_BR", [root](const QString &relative) { return root + relative; });
    }

    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents and case") << "São AÇAÍ Ícaro"
                                          << "sao acai icaro";
        QTest::newRow("cedilla and tilde") << "Praça Conceição"
                                           << "praca conceicao";
        QTest::newRow("spanish") << "¡Buenos días! Ñandú"
                                 << "¡buenos dias! nandu";
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(Search::fold(text), folded);
    }

    void query_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("accent-insensitive") << "sao" << QStringList{"Café São Jorge", "AÇAÍ DA PRAÇA"};
        QTest::newRow("case-insensitive") << "acai" << QStringList{"AÇAÍ DA PRAÇA"};
        QTest::newRow("every word, any order") << "jorge cafe" << QStringList{"Café São Jorge"};
        QTest::newRow("a word that starts no word finds nothing") << "afe" << QStringList{};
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
        QTest::newRow("1,000 characters") << QString(1000, 'a') << QStringList{};
    }
    void query()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, titles);
        QCOMPARE(::titles(*small, small->query(query)), titles);
    }

    void highlight()
    {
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
        QTest::newRow("attraction in English") << "en_US"
                                               << "cathedral"
                                               << ""
                                               << "ATRATIVOS_VALMIRA";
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
    }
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
        QSignalSpy ready(&busca, &Busca::readyChanged);
        busca.setLocale("pt_BR");
        QVERIFY(ready.wait(10000));
        busca.setQuery("embaixada alemanha");
        QVERIFY(busca.results()->count() > 0);
        QVariantMap target = busca.target(0).toMap();
        QCOMPARE(target.value("screen").toString(), QStringLiteral("EmbaixadasView"));
        const int row = target.value("data").toMap().value("highlight").toInt();
        Catalogue::Query sorted;
        sorted.sortField = "titulo";
        sorted.locale = "pt_BR";
        const auto embassies = Catalogue::load(root + "dao/embaixadas.xml", sorted);
        QCOMPARE(Catalogue::text(*embassies, embassies->rows[size_t(row)], "titulo"),
                 QStringLiteral("Embaixada da Alemanha"));

        // A lodging leads to its area's screen with every record of the file, as a model of the rows
        // the index read, and its place among the records of its area.
        busca.setQuery("pousada");
        int lodging = 0;
        while (lodging < busca.results()->count()
               && busca.target(lodging).toMap().value("screen") != QStringLiteral("MeiosHospedagemItemView"))
            ++lodging;
        QVERIFY(lodging < busca.results()->count());
        target = busca.target(lodging).toMap();
        const QVariantMap area = target.value("data").toMap();
        auto *all = qobject_cast<CatalogueRecords *>(area.value("result").value<QObject *>());
        QVERIFY(all);
        QVERIFY(all->count() > 1);
        CatalogueRecords records;
        records.selectArea(all, "setor", area.value("region").toString());
        const int position = area.value("highlight").toInt();
        QVERIFY(position >= 0 && position < records.count());
        QCOMPARE(records.text(position, "nome"), busca.results()->document(lodging)->title);

        busca.setQuery("190");
        bool dialled = false;
        for (int i = 0; i < busca.results()->count(); ++i) {
            target = busca.target(i).toMap();
            if (target.value("kind") == "dial") {
                QCOMPARE(target.value("dial").toString(), QStringLiteral("190"));
                dialled = true;
            }
        }
        QVERIFY(dialled);

        busca.setQuery("");
        QCOMPARE(busca.results()->count(), 0);
        QVERIFY(!busca.noMatch());
        busca.setQuery("xyzzyq");
        QCOMPARE(busca.results()->count(), 0);
        QVERIFY(busca.noMatch());
        QVERIFY(busca.target(0).toMap().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
