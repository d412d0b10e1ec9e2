// The online answers: post bodies as plain text, the checked members of the three services' answers,
// the lists the screens show, and the requests against servers on 127.0.0.1.
#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include "Fakes.h"
#include "LocalHttpServer.h"
#include "app/Orlavia.h"
#include "net/HttpRequest.h"
#include "online/OnlineAnswers.h"
#include "online/OnlineList.h"
#include "text/HtmlText.h"

using OnlineAnswers::Outcome;
// Lets Outcome be the type of a column in the test tables, which store their values as QVariant.
// The macro has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(OnlineAnswers::Outcome)

namespace {
QByteArray json(const QVariant &value)
{
    return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
}

// An invalid QVariant leaves its member out altogether, so a row can tell a missing member from
// one that is present with the wrong type. The id and the date are there in each post.
QVariantMap post(const QVariant &title, const QVariant &content, const QVariant &attachments)
{
    QVariantMap p{{"id", 7}, {"date", "2026-06-12"}};
    if (title.isValid())
        p.insert("title", title);
    if (content.isValid())
        p.insert("content", content);
    if (attachments.isValid())
        p.insert("attachments", attachments);
    return p;
}

// The two addresses end up under other names in a post's row: url is read as image, and
// images.full.url as thumbnail.
QVariantMap attachment(const QString &url, const QString &full)
{
    return {{"url", url}, {"images", QVariantMap{{"full", QVariantMap{{"url", full}}}}}};
}

// A valid answer padded with an unread member to about size bytes.
QByteArray padded(const QByteArray &answer, qsizetype size)
{
    // Takes off the closing brace and adds one more member, so the answer has to be a JSON object
    // with at least one member already: {"a":1} padded with 3 bytes becomes
    // {"a":1,"padding":"xxx"}. The result is longer than size by the answer and the member's own
    // frame, so a size equal to the cap gives a body that is just over it and still valid JSON.
    QByteArray out = answer;
    out.chop(1);
    out += ",\"padding\":\"" + QByteArray(size, 'x') + "\"}";
    return out;
}
} // namespace

