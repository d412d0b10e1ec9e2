// The traveller's aids: the currency converter against a quote service of its own on loopback (and
// against the project's stand-in), the useful phones' number to call, the phrase popup's geometry
// and its one-recording-at-a-time rule.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "TestHttpServer.h"
#include "app/PackagePaths.h"

#include "aids/CurrencyConverter.h"
#include "aids/CurrencyNames.h"
#include "aids/PhoneCall.h"
#include "aids/PhrasePlayback.h"
#include "aids/PhrasePopupLayout.h"
#include "net/NetworkCache.h"
#include "platform/Services.h"

namespace {

// setUp() hands both texts to the converter, so the tests compare with what was configured.
// answers() also uses the failure text to tell which state to expect.
const QString waiting = QStringLiteral("Calculando...");
const QString failure = QStringLiteral("Falha na conexão. Tente novamente.");

// The rate goes in as raw JSON, so the caller brings the quotes: "\"3.2460\"" makes a string,
// "3.246" a number. This lets one envelope carry objects, arrays, true and numbers out of range as
// well.
QByteArray rateAnswer(const QByteArray &rate)
{
    return R"({"query":{"count":1,"results":{"rate":{"id":"USDBRL","Name":"USD/BRL","Rate":)" + rate
        + R"(,"Date":"6/12/2026","Time":"10:00am"}}}})";
}

// What a converter made outside QML needs of the app: the network.
class TestServices : public Services
{
public:
    QString packagePath(const QString &relativePath) const override { return relativePath; }
    QString currentLocale() const override { return QStringLiteral("pt_BR"); }
    QNetworkAccessManager *network() const override { return &manager; }
    // mutable because network() is const and still hands out a pointer that can change the
    // manager; keptRateConvertsOffline() gives this manager a cache.
    mutable QNetworkAccessManager manager;
};

// The pair between percent-encoded quotes, as it stands in the request target. Used as the route
// key, it lets one test give different pairs different answers.
QString pairIn(const QString &pair)
{
    return "%22" + pair + "%22";
}

} // namespace

