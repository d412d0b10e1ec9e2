// The bus catalogues: the origin and destination lists and the matching lines of the search, the walk
// to a region's lines, the limits on what is parsed, and the picker's catalogue object.
#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <algorithm>

#include "catalogue/CatalogueDecoder.h"
#include "transport/BusCatalogue.h"
#include "transport/BusLines.h"

using BusLines::Line;

namespace {

// Areas that differ only by accent or case, a circular line alone and one beside an area, a line of
// three areas, an area that shares no line, and the line numbers 0.110 and 110.
const QByteArray search = R"(<?xml version="1.0" encoding="UTF-8"?>
<items>
  <item><linha>0.110</linha><descricao>RODOVIÁRIA / ASA OESTE</descricao>
    <areas><area>RODOVIÁRIA</area><area>ASA OESTE</area></areas></item>
  <item><linha>110</linha><descricao>RODOVIARIA / ASA&#160;LESTE</descricao>
    <areas><area>RODOVIARIA</area><area>ASA LESTE</area></areas></item>
  <item><linha>0.030</linha><descricao>CIRCULAR CENTRO</descricao>
    <areas><area>CIRCULAR</area></areas></item>
  <item><linha>0.033</linha><descricao>CIRCULAR ARENA</descricao>
    <areas><area>CIRCULAR</area><area>ARENA VALMIRA</area></areas></item>
  <item><linha>0.015</linha><descricao>RODOVIÁRIA / SETOR HOTELEIRO SUL / ARENA VALMIRA</descricao>
    <areas><area>RODOVIÁRIA</area><area>SETOR HOTELEIRO SUL</area><area>ARENA VALMIRA</area></areas></item>
  <item><linha>0.020</linha><descricao>RODOVIÁRIA / ARENA VALMIRA</descricao>
    <areas><area>RODOVIÁRIA</area><area>ARENA VALMIRA</area></areas></item>
  <item><linha>102.1</linha><descricao>ASA OESTE / RODOVIÁRIA</descricao>
    <areas><area>ASA OESTE</area><area>RODOVIÁRIA</area><area>ASA OESTE</area></areas></item>
  <item><linha>999</linha><descricao>ILHA</descricao><areas><area>ILHA</area></areas></item>
  <item><linha>0.050</linha><descricao>rodoviária</descricao>
    <areas><area>rodoviária</area><area> ASA OESTE</area></areas></item>
</items>)";

// Regions: a duplicate name (the first wins), a line listed twice, a name written with an entity, a
// region whose lines element is missing (the next area's name follows), and one last name with
// nothing after it.
const QByteArray regions = R"(<?xml version="1.0" encoding="UTF-8"?>
<items>
  <area><name>CENTRO</name><linhas>
    <item><linha>0.110</linha><descricao>A</descricao></item>
    <item><linha>332</linha><descricao>B</descricao></item>
    <item><linha>332</linha><descricao>B</descricao></item>
  </linhas></area>
  <area><name>SUL &amp; LESTE</name><linhas>
    <item><linha>110</linha><descricao>C</descricao></item>
  </linhas></area>
  <area><name>CENTRO</name><linhas>
    <item><linha>777</linha><descricao>D</descricao></item>
  </linhas></area>
  <area><name>SEM LINHAS</name></area>
  <area><name>NORTE</name><linhas><item><linha>0.061</linha><descricao>E</descricao></item></linhas></area>
  <area><name>FIM</name></area>
</items>)";

// nested(2) gives <e><e>x</e></e>: well-formed XML whose only peculiarity is its depth.
QByteArray nested(int levels)
{
    QByteArray open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<e>";
        close.prepend("</e>");
    }
    return open + "x" + close;
}

// An unreadable document becomes a null node, which pugixml lets callers walk as if it were empty.
// The node points into the document, so the document has to be held for as long as the node is
// used.
pugi::xml_node rootOf(const BusLines::Document &document)
{
    return document ? document->document_element() : pugi::xml_node();
}