// The tests go from the inside out: first the functions that read text and answers, then the lists
// filled directly through load(), and last the lists and requests that talk to a local server. The
// later tests share one Fakes and one Orlavia, so a test that changes the timer scale sets it
// back, and one that depends on the cache clears it first.
class TestOnline : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Made once for the whole class and owned by it as the parent. Orlavia takes its platform
        // from the fakes, so they have to come first.
        fakes = new Fakes(this);
        app = new Orlavia(fakes->platform(), this);
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Só texto &amp; nada mais"
                               << "Só texto & nada mais";
        // A blank line stands between two paragraphs but not before the first or after the last.
        QTest::newRow("starts with a paragraph") << "<p>Primeiro.</p><p>Segundo.</p>"
                                                 << "Primeiro.\n\nSegundo.";
        QTest::newRow("text then markup") << "Antes <b>negrito</b> depois"
                                          << "Antes negrito depois";
        QTest::newRow("line breaks kept") << "<p>Linha um<br>Linha dois<br/>Linha três</p>"
                                          << "Linha um\nLinha dois\nLinha três";
        QTest::newRow("two breaks make a blank line") << "a<br><br>b"
                                                      << "a\n\nb";
        // A run of spaces, tabs and newlines in the source becomes one space, and white space
        // between two blocks adds nothing to the blank line they already have. Line breaks in the
        // result come from the markup alone.
        QTest::newRow("source newlines are spaces") << "<p>uma\n   frase\tsó</p>\n\n<p>outra</p>"
                                                    << "uma frase só\n\noutra";
        // Each item gets a line of its own with a bullet, and the list as a whole is set off by
        // blank lines, as a paragraph is.
        QTest::newRow("list items") << "<p>Leve:</p><ul><li>água</li><li>chapéu</li></ul><p>Fim</p>"
                                    << "Leve:\n\n• água\n• chapéu\n\nFim";
        QTest::newRow("links keep their text")
            << "<p>Veja <a href=\"https://x.example/a?b=1&amp;c=2\">o site</a>.</p>"
            << "Veja o site.";
        // The &lt;b&gt; at the end becomes the text <b> and stays, so references have to be
        // decoded after the tags are taken out, or in the same pass. The no-break space is kept as
        // it is and not turned into an ordinary one.
        QTest::newRow("references") << "&#233;&#xE9;&eacute;&nbsp;&hellip;&ldquo;x&rdquo;&#8211;&lt;b&gt;"
                                    << QString::fromUtf8("ééé\u00a0…“x”–<b>");
        QTest::newRow("unknown reference stays") << "a &foo; b"
                                                 << "a &foo; b";
        // The script holds a paragraph inside a string. The whole element has to go, as removing
        // tags alone would leave its text behind.
        QTest::newRow("script and style dropped")
            << "<style>p{color:red}</style><p>ok</p><script>alert('<p>x</p>')</script>"
            << "ok";
        QTest::newRow("comments dropped") << "a<!-- <p>escondido</p> -->b"
                                          << "ab";
        // A less-than sign opens a tag only if what follows can start one. A space and a digit
        // cannot, so both signs stay in the text.
        QTest::newRow("a lone less-than is text") << "1 < 2 e 3 <4"
                                                  << "1 < 2 e 3 <4";
        // The unfinished tag goes, and so does the space that stood before it.
        QTest::newRow("a tag cut off at the end") << "texto <a href="
                                                  << "texto";
        // A paragraph with nothing but a no-break space counts as empty, and empty paragraphs add
        // no blank lines.
        QTest::newRow("empty paragraphs") << "<p>&nbsp;</p><p></p><p>a</p><p> </p>"
                                          << "a";
        QTest::newRow("headings are blocks") << "<h2>Título</h2>corpo"
                                             << "Título\n\ncorpo";
        QTest::newRow("empty") << ""
                               << "";
    }
    void plainText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(HtmlText::plainText(html), text);
    }

    void webAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::newRow("https") << "https://m.video.example/watch?v=a1"
                               << "https://m.video.example/watch?v=a1";
        QTest::newRow("http") << "http://127.0.0.1:8765/media/a.jpg"
                              << "http://127.0.0.1:8765/media/a.jpg";
        // The result is the address written anew from its parsed form, not a copy of the input,
        // which is why the scheme comes back in lower case.
        QTest::newRow("upper-case scheme") << "HTTPS://x.example/"
                                           << "https://x.example/";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("tel") << "tel:+5561999"
                             << "";
        QTest::newRow("intent") << "intent://scan/#Intent;scheme=zxing;end"
                                << "";
        QTest::newRow("relative") << "/watch/v1"
                                  << "";
        // Three slashes leave the host empty. The scheme alone is not enough for an address to be
        // accepted.
        QTest::newRow("no host") << "http:///x"
                                 << "";
        // What stands before the @ is a user name, so the request would go to the host after it,
        // although the address seems to start with another. Such addresses are turned down as a
        // whole, with or without a password, and not shortened to their host.
        QTest::newRow("user name before the host") << "http://host@evil.example/"
                                                   << "";
        QTest::newRow("user and password") << "https://a:b@evil.example/x.jpg"
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void webAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QCOMPARE(OnlineAnswers::webAddress(text), address);
    }

    void postsAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVariantMap>("first");

        const QVariantList attachments{attachment("https://c.example/a.jpg", "https://c.example/a-full.jpg"),
                                       attachment("https://c.example/b.jpg", "https://c.example/b-full.jpg")};
        // Of two attachments the first gives the pictures. The title and the body both have their
        // references decoded, and the body's two paragraphs are joined by a blank line.
        QTest::newRow("a post") << json(QVariantMap{
            {"status", "ok"},
            {"posts",
             QVariantList{post("Caf&eacute; &amp; p&#227;o", "<p>Um.</p><p>Dois.</p>", attachments)}}})
                                << Outcome::Listed << 1
                                << QVariantMap{{"title", "Café & pão"},
                                               {"content", "Um.\n\nDois."},
                                               {"image", "https://c.example/a.jpg"},
                                               {"thumbnail", "https://c.example/a-full.jpg"}};
        // Titles read as bodies do, on one line.
        QTest::newRow("title with markup")
            << json(QVariantMap{
                   {"posts",
                    QVariantList{post("Hoje <b>jogo</b><br>no&nbsp;est&aacute;dio", "x", QVariantList{}),
                                 post("<i>tudo</i>", "y", QVariant())}}})
            << Outcome::Listed << 2
            << QVariantMap{
                   {"title", "Hoje jogo no estádio"}, {"content", "x"}, {"image", ""}, {"thumbnail", ""}};
        QTest::newRow("title that starts with a tag")
            << json(QVariantMap{{"posts", QVariantList{post("<em>S&oacute; marca</em>", "", QVariant())}}})
            << Outcome::Listed << 1
            << QVariantMap{{"title", "Só marca"}, {"content", ""}, {"image", ""}, {"thumbnail", ""}};
        // A number for a title is not turned into the text 12 but read as missing. The post itself
        // is kept with empty members, while the two entries that are no objects are dropped, so
        // one row is left of three.
        QTest::newRow("members of the wrong type read as absent")
            << json(QVariantMap{
                   {"posts",
                    QVariantList{post(12, QVariantList{1}, QVariantMap{{"url", "x"}}), "not a post", 3}}})
            << Outcome::Listed << 1
            << QVariantMap{{"title", ""}, {"content", ""}, {"image", ""}, {"thumbnail", ""}};
        // The address is a number and images is a text where an object is expected, so the look-up
        // has to check the type at each step down to full.
        QTest::newRow("attachment of the wrong shape")
            << json(QVariantMap{
                   {"posts",
                    QVariantList{post("t", "c", QVariantList{QVariantMap{{"url", 5}, {"images", "full"}}})}}})
            << Outcome::Listed << 1
            << QVariantMap{{"title", "t"}, {"content", "c"}, {"image", ""}, {"thumbnail", ""}};
        QTest::newRow("picture addresses other than web ones are dropped")
            << json(QVariantMap{
                   {"posts",
                    QVariantList{post(
                        "t", "c", QVariantList{attachment("file:///etc/passwd", "javascript:alert(1)")})}}})
            << Outcome::Listed << 1
            << QVariantMap{{"title", "t"}, {"content", "c"}, {"image", ""}, {"thumbnail", ""}};
        QTest::newRow("addresses with a user name before the host are dropped")
            << json(QVariantMap{
                   {"posts",
                    QVariantList{post("t", "c",
                                      QVariantList{attachment("http://c.example@evil.example/a.jpg",
                                                              "https://user:pw@evil.example/b.jpg")})}}})
            << Outcome::Listed << 1
            << QVariantMap{{"title", "t"}, {"content", "c"}, {"image", ""}, {"thumbnail", ""}};
        // Three outcomes are told apart: an empty body is Listed with no rows, an object without
        // usable posts is NoItems, and a body that is not a JSON object is Failed.
        QTest::newRow("empty body: an empty list") << QByteArray() << Outcome::Listed << 0 << QVariantMap();
        QTest::newRow("no posts member")
            << json(QVariantMap{{"status", "ok"}}) << Outcome::NoItems << 0 << QVariantMap();
        QTest::newRow("empty posts") << json(QVariantMap{{"posts", QVariantList{}}}) << Outcome::NoItems << 0
                                     << QVariantMap();
        QTest::newRow("posts not an array")
            << json(QVariantMap{{"posts", "many"}}) << Outcome::NoItems << 0 << QVariantMap();
        QTest::newRow("not JSON") << QByteArray("<html>502 Bad Gateway</html>") << Outcome::Failed << 0
                                  << QVariantMap();
        // The first post is complete, but nothing is saved from an answer that breaks off: it
        // fails as a whole.
        QTest::newRow("truncated") << QByteArray("{\"posts\":[{\"title\":\"a\"},{\"tit") << Outcome::Failed
                                   << 0 << QVariantMap();
        QTest::newRow("an array, not an object")
            << QByteArray("[{\"posts\":[]}]") << Outcome::Failed << 0 << QVariantMap();
        // The body is valid and would list one post if it were shorter, so the size alone makes it
        // fail.
        QTest::newRow("over the cap") << padded(
            json(QVariantMap{{"posts", QVariantList{post("t", "c", QVariant())}}}), OnlineAnswers::maxBody)
                                      << Outcome::Failed << 0 << QVariantMap();
    }
    void postsAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(Outcome, outcome);
        QFETCH(int, rows);
        QFETCH(QVariantMap, first);
        const OnlineAnswers::Answer answer = OnlineAnswers::posts(body);
        QCOMPARE(answer.outcome, outcome);
        QCOMPARE(answer.rows.size(), rows);
        // first() must not be called on an empty list, so the row is compared just where one is
        // expected. The rows without posts leave that column empty.
        if (rows > 0)
            QCOMPARE(answer.rows.first(), first);
    }

    void galleryAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVariantMap>("first");
        // The thumbnail's height in the row is half of the picture's: 300 becomes 150. The width
        // is not read.
        const QVariantMap medium{{"url", "https://c.example/m.jpg"}, {"width", 300}, {"height", 300}};
        // Titles of the gallery keep their references as they came, unlike the titles of posts,
        // which are decoded. The second attachment has no title and no pictures, and still makes a
        // row.
        QTest::newRow("an attachment") << json(
            QVariantMap{{"page",
                         QVariantMap{{"attachments",
                                      QVariantList{QVariantMap{{"url", "https://c.example/p.jpg"},
                                                               {"title", "Lago &amp; ponte"},
                                                               {"images", QVariantMap{{"medium", medium}}}},
                                                   QVariantMap{{"url", "https://c.example/q.jpg"}}}}}}})
                                       << Outcome::Listed << 2
                                       << QVariantMap{{"url", "https://c.example/p.jpg"},
                                                      {"title", "Lago &amp; ponte"},
                                                      {"thumbnail", "https://c.example/m.jpg"},
                                                      {"thumbnailHeight", 150.0}};
        // The height is a text here and is not converted, so it reads as 0 and not as 150. The
        // text x is no web address and leaves the thumbnail empty.
        QTest::newRow("height of the wrong type") << json(QVariantMap{
            {"page",
             QVariantMap{
                 {"attachments",
                  QVariantList{QVariantMap{
                      {"title", 3},
                      {"images", QVariantMap{{"medium", QVariantMap{{"url", "x"}, {"height", "300"}}}}}}}}}}})
                                                  << Outcome::Listed << 1
                                                  << QVariantMap{{"url", ""},
                                                                 {"title", ""},
                                                                 {"thumbnail", ""},
                                                                 {"thumbnailHeight", 0.0}};
        // A page without attachments is a good answer with nothing in it, hence Listed. An answer
        // without a page object is Failed.
        QTest::newRow("no attachments")
            << json(QVariantMap{{"page", QVariantMap{{"slug", "galeria-de-fotos"}}}}) << Outcome::Listed << 0
            << QVariantMap();
        QTest::newRow("empty body") << QByteArray() << Outcome::Listed << 0 << QVariantMap();
        QTest::newRow("no page") << json(QVariantMap{{"status", "error"}}) << Outcome::Failed << 0
                                 << QVariantMap();
        QTest::newRow("page not an object")
            << json(QVariantMap{{"page", QVariantList{}}}) << Outcome::Failed << 0 << QVariantMap();
        QTest::newRow("not JSON") << QByteArray("{page:") << Outcome::Failed << 0 << QVariantMap();
        QTest::newRow("over the cap")
            << padded(json(QVariantMap{{"page", QVariantMap{}}}), OnlineAnswers::maxBody) << Outcome::Failed
            << 0 << QVariantMap();
    }
    void galleryAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(Outcome, outcome);
        QFETCH(int, rows);
        QFETCH(QVariantMap, first);
        const OnlineAnswers::Answer answer = OnlineAnswers::gallery(body);
        QCOMPARE(answer.outcome, outcome);
        QCOMPARE(answer.rows.size(), rows);
        if (rows > 0)
            QCOMPARE(answer.rows.first(), first);
    }

    void videosAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVariantMap>("first");
        // Builds an item with two player addresses. The expected rows hold the mobile one, so
        // taking the default one by mistake would fail the comparison.
        auto video = [](const QVariant &title, const QString &thumb, const QString &player) {
            return QVariantMap{
                {"title", title},
                {"thumbnail", QVariantMap{{"sqDefault", thumb}}},
                {"player", QVariantMap{{"mobile", player}, {"default", "https://w.example/"}}}};
        };
        // The title keeps its &amp;, as in the gallery.
        QTest::newRow("a video") << json(
            QVariantMap{{"apiVersion", "2.1"},
                        {"data",
                         QVariantMap{{"items",
                                      QVariantList{video("P&amp;B", "https://i.example/1.jpg",
                                                         "https://m.example/watch?v=1")}}}}})
                                 << Outcome::Listed << 1
                                 << QVariantMap{{"title", "P&amp;B"},
                                                {"thumbnail", "https://i.example/1.jpg"},
                                                {"player", "https://m.example/watch?v=1"}};
        QTest::newRow("a player that is no web address")
            << json(QVariantMap{
                   {"data", QVariantMap{{"items", QVariantList{video("t", "x", "javascript:alert(1)")}}}}})
            << Outcome::Listed << 1 << QVariantMap{{"title", "t"}, {"thumbnail", ""}, {"player", ""}};
        // The object keeps its place with empty texts, although each of its members has the wrong
        // type. The bare false is no object and makes no row.
        QTest::newRow("members of the wrong type") << json(QVariantMap{
            {"data",
             QVariantMap{
                 {"items",
                  QVariantList{QVariantMap{{"title", QVariantList{}}, {"thumbnail", "x"}, {"player", 1}},
                               false}}}}}) << Outcome::Listed
                                                   << 1
                                                   << QVariantMap{
                                                          {"title", ""}, {"thumbnail", ""}, {"player", ""}};
        // Data without items is an empty list, while an answer without data, such as an error from
        // the service, is Failed.
        QTest::newRow("no items") << json(QVariantMap{{"data", QVariantMap{{"totalItems", 0}}}})
                                  << Outcome::Listed << 0 << QVariantMap();
        QTest::newRow("empty body") << QByteArray() << Outcome::Listed << 0 << QVariantMap();
        QTest::newRow("no data") << json(QVariantMap{{"error", QVariantMap{{"code", 403}}}})
                                 << Outcome::Failed << 0 << QVariantMap();
        QTest::newRow("not JSON") << QByteArray("\xff\xfe{") << Outcome::Failed << 0 << QVariantMap();
    }
    void videosAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(Outcome, outcome);
        QFETCH(int, rows);
        QFETCH(QVariantMap, first);
        const OnlineAnswers::Answer answer = OnlineAnswers::videos(body);
        QCOMPARE(answer.outcome, outcome);
        QCOMPARE(answer.rows.size(), rows);
        if (rows > 0)
            QCOMPARE(answer.rows.first(), first);
    }

    // Posts of the stand-in's size (some 1.8 kB each): the cap reads them all, then drops what
    // lies past the row cap and counts it.
    void rowsAreCapped_data()
    {
        QTest::addColumn<int>("posts");
        QTest::addColumn<int>("dropped");
        QTest::newRow("1,100") << 1100 << 0;
        QTest::newRow("at the row cap") << OnlineAnswers::maxRows << 0;
        // Fifty posts more than the cap, so fifty are counted as dropped and the answer is still
        // Listed, not Failed.
        QTest::newRow("past the row cap") << OnlineAnswers::maxRows + 50 << 50;
    }
    void rowsAreCapped()
    {
        QFETCH(int, posts);
        QFETCH(int, dropped);
        const QString content = QStringLiteral("<p>") + QString(1700, u'a') + QStringLiteral("</p>");
        QVariantList items;
        for (int i = 0; i < posts; ++i)
            items.append(
                post(QString::number(i), content,
                     QVariantList{attachment("https://c.example/a.jpg", "https://c.example/f.jpg")}));
        const QByteArray body = json(QVariantMap{{"posts", items}});
        // The body has to stay within the cap on bytes. Past it the answer would fail as a whole
        // and the cap on rows would not be reached.
        QVERIFY(body.size() <= OnlineAnswers::maxBody);
        const auto answer = OnlineAnswers::posts(body);
        QCOMPARE(answer.outcome, Outcome::Listed);
        QCOMPARE(answer.rows.size(), posts - dropped);
        QCOMPARE(answer.dropped, dropped);
        // The titles count up from 0, so the last title shows that the rows were cut at the end
        // and not at the start: for 1,100 posts with none dropped it is 1099.
        QCOMPARE(answer.rows.last().value("title").toString(), QString::number(posts - dropped - 1));
    }

    void listRows()
    {
        VideoList list;
        // The tester follows the model's signals and checks that they agree with its rows at each
        // change. In QtTest mode whatever it finds fails the running test.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A new list says Loading before anything was sent, so a screen can show it from the start
        // without a state of its own for that.
        QCOMPARE(list.state(), OnlineList::Loading);
        list.load("not json");
        QCOMPARE(list.state(), OnlineList::Failed);
        list.load(json(QVariantMap{
            {"data",
             QVariantMap{
                 {"items", QVariantList{QVariantMap{{"title", "Um"}}, QVariantMap{{"title", "Dois"}}}}}}}));
        QCOMPARE(list.state(), OnlineList::Listed);
        QCOMPARE(list.count(), 2);
        // Roles are looked up by name, since their numbers are the model's own affair and may
        // change.
        QCOMPARE(list.data(list.index(1), list.roleNames().key("title")).toString(), QStringLiteral("Dois"));
        QCOMPARE(list.get(0).value("title").toString(), QStringLiteral("Um"));
        QCOMPARE(list.text(1, "title"), QStringLiteral("Dois"));
        // A row past the end, or a negative one, gives an empty text or an empty map, so a caller
        // need not check the count first.
        QCOMPARE(list.text(2, "title"), QString());
        QVERIFY(list.get(2).isEmpty());
        QVERIFY(list.get(-1).isEmpty());
        QVERIFY(!list.saved());
        QCOMPARE(list.dropped(), 0);
    }

    void postListStates_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<OnlineList::State>("state");
        QTest::addColumn<int>("count");
        QTest::newRow("posts") << QByteArray("{\"posts\":[{\"title\":\"a\"}]}") << OnlineList::Listed << 1;
        QTest::newRow("empty posts") << QByteArray("{\"posts\":[]}") << OnlineList::NoItems << 0;
        QTest::newRow("empty body") << QByteArray() << OnlineList::Listed << 0;
        QTest::newRow("broken") << QByteArray("{\"posts\":[") << OnlineList::Failed << 0;
        // Blank but one byte over the cap. It fails on its size and is not taken for the empty
        // body above, which is Listed.
        QTest::newRow("over the cap")
            << QByteArray(OnlineAnswers::maxBody + 1, ' ') << OnlineList::Failed << 0;
    }
    void postListStates()
    {
        QFETCH(QByteArray, body);
        QFETCH(OnlineList::State, state);
        QFETCH(int, count);
        PostList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.load(body);
        QCOMPARE(list.state(), state);
        QCOMPARE(list.rowCount(), count);
    }

    void photoListRoles()
    {
        PhotoList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.load(QByteArray(
            "{\"page\":{\"attachments\":[{\"url\":\"https://c.example/a.jpg\",\"title\":\"A "
            "&#233;\",\"images\":{\"medium\":{\"url\":\"https://c.example/m.jpg\",\"height\":301}}}]}}"));
        QCOMPARE(list.count(), 1);
        const QHash<int, QByteArray> roles = list.roleNames();
        // Half of 301 is kept as 150.5, not rounded to a whole number.
        QCOMPARE(list.data(list.index(0), roles.key("thumbnailHeight")).toDouble(), 150.5);
        QCOMPARE(list.data(list.index(0), roles.key("title")).toString(), QStringLiteral("A &#233;"));
        // The rows answer to their named roles alone, so a view that relies on the display role
        // gets nothing.
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
    }

    void thumbnailWidth_data()
    {
        QTest::addColumn<qreal>("screen");
        QTest::addColumn<int>("width");
        // The three widths fit half of the screen less 10: 480 gives 235 and 720 gives 355, while
        // 481 gives 235.5, which goes up to 236.
        QTest::newRow("480") << 480.0 << 235;
        QTest::newRow("481") << 481.0 << 236;
        QTest::newRow("720") << 720.0 << 355;
    }
    void thumbnailWidth()
    {
        QFETCH(qreal, screen);
        QFETCH(int, width);
        QCOMPARE(PhotoList::thumbnailWidth(screen), width);
    }

    void categoryName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("pt_BR") << "pt_BR"
                               << "dicas-pt";
        QTest::newRow("es_ES") << "es_ES"
                               << "dicas-es";
        QTest::newRow("en_US") << "en_US"
                               << "dicas-en";
        // A language without tips of its own gets the English ones.
        QTest::newRow("another locale") << "fr_FR"
                                        << "dicas-en";
    }
    void categoryName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QCOMPARE(PostList::categoryName(QStringLiteral("dicas"), locale), name);
    }

    // The whole path of an answer: a GET to a server on 127.0.0.1, its body into a list. Every
    // fault ends in the failed state, and the same request sent again lists the rows.
    void requests_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<OnlineList::State>("state");
        QTest::addColumn<int>("count");
        const QString good = QStringLiteral("{\"posts\":[{\"title\":\"Um\"},{\"title\":\"Dois\"}]}");
        QTest::newRow("answered") << QVariantMap{{"body", good}} << OnlineList::Listed << 2;
        QTest::newRow("no posts member")
            << QVariantMap{{"body", "{\"status\":\"ok\"}"}} << OnlineList::NoItems << 0;
        // This one is not set up through the reply: the test stops the server, so there is nothing
        // listening when the request goes out.
        QTest::newRow("refused") << QVariantMap{{"refused", true}} << OnlineList::Failed << 0;
        QTest::newRow("reset") << QVariantMap{{"reset", true}} << OnlineList::Failed << 0;
        // The body is a good answer, so the row fails only if the status is looked at before the
        // body.
        QTest::newRow("HTTP error") << QVariantMap{{"status", 500}, {"body", good}} << OnlineList::Failed
                                    << 0;
        QTest::newRow("not found") << QVariantMap{{"status", 404}, {"body", "{}"}} << OnlineList::Failed << 0;
        QTest::newRow("hangs") << QVariantMap{{"hang", true}} << OnlineList::Failed << 0;
        // The server closes before the announced length is reached, and a partial body must not be
        // handed to the list.
        QTest::newRow("cut short") << QVariantMap{{"body", good}, {"truncate", true}} << OnlineList::Failed
                                   << 0;
        QTest::newRow("not JSON") << QVariantMap{{"body", "<html>maintenance</html>"},
                                                 {"contentType", "text/html"}}
                                  << OnlineList::Failed << 0;
        QTest::newRow("null") << QVariantMap{{"body", "null"}} << OnlineList::Failed << 0;
        QTest::newRow("an array") << QVariantMap{{"body", "[]"}} << OnlineList::Failed << 0;
        // With a length announced the size is known before the body arrives. Without one, in the
        // next row, the bytes have to be counted as they come in. Both must end the same way.
        QTest::newRow("over the cap, announced")
            << QVariantMap{{"body", QString::fromUtf8(padded(good.toUtf8(), OnlineAnswers::maxBody))}}
            << OnlineList::Failed << 0;
        QTest::newRow("over the cap, unannounced")
            << QVariantMap{{"body", QString::fromUtf8(padded(good.toUtf8(), OnlineAnswers::maxBody))},
                           {"noLength", true}}
            << OnlineList::Failed << 0;
    }
    void requests()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(OnlineList::State, state);
        QFETCH(int, count);
        // A kept answer would be listed when the network fails, and the rows that expect Failed
        // would see Listed instead.
        fakes->clearCache();
        fakes->setTimerScale(0.02); // 30 s without a byte: 600 ms
        LocalHttpServer server;
        const QString path = QStringLiteral("/orlavia/api/get_posts/?category_name=dicas-es&nopaging=1");
        // The answer is set for the path without its query, while the server notes requests with
        // the query, which is what the comparison at the end relies on.
        server.answer(QStringLiteral("/orlavia/api/get_posts/"), reply);
        if (reply.value("refused").toBool())
            server.stop();
        PostList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The request gets its services before it is sent. The address is set apart from sending,
        // which lets the retry below send again without setting it anew.
        list.request()->setServices(app);
        list.setUrl(server.origin() + path);
        list.send();
        QVERIFY(list.loading());
        // The 10 s are real time and just an upper bound. The hanging row ends after about 600 ms
        // because the timers are scaled.
        QTRY_VERIFY_WITH_TIMEOUT(!list.loading(), 10000);
        QCOMPARE(list.state(), state);
        QCOMPARE(list.count(), count);
        QVERIFY(!list.saved());
        if (state != OnlineList::Failed)
            return;
        // The retry sends the very same request; this time the server answers.
        QVERIFY(server.resume());
        server.answer(QStringLiteral("/orlavia/api/get_posts/"),
                      {{"body", "{\"posts\":[{\"title\":\"Um\"},{\"title\":\"Dois\"}]}"}});
        list.send();
        // Sending again takes the list out of Failed at once, before an answer is there.
        QCOMPARE(list.state(), OnlineList::Loading);
        QTRY_COMPARE_WITH_TIMEOUT(list.state(), OnlineList::Listed, 10000);
        QCOMPARE(list.count(), 2);
        // The refused row reaches the server once, with the retry alone, so the number of requests
        // is left open and their text is compared.
        const QStringList requests = server.requests();
        QCOMPARE(requests.last(), path);
        for (const QString &request : requests)
            QCOMPARE(request, path);
        fakes->setTimerScale(1);
    }

    // The two time limits of every request, shortened through the timer seam: 30 s without a byte
    // (600 ms here) and 60 s in all (1.2 s), whatever trickles in.
    void timeouts_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("never answers") << QVariantMap{{"hang", true}} << "no data for too long";
        // A gap of 1000 ms between bytes is longer than the scaled 600 ms. The limit on silence
        // has to apply during the body too, not just before the first byte.
        QTest::newRow("a byte now and then")
            << QVariantMap{{"body", "{\"data\":{}}"}, {"drip", 1000}} << "no data for too long";
        // The gaps of 100 ms stay below 600 ms, so each byte restarts the limit on silence. The 61
        // bytes would take about 6 s, and the limit on the whole time ends the request after 1.2
        // s.
        QTest::newRow("a byte every 100 ms, for 5 s")
            << QVariantMap{{"body", QString(50, u' ') + "{\"data\":{}}"}, {"drip", 100}}
            << "the answer took too long";
        // Two bytes at 150 ms each arrive in about 300 ms, within both limits, so slowness alone
        // does not fail a request.
        QTest::newRow("a slow answer within both") << QVariantMap{{"body", "{}"}, {"drip", 150}} << "";
    }
    void timeouts()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(QString, error);
        fakes->setTimerScale(0.02);
        LocalHttpServer server;
        server.answer(QStringLiteral("/feeds/api/users/Sorvelo/uploads"), reply);
        HttpRequest request;
        request.setServices(app);
        request.setUrl(server.origin() + QStringLiteral("/feeds/api/users/Sorvelo/uploads?v=2&alt=jsonc"));
        QSignalSpy complete(&request, &HttpRequest::complete);
        QSignalSpy failed(&request, &HttpRequest::error);
        QElapsedTimer clock;
        clock.start();
        request.send();
        // Waits until one of the two signals has come. Both together would make the sum 2 and
        // fail, as a request must end in one way alone.
        QTRY_VERIFY_WITH_TIMEOUT(complete.count() + failed.count() == 1, 10000);
        fakes->setTimerScale(1);
        if (error.isEmpty()) {
            QCOMPARE(complete.count(), 1);
            QCOMPARE(complete.first().first().toByteArray(), QByteArray("{}"));
            return;
        }
        QCOMPARE(failed.first().first().toString(), error);
        // Timers may fire a little early: 5 % of their length.
        QVERIFY(clock.elapsed() >= (error.startsWith(u"no data") ? 570 : 1140));
        QTRY_COMPARE(server.abandoned(), 1); // the connection was dropped, not left open
    }

    // A body over the cap is given up as soon as the cap is passed: the connection is dropped while
    // the server still has most of the body to send.
    void capStopsReading()
    {
        LocalHttpServer server;
        // At 1 ms a byte the full body would take at least 200 s, far more than the 10 s the test
        // waits. The error can come in time only if reading stops near the cap of 100 bytes. No
        // length is announced, so the size cannot be known beforehand.
        server.answer(QStringLiteral("/p"),
                      {{"body", QString(200000, u'x')}, {"noLength", true}, {"drip", 1}});
        HttpRequest request;
        request.setServices(app);
        request.setMaxBytes(100);
        request.setUrl(server.origin() + QStringLiteral("/p"));
        QSignalSpy failed(&request, &HttpRequest::error);
        request.send();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("the answer is too large"));
        QTRY_COMPARE(server.abandoned(), 1);
    }

    // The last good answer is kept in the HTTP cache: with the server gone, a new list shows it at
    // once with the time it was fetched, and stays listed when the network fails; a fresh answer
    // replaces it.
    void keptAnswer()
    {
        fakes->clearCache();
        LocalHttpServer server;
        server.answer(QStringLiteral("/orlavia/api/get_page/"),
                      {{"body", "{\"page\":{\"attachments\":[{\"url\":\"https://c.example/a.jpg\"}]}}"}});
        const QString url = server.origin() + QStringLiteral("/orlavia/api/get_page/?slug=galeria-de-fotos");
        // A second of slack, so that a fetch time kept in whole seconds does not fall before the
        // start of the test.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        {
            // The block destroys the first list, so the rows of the second can come from the cache
            // alone and not from a list still in memory.
            PhotoList first;
            first.request()->setServices(app);
            first.setUrl(url);
            first.send();
            QTRY_COMPARE(first.state(), OnlineList::Listed);
            QVERIFY(!first.saved());
        }
        server.stop();
        PhotoList offline;
        QAbstractItemModelTester tester(&offline, QAbstractItemModelTester::FailureReportingMode::QtTest);
        offline.request()->setServices(app);
        offline.setUrl(url);
        offline.send();
        // Waits for the request to end, not for the rows, which may be there earlier. The failure
        // of the network then has to leave the kept rows and the Listed state in place.
        QTRY_VERIFY_WITH_TIMEOUT(!offline.loading(), 10000);
        QCOMPARE(offline.state(), OnlineList::Listed);
        QCOMPARE(offline.count(), 1);
        QCOMPARE(offline.text(0, "url"), QStringLiteral("https://c.example/a.jpg"));
        QVERIFY(offline.saved());
        QVERIFY2(offline.savedAt() >= before && offline.savedAt() <= QDateTime::currentDateTimeUtc(),
                 qPrintable(offline.savedAt().toString(Qt::ISODate)));
        QVERIFY(!offline.savedAtText().isEmpty());

        QVERIFY(server.resume());
        // The second attachment is empty but still counts as a row, so a count of 2 tells the
        // fresh answer from the kept one, which has a single row.
        server.answer(QStringLiteral("/orlavia/api/get_page/"),
                      {{"body", "{\"page\":{\"attachments\":[{\"url\":\"https://c.example/b.jpg\"},{}]}}"}});
        offline.send();
        QTRY_COMPARE_WITH_TIMEOUT(offline.count(), 2, 10000);
        // Fresh rows have to clear the mark of the saved ones, or a screen would show an old time
        // beside them.
        QVERIFY(!offline.saved());
        QCOMPARE(offline.text(0, "url"), QStringLiteral("https://c.example/b.jpg"));
    }

    // A cache file spoilt on disk is never shown: its body goes through the same handler, and what
    // does not read as an answer is passed over.
    void spoiltCacheIsIgnored_data()
    {
        QTest::addColumn<bool>("headerKept");
        // The two rows spoil different layers. With the header gone the cache itself may turn the
        // file down; with the header kept it can still hand out the entry, and the list's own
        // reading of the body has to refuse it.
        QTest::newRow("garbage") << false;
        QTest::newRow("body spoilt") << true;
    }
    void spoiltCacheIsIgnored()
    {
        QFETCH(bool, headerKept);
        fakes->clearCache();
        LocalHttpServer server;
        server.answer(QStringLiteral("/feeds/api/users/Sorvelo/uploads"),
                      {{"body", "{\"data\":{\"items\":[{\"title\":\"" + QString(4000, u'v') + "\"}]}}"}});
        const QString url
            = server.origin() + QStringLiteral("/feeds/api/users/Sorvelo/uploads?v=2&alt=jsonc");
        {
            VideoList first;
            first.request()->setServices(app);
            first.setUrl(url);
            first.send();
            QTRY_COMPARE(first.state(), OnlineList::Listed);
        }
        // At least one file has to be touched, or the test would pass without having spoilt
        // anything.
        QVERIFY(fakes->spoilCache(headerKept) >= 1);
        server.stop();
        VideoList offline;
        offline.request()->setServices(app);
        offline.setUrl(url);
        offline.send();
        QTRY_VERIFY_WITH_TIMEOUT(!offline.loading(), 10000);
        // With the kept answer unusable and the server gone there is nothing to show, so the list
        // ends in Failed like one that was never filled.
        QCOMPARE(offline.state(), OnlineList::Failed);
        QCOMPARE(offline.count(), 0);
        QVERIFY(!offline.saved());
    }

    void requestGoneBeforeItsAnswer()
    {
        LocalHttpServer server;
        // The delay of 300 ms leaves a gap between the arrival of the request and its answer, and
        // the list is deleted inside that gap.
        server.answer(QStringLiteral("/feeds/api/users/Sorvelo/uploads"),
                      {{"body", "{\"data\":{\"items\":[{\"title\":\"a\"}]}}"}, {"delay", 300}});
        // Made on the heap so that it can be deleted in the middle of its request.
        auto *list = new VideoList;
        list->request()->setServices(app);
        list->setUrl(server.origin() + QStringLiteral("/feeds/api/users/Sorvelo/uploads?v=2&alt=jsonc"));
        list->send();
        // The list may be deleted only after the server has seen the request, or there would be no
        // connection to give up.
        QTRY_COMPARE(server.requests().size(), 1);
        delete list; // its screen went away
        // Deleting the list has to end its request as well, so that a late answer finds no list
        // that is already gone. The server sees this as a dropped connection.
        QTRY_COMPARE(server.abandoned(), 1);
    }

private:
    // Both are null until initTestCase has run. They belong to the test object as its children, so
    // nothing here deletes them.
    Fakes *fakes = nullptr;
    Orlavia *app = nullptr;
};

QTEST_MAIN(TestOnline)
#include "tst_online.moc"
