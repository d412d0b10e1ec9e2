// Addresses from catalogue files and screens reach the system's opener and the web view only as web
// pages (and the dialler as "tel:"): the site-link rule, the opener's gate and the web view's gate.
#include <QRegularExpression>
#include <QtTest>

#include "Fakes.h"
#include "app/Orlavia.h"
#include "net/SafeUrl.h"

namespace {
// Hostile texts a content editor (or an attacker editing a catalogue) may put in a site or map field.
void hostileTexts()
{
    QTest::newRow("javascript with http inside") << "javascript:alert('http://')";
    QTest::newRow("JavaScript upper case") << "JavaScript:alert(1)//http://x";
    QTest::newRow("file with https fragment") << "file:///etc/passwd#https://";
    QTest::newRow("android intent") << "intent://scan/#Intent;scheme=zxing;S.url=http://a;end";
    QTest::newRow("sms with http body") << "sms:+5561999?body=http://x";
    QTest::newRow("data page") << "data:text/html,<script>alert(1)</script>http://";
    QTest::newRow("content provider") << "content://contacts/people/1";
    QTest::newRow("mailto") << "mailto:a@b.example?body=http://x";
    QTest::newRow("ftp") << "ftp://files.example/x";
    QTest::newRow("no host") << "http://";
    QTest::newRow("only the scheme, blanks") << "  https://   ";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   \t ";
    // What follows the colon is a word, not a number, so it cannot be read as a port.
    QTest::newRow("bad port") << "www.example:port/x";
    QTest::newRow("blank in the host") << "www.exa mple.com";
    QTest::newRow("scheme-like host") << "hthttps://evil";
    QTest::newRow("empty port") << "www.valmira.example:/x";
    QTest::newRow("user name before the host") << "www.valmira.example@evil.example/x";
}
} // namespace

class TestSafeUrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fakes = new Fakes(this);
        app = new Orlavia(fakes->platform(), this);
    }
    // QtTest calls this before each data row as well as before each plain test, so the counts of
    // opened addresses compared below speak of one row alone.
    void init() { fakes->reset(); }

    void siteLinkOpens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::newRow("no scheme") << "www.valmira.example"
                                   << "http://www.valmira.example";
        QTest::newRow("http kept") << "http://www.valmira.example/a?b=1"
                                   << "http://www.valmira.example/a?b=1";
        QTest::newRow("https kept") << "https://secure.example"
                                    << "https://secure.example";
        QTest::newRow("scheme in capitals") << "HTTPS://Secure.example/X"
                                            << "https://secure.example/X";
        QTest::newRow("leading and trailing blanks") << "  \twww.valmira.example/x \n"
                                                     << "http://www.valmira.example/x";
        QTest::newRow("blanks before a scheme") << "   https://secure.example"
                                                << "https://secure.example";
        QTest::newRow("a path that mentions a scheme") << "www.a.example/?next=http://b.example"
                                                       << "http://www.a.example/?next=http://b.example";
        QTest::newRow("a port") << "www.valmira.example:8080/x"
                                << "http://www.valmira.example:8080/x";
    }
    void siteLinkOpens()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        const QUrl link = SafeUrl::siteLink(text);
        QCOMPARE(link, QUrl(url));
        QVERIFY(SafeUrl::isWebPage(link));
        app->openSite(text);
        QCOMPARE(fakes->openedUrls().size(), 1);
        const QVariantMap opened = fakes->openedUrls().first().toMap();
        // Both sides go through QUrl, so a difference in spelling alone, such as capitals in the
        // host, does not fail the row.
        QCOMPARE(QUrl(opened.value("url").toString()), QUrl(url));
        QCOMPARE(opened.value("window").toString(), QStringLiteral("_self"));
    }

    void siteLinkRefused_data()
    {
        QTest::addColumn<QString>("text");
        hostileTexts();
    }
    void siteLinkRefused()
    {
        QFETCH(QString, text);
        const QUrl link = SafeUrl::siteLink(text);
        QVERIFY2(link.isEmpty(), qPrintable(link.toString()));
        // The expected warning has to be registered before the call that logs it. It is also
        // required: QtTest fails the row if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("site link refused"));
        app->openSite(text);
        QCOMPARE(fakes->openedUrls().size(), 0);
    }

    // Here the address is judged as given, with no scheme added for it, so "pages/x.html" is
    // refused as relative.
    void openerGate_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https page") << "https://play.example/app?id=1" << true;
        QTest::newRow("http page") << "http://127.0.0.1:8765/x" << true;
        QTest::newRow("dialler") << "tel:+55 61 3325-5000" << true;
        QTest::newRow("map address") << "https://www.google.com/maps/@-15.78,-47.91,17z" << true;
        QTest::newRow("javascript") << "javascript:alert('http://')" << false;
        QTest::newRow("file") << "file:///etc/passwd#https://" << false;
        QTest::newRow("intent") << "intent://x#Intent;S.url=http://a;end" << false;
        QTest::newRow("sms") << "sms:123?body=http://x" << false;
        QTest::newRow("data") << "data:text/html,http://" << false;
        QTest::newRow("mailto") << "mailto:a@b.example" << false;
        QTest::newRow("market") << "market://details?id=x" << false;
        QTest::newRow("tel without a number") << "tel:" << false;
        // The two slashes make evil.example a host, which a telephone URL does not have; "tel:+55
        // 61 3325-5000" carries its number as the path.
        QTest::newRow("tel with a host") << "tel://evil.example/1" << false;
        QTest::newRow("http without a host") << "http:///x" << false;
        QTest::newRow("relative") << "pages/x.html" << false;
        QTest::newRow("empty") << "" << false;
    }
    void openerGate()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        // The rule is asked directly first, then through the app: openURL has to follow the same
        // answer, with one opened address or none.
        QCOMPARE(SafeUrl::mayOpen(QUrl(url)), opens);
        if (!opens)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("address refused"));
        app->openURL(url);
        QCOMPARE(fakes->openedUrls().size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(QUrl(fakes->lastUrl()), QUrl(url));
    }

    void dialGoesThroughTheGate()
    {
        // The overlay's OK is the dialler's path; a number is a "tel:" URL and opens.
        QVERIFY(SafeUrl::mayOpen(QUrl(QStringLiteral("tel:") + QStringLiteral("(61) 3325-5000"))));
        // Three blanks are no number, so the scheme alone does not let the address pass.
        QVERIFY(!SafeUrl::mayOpen(QUrl(QStringLiteral("tel:") + QStringLiteral("   "))));
    }

    void webViewGate_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loads");
        QTest::newRow("https map") << "https://www.google.com/maps/place/X/@-15.79,-47.90,17z" << true;
        QTest::newRow("http stand-in") << "http://127.0.0.1:8765/maps" << true;
        QTest::newRow("javascript") << "javascript:alert(document.cookie)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("data") << "data:text/html,<h1>x</h1>" << false;
        // The web view takes less than the opener: a "tel:" address passes openerGate but must not
        // load here.
        QTest::newRow("tel") << "tel:123" << false;
        QTest::newRow("intent") << "intent://x#Intent;end" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("words") << "veja o mapa" << false;
    }
    void webViewGate()
    {
        QFETCH(QString, url);
        QFETCH(bool, loads);
        QCOMPARE(SafeUrl::mayLoad(QUrl(url)), loads);
        // A fresh owner and view for each row, so view->url() cannot still hold an address loaded
        // by an earlier one. The view is disposed of while its owner is still alive.
        QObject owner;
        EmbeddedWebView *view = app->createWebView(&owner);
        QVERIFY(view);
        if (!loads)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("web view address refused"));
        view->load(url);
        // A refused address leaves url() empty; an accepted one comes back exactly as the text
        // passed to load().
        QCOMPARE(view->url(), loads ? url : QString());
        view->dispose();
    }

private:
    Fakes *fakes = nullptr;
    Orlavia *app = nullptr;
};

QTEST_MAIN(TestSafeUrl)
#include "tst_safeurl.moc"