// Builds the expected lists; fromUtf8 is needed because the descriptions carry accents and a
// non-breaking space.
QList<Line> lines(std::initializer_list<std::pair<const char *, const char *>> list)
{
    QList<Line> result;
    for (const auto &[linha, descricao] : list)
        result.append(Line{QString::fromUtf8(linha), QString::fromUtf8(descricao)});
    return result;
}

// A file that cannot be opened gives empty bytes, which parse() refuses, so a missing catalogue
// shows up at the caller's QVERIFY.
QByteArray packaged(const char *name)
{
    QFile file(QStringLiteral(ORLAVIA_SOURCE_DIR "/dao/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every read started on the worker threads has ended and its result reached this thread.
void finishWorkers()
{
    // The order matters: the workers must end first, since a result posted after the events were
    // handled would be missed. The wait gives up after five seconds and its answer is not looked
    // at.
    QThreadPool::globalInstance()->waitForDone(5000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

namespace QTest {
// QCOMPARE uses this to print two lines that differ. QtTest releases the text with delete[], so it
// must come from qstrdup, and the specialization must stand before the first comparison of lines.
template<> char *toString(const Line &line)
{
    return qstrdup(qPrintable(line.linha + QStringLiteral(" | ") + line.descricao));
}
} // namespace QTest

// The first tests call the BusLines walks directly on the byte arrays above, parsing them afresh
// each time, so no state passes between tests. The last two drive BusCatalogue, which reads files
// on worker threads and reports through loaded().
class TestTransport : public QObject
{
    Q_OBJECT
private slots:
    void origins()
    {
        const auto document = BusLines::parse(search);
        QVERIFY(document);
        // file order, each once, no CIRCULAR; accents, case and spaces make other areas
        QCOMPARE(BusLines::processOrigem(rootOf(document)),
                 QStringList({"RODOVIÁRIA", "ASA OESTE", "RODOVIARIA", "ASA LESTE", "ARENA VALMIRA",
                              "SETOR HOTELEIRO SUL", "ILHA", "rodoviária", " ASA OESTE"}));
    }

    void destinations_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("many lines, each partner once")
            << "RODOVIÁRIA" << QStringList{"ASA OESTE", "SETOR HOTELEIRO SUL", "ARENA VALMIRA"};
        QTest::newRow("the unaccented twin is its own area") << "RODOVIARIA" << QStringList{"ASA LESTE"};
        QTest::newRow("circular beside the origin")
            << "ARENA VALMIRA" << QStringList{"CIRCULAR", "RODOVIÁRIA", "SETOR HOTELEIRO SUL"};
        QTest::newRow("a line listing the origin twice") << "ASA OESTE" << QStringList{"RODOVIÁRIA"};
        // An origin that exists but shares no line gives the same empty list as an unknown or
        // empty one.
        QTest::newRow("no partner") << "ILHA" << QStringList{};
        QTest::newRow("unknown origin") << "AEROPORTO" << QStringList{};
        QTest::newRow("no origin") << "" << QStringList{};
    }
    void destinations()
    {
        QFETCH(QString, origem);
        QFETCH(QStringList, expected);
        // The temporary document lives until the end of the whole expression, which is long enough
        // for the walk to use its root.
        QCOMPARE(BusLines::processDestino(rootOf(BusLines::parse(search)), origem), expected);
    }

    void matchingLines_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QList<Line>>("expected");
        // Direction does not count: 102.1 lists the two areas the other way round and still
        // matches. It names "ASA OESTE" twice yet appears once.
        QTest::newRow("file order, once each, a repeated area too")
            << "RODOVIÁRIA"
            << "ASA OESTE"
            << lines({{"0.110", "RODOVIÁRIA / ASA OESTE"}, {"102.1", "ASA OESTE / RODOVIÁRIA"}});
        QTest::newRow("a line of three areas")
            << "RODOVIÁRIA"
            << "ARENA VALMIRA"
            << lines({{"0.015", "RODOVIÁRIA / SETOR HOTELEIRO SUL / ARENA VALMIRA"},
                      {"0.020", "RODOVIÁRIA / ARENA VALMIRA"}});
        // The &#160; of the file arrives as U+00A0 and is not turned into a plain space. "110"
        // also stays distinct from "0.110".
        QTest::newRow("non-breaking space kept, number stays text")
            << "RODOVIARIA"
            << "ASA LESTE" << lines({{"110", "RODOVIARIA / ASA\u00a0LESTE"}});
        QTest::newRow("circular") << "ARENA VALMIRA"
                                  << "CIRCULAR" << lines({{"0.033", "CIRCULAR ARENA"}});
        QTest::newRow("case counts") << "RODOVIÁRIA"
                                     << " ASA OESTE" << QList<Line>{};
    }
    void matchingLines()
    {
        QFETCH(QString, origem);
        QFETCH(QString, destino);
        QFETCH(QList<Line>, expected);
        QCOMPARE(BusLines::saveSelectedData(rootOf(BusLines::parse(search)), origem, destino), expected);
    }

    // A line found by the offline search opens the bus search with an origin and destination that
    // the line serves; the lines shown then include it.
    void journeyOfALine_data()
    {
        // An origin and a destination are expected for each line number; both empty means that the
        // line was not found.
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("destino");
        QTest::newRow("two areas") << "0.110"
                                   << "RODOVIÁRIA"
                                   << "ASA OESTE";
        QTest::newRow("the number is text") << "110"
                                            << "RODOVIARIA"
                                            << "ASA LESTE";
        // The third area, "ARENA VALMIRA", plays no part in the journey, although the line could
        // also be found through it.
        QTest::newRow("three areas: the first two") << "0.015"
                                                    << "RODOVIÁRIA"
                                                    << "SETOR HOTELEIRO SUL";
        // The file lists CIRCULAR first, but it is not offered as an origin, so the two areas
        // change places.
        QTest::newRow("circular first: never the origin") << "0.033"
                                                          << "ARENA VALMIRA"
                                                          << "CIRCULAR";
        QTest::newRow("a repeated area is skipped") << "102.1"
                                                    << "ASA OESTE"
                                                    << "RODOVIÁRIA";
        QTest::newRow("circular alone: the circle both ways") << "0.030"
                                                              << "CIRCULAR"
                                                              << "CIRCULAR";
        QTest::newRow("one area: that area both ways") << "999"
                                                       << "ILHA"
                                                       << "ILHA";
        // "0.11" equals 0.110 as a number but not as text, so nothing may be found.
        QTest::newRow("unknown line") << "0.11"
                                      << ""
                                      << "";
    }
    void journeyOfALine()
    {
        QFETCH(QString, linha);
        QFETCH(QString, origem);
        QFETCH(QString, destino);
        const auto document = BusLines::parse(search);
        const BusLines::Journey journey = BusLines::journeyOf(rootOf(document), linha);
        QCOMPARE(journey.origem, origem);
        QCOMPARE(journey.destino, destino);
        // The round trip: searching with the journey's two ends must bring back the line it came
        // from. It is skipped for the unknown line, which has no journey to search with.
        if (!origem.isEmpty()) {
            const QList<Line> found = BusLines::saveSelectedData(rootOf(document), origem, destino);
            QVERIFY(
                std::any_of(found.cbegin(), found.cend(), [&](const Line &l) { return l.linha == linha; }));
        }
    }

    void regionWalk_data()
    {
        QTest::addColumn<QString>("areaName");
        QTest::addColumn<QList<Line>>("expected");
        QTest::newRow("first of two equal names, repeats kept")
            << "CENTRO" << lines({{"0.110", "A"}, {"332", "B"}, {"332", "B"}});
        QTest::newRow("entity decoded") << "SUL & LESTE" << lines({{"110", "C"}});
        QTest::newRow("the next area's name follows") << "SEM LINHAS" << QList<Line>{};
        // Nothing follows this name, so the walk has to cope with running off the end of the
        // document.
        QTest::newRow("last element") << "FIM" << QList<Line>{};
        QTest::newRow("no match") << "Centro" << QList<Line>{};
        // "0.110" does occur in the file, but as the text of a linha element; a match on text
        // alone would wrongly take it for a region.
        QTest::newRow("a line number is no region") << "0.110" << QList<Line>{};
        QTest::newRow("empty name") << "" << QList<Line>{};
    }
    void regionWalk()
    {
        QFETCH(QString, areaName);
        QFETCH(QList<Line>, expected);
        QCOMPARE(BusLines::regionLines(rootOf(BusLines::parse(regions)), areaName), expected);
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not well-formed") << QByteArray("<items><item><area>X</area></items>") << false;
        QTest::newRow("text only") << QByteArray("CIRCULAR") << false;
        // These two rows set the limit: MaxDepth nested elements are accepted and MaxDepth + 2 are
        // refused.
        QTest::newRow("as deep as a catalogue may be") << nested(Catalogue::MaxDepth) << true;
        QTest::newRow("deeper") << nested(Catalogue::MaxDepth + 2) << false;
        // At 200000 levels a parser or check that recursed once per level could exhaust the call
        // stack, so the refusal has to come without such recursion.
        QTest::newRow("deep beyond any stack") << nested(200000) << false;
        // Well-formed but for its size: the padding alone equals the limit, and the two tags add
        // 15 bytes. Only the size check can refuse it.
        QByteArray huge = "<items>" + QByteArray(Catalogue::MaxFileSize, ' ') + "</items>";
        QTest::newRow("over 16 MB") << huge << false;
        // The file is accepted, but pugixml does not expand entities declared in a doctype, so &a;
        // does not become the declared name.
        QTest::newRow("a doctype defines nothing")
            << QByteArray("<!DOCTYPE items [<!ENTITY a \"RODOVIÁRIA\">]><items><item><areas><area>&a;</area>"
                          "</areas></item></items>")
            << true;
    }
    void unreadable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        const auto document = BusLines::parse(bytes);
        QCOMPARE(bool(document), readable);
        // every walk over an unreadable file is empty, never a crash
        const pugi::xml_node root = rootOf(document);
        // A refused file gives a null root here, so these calls check that each walk accepts one
        // and returns an empty list.
        if (!readable) {
            QVERIFY(BusLines::processOrigem(root).isEmpty());
            QVERIFY(BusLines::processDestino(root, "X").isEmpty());
            QVERIFY(BusLines::saveSelectedData(root, "X", "Y").isEmpty());
            QVERIFY(BusLines::regionLines(root, "X").isEmpty());
        } else {
            // The nested file has no areas and the doctype file has a single one, so one origin is
            // the most that can come out.
            QVERIFY(BusLines::processOrigem(root).size() <= 1);
        }
    }

    // The shipped catalogues: every area of the search has a partner; the regions walk finds the
    // southern region's repeated line.
    void packagedCatalogues()
    {
        const auto searchDoc = BusLines::parse(packaged("linhasOnibusBusca.xml"));
        QVERIFY(searchDoc);
        const QStringList origins = BusLines::processOrigem(rootOf(searchDoc));
        QVERIFY(origins.size() >= 30);
        // Picking an origin must not lead to an empty destination list; the failure message names
        // the area that has none.
        for (const QString &origin : origins)
            QVERIFY2(!BusLines::processDestino(rootOf(searchDoc), origin).isEmpty(), qPrintable(origin));
        const auto regionsDoc = BusLines::parse(packaged("linhasOnibusAreas.xml"));
        QVERIFY(regionsDoc);
        const QList<Line> south = BusLines::regionLines(rootOf(regionsDoc), QStringLiteral("REGIÃO SUL"));
        // Counts neighbours that are equal, so a line listed twice in a row counts once. If the
        // region were not found, the loop would not run and the count of 0 would fail the
        // comparison.
        int repeats = 0;
        for (qsizetype i = 1; i < south.size(); ++i)
            repeats += south[i] == south[i - 1];
        QCOMPARE(repeats, 1);
    }

    void catalogueObject()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("linhasOnibusBusca.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(search);
        // Closing flushes the bytes to disk before the catalogue opens the same path for itself.
        file.close();

        BusCatalogue catalogue;
        // Attached before the first load, so the tester watches each later change of the model for
        // signals that do not fit its rows.
        QAbstractItemModelTester tester(catalogue.records());
        QSignalSpy loaded(&catalogue, &BusCatalogue::loaded);
        catalogue.setUrl(path);
        catalogue.send();
        // wait() runs the event loop, which the worker's result needs in order to reach this
        // thread. Before it returns, the lists cannot be relied on.
        QVERIFY(loaded.wait());
        QVERIFY(catalogue.ready());
        catalogue.setProperty("locale", "pt_BR");
        catalogue.processOrigem();
        // The same list object serves origins and destinations: each call below replaces its rows,
        // so the pointer can be kept while the contents change.
        BusRecordList *records = catalogue.records();
        // in the text order: accents and case after the plain letters, never by number
        QStringList shown;
        for (int i = 0; i < records->count(); ++i)
            shown.append(records->text(i, "area"));
        QCOMPARE(shown,
                 QStringList({" ASA OESTE", "ARENA VALMIRA", "ASA LESTE", "ASA OESTE", "ILHA", "RODOVIARIA",
                              "rodoviária", "RODOVIÁRIA", "SETOR HOTELEIRO SUL"}));
        catalogue.processDestino(QStringLiteral("RODOVIÁRIA"));
        // The three partners are those of the destinations test, but sorted: "ARENA VALMIRA" now
        // leads, where the plain walk gives "ASA OESTE" first in file order.
        QCOMPARE(records->count(), 3);
        QCOMPARE(records->data(records->index(0), BusRecordList::AreaRole).toString(), "ARENA VALMIRA");
        // Each line comes back as a map with its number under "linha". The lines keep the file
        // order, 0.110 and then 102.1, and are not sorted as the areas are.
        const QVariantList busData = catalogue.saveSelectedData("RODOVIÁRIA", "ASA OESTE");
        QCOMPARE(busData.size(), 2);
        QCOMPARE(busData[0].toMap().value("linha"), QVariant(QStringLiteral("0.110")));

        // the search screen's list of busData, and an absent busData
        BusRecordList results;
        QAbstractItemModelTester resultsTester(&results);
        results.setList(busData);
        QCOMPARE(results.data(results.index(1), BusRecordList::LinhaRole).toString(), "102.1");
        // An invalid QVariant has to empty the list, not leave the two earlier rows standing.
        results.setList(QVariant());
        QCOMPARE(results.count(), 0);

        // a missing file: loaded, not ready, every list empty
        catalogue.setUrl(dir.filePath("missing.xml"));
        catalogue.send();
        // wait() counts signals that arrive after it starts, so a failed read must also be
        // reported from the event loop and not from within send().
        QVERIFY(loaded.wait());
        QVERIFY(!catalogue.ready());
        // The list still holds the three destinations from before; filling it from a catalogue
        // that is not ready must clear them.
        catalogue.processOrigem();
        QCOMPARE(records->count(), 0);
        QVERIFY(catalogue.saveSelectedData("RODOVIÁRIA", "ASA OESTE").isEmpty());
    }

    void staleReplyDropped()
    {
        // a second send() wins over a reply still under way; a deleted catalogue gets none
        QTemporaryDir dir;
        // This file is readable, so if its late result were accepted, ready() would turn true and
        // give the mistake away.
        QFile file(dir.filePath("a.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(regions);
        file.close();
        BusCatalogue catalogue;
        QSignalSpy loaded(&catalogue, &BusCatalogue::loaded);
        catalogue.setUrl(file.fileName());
        catalogue.send();
        // The second send() follows without a return to the event loop, so the first result cannot
        // have been delivered in between.
        catalogue.setUrl(dir.filePath("missing.xml"));
        catalogue.send();
        QVERIFY(loaded.wait());
        finishWorkers(); // the first read ends too, and must not report
        // One report for two sends; together with ready() being false it shows that the report
        // came from the missing file.
        QCOMPARE(loaded.count(), 1);
        QVERIFY(!catalogue.ready());
        auto *gone = new BusCatalogue;
        gone->setUrl(file.fileName());
        gone->send();
        // The catalogue goes while its read may still be running. There is no value left to
        // compare: the test passes if delivering the result touches nothing that was deleted.
        delete gone;
        finishWorkers(); // its read ends after it and finds nobody to tell
    }
};

// Creates a QCoreApplication without a GUI, which gives the signal waits and the posted results
// their event loop.
QTEST_GUILESS_MAIN(TestTransport)
#include "tst_transport.moc"
