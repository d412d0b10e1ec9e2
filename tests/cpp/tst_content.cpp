// Holds every shipped catalogue file to its format, read through the app's own decoder: the fields
// each record must have, complete locale children, phone pairs, and every packaged path a record or
// screen names. It is what stops a typo in a data file from reaching a visitor.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/CatalogueStore.h"

using Catalogue::asList;

namespace {
// ORLAVIA_SOURCE_DIR has to be a string literal, since it is joined to the slash at compile time.
// The final slash lets a path such as dao/feiras.xml be appended as it is.
const QString root = QStringLiteral(ORLAVIA_SOURCE_DIR "/");
// The order matters: localisedAll emits the children of an item in this order, and
// gastronomicRouteIsOneItemAndLeisureUnsorted counts on pt_BR being the first of each three.
const QStringList locales{"pt_BR", "en_US", "es_ES"};

// A file that cannot be opened gives the same empty bytes as an empty one and reports nothing
// here. It is the minimum counts in the tests that turn a missing or renamed file into a failure.
QByteArray load(const QString &file)
{
    QFile f(root + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A file's entries in the decoded form, as the app reads them: the root's (or its section's) entries
// of that name that are records.
QVariantList items(const QByteArray &bytes, const QString &entry = QStringLiteral("item"),
                   const QString &section = QString())
{
    Catalogue::Query query;
    query.entry = entry;
    // With no section the query keeps its default localisation and reads entries under the root. A
    // section name, such as es_ES in the fairs file, switches the query to the entries held under
    // that section.
    if (!section.isEmpty()) {
        query.localisation = Catalogue::Localisation::Sections;
        query.locale = section;
    }
    QVariantList records;
    const Catalogue::RecordsPtr selected = Catalogue::select(bytes, query);
    for (const Catalogue::Row &row : selected->rows)
        records.append(Catalogue::entry(row));
    return records;
}

// A missing field and a field holding a nested map both read as an empty string, so an emptiness
// check on the result covers absent, blank and wrongly nested values alike.
QString text(const QVariantMap &record, const QString &field)
{
    return record.value(field).toString();
}

// The dial form of the first number of a display form, by the app's phone conventions.
QString dialFormOf(const QString &display)
{
    // Splitting gives at least one part even for an empty string, so first() has something to
    // return and an empty display form yields an empty dial form. "(61) 3333-1111 / 3333-2222" is
    // cut to "(61) 3333-1111".
    QString first = display.split(QLatin1Char('/')).first().trimmed();
    // The zero before the two-digit area code is optional and stays out of the capture: "(061)
    // 3442-9900" gives 61 and 3442-9900, hence "+55 61 3442-9900". The anchors make a number with
    // anything extra fall through unchanged.
    static const QRegularExpression area(QStringLiteral("^\\(0?(\\d\\d)\\)\\s*(\\d{4,5}-\\d{4})$"));
    static const QRegularExpression local(QStringLiteral("^(\\d{4,5}-\\d{4})$"));
    if (auto m = area.match(first); m.hasMatch())
        return QStringLiteral("+55 %1 %2").arg(m.captured(1), m.captured(2));
    // A number written without an area code is given 61, so "3442-9900" becomes "+55 61
    // 3442-9900".
    if (auto m = local.match(first); m.hasMatch())
        return QStringLiteral("+55 61 %1").arg(m.captured(1));
    return first; // toll-free, nation-wide, service and international numbers as written
}

// Records name their files relative to a sibling folder, as in "../assets/mp3/a.mp3". Each leading
// parent step is dropped, and the rest is looked up from the source root; a parent step further
// inside the path is left alone.
QString packaged(const QString &path)
{
    QString p = path;
    while (p.startsWith(QLatin1String("../")))
        p = p.mid(3);
    return root + p;
}
} // namespace

// The private helpers are ordinary methods, so the test runner does not call them; it runs the
// slots, each once per row of its _data partner where there is one. A failing check inside a
// helper leaves only that helper, and the slot carries on with its next statement. Each slot loads
// its files again, so no slot depends on another having run.
class TestContent : public QObject
{
    Q_OBJECT
private:
    // Checks two things per record: the required fields have text, and no string field has blanks
    // at its ends. The place given in where serves the messages, and also selects the currencies
    // exemption below.
    void checkFields(const QVariantList &records, const QStringList &fields, const QString &where)
    {
        // For a list made by localisedAll the number in a message counts children, not items:
        // record 4 is the en_US child of item 1, since 4 is 1 times 3 plus 1.
        for (int i = 0; i < records.size(); ++i) {
            const QVariantMap r = records.at(i).toMap();
            for (const QString &field : fields)
                QVERIFY2(!text(r, field).isEmpty(),
                         qPrintable(QStringLiteral("%1 record %2: no %3").arg(where).arg(i).arg(field)));
            // This loop visits all the fields the record has, not just the required ones, so stray
            // blanks in an optional field are caught too. Nested maps and lists are passed over by
            // the type test.
            for (auto it = r.constBegin(); it != r.constEnd(); ++it) {
                if (it->userType() == QMetaType::QString)
                    QVERIFY2(it->toString() == it->toString().trimmed() || where.contains("currencies"),
                             qPrintable(QStringLiteral("%1 record %2: spaces around %3")
                                            .arg(where)
                                            .arg(i)
                                            .arg(it.key())));
            }
        }
    }
    // Holds a display form and its dial form together: both absent is fine, one alone is a
    // failure, and two must agree by dialFormOf.
    void checkPhone(const QString &display, const QString &dial, const QString &where)
    {
        if (display.isEmpty() && dial.isEmpty())
            return;
        QVERIFY2(!dial.isEmpty(), qPrintable(where + ": a phone without dial form: " + display));
        // This also catches a dial form without a display form: dialFormOf gives an empty string
        // for an empty display, which cannot equal the dial form that is present.
        QCOMPARE(dial, dialFormOf(display));
    }
    // The display field varies by catalogue, while the dial form is looked up under discagem in
    // each record.
    void checkPhones(const QVariantList &records, const QString &displayField, const QString &where)
    {
        for (const QVariant &r : records)
            checkPhone(text(r.toMap(), displayField), text(r.toMap(), QStringLiteral("discagem")), where);
    }
    // Flattens items into their locale children, three for each item, in the order of locales.
    // Callers rely on that layout: dividing the size by three gives the item count, and each third
    // entry from 0 is a pt_BR child.
    QVariantList localisedAll(const QVariantList &items, const QString &where)
    {
        QVariantList all;
        for (int i = 0; i < items.size(); ++i) {
            for (const QString &locale : locales) {
                const QVariant child = items.at(i).toMap().value(locale);
                if (child.userType() != QMetaType::QVariantMap) {
                    // The usual check macros leave with a bare return, which does not compile in a
                    // method that returns a list, so the failure is recorded by a direct call and
                    // the method returns by hand.
                    QTest::qFail(
                        qPrintable(QStringLiteral("%1 item %2 has no %3").arg(where).arg(i).arg(locale)),
                        __FILE__, __LINE__);
                    // An incomplete list would break the three-per-item layout, so nothing is
                    // returned and the caller's loops have no children to visit.
                    return {};
                }
                all.append(child);
            }
        }
        return all;
    }

private slots:
    // Each row gives a floor, not an exact count, so records can be added freely while a file that
    // lost a large part of its entries fails.
    void simpleDirectories_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("phone"); // display field paired with discagem
        QTest::addColumn<int>("atLeast");
        QTest::newRow("embassies") << "dao/embaixadas.xml"
                                   << QStringList{"id", "titulo", "endereco", "cep", "telefone", "discagem"}
                                   << "telefone" << 40;
        QTest::newRow("bars") << "dao/baresRestaurantes.xml"
                              << QStringList{"id",       "nomeFantasia", "telefone",
                                             "discagem", "endereco",     "bairro"}
                              << "telefone" << 60;
        QTest::newRow("guides") << "dao/guiasTuristicos.xml"
                                << QStringList{"id", "nome", "telefone", "discagem"} << "telefone" << 30;
        QTest::newRow("exchange") << "dao/casasCambio.xml"
                                  << QStringList{"id", "nomeFantasia", "telefone", "discagem"} << "telefone"
                                  << 15;
        QTest::newRow("agencies") << "dao/agenciasTurismo.xml"
                                  << QStringList{"inicial",  "nomeFantasia", "telefone",
                                                 "discagem", "endereco",     "email"}
                                  << "telefone" << 400;
        QTest::newRow("lodging") << "dao/meiosHospedagem.xml"
                                 << QStringList{"id", "setor", "nome", "telefone", "discagem", "endereco"}
                                 << "telefone" << 80;
        QTest::newRow("car rental") << "dao/aluguelCarros.xml"
                                    << QStringList{"id", "nome", "endereco", "bairro", "telefone", "discagem"}
                                    << "telefone" << 25;
        // The empty phone column in this row and the next two turns off the comparison of display
        // and dial forms.
        QTest::newRow("service centres")
            << "dao/cats.xml" << QStringList{"endereco", "horario", "mapa"} << "" << 5;
        QTest::newRow("currencies") << "dao/currencies.xml" << QStringList{"titulo"} << "" << 34;
        QTest::newRow("bus search") << "dao/linhasOnibusBusca.xml" << QStringList{"linha", "descricao"} << ""
                                    << 150;
    }
    void simpleDirectories()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, fields);
        QFETCH(QString, phone);
        QFETCH(int, atLeast);
        const QVariantList records = items(load(file));
        // The count is checked before the fields, because an empty list would pass checkFields
        // without a single comparison.
        QVERIFY2(records.size() >= atLeast,
                 qPrintable(QStringLiteral("%1: %2 records").arg(file).arg(records.size())));
        checkFields(records, fields, file);
        if (!phone.isEmpty())
            checkPhones(records, phone, file);
    }

