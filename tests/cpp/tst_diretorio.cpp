// The directories' rules: listed records, areas and their records, air taxi phone lines and the lines
// of an airline block.
#include <QtTest>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/CatalogueRecords.h"
#include "catalogue/Diretorio.h"

namespace {
QVariantMap rec(std::initializer_list<std::pair<QString, QVariant>> fields)
{
    QVariantMap map;
    for (const auto &[name, value] : fields)
        map.insert(name, value);
    return map;
}

QStringList texts(const QVariantList &lines, const QString &field)
{
    QStringList out;
    for (const QVariant &line : lines)
        out << line.toMap().value(field).toString();
    return out;
}
} // namespace

class TestDiretorio : public QObject
{
    Q_OBJECT
private slots:
    void registros_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("items in file order")
            << QByteArray("<items><item><n>b</n></item><item><n>a</n></item></items>") << QString()
            << QStringList{"b", "a"};
        QTest::newRow("single item") << QByteArray("<items><item><n>x</n></item></items>") << QString()
                                     << QStringList{"x"};
        QTest::newRow("bare text entry left out")
            << QByteArray("<items><item>loose</item><item><n>y</n></item></items>") << QString()
            << QStringList{"y"};
        QTest::newRow("empty root") << QByteArray("<items></items>") << QString() << QStringList{};
        QTest::newRow("broken file") << QByteArray("<items><item><n>x</n></item>") << QString()
                                     << QStringList{};
        QTest::newRow("section of the locale")
            << QByteArray("<items><pt_BR><item><n>p</n></item></pt_BR><es_ES><item><n>e1</n></"
                          "item><item><n>e2</n></item></es_ES></items>")
            << "es_ES" << QStringList{"e1", "e2"};
        QTest::newRow("no section for the locale")
            << QByteArray("<items><pt_BR><item><n>p</n></item></pt_BR></items>") << "en_US" << QStringList{};
    }
    void registros()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, section);
        QFETCH(QStringList, names);
        const QVariantList records = Diretorio().registros(Catalogue::decode(xml), section);
        QCOMPARE(texts(records, "n"), names);
    }

    void regioes_data()
    {
        QTest::addColumn<QVariantList>("records");
        QTest::addColumn<QStringList>("areas");
        const QVariantMap nested = rec({{"x", "1"}});
        QTest::newRow("each value once, in order of first appearance")
            << QVariantList{rec({{"setor", "Asa Leste"}}), rec({{"setor", "Asa Leste"}}),
                            rec({{"setor", "Centro"}}), rec({{"setor", "Asa Leste"}})}
            << QStringList{"Asa Leste", "Centro"};
        QTest::newRow("trailing space, case and accent count")
            << QVariantList{rec({{"setor", "Asa Leste"}}), rec({{"setor", "Asa Leste "}}),
                            rec({{"setor", "asa leste"}}), rec({{"setor", "Ásá Leste"}})}
            << QStringList{"Asa Leste", "Asa Leste ", "asa leste", "Ásá Leste"};
        QTest::newRow("records without a value form no area")
            << QVariantList{rec({{"nome", "A"}}), rec({{"setor", QVariant::fromValue(nested)}}),
                            rec({{"setor", "Centro"}})}
            << QStringList{"Centro"};
        QTest::newRow("no records") << QVariantList{} << QStringList{};
    }
    void regioes()
    {
        QFETCH(QVariantList, records);
        QFETCH(QStringList, areas);
        QCOMPARE(Diretorio().regioes(records, "setor"), areas);
    }

    void filtrar_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("exact text") << "Asa Leste" << QStringList{"a", "c"};
        QTest::newRow("trailing space is its own area") << "Asa Leste " << QStringList{"b"};
        QTest::newRow("no such area") << "Asa" << QStringList{};
    }
    void filtrar()
    {
        QFETCH(QString, region);
        QFETCH(QStringList, names);
        const QVariantList records{rec({{"n", "a"}, {"setor", "Asa Leste"}}),
                                   rec({{"n", "b"}, {"setor", "Asa Leste "}}),
                                   rec({{"n", "c"}, {"setor", "Asa Leste"}}), rec({{"n", "d"}})};
        std::unique_ptr<QObject> filtered(Diretorio().filtrar(records, "setor", region).value<QObject *>());
        auto *model = qobject_cast<CatalogueRecords *>(filtered.get());
        QVERIFY(model);
        QCOMPARE(texts(model->list(), "n"), names);
    }

    void linhasTaxiAereo_data()
    {
        QTest::addColumn<QByteArray>("telefones");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("dials");
        QTest::newRow("two entries, each with its own dial form") << QByteArray(
            "<telefones><telefone><numero>(61) 1 / (61) 2</numero><discagem>+55 61 1</discagem></telefone>"
            "<telefone><numero>(61) 3</numero><discagem>+55 61 3</discagem></telefone></telefones>")
                                                                  << QStringList{"TELEFONE: (61) 1 / (61) 2",
                                                                                 "TELEFONE: (61) 3"}
                                                                  << QStringList{"+55 61 1", "+55 61 3"};
        QTest::newRow("entry without numero gives no line, entry without discagem no dial")
            << QByteArray("<telefones><telefone><numero></numero><discagem>+55 61 1</discagem></telefone>"
                          "<telefone><numero>(61) 2</numero><discagem></discagem></telefone></telefones>")
            << QStringList{"TELEFONE: (61) 2"} << QStringList{""};
        QTest::newRow("no entries") << QByteArray("<telefones></telefones>") << QStringList{}
                                    << QStringList{};
        QTest::newRow("text instead of entries")
            << QByteArray("<telefones>(61) 9</telefones>") << QStringList{} << QStringList{};
    }
    void linhasTaxiAereo()
    {
        QFETCH(QByteArray, telefones);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, dials);
        // No translator is loaded here, so the caption reads as its key.
        const QVariant decoded = Catalogue::decode(telefones).value("telefones");
        const QVariantList result = Diretorio().linhasTaxiAereo(decoded);
        QCOMPARE(texts(result, "texto"), lines);
        QCOMPARE(texts(result, "discagem"), dials);
    }

    void linhasCompanhia_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("two phones with hours, then the site") << QByteArray(
            "<r><titulo>Ipê</titulo><telefones>"
            "<telefone><titulo>Reservas</titulo><numero>0800 1</numero><atendimento>24 "
            "h</atendimento></telefone>"
            "<telefone><titulo>Balcão</titulo><numero>(61) 2</numero><atendimento></atendimento></telefone>"
            "</telefones><site>www.ipe.example</site></r>")
                                                              << QStringList{"titulo", "telefone",
                                                                             "atendimento", "telefone",
                                                                             "site"}
                                                              << QStringList{"Ipê", "Reservas: 0800 1",
                                                                             "Atendimento: 24 h",
                                                                             "Balcão: (61) 2",
                                                                             "www.ipe.example"};
        QTest::newRow("caption without number: no phone line, hours still shown")
            << QByteArray(
                   "<r><titulo>A</titulo><telefones><telefone><titulo>Ouvidoria</titulo><numero></numero>"
                   "<atendimento>9h-17h</atendimento></telefone></telefones></r>")
            << QStringList{"titulo", "atendimento"} << QStringList{"A", "Atendimento: 9h-17h"};
        QTest::newRow("number without caption stands alone")
            << QByteArray(
                   "<r><titulo>A</titulo><telefones><telefone><titulo>X</titulo><numero>1</numero></telefone>"
                   "<telefone><numero>2</numero></telefone></telefones></r>")
            << QStringList{"titulo", "telefone", "telefone"} << QStringList{"A", "X: 1", "2"};
        QTest::newRow("no phones, no site")
            << QByteArray("<r><titulo>A</titulo><discagem>4004</discagem><site></site></r>")
            << QStringList{"titulo"} << QStringList{"A"};
        QTest::newRow("stray text between entries") << QByteArray(
            "<r><titulo>A</titulo><telefones><telefone><titulo>X</titulo><numero>1</numero></telefone>;"
            "<telefone><titulo>Y</titulo><numero>2</numero></telefone></telefones></r>")
                                                    << QStringList{"titulo", "telefone", "telefone"}
                                                    << QStringList{"A", "X: 1", "Y: 2"};
    }
    void linhasCompanhia()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, lines);
        const QVariantList result = Diretorio().linhasCompanhia(Catalogue::decode(record).value("r"));
        QCOMPARE(texts(result, "tipo"), kinds);
        QCOMPARE(texts(result, "texto"), lines);
    }
};

QTEST_GUILESS_MAIN(TestDiretorio)
#include "tst_diretorio.moc"
