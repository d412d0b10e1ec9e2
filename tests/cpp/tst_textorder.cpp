// The quick text order must be the collator's own order, for the packaged catalogues and for the
// texts that are easy to get wrong; what it cannot order it must decline, never guess.
#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <pugixml.hpp>

#include "text/PrimaryOrder.h"
#include "text/Text.h"

namespace {

// The reference: the full collation key of every text, ties in input order.
std::vector<int> collatorOrder(const QStringList &keys, const QString &localeCode)
{
    // With numeric mode off, digits compare one character at a time, so "10" comes before "9".
    // Case sensitivity keeps "icaro" and "Icaro" from tying. Both are set by hand so that the
    // reference does not rest on defaults.
    QCollator collator{QLocale(localeCode)};
    collator.setNumericMode(false);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // A key is built once per text, so the sort compares ready keys instead of collating the same
    // text again at each comparison. QCollatorSortKey has no public default constructor, hence
    // push_back into an empty vector.
    std::vector<QCollatorSortKey> sortKeys;
    for (const QString &key : keys)
        sortKeys.push_back(collator.sortKey(key));
    // Starts as the identity 0, 1, 2 and so on; sorting these indexes rather than the texts lets
    // the result be set beside the positions of the quick order.
    std::vector<int> positions(size_t(keys.size()));
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = int(i);
    // The sort must be stable: texts with equal keys then stay in input order, which makes the
    // expected result unique. For b, a, b, a it gives 1, 3, 0, 2.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](int a, int b) { return sortKeys[size_t(a)].compare(sortKeys[size_t(b)]) < 0; });
    return positions;
}

// Applies positions to keys: {"b", "a"} with {1, 0} gives {"a", "b"}. Comparing the texts makes a
// failure readable, but a swap of two identical texts goes unnoticed; stable() compares the bare
// positions for that. Positions must lie within keys.
QStringList ordered(const QStringList &keys, const std::vector<int> &positions)
{
    QStringList result;
    for (int position : positions)
        result.append(keys[position]);
    return result;
}

// Every text of a catalogue that is a leaf's value, grouped by the element's name.
QHash<QString, QStringList> fieldsOf(const QString &path)
{
    // The lists are not in document order, since the walk below takes the last pending element
    // first. That does no harm, because both orders under comparison are given the same list.
    QHash<QString, QStringList> fields;
    pugi::xml_document document;
    // A file that does not load gives no fields and no error here; the count at the end of
    // packagedCatalogues() is what notices when too little was read.
    if (!document.load_file(QFile::encodeName(path).constData()))
        return fields;
    // An explicit stack replaces recursion, so the depth of a file does not use up the call stack.
    // The root goes straight in and is not itself tested for being a leaf.
    std::vector<pugi::xml_node> pending{document.document_element()};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            // A leaf has exactly one child, and that child is not an element: <a>x</a> adds "x"
            // under "a". An empty element has no child, so it is pushed and adds nothing when its
            // turn comes.
            if (child.first_child() && child.first_child() == child.last_child()
                && child.first_child().type() != pugi::node_element)
                fields[QString::fromUtf8(child.name())].append(QString::fromUtf8(child.child_value()));
            else
                pending.push_back(child);
        }
    }
    return fields;
}

} // namespace

