// Decoding of catalogue files into records: the record form, and the limit on a field's text.
#include <QtTest>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/CatalogueStore.h"

using namespace Catalogue;

namespace {
// The records of a file's `item` entries, in the decoded form.
QVariantList decodedItems(const QByteArray &xml)
{
    QVariantList list;
    // A default Query is used to get the item entries. Bytes that can't be read yield no rows, so
    // the list comes back empty.
    const RecordsPtr records = select(xml, Query());
    for (const Row &row : records->rows)
        list.append(record(*records, row));
    return list;
}

// Repeats the unit and cuts the result to exactly length UTF-16 units: "ab" with length 3 grows to
// "abab" and becomes "aba". The unit must not be empty, or the loop would never end. The cut pays
// no heed to surrogate pairs, so a two-unit character needs an even length.
QString repeated(const QString &unit, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}
} // namespace

// Feeds small XML documents to select() and compares what comes out in the two forms a caller can
// read: the map that record() builds and the single field that text() returns. The decode tests go
// through decodedItems(), while fieldLength() calls select() itself because text() needs the
// record set and the row.
class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("count"); // item records
        QTest::addColumn<QString>("firstField"); // field to read from the first record
        QTest::addColumn<QVariant>("firstValue");

        QTest::newRow("two items") << QByteArray("<items><item><a>1</a></item><item><a>2</a></item></items>")
                                   << 2 << "a" << QVariant("1");
        QTest::newRow("single item is a list of one")
            << QByteArray("<items><item><a>x</a></item></items>") << 1 << "a" << QVariant("x");
        QTest::newRow("empty root") << QByteArray("<items></items>") << 0 << "" << QVariant();
        QTest::newRow("self-closing root")
            << QByteArray("<?xml version=\"1.0\"?><items/>") << 0 << "" << QVariant();
        // The item is never closed, so no record comes out, even though its field a was complete.
        QTest::newRow("not well-formed")
            << QByteArray("<items><item><a>1</a></items>") << 0 << "" << QVariant();
        QTest::newRow("no bytes") << QByteArray() << 0 << "" << QVariant();
        QTest::newRow("entities decoded")
            << QByteArray("<items><item><n>Bar &amp; Caf&#233;</n></item></items>") << 1 << "n"
            << QVariant("Bar & Café");
        QTest::newRow("surrounding spaces kept")
            << QByteArray("<items><item><b>Centro </b></item></items>") << 1 << "b" << QVariant("Centro ");
        // A field without text gives an invalid value, the same as a field that is absent.
        QTest::newRow("empty element is no value")
            << QByteArray("<items><item><a>1</a><fax></fax></item></items>") << 1 << "fax" << QVariant();
        // Attributes and child elements end up under the same set of keys in the record.
        QTest::newRow("attribute is a field")
            << QByteArray("<items><item inicial=\"#\"><n>3 P</n></item></items>") << 1 << "inicial"
            << QVariant("#");
        // The x between two fields and the semicolon between two items are both dropped, and
        // neither spoils the fields around it.
        QTest::newRow("stray text ignored")
            << QByteArray("<items><item><a>1</a>x<b>2</b></item>;<item><a>3</a></item></items>") << 2 << "b"
            << QVariant("2");
        QTest::newRow("cdata is text") << QByteArray("<items><item><a><![CDATA[<b>]]></a></item></items>")
                                       << 1 << "a" << QVariant("<b>");
        QTest::newRow("number stays text")
            << QByteArray("<items><item><t>0.108</t></item></items>") << 1 << "t" << QVariant("0.108");
    }
    void decode()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, count);
        QFETCH(QString, firstField);
        QFETCH(QVariant, firstValue);
        const QVariantList records = decodedItems(xml);
        QCOMPARE(records.size(), count);
        if (count == 0)
            return;
        // For a missing key value() returns an invalid QVariant. Validity is compared on its own,
        // since toString() turns an invalid value into an empty string and would hide the
        // difference.
        const QVariant value = records.first().toMap().value(firstField);
        QCOMPARE(value.isValid(), firstValue.isValid());
        if (firstValue.isValid())
            QCOMPARE(value.toString(), firstValue.toString());
    }

    void nestedRecordsAndLists()
    {
        const QVariantMap record = decodedItems(R"(<items><item><telefones>
            <telefone><numero>1</numero><discagem>+1</discagem></telefone>
            <telefone><numero>2</numero></telefone></telefones>
            <solo><telefone><numero>9</numero></telefone></solo></item></items>)")
                                       .first()
                                       .toMap();
        // Repeated telefone elements are gathered under one key, in file order. asList() evens out
        // the cases for callers: several entries, a single one, or an invalid value, which gives
        // an empty list.
        const QVariantList phones = asList(record.value("telefones").toMap().value("telefone"));
        QCOMPARE(phones.size(), 2);
        QCOMPARE(phones.at(0).toMap().value("discagem").toString(), QStringLiteral("+1"));
        QCOMPARE(phones.at(1).toMap().value("numero").toString(), QStringLiteral("2"));
        // a single nested entry is a list of one wherever a list is expected
        QCOMPARE(asList(record.value("solo").toMap().value("telefone")).size(), 1);
        QVERIFY(asList(QVariant()).isEmpty());
    }

    // A field carries at most MaxFieldLength UTF-16 units into the app, as text and in the decoded
    // record alike: a longer one is cut at a character boundary and ends in an ellipsis.
    void fieldLength_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        const QString ellipsis(QChar(0x2026));
        const QString atLimit = repeated("a", MaxFieldLength);
        QTest::newRow("short") << "Rua do Rosário, 10"
                               << "Rua do Rosário, 10";
        QTest::newRow("at the limit, whole") << atLimit << atLimit;
        // The ellipsis counts towards the limit. If the limit were 10, eleven letters would become
        // nine and the ellipsis.
        QTest::newRow("one more, cut") << atLimit + "b" << atLimit.left(MaxFieldLength - 1) + ellipsis;
        // é takes two bytes in UTF-8 but one UTF-16 unit, so this row would be cut too early if
        // the limit counted bytes.
        QTest::newRow("two-byte letters")
            << repeated("é", MaxFieldLength * 2) << repeated("é", MaxFieldLength - 1) + ellipsis;
        // A character outside the basic plane is two units: never split between them.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\xB3");
        // With an even limit, the place before the ellipsis falls inside a pair, so the whole
        // character goes and the result is one unit under the limit. If the limit were 10, nine
        // units would hold four and a half characters; four are kept.
        QTest::newRow("pairs, not split")
            << repeated(emoji, MaxFieldLength + 10) << repeated(emoji, MaxFieldLength - 2) + ellipsis;
        // The e and its combining accent fill the last two units within the limit, and a cut that
        // leaves room for the ellipsis would fall between them. Both are dropped rather than
        // leaving a bare e.
        QTest::newRow("accent kept with its letter")
            << repeated("a", MaxFieldLength - 2) + QString::fromUtf8("e\xCC\x81") + repeated("b", 50)
            << repeated("a", MaxFieldLength - 2) + ellipsis;
        QTest::newRow("fifteen megabytes")
            << repeated("x", 15 * 1024 * 1024) << repeated("x", MaxFieldLength - 1) + ellipsis;
    }
    void fieldLength()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // The value as an element, an attribute and two parts of one element; a file can hold only
        // one copy of the largest.
        const QByteArray utf8 = value.toUtf8();
        // Four is the number of copies written below: one in the attribute, one in n and two in m.
        // The size is in UTF-8 bytes, as in the file, not in UTF-16 units.
        const bool copies = utf8.size() * 4 < MaxFileSize;
        // The value goes in unescaped, so a row's text must not contain markup characters such as
        // &, < or a double quote.
        const QByteArray xml = "<items><item" + (copies ? " a=\"" + utf8 + "\"" : QByteArray()) + "><n>"
            + utf8 + "</n>" + (copies ? "<m><![CDATA[" + utf8 + "]]>" + utf8 + "</m>" : QByteArray())
            + "</item></items>";
        const RecordsPtr records = select(xml, Query());
        // Checked first, so that an unreadable file fails here and not at rows.at(0), which needs
        // at least one row.
        QVERIFY(records->readable);
        const Row &row = records->rows.at(0);
        const QVariantMap decoded = record(*records, row);
        QCOMPARE(text(*records, row, "n"), shown);
        QCOMPARE(decoded.value("n").toString(), shown);
        if (!copies)
            return;
        QCOMPARE(text(*records, row, "a"), shown);
        QCOMPARE(decoded.value("a").toString(), shown);
        const QString joined = text(*records, row, "m");
        // The CDATA part and the plain text after it make one field, so the limit applies to their
        // sum: a value exactly at the limit fits alone but is cut here.
        if (value.size() * 2 <= MaxFieldLength) {
            QCOMPARE(joined, value + value);
        } else {
            // Only an upper bound, because the cut may fall short of the limit to keep a character
            // whole.
            QVERIFY(joined.size() <= MaxFieldLength);
            QVERIFY(joined.endsWith(QChar(0x2026)));
            QCOMPARE(decoded.value("m").toString(), joined);
        }
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
