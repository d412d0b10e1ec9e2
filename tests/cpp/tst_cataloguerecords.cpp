// The records a catalogue request hands a screen: which elements are records, their localised form,
// the carried fields, the order, the fields as text, the limits on what can be read, and the model.
#include <QAbstractItemModelTester>
#include <QThreadPool>
#include <QtTest>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/CatalogueRecords.h"
#include "catalogue/CatalogueRequest.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/SortTables.h"
#include "platform/Services.h"

using namespace Catalogue;

namespace {

// Collects one field of the rows as text, in row order, so a test can compare content and order in
// one step. A row that lacks the field still adds an entry, an empty string, which keeps the list
// as long as the rows.
QStringList column(const RecordsPtr &records, const char *field)
{
    QStringList values;
    for (const Row &row : records->rows)
        values.append(text(*records, row, field));
    return values;
}

// Writes the file anew, as a content update replaces it.
bool rewrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Reports a failed open or a short write as false, so a test stops here instead of failing
    // later on old or partial content. The file is closed, and so flushed, when it goes out of
    // scope, before a caller can load it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Builds one record whose fields sit inside each other. The two outer elements count as levels
// too, so nested(MaxDepth - 2) is exactly MaxDepth elements deep and nested(MaxDepth) is two over.
QByteArray nested(int depth)
{
    QByteArray xml = "<items><item>";
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    xml += "x";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    return xml + "</item></items>";
}

// Each record covers a case. The first has mapa both on the item and inside pt_BR, with different
// values; the second has neither en_US nor mapa; the third has both languages. The titles run
// Zebra, Ícaro, Abelha, so file order and sorted order can't be confused.
const QByteArray localisedFile
    = "<items>"
      "<item><id>1</id><mapa>m1</mapa><pt_BR><titulo>Zebra</titulo><mapa>x</mapa></pt_BR>"
      "<en_US><titulo>Zoo</titulo></en_US></item>"
      "<item><id>2</id><pt_BR><titulo>Ícaro</titulo></pt_BR></item>"
      "<item><id>3</id><pt_BR><titulo>Abelha</titulo></pt_BR>"
      "<en_US><titulo>Bee</titulo></en_US></item>"
      "</items>";

// Stands in for the platform with a folder and a locale that each test sets. There is no network,
// so a request built on it has to find its file under root.
class TestServices : public Services
{
public:
    QString root;
    QString locale = QStringLiteral("pt_BR");
    // Joins the two without a separator, so root must end in a slash.
    QString packagePath(const QString &relative) const override { return root + relative; }
    QString currentLocale() const override { return locale; }
    QNetworkAccessManager *network() const override { return nullptr; }
};

// A request for the localised titles of dao/a.xml, in title order.
void askForTitles(CatalogueRequest &request, TestServices &services)
{
    // Passed by pointer: the tests declare the services before the request, so the request is
    // destroyed first.
    request.setServices(&services);
    request.setUrl(QStringLiteral("dao/a.xml"));
    // Set by property name, as a screen would. setProperty() doesn't stop on a misspelt name: it
    // creates a dynamic property, and the request would go out without the setting.
    request.setProperty("localised", QVariant::fromValue(CatalogueRequest::Localisation::Records));
    request.setProperty("sortField", QStringLiteral("titulo"));
    request.setFields({QStringLiteral("titulo")});
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name; that slot then runs once per row.
class TestCatalogueRecords : public QObject
{
    Q_OBJECT
private slots:
    void select_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // The enum travels as an int and select() turns it back, so the column needs no metatype
        // of its own.
        QTest::addColumn<int>("localisation");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("sortField");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("values");

        // With an empty sort field the records stay as the file has them.
        QTest::newRow("file order") << localisedFile << int(Localisation::Records) << "pt_BR"
                                    << ""
                                    << "titulo" << QStringList{"Zebra", "Ícaro", "Abelha"};
        // The locale's collation: an accented initial sorts among its letter, not after Z.
        QTest::newRow("sorted by the locale's collation")
            << localisedFile << int(Localisation::Records) << "pt_BR"
            << "titulo"
            << "titulo" << QStringList{"Abelha", "Ícaro", "Zebra"};
        // The second item has no en_US part, so two records remain of three. They sort by their
        // English titles, Bee before Zoo, not by the Portuguese ones.
        QTest::newRow("records without the locale left out")
            << localisedFile << int(Localisation::Records) << "en_US"
            << "titulo"
            << "titulo" << QStringList{"Bee", "Zoo"};
        QTest::newRow("unlocalised: the items") << localisedFile << int(Localisation::None) << "pt_BR"
                                                << ""
                                                << "id" << QStringList{"1", "2", "3"};
        // Here the language encloses the list instead of sitting in each item: the two pt_BR items
        // come back sorted, and c, which belongs to en_US, doesn't appear.
        QTest::newRow("sections: the locale's list")
            << QByteArray("<items><pt_BR><item><n>b</n></item><item><n>a</n></item></pt_BR>"
                          "<en_US><item><n>c</n></item></en_US></items>")
            << int(Localisation::Sections) << "pt_BR"
            << "n"
            << "n" << QStringList{"a", "b"};
        // A locale the file doesn't have gives no rows, yet the file still counts as readable;
        // select() checks that for this row as well.
        QTest::newRow("no section for the locale")
            << QByteArray("<items><pt_BR><item><n>b</n></item></pt_BR></items>")
            << int(Localisation::Sections) << "es_ES"
            << ""
            << "n" << QStringList{};
        // The comparison goes character by character, and 1 comes before 9. Reading the values as
        // numbers would turn this order round.
        QTest::newRow("text, never numbers: 10 before 9")
            << QByteArray("<items><item><n>9</n></item><item><n>10</n></item></items>")
            << int(Localisation::None) << "pt_BR"
            << "n"
            << "n" << QStringList{"10", "9"};
        // The sort reads a plain value straight from the file's bytes, anything else as text: both in
        // one order.
        QTest::newRow("sorted by plain values of every form")
            << QByteArray("<items><item><n>Zé</n></item><item><n><![CDATA[Ana]]></n></item>"
                          "<item n=\"Bia\"><x>1</x></item><item><n>Ca&amp;ro</n></item><item><x>2</x></item>"
                          "<item><n/></item></items>")
            << int(Localisation::None) << "pt_BR"
            << "n"
            << "n" << QStringList{"", "", "Ana", "Bia", "Ca&ro", "Zé"};
        // Text and CDATA join into one value, so B and ob sort as Bob, after Bo. The n that holds
        // an element reads as empty and comes first for that reason, not because of the A inside
        // it.
        QTest::newRow("sorted with a value in parts and one holding elements")
            << QByteArray("<items><item><n>Zo</n></item><item><n>B<![CDATA[ob]]></n></item>"
                          "<item><n>Bo</n></item><item><n><x>A</x></n></item></items>")
            << int(Localisation::None) << "pt_BR"
            << "n"
            << "n" << QStringList{"", "Bo", "Bob", "Zo"};
        QTest::newRow("a repeated field reads as its first text")
            << QByteArray("<items><item><n>one</n><n>two</n></item></items>") << int(Localisation::None)
            << "pt_BR"
            << ""
            << "n" << QStringList{"one"};
        QTest::newRow("a field holding elements reads as no text")
            << QByteArray("<items><item><n><x>1</x></n></item></items>") << int(Localisation::None) << "pt_BR"
            << ""
            << "n" << QStringList{""};
        QTest::newRow("attribute as a field")
            << QByteArray("<items><item inicial=\"#\"><n>3</n></item></items>") << int(Localisation::None)
            << "pt_BR"
            << ""
            << "inicial" << QStringList{"#"};
        QTest::newRow("entities decoded, spaces kept")
            << QByteArray("<items><item><n> Bar &amp; Caf&#233; </n></item></items>")
            << int(Localisation::None) << "pt_BR"
            << ""
            << "n" << QStringList{" Bar & Café "};
        // An item needs a field, as a child element or an attribute, to become a record. Of these
        // three, the last alone has one.
        QTest::newRow("bare-text and empty items are no records")
            << QByteArray("<items><item>x</item><item/><item><n>a</n></item></items>")
            << int(Localisation::None) << "pt_BR"
            << ""
            << "n" << QStringList{"a"};
        QTest::newRow("empty root") << QByteArray("<items/>") << int(Localisation::None) << "pt_BR"
                                    << ""
                                    << "n" << QStringList{};
    }
    void select()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, localisation);
        QFETCH(QString, locale);
        QFETCH(QString, sortField);
        QFETCH(QString, field);
        QFETCH(QStringList, values);
        Query query;
        query.localisation = Localisation(localisation);
        query.locale = locale;
        query.sortField = sortField;
        // Qualified because the slot of the same name hides the function inside this class.
        const RecordsPtr records = Catalogue::select(xml, query);
        // Checked for the rows that expect no records too: an empty result and an unreadable file
        // are different outcomes.
        QVERIFY(records->readable);
        // The pointer is valid only while the temporary byte array lives, which is until the whole
        // comparison has been evaluated.
        QCOMPARE(column(records, field.toUtf8().constData()), values);
    }

    // The packaged files ship with their order: the same as sorting them when read.
    void shippedOrderTables_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("localisation");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("sortField");
        QTest::newRow("agencies") << "agenciasTurismo.xml" << int(Localisation::None) << "pt_BR"
                                  << "nomeFantasia";
        QTest::newRow("embassies, Spanish collation")
            << "embaixadas.xml" << int(Localisation::None) << "es_ES"
            << "titulo";
        QTest::newRow("fairs by section") << "feiras.xml" << int(Localisation::Sections) << "en_US"
                                          << "nome";
        QTest::newRow("phones, localised") << "telefonesUteis.xml" << int(Localisation::Records) << "es_ES"
                                           << "servico";
    }
    void shippedOrderTables()
    {
        QFETCH(QString, file);
        QFETCH(int, localisation);
        QFETCH(QString, locale);
        QFETCH(QString, sortField);
        // The macro has to be a string literal, as it is joined to the folder name at compile
        // time.
        QFile f(QStringLiteral(ORLAVIA_SOURCE_DIR "/dao/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        Query query;
        query.localisation = Localisation(localisation);
        query.locale = locale;
        query.sortField = sortField;
        // Without this check a missing table would go unnoticed: both selections below would be
        // sorted on reading and agree. The key includes the hash and size of the bytes, so after
        // an edit to one of these files the test fails until there is a table for the new bytes.
        QVERIFY2(SortTables::find({SortTables::hashOf(bytes), quint64(bytes.size()), "item", localisation,
                                   locale, sortField}),
                 "no table shipped");
        const RecordsPtr shipped = Catalogue::select(bytes, query);
        // The same file with one byte more has no table and is sorted as it is read.
        const RecordsPtr computed = Catalogue::select(bytes + "\n", query);
        const QByteArray field = sortField.toUtf8();
        QCOMPARE(column(shipped, field.constData()), column(computed, field.constData()));
        // Zero or one row would match in whatever order, and the comparison would prove nothing.
        QVERIFY(shipped->rows.size() > 1);
    }

    void carriedFields()
    {
        Query query;
        query.localisation = Localisation::Records;
        query.locale = QStringLiteral("pt_BR");
        // Both are fields of the item outside its language part. There is no sort field, so
        // rows[0] below is the item with id 1.
        query.carry = {QStringLiteral("id"), QStringLiteral("mapa")};
        const RecordsPtr records = Catalogue::select(localisedFile, query);
        QCOMPARE(column(records, "id"), (QStringList{"1", "2", "3"}));
        // The item's value replaces the localised one, and an item without it leaves none.
        QCOMPARE(column(records, "mapa"), (QStringList{"m1", "", ""}));
        const QVariantMap first = record(*records, records->rows[0]);
        QCOMPARE(first.value("mapa").toString(), QStringLiteral("m1"));
        QCOMPARE(first.value("titulo").toString(), QStringLiteral("Zebra"));
        // A field that isn't there is absent from the map, not present with an empty value,
        // although reading it as text gives an empty string.
        QVERIFY(!record(*records, records->rows[1]).contains("mapa"));
        // The whole item, with every language, stays reachable.
        QCOMPARE(entry(records->rows[0]).value("en_US").toMap().value("titulo").toString(),
                 QStringLiteral("Zoo"));
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("readable");
        QTest::newRow("no bytes") << QByteArray() << false;
        QTest::newRow("not well-formed") << QByteArray("<items><item><n>1</n></items>") << false;
        QTest::newRow("garbage") << QByteArray("\x01\x02garbage\xff") << false;
        // The deepest file that is still accepted: items, item and MaxDepth - 2 nested fields make
        // MaxDepth levels.
        QTest::newRow("64 levels of records") << nested(MaxDepth - 2) << true;
        QTest::newRow("deeper than any catalogue") << nested(MaxDepth) << false;
        QTest::newRow("4,500 nested elements") << nested(4500) << false;
        // What could hide how deep a file goes from a quick reading of its bytes.
        const QByteArray closing = QByteArray("</a>").repeated(80);
        const QByteArray deep = nested(MaxDepth);
        // Adds 400 elements that close themselves, side by side. They add no lasting depth, so the
        // file stays at the limit; counting them as open levels would refuse it.
        QTest::newRow("many empty fields")
            << nested(MaxDepth - 2).replace("<item>", "<item>" + QByteArray("<a/><b x='1' />").repeated(200))
            << true;
        // Works on a copy, since replace() changes the array in place and the rows below use deep
        // again. A count that took the 80 end tags in the comment for real ones would set them off
        // against the start tags that follow and find the file shallow.
        QTest::newRow("end tags in a comment")
            << QByteArray(deep).replace("<item>", "<item><!--" + closing + "-->") << false;
        QTest::newRow("end tags in character data")
            << QByteArray(deep).replace("<item>", "<item><![CDATA[" + closing + "]]>") << false;
        QTest::newRow("end tags in an instruction")
            << QByteArray(deep).replace("<item>", "<item><?note " + closing + "?>") << false;
        // Each tag has /> inside both kinds of quotes but is a start tag all the same. A scan that
        // ended the tag at the first /> would take it for an empty element and miss its level.
        QTest::newRow("tag ends in attribute values")
            << QByteArray(deep).replace("<a>", "<a v=\"/>\" w='/>'>") << false;
        // A document type is accepted and leaves the depth limit as it is, which this row and the
        // next show from both sides.
        QTest::newRow("a document type, shallow") << "<!DOCTYPE items>" + nested(MaxDepth - 2) << true;
        QTest::newRow("a document type, deep") << "<!DOCTYPE items>" + deep << false;
    }
    void unreadable()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, readable);
        const RecordsPtr records = Catalogue::select(xml, Query());
        QCOMPARE(records->readable, readable);
        if (!readable) {
            // An unreadable file gives no rows, not even those before the error, and comes with a
            // warning that says why.
            QVERIFY(records->rows.empty());
            QVERIFY(!records->warning.isEmpty());
        }
    }

    void tooLargeFileIsRefused()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("big.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Well-formed and shallow, so that nothing but the size can be the reason for refusing the
        // file.
        QByteArray record = "<item><n>x</n></item>";
        file.write("<items>");
        const QByteArray block = record.repeated(1024);
        // size() takes in what has been written so far, and the loop goes on while the size is
        // still at the limit, so the file ends above it.
        while (file.size() <= MaxFileSize)
            file.write(block);
        file.write("</items>");
        file.close();
        // Must come before the load that warns. Qt Test also fails the test if the message never
        // arrives, so this line checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read .*big.xml"));
        const RecordsPtr records = Catalogue::load(file.fileName(), Query());
        QVERIFY(!records->readable);
        QVERIFY(records->rows.empty());
    }

    void loadSharesResultsUntilTheBytesChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.xml");
        QVERIFY(rewrite(path, "<items><item><n>b</n></item><item><n>a</n></item></items>"));
        Query query;
        query.sortField = QStringLiteral("n");
        const RecordsPtr first = Catalogue::load(path, query);
        // The same object, not an equal one: the second load shares the first result.
        QCOMPARE(Catalogue::load(path, query).get(), first.get());
        QVERIFY(rewrite(path, "<items><item><n>c</n></item></items>"));
        const RecordsPtr changed = Catalogue::load(path, query);
        // The old result is still held, so its address can't have been reused and different
        // pointers do mean different objects.
        QVERIFY(changed.get() != first.get());
        QCOMPARE(column(changed, "n"), QStringList{"c"});
        // Whoever holds the earlier result keeps its rows unchanged after the file is replaced.
        QCOMPARE(column(first, "n"), (QStringList{"a", "b"}));
    }

    // Every language's results of one file read the same parsed document; other bytes, another.
    void languagesShareTheParsedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("l.xml");
        QVERIFY(rewrite(path,
                        "<items><item><pt_BR><n>b</n></pt_BR><en_US><n>B</n></en_US></item>"
                        "<item><pt_BR><n>a</n></pt_BR><en_US><n>A</n></en_US></item></items>"));
        Query query;
        query.localisation = Localisation::Records;
        query.sortField = QStringLiteral("n");
        query.locale = QStringLiteral("pt_BR");
        const RecordsPtr portuguese = Catalogue::load(path, query);
        query.locale = QStringLiteral("en_US");
        const RecordsPtr english = Catalogue::load(path, query);
        QVERIFY(portuguese.get() != english.get());
        // The results differ per language, but the parsed document under them is one object, so a
        // second language costs no second parse.
        QCOMPARE(english->document.get(), portuguese->document.get());
        QCOMPARE(column(portuguese, "n"), (QStringList{"a", "b"}));
        QCOMPARE(column(english, "n"), (QStringList{"A", "B"}));
        QVERIFY(rewrite(path, "<items><item><en_US><n>C</n></en_US></item></items>"));
        const RecordsPtr changed = Catalogue::load(path, query);
        QVERIFY(changed->document.get() != english->document.get());
        QCOMPARE(column(changed, "n"), QStringList{"C"});
        // The replaced file doesn't disturb results that are still held: they keep the document
        // they were read from.
        QCOMPARE(column(english, "n"), (QStringList{"A", "B"}));
    }

    void model()
    {
        Query query;
        query.localisation = Localisation::Records;
        query.locale = QStringLiteral("pt_BR");
        query.sortField = QStringLiteral("titulo");
        CatalogueRecords records;
        // Attached before there are any rows, so it follows each reset below and reports a breach
        // of the model rules as a test failure.
        QAbstractItemModelTester tester(&records, QAbstractItemModelTester::FailureReportingMode::QtTest);
        records.setFields({QStringLiteral("titulo"), QStringLiteral("id")});
        QSignalSpy countChanged(&records, &CatalogueRecords::countChanged);
        records.setRecords(Catalogue::select(localisedFile, query));
        // Three rows arrive as one change, so a view bound to the count updates once.
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(records.rowCount(), 3);
        const QHash<int, QByteArray> roles = records.roleNames();
        // Looked up by name, so the test doesn't depend on the numbers the model gives its roles.
        const int titulo = roles.key("titulo");
        QCOMPARE(records.data(records.index(0), titulo).toString(), QStringLiteral("Abelha"));
        QCOMPARE(records.data(records.index(2), roles.key("record")).toMap().value("titulo").toString(),
                 QStringLiteral("Zebra"));
        // Lookup by position sees the sorted order too.
        QCOMPARE(records.get(1).value("titulo").toString(), QStringLiteral("Ícaro"));
        QCOMPARE(records.text(2, "titulo"), QStringLiteral("Zebra"));
        // Positions outside the rows, at either end, give an empty map. With three rows, 3 is the
        // first one past the end.
        QVERIFY(records.get(3).isEmpty());
        QVERIFY(records.get(-1).isEmpty());
        // The id stands outside the language part and this query carries nothing over, so it is
        // read from the whole item. Abelha sorts first and is the item with id 3.
        QCOMPARE(records.item(0).value("id").toString(), QStringLiteral("3"));

        CatalogueRecords bee;
        QAbstractItemModelTester beeTester(&bee, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Fills a second model with the records of the first whose titulo is exactly this value.
        bee.selectArea(&records, "titulo", "Abelha");
        QCOMPARE(bee.count(), 1);
        QCOMPARE(bee.text(0, "titulo"), QStringLiteral("Abelha"));
        QCOMPARE(bee.item(0).value("id").toString(), QStringLiteral("3"));
        // Having no source is a valid state that empties the model, not an error.
        bee.selectArea(nullptr, "titulo", "Abelha");
        QCOMPARE(bee.count(), 0);

        records.setRecords(Catalogue::select("<items/>", query));
        QCOMPARE(records.rowCount(), 0);
    }

    // The areas of a grouped file, found as it is read, and the records of each: values compared
    // exactly, in the order of first appearance, records without a value in none.
    void areas_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("sortField");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("firstAreaNames");
        // Writes one item per pair of name and area. An empty area leaves the setor element out
        // altogether.
        auto file = [](std::initializer_list<std::pair<const char *, const char *>> records) {
            QByteArray xml = "<items>";
            for (const auto &[name, area] : records)
                xml += QByteArray("<item><n>") + name + "</n>"
                    + (*area ? QByteArray("<setor>") + area + "</setor>" : "") + "</item>";
            return xml + "</items>";
        };
        // Asa Leste comes back after Centro but is listed once, and its records are a and c
        // although they aren't neighbours.
        QTest::newRow("each once, in order of first appearance")
            << file({{"a", "Asa Leste"}, {"b", "Centro"}, {"c", "Asa Leste"}, {"d", "Lago"}}) << ""
            << QStringList{"Asa Leste", "Centro", "Lago"} << QStringList{"a", "c"};
        // Four values that look alike form four areas, so the first holds a alone.
        QTest::newRow("trailing space, case and accents count")
            << file({{"a", "Asa Leste"}, {"b", "Asa Leste "}, {"c", "asa leste"}, {"d", "Ásá Leste"}}) << ""
            << QStringList{"Asa Leste", "Asa Leste ", "asa leste", "Ásá Leste"} << QStringList{"a"};
        // The first record has no setor and the second has one that holds an element and so no
        // text of its own. Neither forms an area, which leaves Centro with c.
        QTest::newRow("records without a value form no area")
            << QByteArray("<items><item><n>a</n></item><item><n>b</n><setor><x>1</x></setor></item>"
                          "<item><n>c</n><setor>Centro</setor></item></items>")
            << "" << QStringList{"Centro"} << QStringList{"c"};
        // The same value as an attribute, as CDATA and as text split by a comment reads as Lago
        // three times, so there is one area with all three records.
        QTest::newRow("attribute, CDATA and a text in parts alike")
            << QByteArray(
                   "<items><item setor=\"Lago\"><n>a</n></item><item><n>b</n><setor><![CDATA[Lago]]></setor>"
                   "</item><item><n>c</n><setor>La<!-- - -->go</setor></item></items>")
            << "" << QStringList{"Lago"} << QStringList{"a", "b", "c"};
        // The records alternate in runs: Lago, Centro twice, Lago, Centro. Each return must join
        // the area already found, so the first area holds a and d.
        QTest::newRow("an area back after a run of another")
            << file({{"a", "Lago"}, {"b", "Centro"}, {"c", "Centro"}, {"d", "Lago"}, {"e", "Centro"}}) << ""
            << QStringList{"Lago", "Centro"} << QStringList{"a", "d"};
        // First appearance is judged after sorting: b, with Centro, moves ahead of a and c, so
        // Centro is the first area here although Lago comes first in the file.
        QTest::newRow("in the sorted order") << file({{"a", "Lago"}, {"b", "Centro"}, {"c", "Lago"}})
                                             << "setor" << QStringList{"Centro", "Lago"} << QStringList{"b"};
        QTest::newRow("no records") << QByteArray("<items/>") << "" << QStringList{} << QStringList{};
    }
    void areas()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, sortField);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, firstAreaNames);
        Query query;
        query.sortField = sortField;
        query.groupField = QStringLiteral("setor");
        CatalogueRecords all;
        all.setRecords(Catalogue::select(xml, query));
        QCOMPARE(all.areas(), areas);
        // The same records ungrouped: the area's records are found by reading the field.
        query.groupField.clear();
        CatalogueRecords ungrouped;
        ungrouped.setRecords(Catalogue::select(xml, query));
        QVERIFY(ungrouped.areas().isEmpty());
        // Both sources must give the same records, whether the areas were found during selection
        // or the field has to be read now.
        for (CatalogueRecords *source : {&all, &ungrouped}) {
            CatalogueRecords area;
            // value(0) gives an empty string when there are no areas, so the row without records
            // asks for an empty area and expects no names.
            area.selectArea(source, "setor", areas.value(0));
            QStringList names;
            for (int i = 0; i < area.count(); ++i)
                names << area.text(i, "n");
            QCOMPARE(names, firstAreaNames);
            QVERIFY(area.areas().isEmpty());
        }
    }

    // The shared results hold at most MaxCacheBytes: the least recently opened files go first, and
    // a file larger than the bound is never kept.
    void cacheIsBoundedByMemory()
    {
        QTemporaryDir dir;
        auto write = [&](const QString &name, qint64 size) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            // The name goes into each record, so files of equal length still differ in their
            // bytes.
            const QByteArray record
                = "<item><n>" + name.toUtf8() + "</n><d>" + QByteArray(200, 'x') + "</d></item>";
            file.write("<items>");
            file.write(record.repeated(int(size / record.size())));
            file.write("</items>");
            return file.fileName();
        };
        const qint64 large = MaxCacheBytes / 10; // about four tenths of the bound, once parsed
        const QStringList paths{write("a.xml", large), write("b.xml", large), write("c.xml", large)};
        // At the same ratio as the other files, a third of the bound in bytes costs about four
        // thirds of it once parsed, more than the cache may hold at all.
        const QString huge = write("huge.xml", MaxCacheBytes / 3);
        for (const QString &path : paths)
            QVERIFY(!path.isEmpty());
        // Guards the set-up: if three such files fitted within the bound, nothing would have to go
        // and the checks below would test nothing.
        QVERIFY(cacheCost(QFileInfo(paths[0]).size(), 1) > MaxCacheBytes / 3);

        const RecordsPtr a = Catalogue::load(paths[0], Query());
        const RecordsPtr b = Catalogue::load(paths[1], Query());
        QCOMPARE(Catalogue::load(paths[0], Query()).get(), a.get()); // a used again: b is older now
        // At about 0.4 of the bound each, a and b fit together at 0.8. The third would bring the
        // total to 1.2, so one has to go, and b was opened least recently.
        const RecordsPtr c = Catalogue::load(paths[2], Query());
        QVERIFY(cachedBytes() <= MaxCacheBytes);
        // The two that stayed are checked before b, because loading b again puts it back and
        // pushes another one out.
        QCOMPARE(Catalogue::load(paths[0], Query()).get(), a.get());
        QCOMPARE(Catalogue::load(paths[2], Query()).get(), c.get());
        QVERIFY(Catalogue::load(paths[1], Query()).get() != b.get()); // b had to go

        const RecordsPtr first = Catalogue::load(huge, Query());
        // Too large to keep is not too large to read: the caller still gets the records, and the
        // next load makes a new result.
        QVERIFY(first->readable);
        QVERIFY(Catalogue::load(huge, Query()).get() != first.get());
        QVERIFY(!Catalogue::cached(huge, Query()));
        QVERIFY(cachedBytes() <= MaxCacheBytes);
    }

    // A file loaded before is found again without reading it, for as long as the file system shows
    // it unchanged.
    void cachedWithoutReading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.xml");
        QVERIFY(rewrite(path, "<items><item><n>b</n></item><item><n>a</n></item></items>"));
        Query query;
        query.sortField = QStringLiteral("n");
        // The folder is new, so no other test can have left a result for this path in the cache,
        // which they all share.
        QVERIFY(!Catalogue::cached(path, query));
        const RecordsPtr first = Catalogue::load(path, query);
        QCOMPARE(Catalogue::cached(path, query).get(), first.get());
        // The query is part of what identifies a result: with just the group field changed, the
        // same unchanged file isn't found.
        Query other = query;
        other.groupField = QStringLiteral("n");
        QVERIFY(!Catalogue::cached(path, other));
        // The new text is also shorter, so the change shows in the file's size even if both writes
        // get the same time stamp.
        QVERIFY(rewrite(path, "<items><item><n>c</n></item></items>"));
        QVERIFY(!Catalogue::cached(path, query));
        QVERIFY(!Catalogue::cached(dir.filePath("none.xml"), query));
    }

    // The records arrive later, off the interface thread; only the latest send takes effect.
    void requestDeliversLater()
    {
        QTemporaryDir dir;
        // Opening a file for writing doesn't create its folder, so this has to come first.
        QDir().mkpath(dir.filePath("dao"));
        QFile file(dir.filePath("dao/a.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(localisedFile);
        file.close();
        TestServices services;
        services.root = dir.path() + QLatin1Char('/');
        services.locale = QStringLiteral("en_US");

        CatalogueRequest request;
        askForTitles(request, services);
        // Attached before sending, so no signal can be missed.
        QSignalSpy loaded(&request, &CatalogueRequest::loaded);
        request.send();
        // Checked before the event loop runs again: send() returns with no records yet and the
        // request marked as loading.
        QCOMPARE(request.records()->count(), 0);
        QCOMPARE(request.status(), CatalogueRequest::Status::Loading);
        request.send(); // a second send supersedes the first
        QVERIFY(loaded.wait(5000));
        // Both reads done and their records handed back: the superseded one was dropped.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(request.status(), CatalogueRequest::Status::Ready);
        QCOMPARE(request.records()->text(0, "titulo"), QStringLiteral("Bee"));
        // Two of the three items have an en_US part.
        QCOMPARE(request.records()->count(), 2);

        CatalogueRequest missing;
        missing.setServices(&services);
        missing.setUrl(QStringLiteral("dao/none.xml"));
        QSignalSpy missingLoaded(&missing, &CatalogueRequest::loaded);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read .*none.xml"));
        missing.send();
        // A failed read is announced by the same signal as a good one, so a screen has to look at
        // the status to tell them apart.
        QVERIFY(missingLoaded.wait(5000));
        QCOMPARE(missing.status(), CatalogueRequest::Status::Unreadable);
        QCOMPARE(missing.records()->count(), 0);

        // A request that goes away before its records arrive is simply not told.
        auto *gone = new CatalogueRequest;
        gone->setServices(&services);
        gone->setUrl(QStringLiteral("dao/a.xml"));
        gone->send();
        delete gone;
        // Waits for the read and then delivers anything it posted, so that a late use of the
        // deleted request would happen here, and while the services still exist.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QCoreApplication::sendPostedEvents();
    }

    // Sent again while it shows the file's records (a screen got ready off stage, then shown), a
    // request keeps its rows and status and only says it has loaded; once the file has changed, the
    // same send reads it anew.
    void sendingAgainKeepsTheRowsShown()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("dao"));
        const QString path = dir.filePath("dao/a.xml");
        QVERIFY(rewrite(path, localisedFile));
        TestServices services;
        services.root = dir.path() + QLatin1Char('/');
        CatalogueRequest request;
        askForTitles(request, services);
        QSignalSpy loaded(&request, &CatalogueRequest::loaded);
        request.send();
        QVERIFY(loaded.wait(5000));
        QCOMPARE(request.status(), CatalogueRequest::Status::Ready);
        // Held for the comparison below, which asks for the same object and not just equal rows.
        const Catalogue::RecordsPtr shown = request.records()->store();

        // Both spies start after the first load, so they count what the later sends cause and
        // nothing before.
        QSignalSpy resets(request.records(), &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy status(&request, &CatalogueRequest::statusChanged);
        request.send();
        QCOMPARE(request.status(), CatalogueRequest::Status::Ready);
        // The signal still comes through the event loop, even though the rows are already there,
        // so a screen can wait for it in the same way after each send.
        QVERIFY(loaded.wait(5000));
        QCOMPARE(loaded.count(), 2);
        // A reset would make the views rebuild their rows, though nothing in them has changed.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(status.count(), 0);
        QCOMPARE(request.records()->store(), shown);
        QCOMPARE(request.records()->text(0, "titulo"), QStringLiteral("Abelha"));

        QVERIFY(rewrite(path, "<items><item><pt_BR><titulo>Nova</titulo></pt_BR></item></items>"));
        request.send();
        // The changed file is noticed within send() itself: the status has left Ready before any
        // event is handled.
        QCOMPARE(request.status(), CatalogueRequest::Status::Loading);
        QVERIFY(loaded.wait(5000));
        // The new rows replace the old ones in a single reset, the first since the spy was
        // attached.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(request.status(), CatalogueRequest::Status::Ready);
        QCOMPARE(request.records()->count(), 1);
        QCOMPARE(request.records()->text(0, "titulo"), QStringLiteral("Nova"));
    }
};

// Runs with a core application and no graphics, enough for the event loop that the request tests
// wait on. The include after it is needed because a class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestCatalogueRecords)
#include "tst_cataloguerecords.moc"