// Each check sorts one list twice and compares the outcome with collatorOrder().
// PrimaryOrder::order may decline by returning an empty optional, while Text::order has to give
// positions for whatever list it gets. A slot ending in _data supplies the rows of the slot it is
// named after.
class TstTextOrder : public QObject
{
    Q_OBJECT

private slots:
    void packagedCatalogues_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"pt_BR", "en_US", "es_ES"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }

    // Every field of every packaged file, as the lists would sort it.
    void packagedCatalogues()
    {
        QFETCH(QString, locale);
        const QDir dao(QStringLiteral(ORLAVIA_SOURCE_DIR "/dao"));
        int lists = 0;
        for (const QString &name : dao.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            const QHash<QString, QStringList> fields = fieldsOf(dao.filePath(name));
            for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
                const std::optional<std::vector<int>> quick = Text::PrimaryOrder::order(it.value(), locale);
                // QVERIFY2 leaves the test when the optional is empty, so the dereference on the
                // next line is reached with a value. The message names the file and the field that
                // was declined.
                QVERIFY2(quick, qPrintable(name + QLatin1Char(' ') + it.key() + QStringLiteral(" declined")));
                QCOMPARE(ordered(it.value(), *quick), ordered(it.value(), collatorOrder(it.value(), locale)));
                ++lists;
            }
        }
        // Without this the test would pass on a missing or unreadable folder, where the loops have
        // nothing to do. One field of one file counts as one list, and each locale needs at least
        // 51.
        QVERIFY(lists > 50);
    }

    // Four groups of texts times three locales make twelve rows. The same texts run under each
    // locale because the rules differ: Spanish sorts ñ as a letter of its own after n.
    void hardTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("keys");
        // Many of these share their base letters, such as "Ação", "acao", "ação" and "AÇÃO", so
        // accents and then case have to decide between them.
        const QStringList accents{
            QStringLiteral("Ícaro"), QStringLiteral("icaro"),     QStringLiteral("Icaro"),
            QStringLiteral("Íris"),  QStringLiteral("Zoológico"), QStringLiteral("avião"),
            QStringLiteral("Avião"), QStringLiteral("aviao"),     QStringLiteral("ávila"),
            QStringLiteral("Ávila"), QStringLiteral("Ação"),      QStringLiteral("acao"),
            QStringLiteral("ação"),  QStringLiteral("AÇÃO"),      QStringLiteral("Acá")};
        // Digits are plain text here: "10", "100", "9" is the right order, and "Sala 10" comes
        // before "Sala 2". Signs such as ½ and ² stand for digits without being ordinary ones.
        const QStringList numbers{
            QStringLiteral("10"),     QStringLiteral("9"),       QStringLiteral("1"),
            QStringLiteral("100"),    QStringLiteral("Sala 10"), QStringLiteral("Sala 9"),
            QStringLiteral("Sala 2"), QStringLiteral("2ª"),      QStringLiteral("2º"),
            QStringLiteral("½"),      QStringLiteral("²")};
        const QStringList signs{QStringLiteral("A-B"),   QStringLiteral("AB"),   QStringLiteral("A B"),
                                QStringLiteral("A.B"),   QStringLiteral("A/B"),  QStringLiteral("(A)"),
                                QStringLiteral("\"A\""), QStringLiteral("A&B"),  QStringLiteral("a b"),
                                QStringLiteral(""),      QStringLiteral(" "),    QStringLiteral("A\u00ADB"),
                                QStringLiteral("A\tB"),  QStringLiteral("A\nB"), QStringLiteral("–A"),
                                QStringLiteral("«A»"),   QStringLiteral("'A'"),  QStringLiteral("A'B")};
        // Single characters that collate like two letters (ß, Æ, Œ, ǅ, ĳ) stand beside their
        // spelled-out forms. "chico" and "llama" begin with pairs that traditional Spanish order
        // treats as letters.
        const QStringList letters{
            QStringLiteral("ñandú"),  QStringLiteral("nandu"),   QStringLiteral("Ñu"),
            QStringLiteral("niño"),   QStringLiteral("ninos"),   QStringLiteral("chico"),
            QStringLiteral("cuna"),   QStringLiteral("llama"),   QStringLiteral("luz"),
            QStringLiteral("Straße"), QStringLiteral("Strasse"), QStringLiteral("Æsir"),
            QStringLiteral("Aesir"),  QStringLiteral("Œuvre"),   QStringLiteral("oeuvre"),
            QStringLiteral("ǅemal"),  QStringLiteral("Dzemal"),  QStringLiteral("ĳssel"),
            QStringLiteral("ijssel"), QStringLiteral("Łódź"),    QStringLiteral("Lodz"),
            QStringLiteral("Ø"),      QStringLiteral("O"),       QStringLiteral("þorn"),
            QStringLiteral("ð"),      QStringLiteral("đ"),       QStringLiteral("d")};
        for (const char *locale : {"pt_BR", "en_US", "es_ES"}) {
            QTest::newRow(qPrintable(QStringLiteral("accents %1").arg(QLatin1String(locale))))
                << QString::fromLatin1(locale) << accents;
            QTest::newRow(qPrintable(QStringLiteral("numbers %1").arg(QLatin1String(locale))))
                << QString::fromLatin1(locale) << numbers;
            QTest::newRow(qPrintable(QStringLiteral("signs %1").arg(QLatin1String(locale))))
                << QString::fromLatin1(locale) << signs;
            QTest::newRow(qPrintable(QStringLiteral("letters %1").arg(QLatin1String(locale))))
                << QString::fromLatin1(locale) << letters;
        }
    }

    // Where the quick order answers, it answers as the collator does; "10" stays before "9".
    void hardTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, keys);
        const std::optional<std::vector<int>> quick = Text::PrimaryOrder::order(keys, locale);
        // Declining is a failure here, unlike in declined(): these texts must be within reach of
        // the quick order.
        QVERIFY(quick);
        QCOMPARE(ordered(keys, *quick), ordered(keys, collatorOrder(keys, locale)));
        QCOMPARE(ordered(keys, Text::order(keys, locale)), ordered(keys, collatorOrder(keys, locale)));
    }

    // One text per row that the quick order must refuse. Two rows turn on a sequence, not a lone
    // character: U+0301 after e, and the middle dot after l.
    void declined_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("combining accent") << QStringLiteral("e\u0301ternel");
        QTest::newRow("greek") << QStringLiteral("Αθήνα");
        QTest::newRow("middle dot after l") << QStringLiteral("col·legi");
        QTest::newRow("han") << QStringLiteral("北京");
        QTest::newRow("emoji") << QStringLiteral("bar \U0001F37A");
        // Half of a surrogate pair is not valid UTF-16, whereas the emoji above is a complete pair
        // of two units.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    }

    // Text beyond the table goes to the collator, and the order every list uses stays exact.
    void declined()
    {
        QFETCH(QString, text);
        const QStringList keys{QStringLiteral("Zeta"), text, QStringLiteral("alfa"), QStringLiteral("Beta")};
        // One text out of four is enough to decline the whole list, even though the other three
        // are plain letters.
        QVERIFY(!Text::PrimaryOrder::order(keys, QStringLiteral("pt_BR")));
        QCOMPARE(ordered(keys, Text::order(keys, QStringLiteral("pt_BR"))),
                 ordered(keys, collatorOrder(keys, QStringLiteral("pt_BR"))));
    }

    // Short texts drawn from the letters and signs that tell collators apart, many lists of them.
    void randomTexts()
    {
        // Every character here fits one UTF-16 unit, so alphabet.at() picks a whole character.
        // Adding one from outside the basic plane would draw lone surrogates.
        const QString alphabet = QStringLiteral("aAáÁàâãäçÇeEéêiíIoOóôõuúüUnñNcCsßzZ lL-'’–.,0129\u00AD\t");
        // The fixed seed draws the same lists in each run, so a failure can be repeated. The
        // generator lives outside the locale loop, so the locales get different lists.
        QRandomGenerator random(20261225);
        int answered = 0;
        for (const char *locale : {"pt_BR", "en_US", "es_ES"}) {
            for (int list = 0; list < 150; ++list) {
                QStringList keys;
                for (int k = 0; k < 40; ++k) {
                    QString key;
                    // bounded(7) gives 0 to 6, so empty texts and repeats turn up among the 40
                    // keys.
                    const int length = int(random.bounded(7));
                    for (int i = 0; i < length; ++i)
                        key.append(alphabet.at(int(random.bounded(quint32(alphabet.size())))));
                    keys.append(key);
                }
                const QString code = QString::fromLatin1(locale);
                const QStringList expected = ordered(keys, collatorOrder(keys, code));
                // A declined list does not stop the run; it is left out of the count, and
                // Text::order is still checked on it below.
                if (const std::optional<std::vector<int>> quick = Text::PrimaryOrder::order(keys, code)) {
                    QCOMPARE(ordered(keys, *quick), expected);
                    ++answered;
                }
                QCOMPARE(ordered(keys, Text::order(keys, code)), expected);
            }
        }
        // All 450 lists must have been answered. A character added to the alphabet that the quick
        // order declines would fail here.
        QCOMPARE(answered, 3 * 150);
    }

    // Equal texts keep the order they came in.
    void stable()
    {
        const QStringList keys{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"),
                               QStringLiteral("a")};
        const std::optional<std::vector<int>> quick
            = Text::PrimaryOrder::order(keys, QStringLiteral("pt_BR"));
        QVERIFY(quick);
        // Compares positions, not texts: the a's at 1 and 3 come first, then the b's at 0 and 2.
        // The parentheses keep the commas from splitting the macro's arguments.
        QCOMPARE(*quick, (std::vector<int>{1, 3, 0, 2}));
    }
};

QTEST_GUILESS_MAIN(TstTextOrder)
#include "tst_textorder.moc"
