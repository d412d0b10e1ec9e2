// Decoding of catalogue files into records, and the list and locale helpers.
#include <QtTest>

#include "catalogue/CatalogueDecoder.h"

using namespace Catalogue;

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("count"); // item records, -1: no items field
        QTest::addColumn<QString>("firstField"); // field to read from the first record
        QTest::addColumn<QVariant>("firstValue");

        QTest::newRow("two items") << QByteArray("<items><item><a>1</a></item><item><a>2</a></item></items>")
                                   << 2 << "a" << QVariant("1");
        QTest::newRow("single item is a list of one")
            << QByteArray("<items><item><a>x</a></item></items>") << 1 << "a" << QVariant("x");
        QTest::newRow("empty root") << QByteArray("<items></items>") << -1 << "" << QVariant();
        QTest::newRow("self-closing root")
            << QByteArray("<?xml version=\"1.0\"?><items/>") << -1 << "" << QVariant();
        QTest::newRow("not well-formed")
            << QByteArray("<items><item><a>1</a></items>") << -1 << "" << QVariant();
        QTest::newRow("no bytes") << QByteArray() << -1 << "" << QVariant();
        QTest::newRow("entities decoded")
            << QByteArray("<items><item><n>Bar &amp; Caf&#233;</n></item></items>") << 1 << "n"
            << QVariant("Bar & Café");
        QTest::newRow("surrounding spaces kept")
            << QByteArray("<items><item><b>Centro </b></item></items>") << 1 << "b" << QVariant("Centro ");
        QTest::newRow("empty element is no value")
            << QByteArray("<items><item><a>1</a><fax></fax></item></items>") << 1 << "fax" << QVariant();
        QTest::newRow("attribute is a field")
            << QByteArray("<items><item inicial=\"#\"><n>3 P</n></item></items>") << 1 << "inicial"
            << QVariant("#");
        QTest::newRow("stray text ignored")
            << QByteArray("<items><item><a>1</a>x<b>2</b></item>;<item><a>3</a></item></items>") << 2 << "b"
            << QVariant("2");
        QTest::newRow("cdata is text") << QByteArray("<items><item><a><![CDATA[<b>]]></a></item></items>")
                                       << 1 << "a" << QVariant("<b>");
        QTest::newRow("number stays text")
            << QByteArray("<items><item><t>0.108</t></item></items>") << 1 << "t" << QVariant("0.108");
        QTest::newRow("other root name")
            << QByteArray("<lista><item><a>1</a></item></lista>") << -1 << "" << QVariant();
    }
    void decode()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, count);
        QFETCH(QString, firstField);
        QFETCH(QVariant, firstValue);
        const QVariantMap document = Catalogue::decode(xml);
        if (count < 0) {
            QVERIFY(!document.value("items").isValid());
            QVERIFY(items(document).isEmpty());
            return;
        }
        const QVariantList records = items(document);
        QCOMPARE(records.size(), count);
        const QVariant value = records.first().toMap().value(firstField);
        QCOMPARE(value.isValid(), firstValue.isValid());
        if (firstValue.isValid())
            QCOMPARE(value.toString(), firstValue.toString());
    }

    void nestedRecordsAndLists()
    {
        const QVariantMap document = Catalogue::decode(R"(<items><item><telefones>
            <telefone><numero>1</numero><discagem>+1</discagem></telefone>
            <telefone><numero>2</numero></telefone></telefones>
            <solo><telefone><numero>9</numero></telefone></solo></item></items>)");
        const QVariantMap record = items(document).first().toMap();
        const QVariantList phones = asList(record.value("telefones").toMap().value("telefone"));
        QCOMPARE(phones.size(), 2);
        QCOMPARE(phones.at(0).toMap().value("discagem").toString(), QStringLiteral("+1"));
        QCOMPARE(phones.at(1).toMap().value("numero").toString(), QStringLiteral("2"));
        // a single nested entry is a list of one wherever a list is expected
        QCOMPARE(asList(record.value("solo").toMap().value("telefone")).size(), 1);
        QVERIFY(asList(QVariant()).isEmpty());
    }

    void localisedSections_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("count");
        QTest::newRow("es_ES") << "es_ES" << 2;
        QTest::newRow("pt_BR single") << "pt_BR" << 1;
        QTest::newRow("missing section") << "en_US" << 0;
    }
    void localisedSections()
    {
        QFETCH(QString, locale);
        QFETCH(int, count);
        const QVariantMap document = Catalogue::decode(
            "<items><pt_BR><item><nome>Feira</nome></item></pt_BR>"
            "<es_ES><item><nome>Feria B</nome></item><item><nome>Feria A</nome></item></es_ES></items>");
        QCOMPARE(items(document, "item", locale).size(), count);
    }

    void localiseRecords()
    {
        const QVariantMap document
            = Catalogue::decode("<items><item><id>1</id><mapa>http://m/1</mapa><pt_BR><titulo>Um</"
                                "titulo><mapa>local</mapa></pt_BR>"
                                "<en_US><titulo>One</titulo></en_US></item>"
                                "<item><id>2</id><pt_BR><titulo>Dois</titulo></pt_BR></item>"
                                "<item><id>3</id><en_US><titulo>Three</titulo></en_US></item></items>");
        const QVariantList records = items(document);
        const QVariantList pt = localise(records, "pt_BR", {"id", "mapa"});
        QCOMPARE(pt.size(), 2); // the third has no Portuguese record
        QCOMPARE(pt.at(0).toMap().value("titulo").toString(), QStringLiteral("Um"));
        QCOMPARE(pt.at(0).toMap().value("id").toString(), QStringLiteral("1"));
        QCOMPARE(pt.at(0).toMap().value("mapa").toString(), QStringLiteral("http://m/1"));
        QVERIFY(!pt.at(1).toMap().contains("mapa")); // the item's empty map wins over nothing
        const QVariantList en = localise(records, "en_US");
        QCOMPARE(en.size(), 2);
        QVERIFY(!en.at(0).toMap().contains("id"));
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