// Each slot builds its own converter or helper object, while the local server and the services are
// shared. A slot ending in _data supplies the rows for the slot of the same name, and Qt Test runs
// that slot once for each row.
class TestAids : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The tests that compare requests() with an
    // exact list or count rely on it.
    void init() { server.clear(); }

    void currencyTexts_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("start value, hyphen") << "USD - US Dollar"
                                             << "USD"
                                             << "US Dollar";
        // The en dash is one character in a QString but three bytes in UTF-8. Counted in
        // characters, the name starts at the same place after a hyphen or a dash.
        QTest::newRow("catalogue, en dash") << "USD – United States Dollar"
                                            << "USD"
                                            << "United States Dollar";
        QTest::newRow("catalogue, hyphen") << "BGN - Bulgarian Lev"
                                           << "BGN"
                                           << "Bulgarian Lev";
        // The name is not trimmed; a blank at the end of the catalogue text comes through.
        QTest::newRow("trailing blank kept") << "CHF – Swiss Franc "
                                             << "CHF"
                                             << "Swiss Franc ";
        // Text shorter than a code comes back as it is, with an empty name.
        QTest::newRow("too short") << "EU"
                                   << "EU"
                                   << "";
    }
    void currencyTexts()
    {
        QFETCH(QString, currency);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(Quote::codeOf(currency), code);
        QCOMPARE(Quote::nameOf(currency), name);
    }

    // The request goes out exactly as built: path, q, format, env and an empty callback, in order.
    void requestSentExactly_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("pair");
        QTest::newRow("USD to BRL") << "USD - US Dollar"
                                    << "BRL - Brazilian Real"
                                    << "USDBRL";
        // The same currency on both sides is still sent to the service; no result is made up
        // locally.
        QTest::newRow("same currency twice") << "BRL – Brazilian Real"
                                             << "BRL - Brazilian Real"
                                             << "BRLBRL";
        QTest::newRow("hyphen catalogue entry") << "PYG - Paraguayan Guarani"
                                                << "THB – Thai Baht "
                                                << "PYGTHB";
    }
    void requestSentExactly()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, pair);
        // In q the blanks, brackets and quotes are percent-encoded while the asterisk stays bare,
        // and the address in env is not encoded at all. Another spelling of the same URL would
        // fail the test.
        const QString target
            = "/v1/public/yql?q=select%20*%20from%20yahoo.finance.xchange%20where%20pair%20in%20%28%22" + pair
            + "%22%29&format=json&env=store://datatables.org/alltableswithkeys&callback=";
        server.route(pairIn(pair), 200, rateAnswer("\"1.0\""), 0);
        CurrencyConverter converter;
        setUp(converter, from, to, "1");
        // The address is checked twice: here as the text the converter built, and below as the
        // target the server received. Encoding changed on the way between the two would show in
        // the second check.
        QCOMPARE(converter.requestUrl(), server.base() + target);
        converter.convert();
        QTRY_COMPARE(converter.pending(), 0);
        QCOMPARE(server.requests(), QStringList{target});
        QCOMPARE(converter.result(), QStringLiteral("1"));
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("amount");
        QTest::newRow("whole") << "10" << 10.0;
        QTest::newRow("fraction kept") << "2.9" << 2.9;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        // A comma is not taken as a decimal sign: "1,5" gives 0, not 1.5 and not 1.
        QTest::newRow("decimal comma") << "1,5" << 0.0;
        QTest::newRow("negative") << "-1" << 0.0;
        QTest::newRow("two points") << "1.2.3" << 0.0;
        QTest::newRow("exponent") << "1e3" << 0.0;
        QTest::newRow("words") << "dez" << 0.0;
        QTest::newRow("infinity") << "inf" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
        // 400 nines are far above the largest double, about 1.8e308, and have to give 0 rather
        // than infinity.
        QTest::newRow("beyond the doubles") << QString(400, QLatin1Char('9')) << 0.0;
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(double, amount);
        QCOMPARE(Quote::amountOf(text), amount);
    }

    // Answers of the service, good and bad, with the amount typed at that moment.
    void answers_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        const QByteArray r3246 = rateAnswer("\"3.2460\"");
        // 10 x 3.2460 is 32.46 exactly. The next row rounds 3.246 to 3.25, and 2.9 x 3.2460 =
        // 9.4134 further down shows as 9.41.
        QTest::newRow("10 at 3.2460") << "10" << 200 << r3246 << "32.46";
        QTest::newRow("1 at 3.2460 rounds") << "1" << 200 << r3246 << "3.25";
        QTest::newRow("no trailing zero") << "1" << 200 << rateAnswer("\"2.5\"") << "2.5";
        QTest::newRow("whole result") << "3" << 200 << rateAnswer("\"1.0000\"") << "3";
        QTest::newRow("fraction of the amount") << "2.9" << 200 << r3246 << "9.41";
        QTest::newRow("rate as a number") << "10" << 200 << rateAnswer("3.246") << "32.46";
        // 0.125 has an exact binary form, so this is a true half: rounding half up gives 0.13,
        // while rounding half to even would give 0.12.
        QTest::newRow("half a cent goes up") << "1" << 200 << rateAnswer("\"0.125\"") << "0.13";
        // 1000000000 x 7420 has thirteen digits, and they must be written out in full.
        QTest::newRow("large, no exponent")
            << "1000000000" << 200 << rateAnswer("\"7420\"") << "7420000000000";
        // An amount that cannot be read counts as 0, and the answer is still a conversion: the
        // text is 0 and not the failure text.
        QTest::newRow("empty amount") << "" << 200 << r3246 << "0";
        QTest::newRow("amount not a number") << "abc" << 200 << r3246 << "0";
        QTest::newRow("decimal comma") << "1,5" << 200 << r3246 << "0";
        // The body is a good answer, so only the status can cause the failure.
        QTest::newRow("http 500") << "1" << 500 << r3246 << failure;
        QTest::newRow("not json") << "1" << 200 << QByteArray("<html>Service unavailable</html>") << failure;
        QTest::newRow("empty body") << "1" << 200 << QByteArray() << failure;
        QTest::newRow("json array") << "1" << 200 << QByteArray("[1,2,3]") << failure;
        QTest::newRow("no results") << "1" << 200 << QByteArray(R"({"query":{"count":0,"results":null}})")
                                    << failure;
        QTest::newRow("no Rate") << "1" << 200 << QByteArray(R"({"query":{"results":{"rate":{}}}})")
                                 << failure;
        QTest::newRow("N/A") << "1" << 200 << rateAnswer("\"N/A\"") << failure;
        QTest::newRow("rate object") << "1" << 200 << rateAnswer(R"({"value":"3.2"})") << failure;
        QTest::newRow("rate array") << "1" << 200 << rateAnswer(R"(["3.2"])") << failure;
        QTest::newRow("rate true") << "1" << 200 << rateAnswer("true") << failure;
        QTest::newRow("negative rate") << "1" << 200 << rateAnswer("\"-3.2\"") << failure;
        QTest::newRow("infinite rate text") << "1" << 200 << rateAnswer("\"inf\"") << failure;
        QTest::newRow("nan rate text") << "1" << 200 << rateAnswer("\"nan\"") << failure;
        // The same number is tried as text and, in the next row, as a bare JSON number, since the
        // two are read by different code.
        QTest::newRow("rate beyond the doubles") << "1" << 200 << rateAnswer("\"1e999\"") << failure;
        QTest::newRow("number beyond the doubles") << "1" << 200 << rateAnswer("1e999") << failure;
        // Amount and rate are finite each by itself, but their product of about 1.7e322 is not, so
        // the result needs a check as well as the inputs.
        QTest::newRow("product overflows") << "99999999999999" << 200 << rateAnswer("1.7e308") << failure;
        QByteArray huge = rateAnswer("\"3.2460\"");
        // The padding goes in just before the last brace, so the body stays valid JSON with a good
        // rate in it. Only its size of over 3 MiB is left as a reason to fail.
        huge.insert(huge.size() - 1, ",\"padding\":\"" + QByteArray(3 * 1024 * 1024, 'x') + "\"");
        QTest::newRow("megabytes") << "1" << 200 << huge << failure;
    }
    void answers()
    {
        QFETCH(QString, amount);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        server.route(pairIn(QStringLiteral("USDBRL")), status, body, 0);
        CurrencyConverter converter;
        setUp(converter, "USD - US Dollar", "BRL - Brazilian Real", amount);
        converter.convert();
        // The result holds the waiting text until the answer is handled, so the test waits for
        // pending() to reach 0 before it looks.
        QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
        QCOMPARE(converter.result(), shown);
        // The expected state follows from the expected text, so a row showing 0 must end as
        // Converted.
        QCOMPARE(converter.state(),
                 shown == failure ? CurrencyConverter::Failed : CurrencyConverter::Converted);
    }

    void refusedConnectionFails()
    {
        const QString host = TestHttpServer::refusingBase();
        CurrencyConverter converter;
        setUp(converter, "USD - US Dollar", "BRL - Brazilian Real", "1");
        // Replaces the host given by setUp(). With the connection refused there is no HTTP status,
        // so the failure has to come from the network error.
        converter.setQuoteHost(host);
        converter.convert();
        QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
        QCOMPARE(converter.result(), failure);
        // a later tap tries again
        converter.setQuoteHost(server.base());
        server.route(pairIn(QStringLiteral("USDBRL")), 200, rateAnswer("\"2\""), 0);
        converter.convert();
        // Waits for the result itself, which goes from the failure text through the waiting text
        // to 2. The earlier failure must not stick.
        QTRY_COMPARE(converter.result(), QStringLiteral("2"));
    }

    // While the answer is on its way the waiting text shows; the amount is read when it arrives.
    void slowAnswerWaitsAndReadsTheAmountOnArrival()
    {
        server.route(pairIn(QStringLiteral("USDBRL")), 200, rateAnswer("\"3.2460\""), 400);
        CurrencyConverter converter;
        setUp(converter, "USD - US Dollar", "BRL - Brazilian Real", "1");
        converter.convert();
        // No event loop runs between convert() and this line, so the waiting text has to be set
        // inside convert() itself.
        QCOMPARE(converter.result(), waiting);
        QCOMPARE(converter.state(), CurrencyConverter::Waiting);
        // Changed while the answer is held back for 400 ms. 10 x 3.2460 gives 32.46; the amount at
        // the time of the tap would have given 3.25.
        converter.setAmount(QStringLiteral("10"));
        QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
        QCOMPARE(converter.result(), QStringLiteral("32.46"));
    }

    // Requests are not told apart: the answer that arrives last fills the result, even when it
    // belongs to the earlier request.
    void lastAnswerWins()
    {
        // The first pair is answered after 1500 ms and the second at once, so the answers arrive
        // in the opposite order to the requests.
        server.route(pairIn(QStringLiteral("USDBRL")), 200, rateAnswer("\"5\""), 1500);
        server.route(pairIn(QStringLiteral("USDEUR")), 200, rateAnswer("\"0.5\""), 0);
        CurrencyConverter converter;
        setUp(converter, "USD - US Dollar", "BRL - Brazilian Real", "2");
        QSignalSpy shown(&converter, &CurrencyConverter::resultChanged);
        converter.convert();
        converter.setCurrencyTo(QStringLiteral("EUR – Euro"));
        converter.convert();
        // The second convert() does not cancel the first; both are counted.
        QCOMPARE(converter.pending(), 2);
        // First 2 x 0.5 = 1 from the later request, then 2 x 5 = 10 from the earlier one, although
        // the target currency is the euro by then.
        QTRY_COMPARE(converter.result(), QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
        QCOMPARE(converter.result(), QStringLiteral("10"));
        QCOMPARE(server.requests().size(), 2);
    }

    // The handler of an answer on its own, as the fuzz target feeds it: never a crash, never a
    // non-number on screen.
    void answerHandlerTakesAnyBytes()
    {
        CurrencyConverter converter;
        setUp(converter, "USD - US Dollar", "BRL - Brazilian Real", "1");
        const QList<QByteArray> bodies = {QByteArray(),
                                          QByteArray("\0\0\0", 3),
                                          "{",
                                          "{\"query\":",
                                          R"({"query":{"results":{"rate":{"Rate":"3.2"}}})",
                                          QByteArray(100000, '['),
                                          QByteArray(60000, '['),
                                          QByteArray(30000, '{'),
                                          "\xff\xfe{\"query\"}"};
        for (const QByteArray &body : bodies) {
            converter.answer(body);
            QCOMPARE(converter.result(), failure);
        }
        // A good answer after the bad ones still converts, so none of them left the converter in a
        // broken state.
        converter.answer(rateAnswer("\"4\""));
        QCOMPARE(converter.result(), QStringLiteral("4"));
    }

    // The project's stand-in answers every currency of the catalogue with a rate.
    void standInQuotesEveryCurrency()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        QProcess standIn;
        standIn.start(python,
                      {QStringLiteral(ORLAVIA_SOURCE_DIR "/tools/standin/server.py"),
                       QStringLiteral("--port"), QString::number(port)});
        QVERIFY(standIn.waitForStarted());
        // waitForStarted() tells only that the process runs, not that it accepts connections, so
        // the port is tried until a connection succeeds.
        const auto listening = [port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(200);
        };
        QTRY_VERIFY_WITH_TIMEOUT(listening(), 10000);

        QFile file(QStringLiteral(ORLAVIA_SOURCE_DIR "/dao/currencies.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList currencies;
        static const QRegularExpression titulo(QStringLiteral("<titulo>([^<]*)</titulo>"));
        for (const QRegularExpressionMatch &m : titulo.globalMatch(QString::fromUtf8(file.readAll())))
            currencies << m.captured(1);
        // Guards the loops below: if the pattern matched nothing, or fewer entries, they would
        // pass while testing less.
        QCOMPARE(currencies.size(), 34);
        CurrencyConverter converter;
        setUp(converter, "USD - US Dollar", "BRL - Brazilian Real", "1");
        converter.setQuoteHost(QStringLiteral("http://127.0.0.1:%1").arg(port));
        // Three source currencies against 34 targets make 102 conversions, run one after another
        // because each waits for pending() to reach 0.
        for (const QString &from :
             {currencies.first(), QStringLiteral("USD - US Dollar"), currencies.last()}) {
            converter.setCurrencyFrom(from);
            for (const QString &to : currencies) {
                converter.setCurrencyTo(to);
                converter.convert();
                QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
                QVERIFY2(converter.state() == CurrencyConverter::Converted, qPrintable(from + " " + to));
                // Codes are compared, not whole texts, because one currency may be written with a
                // hyphen in one place and a dash in another. Its rate to itself must be 1.
                if (Quote::codeOf(from) == Quote::codeOf(to))
                    QCOMPARE(converter.result(), QStringLiteral("1"));
            }
        }
        standIn.terminate();
        standIn.waitForFinished();
    }

    // The last rate of each pair is kept with its time beside the HTTP cache: with the service out
    // of reach the converter converts with it and tells its time, and past a day that it is old.
    // A pair never fetched, or a kept rate spoilt on disk, gives the failure text.
    void keptRateConvertsOffline()
    {
        QTemporaryDir dir;
        TestServices cached;
        // This manager has a cache in a folder of its own, unlike the shared services. The kept
        // rates are looked for next to that folder, in quotes.ini, and the temporary directory
        // removes both.
        cached.manager.setCache(
            NetworkCache::make(dir.filePath(QStringLiteral("answers")), 1 << 20, &cached.manager));
        server.route(pairIn(QStringLiteral("USDBRL")), 200, rateAnswer("\"3.2460\""), 0);
        CurrencyConverter converter;
        setUp(converter, "USD - US Dollar", "BRL - Brazilian Real", "10");
        // Has to follow setUp(), which sets the shared services.
        converter.setServices(&cached);
        converter.convert();
        QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
        QCOMPARE(converter.result(), QStringLiteral("32.46"));
        // A rate fresh from the service carries no saved time; a valid time means the result came
        // from a kept rate.
        QVERIFY(!converter.rateSavedAt().isValid());

        converter.setQuoteHost(TestHttpServer::refusingBase());
        // The new amount shows that the rate is kept and not the last result: 1 x 3.2460 gives
        // 3.25, where the earlier conversion showed 32.46.
        converter.setAmount(QStringLiteral("1"));
        converter.convert();
        QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
        QCOMPARE(converter.state(), CurrencyConverter::Converted);
        QCOMPARE(converter.result(), QStringLiteral("3.25"));
        // Allows a minute between the fetch and this check, in either direction.
        QVERIFY(qAbs(converter.rateSavedAt().secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QVERIFY(!converter.rateSavedAtText().isEmpty());
        QVERIFY(!converter.rateIsOld());

        const QString file = dir.filePath(QStringLiteral("quotes.ini"));
        {
            // The inner block matters: QSettings writes its changes out when destroyed, so the
            // file is complete before the converter reads it.
            QSettings store(file, QSettings::IniFormat);
            // Moves the time of the fetch 25 hours back, just past the one-day limit, without a
            // wait. The rate itself is untouched, so the result stays 3.25 and only rateIsOld()
            // changes.
            store.setValue("USDBRL/fetched",
                           QDateTime::currentDateTimeUtc().addSecs(-25 * 3600).toString(Qt::ISODate));
        }
        converter.convert();
        QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
        QCOMPARE(converter.result(), QStringLiteral("3.25"));
        QVERIFY(converter.rateIsOld());

        // Text that reads as a non-number, a negative rate and plain words: each has to be refused
        // when read from disk, just as in an answer. No saved time may be shown either, although
        // the file still holds one.
        for (const char *rate : {"nan", "-1", "abc"}) {
            {
                QSettings store(file, QSettings::IniFormat);
                store.setValue("USDBRL/rate", rate);
            }
            converter.convert();
            QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
            QCOMPARE(converter.result(), failure);
            QVERIFY(!converter.rateSavedAt().isValid());
        }
        // The store has an entry for USDBRL only, so this pair has nothing to fall back on.
        converter.setCurrencyTo(QStringLiteral("EUR – Euro"));
        converter.convert();
        QTRY_COMPARE_WITH_TIMEOUT(converter.pending(), 0, 10000);
        QCOMPARE(converter.state(), CurrencyConverter::Failed);
    }

    // Names shown in the visitor's language from ICU by code; English keeps the catalogue's, and
    // a code ICU does not know keeps it too.
    void currencyNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("dollar, pt") << "USD"
                                    << "pt_BR"
                                    << "Dólar americano";
        QTest::newRow("dollar, es") << "USD"
                                    << "es_ES"
                                    << "Dólar estadounidense";
        QTest::newRow("real, es") << "BRL"
                                  << "es_ES"
                                  << "Real brasileño";
        QTest::newRow("guarani, pt") << "PYG"
                                     << "pt_BR"
                                     << "Guarani paraguaio";
        // The word catalogue stands for the name handed in as the fallback. Getting it back shows
        // that no other name was put in its place.
        QTest::newRow("dollar, en") << "USD"
                                    << "en_US"
                                    << "catalogue";
        QTest::newRow("unknown code") << "QQQ"
                                      << "pt_BR"
                                      << "catalogue";
        QTest::newRow("no code") << ""
                                 << "es_ES"
                                 << "catalogue";
    }
    void currencyNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QCOMPARE(CurrencyNames::localName(code, locale, QStringLiteral("catalogue")), name);
    }

    void numberToCall_data()
    {
        QTest::addColumn<QVariant>("telefone");
        QTest::addColumn<QString>("number");
        QTest::newRow("slash with spaces") << QVariant("(61) 3325-5000 / 3325-5001") << "(61) 3325-5000";
        QTest::newRow("slash without spaces") << QVariant("(61) 3403-2014/3403-2015") << "(61) 3403-2014";
        QTest::newRow("area code kept") << QVariant("(61) 3214-2700") << "(61) 3214-2700";
        // Blanks around the number go, those inside it stay.
        QTest::newRow("free phone") << QVariant(" 0800 600 2014 ") << "0800 600 2014";
        QTest::newRow("three digits as text") << QVariant("190") << "190";
        // A QVariant may hold a double; it must come out as 190 and not as 190.0, which could not
        // be dialled.
        QTest::newRow("three digits as a number") << QVariant(190.0) << "190";
        QTest::newRow("three digits as an integer") << QVariant(193) << "193";
        QTest::newRow("empty") << QVariant("") << "";
        // With only a blank before the slash the result is empty; the number after the slash is
        // not used instead.
        QTest::newRow("nothing before the slash") << QVariant(" / 3325-5001") << "";
        QTest::newRow("no value") << QVariant() << "";
    }
    void numberToCall()
    {
        QFETCH(QVariant, telefone);
        QFETCH(QString, number);
        QCOMPARE(PhoneCall::firstNumber(telefone), number);
        PhoneCall call;
        // choose() reports whether there is a number to call, and dialUrl() gives it only when
        // passed true. With false the address is empty even after a number was chosen.
        QCOMPARE(call.choose(telefone), !number.isEmpty());
        QCOMPARE(call.dialUrl(true), number.isEmpty() ? QString() : "tel:" + number);
        QCOMPARE(call.dialUrl(false), QString());
    }

    void laterTapReplacesTheNumber()
    {
        PhoneCall call;
        QVERIFY(call.choose(QStringLiteral("190")));
        QVERIFY(call.choose(QStringLiteral("(61) 3353-7110")));
        // A refused choice returns false and leaves the earlier number in place, as the next line
        // shows.
        QVERIFY(!call.choose(QString()));
        QCOMPARE(call.dialUrl(true), QStringLiteral("tel:(61) 3353-7110"));
    }

    void phrasePopupGeometry_data()
    {
        QTest::addColumn<bool>("pronounced");
        QTest::addColumn<qreal>("panelHeight");
        // 363 high with a pronunciation and 307 without: the line brings its own 31 and 25 more of
        // spacing.
        QTest::newRow("with a pronunciation") << true << qreal(62 + 31 + 270);
        QTest::newRow("without") << false << qreal(62 + 245);
    }
    void phrasePopupGeometry()
    {
        QFETCH(bool, pronounced);
        QFETCH(qreal, panelHeight);
        PhrasePopupLayout layout;
        layout.setStageWidth(720);
        layout.setStageHeight(1280);
        layout.setPhraseHeight(62);
        layout.setPronunciationHeight(31);
        layout.setHasPronunciation(pronounced);
        QCOMPARE(layout.backdrop(), QRectF(0, 0, 720, 1280));
        // On a stage of 720 x 1280 the panel starts at a fifth of the width and a quarter of the
        // height, and is three fifths wide: 144, 320 and 432.
        QCOMPARE(layout.panel(), QRectF(144, 320, 432, panelHeight));
        // From here to the pronunciation the positions count from the panel's corner. The phrase
        // has 30 on each side, 432 - 60 = 372; the square is centred, (432 - 72) / 2 = 180, and
        // starts 40 below the phrase, 60 + 62 + 40 = 162.
        QCOMPARE(layout.phrase(), QRectF(30, 60, 372, 62));
        QCOMPARE(layout.soundSquare(), QRectF(180, 162, 72, 72));
        // 28 below the square: 162 + 72 + 28 = 262. Without a pronunciation the rectangle is
        // empty, although a height of 31 was set.
        QCOMPARE(layout.pronunciation(), pronounced ? QRectF(30, 262, 372, 31) : QRectF());
        // The circle sits on the panel's top right corner, 144 + 432 = 576, and is given in stage
        // coordinates.
        QCOMPARE(layout.closeCircle().center(), QPointF(576, 320));
        QCOMPARE(layout.closeCircle().width(), 60.0);
        // The icon's position counts from the circle's box, whose corner is at 546, 290. It lands
        // at 538, 282, so the icon begins 8 outside the box on both axes.
        QCOMPARE(layout.closeIcon() + layout.closeCircle().topLeft(), QPointF(576 - 38, 320 - 38));
    }

    void oneRecordingAtATime()
    {
        PhrasePlayback playback;
        QVERIFY(playback.start(QStringLiteral("../assets/mp3/frase_001.mp3")));
        QVERIFY(playback.isPlaying());
        // start() returns false and does not restart while a recording plays, even for the same
        // file. Both finished() and stop() make room for the next one.
        QVERIFY(!playback.start(QStringLiteral("../assets/mp3/frase_001.mp3"))); // a tap while playing
        playback.finished();
        QVERIFY(!playback.isPlaying());
        QVERIFY(playback.start(QStringLiteral("../assets/mp3/frase_001.mp3"))); // after the end: again
        playback.stop();
        QVERIFY(!playback.isPlaying());
        QVERIFY(playback.start(QStringLiteral("../assets/mp3/frase_002.mp3")));
        QCOMPARE(playback.sound(), QStringLiteral("../assets/mp3/frase_002.mp3"));
        // Asked of a new object, so the refusal is due to the empty name and not to a recording in
        // progress.
        QVERIFY(!PhrasePlayback().start(QString()));
    }

    // The packaged recordings decode with the media backend the app ships with, from the URL the app
    // hands its player (no audio device is needed to start one and learn its length).
    void recordingsPlay_data()
    {
        QTest::addColumn<QString>("recording");
        QTest::newRow("first") << "frase_001.mp3";
        QTest::newRow("last") << "frase_064.mp3";
    }
    void recordingsPlay()
    {
        QFETCH(QString, recording);
        QMediaPlayer player;
        QAudioOutput output;
        // Plays without sound where there is an audio device.
        output.setVolume(0);
        player.setAudioOutput(&output);
        const QUrl url(PackagePaths().asset(QStringLiteral("../assets/mp3/") + recording));
        QVERIFY2(url.isLocalFile(), qPrintable(url.toString())); // from the media beside the app
        player.setSource(url);
        player.play();
        // Waits for a length above 300 ms or for the backend to reject the file, so a bad
        // recording ends the wait early. The checks after it tell the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(
            player.duration() > 300 || player.mediaStatus() == QMediaPlayer::InvalidMedia, 10000);
        QVERIFY(player.mediaStatus() != QMediaPlayer::InvalidMedia);
        QVERIFY(player.duration() < 15000);
        player.stop();
    }

private:
    // Gives a converter what it needs for a request to the local server. Tests that need another
    // host or other services set them after this call, since it would overwrite them.
    void setUp(CurrencyConverter &converter, const QString &from, const QString &to, const QString &amount)
    {
        converter.setServices(&services);
        converter.setQuoteHost(server.base());
        converter.setEnvHost(QStringLiteral("datatables.org"));
        converter.setWaitingText(waiting);
        converter.setFailureText(failure);
        converter.setCurrencyFrom(from);
        converter.setCurrencyTo(to);
        converter.setAmount(amount);
    }

    TestHttpServer server;
    TestServices services;
};

// Makes the application object, which the event loops behind the network calls and the QTRY macros
// need. The include after it brings in the moc output, needed because the Q_OBJECT class is
// declared in a source file.
QTEST_MAIN(TestAids)
#include "tst_aids.moc"
