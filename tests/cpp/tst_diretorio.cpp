// The directories' rules on decoded records: air taxi phone lines, the lines of an airline block and
// which pictures a record may show.
#include <QtTest>

#include <pugixml.hpp>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/Diretorio.h"

namespace {
// The root element of a fragment in the decoded form.
QVariant decoded(const QByteArray &xml)
{
    // The document owns the parsed nodes and ends with this call, so what is returned must be a
    // value of its own; the tests read it after the nodes are gone.
    pugi::xml_document document;
    // A fragment that does not parse gives an invalid QVariant without any failure at this point,
    // so a mistyped row shows up later as missing lines.
    if (!Catalogue::parse(xml, document, nullptr))
        return {};
    return Catalogue::decodeNode(document.document_element());
}

// Takes one field out of each line. A line without the field gives an empty string and is not
// skipped, so the result has one entry per line and can be compared by position with the texts of
// the same lines.
QStringList texts(const QVariantList &lines, const QString &field)
{
    QStringList out;
    for (const QVariant &line : lines)
        out << line.toMap().value(field).toString();
    return out;
}
} // namespace

// Each check calls a fresh Diretorio, so no row can be affected by the one before it. The
// fragments follow the nesting of the catalogue files: a telefones root for the air taxi rule, and
// a whole record under r for the airline rule.
class TestDiretorio : public QObject
{
    Q_OBJECT
private slots:
    void linhasTaxiAereo_data()
    {
        QTest::addColumn<QByteArray>("telefones");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("dials");
        // Two numbers inside one numero stay on one line with the single dial form of that entry;
        // only a second telefone element starts a second line.
        QTest::newRow("two entries, each with its own dial form") << QByteArray(
            "<telefones><telefone><numero>(61) 1 / (61) 2</numero><discagem>+55 61 1</discagem></telefone>"
            "<telefone><numero>(61) 3</numero><discagem>+55 61 3</discagem></telefone></telefones>")
                                                                  << QStringList{"TELEFONE: (61) 1 / (61) 2",
                                                                                 "TELEFONE: (61) 3"}
                                                                  << QStringList{"+55 61 1", "+55 61 3"};
        // The first entry has a dial form but nothing to show, so it disappears completely, dial
        // form included. The second shows its number and has an empty dial form.
        QTest::newRow("entry without numero gives no line, entry without discagem no dial")
            << QByteArray("<telefones><telefone><numero></numero><discagem>+55 61 1</discagem></telefone>"
                          "<telefone><numero>(61) 2</numero><discagem></discagem></telefone></telefones>")
            << QStringList{"TELEFONE: (61) 2"} << QStringList{""};
        QTest::newRow("no entries") << QByteArray("<telefones></telefones>") << QStringList{}
                                    << QStringList{};
        // Plain text in telefones is not a phone entry, so no line may be made from it.
        QTest::newRow("text instead of entries")
            << QByteArray("<telefones>(61) 9</telefones>") << QStringList{} << QStringList{};
    }
    void linhasTaxiAereo()
    {
        QFETCH(QByteArray, telefones);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, dials);
        // No translator is loaded here, so the caption reads as its key.
        const QVariantList result = Diretorio().linhasTaxiAereo(decoded(telefones));
        // Texts and dial forms are compared as two lists of equal order, so together they also
        // prove that each dial form stays with its own number.
        QCOMPARE(texts(result, "texto"), lines);
        QCOMPARE(texts(result, "discagem"), dials);
    }

    // The kinds and lines columns are parallel: entry i of each describes the same line of the
    // block.
    void linhasCompanhia_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("lines");
        // Fixes the order: the title, then each phone followed at once by its own hours, then the
        // site. The second phone's hours are empty and add nothing, so two phones make five lines
        // in all and not six.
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
        // The caption goes with the missing number, since "Ouvidoria" alone would tell a reader
        // nothing to call, but the hours stand on their own line and stay.
        QTest::newRow("caption without number: no phone line, hours still shown")
            << QByteArray(
                   "<r><titulo>A</titulo><telefones><telefone><titulo>Ouvidoria</titulo><numero></numero>"
                   "<atendimento>9h-17h</atendimento></telefone></telefones></r>")
            << QStringList{"titulo", "atendimento"} << QStringList{"A", "Atendimento: 9h-17h"};
        // The colon belongs to the caption: "X" and "1" give "X: 1", and the second entry gives
        // plain "2" with no colon in front.
        QTest::newRow("number without caption stands alone")
            << QByteArray(
                   "<r><titulo>A</titulo><telefones><telefone><titulo>X</titulo><numero>1</numero></telefone>"
                   "<telefone><numero>2</numero></telefone></telefones></r>")
            << QStringList{"titulo", "telefone", "telefone"} << QStringList{"A", "X: 1", "2"};
        // The record's own discagem is not shown as a line, and an empty site gives none either.
        QTest::newRow("no phones, no site")
            << QByteArray("<r><titulo>A</titulo><discagem>4004</discagem><site></site></r>")
            << QStringList{"titulo"} << QStringList{"A"};
        // The semicolon sits between two elements as loose text. It must neither become a line nor
        // hide the phone that follows it.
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
        const QVariantList result = Diretorio().linhasCompanhia(decoded(record));
        QCOMPARE(texts(result, "tipo"), kinds);
        QCOMPARE(texts(result, "texto"), lines);
    }

    // A catalogue's photo is a picture of the package or none: never an address, nor a file outside.
    void packagedPhoto_data()
    {
        // The rows up to the one named empty are accepted forms; from there on each row is refused
        // for a reason of its own.
        QTest::addColumn<QString>("foto");
        QTest::addColumn<bool>("shown");
        QTest::newRow("as the packaged files name it") << "../assets/img/fotos/atrativo.jpg" << true;
        QTest::newRow("from the package root") << "assets/img/fotos/atrativo.jpg" << true;
        QTest::newRow("a dot folder") << "./assets/img/fotos/a.jpg" << true;
        // Two dots count as a parent step only when they are a whole path segment, so a..b.jpg is
        // an ordinary file name.
        QTest::newRow("a name with dots") << "../assets/img/fotos/a..b.jpg" << true;
        QTest::newRow("empty") << "" << false;
        // Once the leading parent step is taken off nothing is left, so no picture is named.
        QTest::newRow("the root itself") << "../" << false;
        QTest::newRow("http") << "http://example.com/a.jpg" << false;
        QTest::newRow("https") << "https://example.com/a.jpg" << false;
        QTest::newRow("file scheme") << "file:///etc/passwd" << false;
        QTest::newRow("resource scheme") << "qrc:/Orlavia/assets/img/a.jpg" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
        // A scheme is recognised by its colon, so looking for "://" would not be enough to refuse
        // this one.
        QTest::newRow("no slashes after the scheme") << "http:example.com/a.jpg" << false;
        // Without a scheme this still names a host, taking the scheme from the page that refers to
        // it.
        QTest::newRow("protocol-relative") << "//example.com/a.jpg" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        // Taking off the leading "../" leaves "/etc/passwd", an absolute path, so the check for
        // absolute paths has to hold for what remains as well.
        QTest::newRow("absolute after the leading parent") << "..//etc/passwd" << false;
        // One leading parent step is the way the packaged files are written; the second one leaves
        // "../secret.jpg", which is above the package root.
        QTest::newRow("out of the package") << "../../secret.jpg" << false;
        // After the leading step the rest goes down into assets and then up twice, which ends one
        // level above the root.
        QTest::newRow("parent inside the path") << "../assets/../../x.jpg" << false;
        // The path ends on a parent step and so names a folder, even though it stays inside the
        // package.
        QTest::newRow("trailing parent") << "assets/img/.." << false;
        // Some systems take the backslash as a folder separator, which makes this a climb out of
        // the package.
        QTest::newRow("backslashes") << "..\\..\\x.jpg" << false;
        QTest::newRow("drive letter") << "C:/x.jpg" << false;
        QTest::newRow("control character") << "../assets/a\n.jpg" << false;
    }
    void packagedPhoto()
    {
        QFETCH(QString, foto);
        QFETCH(bool, shown);
        // An accepted path comes back unchanged, with its leading "../" still on it, and a refused
        // one comes back empty. Callers can therefore use the result directly and treat empty as
        // no picture.
        QCOMPARE(Catalogue::packagedPhoto(foto), shown ? foto : QString());
        // The method of Diretorio must give the same answer as the catalogue function for each
        // row, so the two cannot drift apart.
        QCOMPARE(Diretorio().packagedPhoto(foto), Catalogue::packagedPhoto(foto));
    }
};

// Runs with a core application only, as these rules need no window or screen.
QTEST_GUILESS_MAIN(TestDiretorio)
#include "tst_diretorio.moc"