    void barsAndLodgingHaveMailOrSite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("bars") << "dao/baresRestaurantes.xml";
        QTest::newRow("lodging") << "dao/meiosHospedagem.xml";
    }
    void barsAndLodgingHaveMailOrSite()
    {
        // Either of the two fields is enough; a record fails only when both are empty.
        QFETCH(QString, file);
        for (const QVariant &r : items(load(file)))
            QVERIFY(!text(r.toMap(), "email").isEmpty() || !text(r.toMap(), "site").isEmpty());
    }

    // The stored inicial must be what can be worked out from the name, so a renamed agency needs
    // its initial changed with it.
    void agenciesInitials()
    {
        int digits = 0;
        for (const QVariant &v : items(load("dao/agenciasTurismo.xml"))) {
            const QVariantMap r = v.toMap();
            const QString name = text(r, "nomeFantasia");
            // Decomposition splits an accented letter into its base letter and a combining mark,
            // and the second left(1) keeps the base: "Á" becomes "A" plus an accent, then "A",
            // then "a". Without it "Ávila" would be expected under "á".
            QString expected = name.left(1).normalized(QString::NormalizationForm_D).left(1).toLower();
            // Reading the first character needs a name that is not empty. Names that begin with a
            // digit share the one initial "#".
            if (name.at(0).isDigit()) {
                expected = QStringLiteral("#");
                ++digits;
            }
            QCOMPARE(text(r, "inicial"), expected);
        }
        // Makes sure the digit rule met real data; with no such name in the file the "#" branch
        // would have proved nothing.
        QVERIFY(digits > 0);
    }

    // The floors count distinct values of the field, not records.
    void regionsSpanDistricts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("lodging") << "dao/meiosHospedagem.xml"
                                 << "setor" << 8;
        QTest::newRow("car rental") << "dao/aluguelCarros.xml"
                                    << "bairro" << 6;
    }
    void regionsSpanDistricts()
    {
        QFETCH(QString, file);
        QFETCH(QString, field);
        QFETCH(int, atLeast);
        // The set drops repeats, so eighty lodgings in three sectors count as three. A record
        // without the field would add the empty string as one value.
        QSet<QString> values;
        for (const QVariant &r : items(load(file)))
            values.insert(text(r.toMap(), field));
        QVERIFY(values.size() >= atLeast);
    }

    // Fairs are stored as one section per locale instead of locale children inside each item, so
    // the sections are read separately and have to be compared with one another.
    void fairsSections()
    {
        const QByteArray document = load("dao/feiras.xml");
        // Both times need two digits and the dash needs one space on each side: "08:00 - 17:00"
        // passes, "8:00-17:00" does not.
        static const QRegularExpression hours(QStringLiteral("^\\d\\d:\\d\\d - \\d\\d:\\d\\d$"));
        int count = -1;
        for (const QString &locale : locales) {
            const QVariantList fairs = items(document, "item", locale);
            QVERIFY(fairs.size() >= 10);
            // The count starts at -1, so the first locale has nothing to be compared with; each
            // later one must have as many fairs as the one before it, which makes all three equal.
            if (count >= 0)
                QCOMPARE(fairs.size(), count);
            count = int(fairs.size());
            checkFields(fairs, {"nome", "endereco", "dia", "horario"}, "feiras " + locale);
            for (const QVariant &f : fairs)
                QVERIFY2(hours.match(text(f.toMap(), "horario")).hasMatch(),
                         qPrintable(text(f.toMap(), "horario")));
        }
    }

    // The floors here count items, not locale children.
    void localisedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("air taxi") << "dao/taxiAereo.xml" << QStringList{"titulo"} << 6;
        QTest::newRow("domestic airlines")
            << "dao/companhiasAereasNacionais.xml" << QStringList{"titulo", "discagem", "site"} << 6;
        QTest::newRow("international airlines")
            << "dao/companhiasAereasInternacionais.xml" << QStringList{"titulo", "discagem", "site"} << 12;
        QTest::newRow("attractions") << "dao/atrativosValmira.xml"
                                     << QStringList{"titulo", "descricao", "foto", "endereco"} << 50;
        QTest::newRow("useful phones")
            << "dao/telefonesUteis.xml" << QStringList{"servico", "telefone"} << 25;
        QTest::newRow("tour") << "dao/visitaGuiada.xml" << QStringList{"titulo", "descricao", "foto"} << 5;
        // The theme is both the row's name and part of the file name: "Arte" reads
        // dao/roteiroArte.xml.
        for (const char *theme : {"Arquitetonico", "Arte", "Civico", "Diversao", "Ecologico", "Esporte",
                                  "Gastronomico", "Juridico", "Religioso", "Rural"})
            QTest::newRow(theme) << QStringLiteral("dao/roteiro%1.xml").arg(QLatin1String(theme))
                                 << QStringList{"titulo", "foto"} << 1;
    }
    void localisedFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, fields);
        QFETCH(int, atLeast);
        const QVariantList all = localisedAll(items(load(file)), file);
        // localisedAll gives three children for each item, so a floor of 6 items asks for 18
        // children. The message divides by three to report items again.
        QVERIFY2(all.size() >= atLeast * 3,
                 qPrintable(QStringLiteral("%1: %2 records").arg(file).arg(all.size() / 3)));
        checkFields(all, fields, file);
    }

    // These catalogues keep their numbers in a telefones block inside each locale child, which the
    // flat comparison in checkPhones does not reach.
    void nestedPhoneLines_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("air taxi") << "dao/taxiAereo.xml";
        QTest::newRow("domestic airlines") << "dao/companhiasAereasNacionais.xml";
        QTest::newRow("international airlines") << "dao/companhiasAereasInternacionais.xml";
    }
    void nestedPhoneLines()
    {
        QFETCH(QString, file);
        // The two kinds of file follow different rules. An airline phone needs a caption of its
        // own, and the dial form belongs to the whole record, where localisedFiles requires it; an
        // air taxi phone carries its own dial form.
        const bool airline = file.contains("companhias");
        for (const QVariant &v : localisedAll(items(load(file)), file)) {
            const QVariantMap r = v.toMap();
            // At least one phone is required per record; an empty list would let the loop below
            // pass without checking anything.
            const QVariantList phones = asList(r.value("telefones").toMap().value("telefone"));
            QVERIFY2(!phones.isEmpty(), qPrintable(text(r, "titulo")));
            for (const QVariant &p : phones) {
                const QVariantMap phone = p.toMap();
                QVERIFY(!text(phone, "numero").isEmpty());
                if (airline)
                    QVERIFY(!text(phone, "titulo").isEmpty());
                else
                    checkPhone(text(phone, "numero"), text(phone, "discagem"), file);
            }
        }
    }

    void attractionsAndRoutesDial()
    {
        QStringList files{"dao/atrativosValmira.xml"};
        for (const QString &f : QDir(root + "dao").entryList({"roteiro*.xml"}))
            files << "dao/" + f;
        // One attractions file and the ten routes listed in localisedFiles_data. A route file
        // added to or taken from the folder fails here until the number, and that list, are
        // brought up to date.
        QCOMPARE(files.size(), 11);
        for (const QString &file : files)
            checkPhones(localisedAll(items(load(file)), file), "telefone", file);
    }

    // Pins two properties of the data that a well-meant tidy-up would destroy: the gastronomic
    // route holds a single item, and the leisure route keeps an order of its own.
    void gastronomicRouteIsOneItemAndLeisureUnsorted()
    {
        QCOMPARE(items(load("dao/roteiroGastronomico.xml")).size(), 1);
        const QVariantList leisure = localisedAll(items(load("dao/roteiroDiversao.xml")), "leisure");
        QStringList titles;
        // Stepping by three takes the pt_BR title of each item, at 0, 3, 6 and so on; taking all
        // children would mix the languages and make the order meaningless.
        for (int i = 0; i < leisure.size(); i += 3)
            titles << text(leisure.at(i).toMap(), "titulo");
        QStringList sorted = titles;
        sorted.sort();
        // Fails if the file is ever put in alphabetical order, and also if it has fewer than two
        // titles, as such a list equals its sorted copy.
        QVERIFY(titles != sorted);
    }

    // Position, address and transport are read from the item itself, not from its locale children,
    // so one value serves the three languages.
    void tourStops()
    {
        const QVariantList stops = items(load("dao/visitaGuiada.xml"));
        QCOMPARE(stops.size(), 5);
        for (const QVariant &v : stops) {
            const QVariantMap stop = v.toMap();
            bool okLat = false, okLon = false;
            // Negative values mean south and west, so a lost minus sign fails. The conversion runs
            // first and sets the flag before the right-hand side reads it.
            QVERIFY(text(stop, "latitude").toDouble(&okLat) < 0 && okLat);
            QVERIFY(text(stop, "longitude").toDouble(&okLon) < 0 && okLon);
            QVERIFY(!text(stop, "endereco").isEmpty());
            QVERIFY(!text(stop.value("transportes").toMap(), "transporte").isEmpty());
        }
    }

    // The recording belongs to the item and is shared by the three languages, while the phrase and
    // its phonetic form sit in the locale children.
    void phrases()
    {
        const QVariantList phrases = items(load("dao/frasesUteis.xml"));
        QVERIFY(phrases.size() >= 40);
        for (const QVariant &v : phrases) {
            const QVariantMap item = v.toMap();
            QVERIFY(text(item, "audio").startsWith("../assets/mp3/"));
            QVERIFY(!text(item.value("pt_BR").toMap(), "frase").isEmpty());
            // The Portuguese child must not have a phonetic form, whereas the two other languages
            // need one.
            QVERIFY(text(item.value("pt_BR").toMap(), "fonetica").isEmpty());
            for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("es_ES")}) {
                QVERIFY(!text(item.value(locale).toMap(), "frase").isEmpty());
                QVERIFY(!text(item.value(locale).toMap(), "fonetica").isEmpty());
            }
        }
    }

    void currencies()
    {
        // Records are matched to this list by position, so order counts as much as content. It is
        // not alphabetical by code: BRL comes before BGN.
        const QStringList codes{"ARS", "AUD", "BRL", "BGN", "CAD", "CLP", "CNY", "CZK", "DKK",
                                "EUR", "HKD", "HUF", "INR", "IDR", "ILS", "JPY", "MYR", "MXN",
                                "NZD", "NOK", "PYG", "PHP", "PLN", "RUB", "SGD", "ZAR", "KRW",
                                "SEK", "CHF", "THB", "TRY", "GBP", "USD", "UYU"};
        const QVariantList records = items(load("dao/currencies.xml"));
        QCOMPARE(records.size(), codes.size());
        int trailing = 0;
        for (int i = 0; i < records.size(); ++i) {
            const QString label = text(records.at(i).toMap(), "titulo");
            QCOMPARE(label.left(3), codes.at(i));
            // Two labels are written with a plain hyphen and the others with an en dash, and the
            // test holds the file to exactly that.
            const QChar dash = (codes.at(i) == "BGN" || codes.at(i) == "PYG") ? QChar('-') : QChar(0x2013);
            // Characters 3 to 5 are the separator between code and name: in "USD – Dollar" they
            // are a space, the dash and a space.
            QCOMPARE(label.mid(3, 3), QString(QChar(' ')) + dash + QChar(' '));
            // Code and separator take six characters, so this asks for at least two more of name.
            QVERIFY(label.size() > 7);
            if (label.endsWith(' '))
                ++trailing;
        }
        // Exactly two labels end in a space. Trimming them, or adding another, fails here, while
        // checkFields leaves these labels alone.
        QCOMPARE(trailing, 2);
    }

    // Ties the two bus files together: a line named under a region must also be in the search
    // file, and a line in the search file must name at least one area.
    void busRegions()
    {
        const QVariantList regions = items(load("dao/linhasOnibusAreas.xml"), "area");
        QVERIFY(regions.size() >= 10);
        // Filled completely before the regions are visited, because the lookups below need the
        // whole search file.
        QSet<QString> searchLines;
        for (const QVariant &v : items(load("dao/linhasOnibusBusca.xml"))) {
            searchLines.insert(text(v.toMap(), "linha"));
            QVERIFY(!asList(v.toMap().value("areas").toMap().value("area")).isEmpty());
        }
        for (const QVariant &v : regions) {
            const QVariantMap region = v.toMap();
            QVERIFY(!text(region, "name").isEmpty());
            const QVariantList lines = asList(region.value("linhas").toMap().value("item"));
            QVERIFY(!lines.isEmpty());
            for (const QVariant &line : lines)
                QVERIFY2(searchLines.contains(text(line.toMap(), "linha")),
                         qPrintable(text(line.toMap(), "linha")));
        }
    }

    // Every packaged path a catalogue record or a screen names is in the package.
    void packagedPaths()
    {
        QStringList missing;
        // Finds quoted paths in QML source. Leading parent steps are matched but not captured, so
        // "../../assets/img/a.png" gives assets/img/a.png. The closing quote must follow the
        // extension, so a path pieced together from several strings is not seen.
        static const QRegularExpression media(
            QStringLiteral("\"(?:\\.\\./)*(assets/(?:img|mp3)/[^\"]+\\.(?:png|jpg|svg|mp3))\""));
        // The files are searched as text and not decoded, which finds these elements at any depth.
        // The back reference makes the closing tag match the opening one, and empty elements are
        // skipped because at least one character is needed.
        static const QRegularExpression element(QStringLiteral("<(foto|audio)>([^<]+)</\\1>"));
        QDirIterator dao(root + "dao", {"*.xml"});
        while (dao.hasNext()) {
            QFile f(dao.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString xml = QString::fromUtf8(f.readAll());
            for (auto it = element.globalMatch(xml); it.hasNext();) {
                const QString path = it.next().captured(2);
                if (!QFile::exists(packaged(path)))
                    missing << path;
            }
        }
        QDirIterator qml(root + "qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (qml.hasNext()) {
            QFile f(qml.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(f.readAll());
            for (auto it = media.globalMatch(source); it.hasNext();) {
                const QString path = it.next().captured(1);
                // The pattern has already left the parent steps out, so the path is joined to the
                // root directly; the catalogue paths above still carry theirs and go through
                // packaged.
                if (!QFile::exists(root + path))
                    missing << path + " (" + QFileInfo(f.fileName()).fileName() + ")";
            }
        }
        // Missing paths are gathered and reported together, so one run lists them all. A picture
        // named by several records is listed once, and one named in several QML files once per
        // file.
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void iconsOfTheMenus()
    {
        const QStringList icons{
            "icone_guia.png",           "icone_ajuda.png",          "icone_noticias.png",
            "icone_fotos.png",          "icone_atrativos.png",      "appbar.information.circle.png",
            "appbar.phone.png",         "appbar.chat.png",          "appbar.transit.bus.png",
            "appbar.money.png",         "appbar.cat.png",           "appbar.location.round.png",
            "appbar.map.gps.png",       "appbar.map.png",           "appbar.bike.png",
            "appbar.image.gallery.png", "appbar.video.gallery.png", "appbar.transit.executive.bus.png",
            "appbar.train.png",         "appbar.transit.car.png",   "appbar.calendar.day.png",
            "appbar.chevron.right.png", "appbar.chevron.left.png",  "appbar.cog.png",
            "appbar.list.png",          "appbar.close.png",         "appbar.speaker.png",
            "appbar.checked.png",       "appbar.unchecked.png",     "appbar.arrow.right.png"};
        // Each icon must exist twice under the same name, in the icons folder and in its light
        // subfolder.
        for (const QString &icon : icons) {
            QVERIFY2(QFile::exists(root + "assets/img/icons/" + icon), qPrintable(icon));
            QVERIFY2(QFile::exists(root + "assets/img/icons/light/" + icon), qPrintable("light/" + icon));
        }
        // The size is part of the file name, as in splash_screen_orlavia_640x960.jpg.
        for (const char *size : {"640x960", "320x480", "320x470", "320x426", "1080x1920", "480x800",
                                 "480x640", "720x1280", "640x1136"})
            QVERIFY(QFile::exists(
                root
                + QStringLiteral("assets/img/splash/splash_screen_orlavia_%1.jpg").arg(QLatin1String(size))));
    }
};

// Provides main, which runs the slots. The generated moc file has to be included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestContent)
#include "tst_content.moc"
