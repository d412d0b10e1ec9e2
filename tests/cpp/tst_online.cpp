// The online answers: post bodies as plain text, the checked members of the three services' answers,
// the lists the screens show, and the requests against servers on 127.0.0.1.
#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include "Fakes.h"
#include "LocalHttpServer.h"
#include "app/Orlavia.h"
#include "net/HttpRequest.h"
#include "online/HtmlText.h"
#include "online/OnlineAnswers.h"
#include "online/OnlineList.h"

using OnlineAnswers::Outcome;
Q_DECLARE_METATYPE(OnlineAnswers::Outcome)

namespace {
QByteArray json(const QVariant &value)
{
    return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
}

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

QVariantMap attachment(const QString &url, const QString &full)
{
    return {{"url", url}, {"images", QVariantMap{{"full", QVariantMap{{"url", full}}}}}};
}

// A valid answer padded with an unread member to about size bytes.
QByteArray padded(const QByteArray &answer, qsizetype size)
{
    QByteArray out = answer;
    out.chop(1);
    out += ",\"padding\":\"" + QByteArray(size, 'x') + "\"}";
    return out;
}
} // namespace

class TestOnline : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fakes = new Fakes(this);
        app = new Orlavia(fakes->platform(), this);
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Só texto &amp; nada mais"
                               << "Só texto & nada mais";
        QTest::newRow("starts with a paragraph") << "<p>Primeiro.</p><p>Segundo.</p>"
                                                 << "Primeiro.\n\nSegundo.";
        QTest::newRow("text then markup") << "Antes <b>negrito</b> depois"
                                          << "Antes negrito depois";
        QTest::newRow("line breaks kept") << "<p>Linha um<br>Linha dois<br/>Linha três</p>"
                                          << "Linha um\nLinha dois\nLinha três";
        QTest::newRow("two breaks make a blank line") << "a<br><br>b"
                                                      << "a\n\nb";
        QTest::newRow("source newlines are spaces") << "<p>uma\n   frase\tsó</p>\n\n<p>outra</p>"
                                                    << "uma frase só\n\noutra";
        QTest::newRow("list items") << "<p>Leve:</p><ul><li>água</li><li>chapéu</li></ul><p>Fim</p>"
                                    << "Leve:\n\n• água\n• chapéu\n\nFim";
        QTest::newRow("links keep their text")
            << "<p>Veja <a href=\"https://x.example/a?b=1&amp;c=2\">o site</a>.</p>"
            << "Veja o site.";
        QTest::newRow("references") << "&#233;&#xE9;&eacute;&nbsp;&hellip;&ldquo;x&rdquo;&#8211;&lt;b&gt;"
                                    << QString::fromUtf8("ééé\u00a0…“x”–<b>");
        QTest::newRow("unknown reference stays") << "a &foo; b"
                                                 << "a &foo; b";
        QTest::newRow("script and style dropped")
            << "<style>p{color:red}</style><p>ok</p><script>alert('<p>x</p>')</script>"
            << "ok";
        QTest::newRow("comments dropped") << "a<!-- <p>escondido</p> -->b"
                                          << "ab";
        QTest::newRow("a lone less-than is text") << "1 < 2 e 3 <4"
                                                  << "1 < 2 e 3 <4";
        QTest::newRow("a tag cut off at the end") << "texto <a href="
                                                  << "texto";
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
        QTest::newRow("no host") << "http:///x"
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
        QTest::newRow("a post") << json(QVariantMap{
            {"status", "ok"},
            {"posts",
             QVariantList{post("Caf&eacute; &amp; p&#227;o", "<p>Um.</p><p>Dois.</p>", attachments)}}})
                                << Outcome::Listed << 1
                                << QVariantMap{{"title", "Caf&eacute; & pão"},
                                               {"content", "Um.\n\nDois."},
                                               {"image", "https://c.example/a.jpg"},
                                               {"thumbnail", "https://c.example/a-full.jpg"}};
        QTest::newRow("title keeps the text before its first tag")
            << json(QVariantMap{{"posts",
                                 QVariantList{post("Hoje <b>jogo</b>", "x", QVariantList{}),
                                              post("<i>tudo</i>", "y", QVariant())}}})
            << Outcome::Listed << 2
            << QVariantMap{{"title", "Hoje "}, {"content", "x"}, {"image", ""}, {"thumbnail", ""}};
        QTest::newRow("members of the wrong type read as absent")
            << json(QVariantMap{
                   {"posts",
                    QVariantList{post(12, QVariantList{1}, QVariantMap{{"url", "x"}}), "not a post", 3}}})
            << Outcome::Listed << 1
            << QVariantMap{{"title", ""}, {"content", ""}, {"image", ""}, {"thumbnail", ""}};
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
        QTest::newRow("empty body: an empty list") << QByteArray() << Outcome::Listed << 0 << QVariantMap();
        QTest::newRow("no posts member")
            << json(QVariantMap{{"status", "ok"}}) << Outcome::NoItems << 0 << QVariantMap();
        QTest::newRow("empty posts") << json(QVariantMap{{"posts", QVariantList{}}}) << Outcome::NoItems << 0
                                     << QVariantMap();
        QTest::newRow("posts not an array")
            << json(QVariantMap{{"posts", "many"}}) << Outcome::NoItems << 0 << QVariantMap();
        QTest::newRow("not JSON") << QByteArray("<html>502 Bad Gateway</html>") << Outcome::Failed << 0
                                  << QVariantMap();
        QTest::newRow("truncated") << QByteArray("{\"posts\":[{\"title\":\"a\"},{\"tit") << Outcome::Failed
                                   << 0 << QVariantMap();
        QTest::newRow("an array, not an object")
            << QByteArray("[{\"posts\":[]}]") << Outcome::Failed << 0 << QVariantMap();
        QTest::newRow("several megabytes")
            << padded(json(QVariantMap{{"posts", QVariantList{post("t", "c", QVariant())}}}), 5 * 1024 * 1024)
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
        if (rows > 0)
            QCOMPARE(answer.rows.first(), first);
    }

    void galleryAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVariantMap>("first");
        const QVariantMap medium{{"url", "https://c.example/m.jpg"}, {"width", 300}, {"height", 300}};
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
        QTest::newRow("no attachments")
            << json(QVariantMap{{"page", QVariantMap{{"slug", "galeria-de-fotos"}}}}) << Outcome::Listed << 0
            << QVariantMap();
        QTest::newRow("empty body") << QByteArray() << Outcome::Listed << 0 << QVariantMap();
        QTest::newRow("no page") << json(QVariantMap{{"status", "error"}}) << Outcome::Failed << 0
                                 << QVariantMap();
        QTest::newRow("page not an object")
            << json(QVariantMap{{"page", QVariantList{}}}) << Outcome::Failed << 0 << QVariantMap();
        QTest::newRow("not JSON") << QByteArray("{page:") << Outcome::Failed << 0 << QVariantMap();
        QTest::newRow("several megabytes")
            << padded(json(QVariantMap{{"page", QVariantMap{}}}), 3 * 1024 * 1024) << Outcome::Failed << 0
            << QVariantMap();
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
        auto video = [](const QVariant &title, const QString &thumb, const QString &player) {
            return QVariantMap{
                {"title", title},
                {"thumbnail", QVariantMap{{"sqDefault", thumb}}},
                {"player", QVariantMap{{"mobile", player}, {"default", "https://w.example/"}}}};
        };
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
        QTest::newRow("members of the wrong type") << json(QVariantMap{
            {"data",
             QVariantMap{
                 {"items",
                  QVariantList{QVariantMap{{"title", QVariantList{}}, {"thumbnail", "x"}, {"player", 1}},
                               false}}}}}) << Outcome::Listed
                                                   << 1
                                                   << QVariantMap{
                                                          {"title", ""}, {"thumbnail", ""}, {"player", ""}};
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

    void rowsAreCapped()
    {
        QVariantList items;
        for (int i = 0; i < OnlineAnswers::maxRows + 50; ++i)
            items.append(QVariantMap{{"title", QString::number(i)}});
        const auto answer = OnlineAnswers::videos(json(QVariantMap{{"data", QVariantMap{{"items", items}}}}));
        QCOMPARE(answer.rows.size(), OnlineAnswers::maxRows);
    }

    void listsTakeOneAnswer()
    {
        VideoList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy states(&list, &OnlineList::stateChanged);
        QCOMPARE(list.state(), OnlineList::Loading);
        list.load(QStringLiteral("not json"));
        QCOMPARE(list.state(), OnlineList::Loading);
        list.load(QString::fromUtf8(json(QVariantMap{
            {"data",
             QVariantMap{
                 {"items", QVariantList{QVariantMap{{"title", "Um"}}, QVariantMap{{"title", "Dois"}}}}}}})));
        QCOMPARE(list.state(), OnlineList::Listed);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.data(list.index(1), list.roleNames().key("title")).toString(), QStringLiteral("Dois"));
        QCOMPARE(list.get(0).value("title").toString(), QStringLiteral("Um"));
        QCOMPARE(list.text(1, "title"), QStringLiteral("Dois"));
        QCOMPARE(list.text(2, "title"), QString());
        QVERIFY(list.get(2).isEmpty());
        QVERIFY(list.get(-1).isEmpty());
        // The answer is never refreshed while the list is shown.
        list.load(QString::fromUtf8(json(QVariantMap{{"data", QVariantMap{{"items", QVariantList{}}}}})));
        QCOMPARE(list.count(), 2);
        QCOMPARE(states.count(), 1);
    }

    void postListStates_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<OnlineList::State>("state");
        QTest::addColumn<int>("count");
        QTest::newRow("posts") << "{\"posts\":[{\"title\":\"a\"}]}" << OnlineList::Listed << 1;
        QTest::newRow("empty posts") << "{\"posts\":[]}" << OnlineList::NoItems << 0;
        QTest::newRow("empty body") << "" << OnlineList::Listed << 0;
        QTest::newRow("broken") << "{\"posts\":[" << OnlineList::Loading << 0;
        QTest::newRow("oversized text")
            << QString(OnlineAnswers::maxBody + 1, u' ') << OnlineList::Loading << 0;
    }
    void postListStates()
    {
        QFETCH(QString, body);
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
        list.load(QStringLiteral(
            "{\"page\":{\"attachments\":[{\"url\":\"https://c.example/a.jpg\",\"title\":\"A "
            "&#233;\",\"images\":{\"medium\":{\"url\":\"https://c.example/m.jpg\",\"height\":301}}}]}}"));
        QCOMPARE(list.count(), 1);
        const QHash<int, QByteArray> roles = list.roleNames();
        QCOMPARE(list.data(list.index(0), roles.key("thumbnailHeight")).toDouble(), 150.5);
        QCOMPARE(list.data(list.index(0), roles.key("title")).toString(), QStringLiteral("A &#233;"));
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
    }

    void thumbnailWidth_data()
    {
        QTest::addColumn<qreal>("screen");
        QTest::addColumn<int>("width");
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
        QTest::newRow("another locale") << "fr_FR"
                                        << "dicas-en";
    }
    void categoryName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QCOMPARE(PostList::categoryName(QStringLiteral("dicas"), locale), name);
    }

    // The whole path of an answer: a GET to a server on 127.0.0.1, its body into a list.
    void requests_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<OnlineList::State>("state");
        QTest::addColumn<int>("count");
        const QString good = QStringLiteral("{\"posts\":[{\"title\":\"Um\"},{\"title\":\"Dois\"}]}");
        QTest::newRow("answered") << QVariantMap{{"body", good}} << false << OnlineList::Listed << 2;
        QTest::newRow("refused") << QVariantMap() << true << OnlineList::Loading << 0;
        QTest::newRow("HTTP error") << QVariantMap{{"status", 500}, {"body", good}} << false
                                    << OnlineList::Loading << 0;
        QTest::newRow("not found") << QVariantMap{{"status", 404}, {"body", "{}"}} << false
                                   << OnlineList::Loading << 0;
        QTest::newRow("timeout") << QVariantMap{{"hang", true}} << false << OnlineList::Loading << 0;
        QTest::newRow("cut short") << QVariantMap{{"body", good}, {"truncate", true}} << false
                                   << OnlineList::Loading << 0;
        QTest::newRow("not JSON") << QVariantMap{{"body", "<html>maintenance</html>"},
                                                 {"contentType", "text/html"}}
                                  << false << OnlineList::Loading << 0;
        QTest::newRow("no posts member")
            << QVariantMap{{"body", "{\"status\":\"ok\"}"}} << false << OnlineList::NoItems << 0;
        QTest::newRow("several megabytes")
            << QVariantMap{{"body", QString::fromUtf8(padded(good.toUtf8(), 6 * 1024 * 1024))}} << false
            << OnlineList::Loading << 0;
    }
    void requests()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(bool, refused);
        QFETCH(OnlineList::State, state);
        QFETCH(int, count);
        LocalHttpServer server;
        server.answer(QStringLiteral("/orlavia/api/get_posts/"), reply);
        QString origin = server.origin();
        if (refused) {
            // A port that was just free and is closed again: nothing listens there.
            int port = 0;
            {
                LocalHttpServer closed;
                port = closed.port();
            }
            origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
        }
        HttpRequest request;
        request.setServices(app);
        request.setProperty("timeout", 400);
        PostList list;
        connect(&request, &HttpRequest::complete, &list, &OnlineList::load);
        QSignalSpy complete(&request, &HttpRequest::complete);
        QSignalSpy error(&request, &HttpRequest::error);
        request.setUrl(origin + QStringLiteral("/orlavia/api/get_posts/?category_name=dicas-es&nopaging=1"));
        request.send();
        QTRY_VERIFY_WITH_TIMEOUT(complete.count() + error.count() == 1, 10000);
        // The request itself fails on the network's faults; bodies it delivers are the list's to refuse.
        const bool networkFault = refused || reply.value("status").toInt() >= 400
            || reply.value("hang").toBool() || reply.value("truncate").toBool();
        QCOMPARE(error.count(), networkFault ? 1 : 0);
        QCOMPARE(list.state(), state);
        QCOMPARE(list.count(), count);
        if (!refused)
            QCOMPARE(server.requests(),
                     QStringList{"/orlavia/api/get_posts/?category_name=dicas-es&nopaging=1"});
    }

    void requestGoneBeforeItsAnswer()
    {
        LocalHttpServer server;
        server.answer(QStringLiteral("/feeds/api/users/Sorvelo/uploads"),
                      {{"body", "{\"data\":{\"items\":[{\"title\":\"a\"}]}}"}, {"delay", 300}});
        VideoList list;
        auto *request = new HttpRequest;
        request->setServices(app);
        connect(request, &HttpRequest::complete, &list, &OnlineList::load);
        request->setUrl(server.origin() + QStringLiteral("/feeds/api/users/Sorvelo/uploads?v=2&alt=jsonc"));
        request->send();
        QTRY_COMPARE(server.requests().size(), 1);
        delete request; // its screen went away
        QTest::qWait(600);
        QCOMPARE(list.state(), OnlineList::Loading);
        QCOMPARE(list.count(), 0);
    }

private:
    Fakes *fakes = nullptr;
    Orlavia *app = nullptr;
};

QTEST_MAIN(TestOnline)
#include "tst_online.moc"
