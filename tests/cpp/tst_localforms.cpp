// Opening hours and spoken languages of the catalogues, written in Portuguese, in the visitor's
// language; any form not known shown as written.
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "text/LocalForms.h"

// Checks the conversion of Portuguese catalogue texts by running each sample through the same
// function for en_US, es_ES and pt_BR. The rows give the English and Spanish wanted; Portuguese
// must come back untouched, and so must a text of unknown form, in every language. The last test
// turns from samples to the packaged XML files and relies on that rule: a value that comes back
// unchanged is taken as a form the conversion does not know.
class TestLocalForms : public QObject
{
    Q_OBJECT
private slots:
    // Every form of hours the packaged catalogues hold (tourist centres and embassies), and the
    // near misses that must stay as written.
    void openingHours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("es");
        // English moves to the 12-hour clock and drops ":00"; Spanish stays on 24 hours and writes
        // the minutes. Both lose the leading zero. Without days in front, the Spanish range has no
        // "de" before it.
        QTest::newRow("centre") << "08h às 18h"
                                << "8 am – 6 pm"
                                << "8:00 a 18:00";
        QTest::newRow("centre, late") << "06h às 23h"
                                      << "6 am – 11 pm"
                                      << "6:00 a 23:00";
        // Once days are named, Spanish puts "de" before the hours as well as before the range of
        // days, and the first letter of the result is a capital.
        QTest::newRow("days and hours") << "Segunda a sexta, das 10h às 16h"
                                        << "Monday to Friday, 10 am – 4 pm"
                                        << "De lunes a viernes, de 10:00 a 16:00";
        QTest::newRow("minutes") << "Segunda a sexta, das 8h30 às 17h30"
                                 << "Monday to Friday, 8:30 am – 5:30 pm"
                                 << "De lunes a viernes, de 8:30 a 17:30";
        // Each range needs its own "das". The unknown rows below hold the same shape with "e 14h
        // às 17h", and that text must stay as written.
        QTest::newRow("two ranges") << "Segunda a sexta, das 8h às 12h e das 13h30 às 17h"
                                    << "Monday to Friday, 8 am – 12 pm and 1:30 pm – 5 pm"
                                    << "De lunes a viernes, de 8:00 a 12:00 y de 13:30 a 17:00";
        QTest::newRow("two parts") << "Segunda a quinta, das 8h às 16h30; sexta, das 8h às 13h"
                                   << "Monday to Thursday, 8 am – 4:30 pm; Friday, 8 am – 1 pm"
                                   << "De lunes a jueves, de 8:00 a 16:30; viernes, de 8:00 a 13:00";
        // After a label the Spanish days go on in lower case, "de lunes", while English day names
        // keep their capital.
        QTest::newRow("label") << "Setor consular: segunda a sexta, das 9h às 12h"
                               << "Consular section: Monday to Friday, 9 am – 12 pm"
                               << "Sección consular: de lunes a viernes, de 9:00 a 12:00";
        // Days in a list take no "de" in Spanish; only a span such as "segunda a sexta" becomes
        // "de lunes a viernes".
        QTest::newRow("listed days") << "Vistos: segunda, quarta e sexta, das 9h às 11h30"
                                     << "Visas: Monday, Wednesday and Friday, 9 am – 11:30 am"
                                     << "Visados: lunes, miércoles y viernes, de 9:00 a 11:30";
        // A part between semicolons may be a fixed phrase with no hours in it, converted as a
        // whole.
        QTest::newRow("a whole part")
            << "Segunda a sexta, das 9h às 13h; setor consular com hora marcada"
            << "Monday to Friday, 9 am – 1 pm; consular section by appointment"
            << "De lunes a viernes, de 9:00 a 13:00; sección consular con cita previa";
        QTest::newRow("lead") << "Atendimento ao público de segunda a sexta, das 9h às 12h30"
                              << "Open to the public Monday to Friday, 9 am – 12:30 pm"
                              << "Atención al público de lunes a viernes, de 9:00 a 12:30";
        QTest::newRow("weekends") << "Sábados e domingos, das 9h às 17h"
                                  << "Saturdays and Sundays, 9 am – 5 pm"
                                  << "Sábados y domingos, de 9:00 a 17:00";
        // The fairs write hours with a colon and a hyphen, and must read the same as the "h" form
        // once converted.
        QTest::newRow("fair") << "09:00 - 18:00"
                              << "9 am – 6 pm"
                              << "9:00 a 18:00";
        QTest::newRow("fair, half past") << "18:00 - 23:30"
                                         << "6 pm – 11:30 pm"
                                         << "18:00 a 23:30";
        // Hours 0 and 12 both print as 12 in English, told apart only by am and pm; a plain
        // remainder by 12 would print 0.
        QTest::newRow("midnight and noon") << "00h às 12h"
                                           << "12 am – 12 pm"
                                           << "0:00 a 12:00";
        // not a known form: as written, whatever the language
        for (const char *unknown :
             {"Todos os dias, das 7h às 20h. Missas: diariamente, às 18h30", "25h às 18h", "08h60 às 18h",
              "8 às 18", "08h às", "Segunda a sexta", "Feriados, das 9h às 12h", "segunda a, das 9h às 12h",
              "Segunda a sexta, das 9h às 12h e 14h às 17h", "09:00 - 18:00 - 20:00", "9:7 - 18:00", "", "  ",
              "Segunda a sexta, das 9h às 12h;", "Reuniões: segunda, das 9h às 12h"})
            QTest::newRow(unknown) << unknown << unknown << unknown;
    }
    void openingHours()
    {
        QFETCH(QString, text);
        QFETCH(QString, en);
        QFETCH(QString, es);
        // In the unknown rows en and es hold the input itself. One part that is not understood,
        // even a lone semicolon at the end, must leave the whole text as written, never half
        // converted.
        QCOMPARE(LocalForms::openingHours(text, QStringLiteral("en_US")), en);
        QCOMPARE(LocalForms::openingHours(text, QStringLiteral("es_ES")), es);
        // Portuguese skips even the tidying of known forms: "08h às 18h" keeps its leading zero.
        QCOMPARE(LocalForms::openingHours(text, QStringLiteral("pt_BR")), text);
    }

    // The guides' languages, by the names ICU gives each code (a table where it has none).
    void languageList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("es");
        QTest::newRow("one") << "Japonês"
                             << "Japanese"
                             << "Japonés";
        // English gives each language a capital, Spanish only the first word. The Spanish "y"
        // turns into "e" before an i sound, so "e inglés" here but "y español" further down.
        QTest::newRow("two") << "Francês e inglês"
                             << "French and English"
                             << "Francés e inglés";
        // With three names English puts a comma before "and", Spanish none before "y"; with two
        // names neither has one.
        QTest::newRow("three") << "Inglês, espanhol e francês"
                               << "English, Spanish, and French"
                               << "Inglés, español y francés";
        QTest::newRow("a name ICU lacks") << "Inglês e Libras"
                                          << "English and Brazilian Sign Language"
                                          << "Inglés y lengua de señas brasileña";
        QTest::newRow("Mandarin") << "Mandarim e inglês"
                                  << "Mandarin and English"
                                  << "Mandarín e inglés";
        QTest::newRow("Guarani") << "Espanhol e guarani"
                                 << "Spanish and Guarani"
                                 << "Español y guaraní";
        // A list joined by commas alone is still accepted, and the result gains the missing "and"
        // or "y".
        QTest::newRow("no last and") << "Inglês, espanhol"
                                     << "English and Spanish"
                                     << "Inglés y español";
        // One unknown name spoils the whole list, so "Inglês" is not converted when "klingon"
        // follows it. A repeated "e" does the same, whether doubled or used between three names.
        for (const char *unknown :
             {"Inglês e klingon", "", "inglês e e espanhol", "Inglês e francês e alemão"})
            QTest::newRow(unknown) << unknown << unknown << unknown;
    }
    void languageList()
    {
        QFETCH(QString, text);
        QFETCH(QString, en);
        QFETCH(QString, es);
        QCOMPARE(LocalForms::languageList(text, QStringLiteral("en_US")), en);
        QCOMPARE(LocalForms::languageList(text, QStringLiteral("es_ES")), es);
        QCOMPARE(LocalForms::languageList(text, QStringLiteral("pt_BR")), text);
    }

    // Every speciality of the guides' directory, and one it does not have.
    void guideSpeciality_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("es");
        // The wording depends on the whole phrase, not on single words: "Nacional" alone is
        // "Domestic tours", yet beside "excursão internacional" it shrinks to "Domestic".
        QTest::newRow("national") << "Nacional"
                                  << "Domestic tours"
                                  << "Nacional";
        // The word is the same in all three languages, so this row passes whether or not the form
        // is known.
        QTest::newRow("regional") << "Regional"
                                  << "Regional"
                                  << "Regional";
        QTest::newRow("South America") << "Nacional e América do Sul"
                                       << "Domestic tours and South America"
                                       << "Nacional y Sudamérica";
        QTest::newRow("international") << "Nacional e excursão internacional"
                                       << "Domestic and international tours"
                                       << "Nacional y excursiones internacionales";
        QTest::newRow("excursions") << "Excursão nacional"
                                    << "Domestic tours"
                                    << "Excursiones nacionales";
        // The place name stays in Portuguese inside a converted phrase.
        QTest::newRow("ecotourism") << "Ecoturismo e Serra do Mirante"
                                    << "Ecotourism and Serra do Mirante"
                                    << "Ecoturismo y Serra do Mirante";
        // The spaced hyphen of the directory becomes an en dash in both languages.
        QTest::newRow("cultural") << "Regional - atrativos culturais"
                                  << "Regional – cultural sights"
                                  << "Regional – atractivos culturales";
        QTest::newRow("adventure") << "Turismo de aventura"
                                   << "Adventure tourism"
                                   << "Turismo de aventura";
        QTest::newRow("unknown") << "Pesca esportiva"
                                 << "Pesca esportiva"
                                 << "Pesca esportiva";
    }
    void guideSpeciality()
    {
        QFETCH(QString, text);
        QFETCH(QString, en);
        QFETCH(QString, es);
        QCOMPARE(LocalForms::guideSpeciality(text, QStringLiteral("en_US")), en);
        QCOMPARE(LocalForms::guideSpeciality(text, QStringLiteral("es_ES")), es);
        QCOMPARE(LocalForms::guideSpeciality(text, QStringLiteral("pt_BR")), text);
    }

    // Every value of the packaged catalogues that the screens show this way has a known form.
    void packagedValuesAllHaveAForm_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("element");
        // Chooses the conversion for the row: true for languageList, false for openingHours.
        QTest::addColumn<bool>("languages");
        QTest::newRow("centres") << "cats.xml"
                                 << "horario" << false;
        QTest::newRow("embassies") << "embaixadas.xml"
                                   << "horario" << false;
        QTest::newRow("fairs") << "feiras.xml"
                               << "horario" << false;
        QTest::newRow("guides") << "guiasTuristicos.xml"
                                << "idioma" << true;
    }
    void packagedValuesAllHaveAForm()
    {
        QFETCH(QString, file);
        QFETCH(QString, element);
        QFETCH(bool, languages);
        // ORLAVIA_SOURCE_DIR must be a string literal, since it is joined to "/dao/" at compile
        // time. The catalogues are therefore read from the source tree, which has to be present
        // when the test runs.
        QFile f(QStringLiteral(ORLAVIA_SOURCE_DIR "/dao/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(f.readAll());
        // Matches only an element without attributes and with some text in it, so an empty one is
        // skipped. The text is taken raw: XML entities would reach the conversion undecoded.
        const QRegularExpression value(QStringLiteral("<%1>([^<]+)</%1>").arg(element));
        // Traces of Portuguese hours: a digit followed by "h", or the words "às" and "das" between
        // spaces.
        static const QRegularExpression hourMark(QStringLiteral("[0-9]h| às | das "));
        int seen = 0;
        for (const QRegularExpressionMatch &m : value.globalMatch(xml)) {
            const QString text = m.captured(1);
            for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("es_ES")}) {
                const QString local = languages ? LocalForms::languageList(text, locale)
                                                : LocalForms::openingHours(text, locale);
                // An unknown form comes back as written, so equal texts mean that a form is
                // missing. A value whose translation happened to be spelled like the Portuguese
                // would fail here too.
                QVERIFY2(local != text, qPrintable(locale + QStringLiteral(": ") + text));
                // Catches a half conversion, which the check above lets through: "Monday to
                // Friday, das 9h às 12h" differs from the original but still holds Portuguese
                // hours.
                QVERIFY2(!hourMark.match(local).hasMatch(), qPrintable(local));
            }
            ++seen;
        }
        // Without this, a renamed element or a file without any such values would give no matches
        // and the test would pass having checked nothing.
        QVERIFY(seen > 0);
    }
};

QTEST_MAIN(TestLocalForms)
#include "tst_localforms.moc"
