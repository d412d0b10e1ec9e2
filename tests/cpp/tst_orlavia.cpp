// The application object's shared operations.
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include "Fakes.h"
#include "app/GlyphWarmup.h"
#include "app/Orlavia.h"
#include "app/StyleSheet.h"

// QQuickItem keeps setImplicitSize protected, so this subclass opens it to let a test give an item
// a natural size without loading a picture.
class SizedItem : public QQuickItem
{
public:
    void setNatural(qreal w, qreal h) { setImplicitSize(w, h); }
};

// One Orlavia, built on the fakes' platform, serves all the tests. The tests drive it through its
// public calls and read the outcome either from its own getters or from what the fakes recorded,
// such as the opened URLs. Functions ending in _data supply the rows for the test of the same
// name.
class TestOrlavia : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test. The fakes come first because the application
    // object takes their platform in its constructor.
    void initTestCase()
    {
        fakes = new Fakes(this);
        app = new Orlavia(fakes->platform(), this);
    }
    // Qt Test runs this before each test function and again before each data row. Checks that
    // count from zero depend on it: siteLink expects exactly one opened URL in each of its three
    // rows.
    void init()
    {
        fakes->reset();
        app->reset();
    }

    // The band limits the size a step leads to, not the size it starts from. That is why 11, below
    // the band, may rise to 12 but not fall to 10, while 24 stays put because 23 and 25 are both
    // outside.
    void fontBand_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QList<double>>("steps");
        QTest::addColumn<double>("expected");
        QTest::newRow("14 up five times") << 14.0 << QList<double>{1, 1, 1, 1, 1} << 19.0;
        // The fifth step reaches 19; a sixth would give 20, above 19.6, so it is dropped whole and
        // not clipped to the edge.
        QTest::newRow("14 up six times stays 19") << 14.0 << QList<double>{1, 1, 1, 1, 1, 1} << 19.0;
        QTest::newRow("14 down twice") << 14.0 << QList<double>{-1, -1} << 12.0;
        QTest::newRow("14 down three times stays 12") << 14.0 << QList<double>{-1, -1, -1} << 12.0;
        QTest::newRow("24 never moves") << 24.0 << QList<double>{1, -1, -1, 1, 1} << 24.0;
        QTest::newRow("11 cannot go down") << 11.0 << QList<double>{-1} << 11.0;
        QTest::newRow("11 goes up to 12") << 11.0 << QList<double>{1} << 12.0;
        // 14 + 3 = 17 would be inside the band, so this row shows that the step itself is refused.
        // The -3 row could not show it alone, since 11 is outside the band anyway.
        QTest::newRow("step 3 ignored") << 14.0 << QList<double>{3} << 14.0;
        QTest::newRow("step -3 ignored") << 14.0 << QList<double>{-3} << 14.0;
        QTest::newRow("step 2 applies") << 14.0 << QList<double>{2} << 16.0;
        QTest::newRow("step -2 applies") << 14.0 << QList<double>{-2} << 12.0;
        // the band's edges, 11.2 and 19.6, are inside it, whatever the binary fractions give
        QTest::newRow("13.2 down 2 reaches 11.2") << 13.2 << QList<double>{-2} << 11.2;
        QTest::newRow("17.6 up 2 reaches 19.6") << 17.6 << QList<double>{2} << 19.6;
        // 13.1 - 2 = 11.1 falls just under 11.2, the near miss that pairs with the 13.2 row.
        // Likewise 17.7 + 2 = 19.7 just passes 19.6.
        QTest::newRow("13.1 down 2 stays") << 13.1 << QList<double>{-2} << 13.1;
        QTest::newRow("17.7 up 2 stays") << 17.7 << QList<double>{2} << 17.7;
        QTest::newRow("12.2 down 1 reaches 11.2") << 12.2 << QList<double>{-1} << 11.2;
        QTest::newRow("tenths do not drift") << 11.2 << QList<double>{1, 1, 1, 1, 1, 1, 1, 1} << 19.2;
    }
    // Each row adds a declaration named probe to the sheet, applies its steps in order and reads
    // the size back from the sheet. QCOMPARE compares doubles with a small relative tolerance, so
    // the last binary digits do not decide a row.
    void fontBand()
    {
        QFETCH(double, start);
        QFETCH(QList<double>, steps);
        QFETCH(double, expected);
        app->setFontSize(QStringLiteral("probe"), start);
        for (double step : steps)
            app->adjustFontSize(step);
        QCOMPARE(app->styleSheet()->size(QStringLiteral("probe")).toDouble(), expected);
    }

    // A step is judged for each declaration on its own: 12 moves to 13 while 19 stays, because 20
    // would leave the band. One declaration at its limit does not hold back the others.
    void fontDeclarationsMoveIndependently()
    {
        app->setFontSize(QStringLiteral("small"), 12);
        app->setFontSize(QStringLiteral("big"), 19);
        // An invalid QVariant stands for a declaration without a size. A step must leave it
        // invalid and not turn it into a number.
        app->setFontSize(QStringLiteral("none"), QVariant());
        app->adjustFontSize(1);
        QCOMPARE(app->styleSheet()->size(QStringLiteral("small")).toDouble(), 13.0);
        QCOMPARE(app->styleSheet()->size(QStringLiteral("big")).toDouble(), 19.0);
        QVERIFY(!app->styleSheet()->size(QStringLiteral("none")).isValid());
        // every shipped declaration with a size in the band moved
        QCOMPARE(app->styleSheet()->size(QStringLiteral("body")).toDouble(), 15.0);
        // The heading is outside the band at 22 and a step up would give 23, so it does not move.
        QCOMPARE(app->styleSheet()->size(QStringLiteral("heading")).toDouble(), 22.0);
    }

    // Every text's size binds to the sheet: one change of the sheet tells them once, and a change
    // that changes nothing tells them nothing.
    void fontChangesTellTextsOnce()
    {
        QSignalSpy told(app->styleSheet(), &StyleSheet::sizesChanged);
        // init() has already reset the sheet, so this second reset finds nothing to change and
        // must stay silent.
        app->reset();
        QCOMPARE(told.count(), 0);
        app->adjustFontSize(1);
        // The step moves several declarations, body and caption among them, yet the signal comes
        // once for the whole step and not once per declaration.
        QCOMPARE(told.count(), 1);
        QCOMPARE(app->styleSheet()->size(QStringLiteral("caption")).toDouble(), 13.0);
        app->setFontSize(QStringLiteral("body"), 15.0); // what the step made it already
        QCOMPARE(told.count(), 1);
        app->setFontSize(QStringLiteral("body"), 16.0);
        QCOMPARE(told.count(), 2);
        app->reset();
        QCOMPARE(told.count(), 3);
        QCOMPARE(app->styleSheet()->size(QStringLiteral("body")).toDouble(), 14.0);
        app->reset();
        QCOMPARE(told.count(), 3);
    }

    // The limit lies between 480 and 481: a width of exactly 480 still hides the buttons.
    void fontButtonsRule_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("visible");
        QTest::newRow("480 hides") << qreal(480) << false;
        QTest::newRow("481 shows") << qreal(481) << true;
        QTest::newRow("720 shows") << qreal(720) << true;
        QTest::newRow("320 hides") << qreal(320) << false;
    }
    void fontButtonsRule()
    {
        QFETCH(qreal, width);
        QFETCH(bool, visible);
        // This is the application's own init, which takes the screen width, not the init() slot of
        // this class. The icon size and the locale are expected to be the same at each width.
        app->init(width);
        QCOMPARE(app->isSmallScreen(), visible);
        QCOMPARE(app->fontButtonsVisible(), visible);
        QCOMPARE(app->iconSize(), qreal(48));
        QCOMPARE(app->locale(), QStringLiteral("pt_BR"));
    }

    // These are the values after a reset. They are read by name through the meta-object, so a
    // renamed currency property would still compile and would show up here as an empty string.
    void initialState()
    {
        QCOMPARE(app->step(), 0u);
        QCOMPARE(app->property("currencyToConvertFrom").toString(), QStringLiteral("USD - US Dollar"));
        QCOMPARE(app->property("currencyToConvertTo").toString(), QStringLiteral("BRL - Brazilian Real"));
        QCOMPARE(app->property("amountToConvertFrom").toString(), QStringLiteral("1"));
        QCOMPARE(app->property("busOrigem").toString(), QString());
        QVERIFY(!app->property("busData").isValid());
        QCOMPARE(app->backgroundColor(), QStringLiteral("#430203"));
    }

    // An invalid expected value means there is no text at all, which differs from a valid empty
    // string: "<p>Texto</p>" gives the first, "" gives the second.
    void htmlUnescape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("decimal reference") << "caf&#233;" << QVariant(QStringLiteral("café"));
        QTest::newRow("hex reference") << "caf&#xE9;" << QVariant(QStringLiteral("café"));
        QTest::newRow("ampersand") << "Bares &amp; Restaurantes"
                                   << QVariant(QStringLiteral("Bares & Restaurantes"));
        // The decoded < must survive. Markup is therefore recognised in the raw text; looking for
        // it after decoding would cut this row at its first character.
        QTest::newRow("five entities") << "&lt;&gt;&quot;&apos;&amp;" << QVariant(QStringLiteral("<>\"'&"));
        // The text ends where the first tag begins, and the space before the tag is kept. The word
        // inside the tag is lost too, not just the tag.
        QTest::newRow("markup after a word") << "Valmira <b>hoje</b>" << QVariant(QStringLiteral("Valmira "));
        QTest::newRow("begins with a tag") << "<p>Texto</p>" << QVariant();
        QTest::newRow("plain text") << "Copa" << QVariant(QStringLiteral("Copa"));
        QTest::newRow("empty") << "" << QVariant(QString());
        QTest::newRow("unknown entity kept") << "a&nbsp;b" << QVariant(QStringLiteral("a&nbsp;b"));
        QTest::newRow("bare ampersand kept") << "A & B" << QVariant(QStringLiteral("A & B"));
    }
    void htmlUnescape()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        const QVariant result = app->htmlUnescape(text);
        // Validity is compared first because an invalid QVariant also converts to an empty string,
        // so comparing the text alone would confuse the two cases.
        QCOMPARE(result.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(result.toString(), expected.toString());
    }

    void capitalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("alternating") << "vAlMiRa"
                                     << "Valmira";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("accented") << "éDITO"
                                  << "Édito";
        QTest::newRow("one letter") << "x"
                                    << "X";
    }
    // The first letter goes to upper case and the rest to lower case, accented letters included:
    // éDITO becomes Édito. Empty text stays empty.
    void capitalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(app->capitalize(text), expected);
    }

    void ordemAlfabetica_data()
    {
        QTest::addColumn<QString>("records"); // JS array literal
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("expected");
        // As numbers these would sort 1, 9, 10. As text, 10 comes before 9 because the first
        // characters decide.
        QTest::newRow("text, not numbers") << R"([{k:"9"},{k:"10"},{k:"1"}])"
                                           << "k" << QStringList{"1", "10", "9"};
        // Plain code point order would put Ásia and Órgão after Ouro. Here the accent does not
        // outweigh the letters, so Órgão precedes Ouro because r comes before u.
        QTest::newRow("accents in human order") << R"([{k:"Órgão"},{k:"Ouro"},{k:"Alto"},{k:"Ásia"}])"
                                                << "k" << QStringList{"Alto", "Ásia", "Órgão", "Ouro"};
        QTest::newRow("digits before letters") << R"([{k:"Beta"},{k:"3 Poderes"}])"
                                               << "k" << QStringList{"3 Poderes", "Beta"};
        QTest::newRow("trailing space sorts after") << R"([{k:"Centro "},{k:"Centro"}])"
                                                    << "k" << QStringList{"Centro", "Centro "};
        QTest::newRow("no field sorts the values") << R"(["b","a","c"])"
                                                   << "" << QStringList{"a", "b", "c"};
        // A record without the field counts as empty text, which sorts before the others. The test
        // writes its missing key as "" in the expected list.
        QTest::newRow("missing values first") << R"([{k:"b"},{},{k:"a"}])"
                                              << "k" << QStringList{"", "a", "b"};
    }
    void ordemAlfabetica()
    {
        QFETCH(QString, records);
        QFETCH(QString, field);
        QFETCH(QStringList, expected);
        QJSEngine engine;
        QJSValue list = engine.evaluate(records);
        // The sort works in place: the same list is read back below. An empty field name means
        // that the values themselves are compared.
        app->ordemAlfabetica(list, field);
        QStringList got;
        for (int i = 0; i < expected.size(); ++i) {
            QJSValue v = list.property(quint32(i));
            QJSValue key = field.isEmpty() ? v : v.property(field);
            // An undefined QJSValue converts to the word "undefined", so the missing key is turned
            // into an empty string by hand.
            got << (key.isUndefined() ? QString() : key.toString());
        }
        QCOMPARE(got, expected);

        // the same order for records still on the C++ side
        QVariantList native = engine.evaluate(records).toVariant().toList();
        app->ordemAlfabetica(native, field);
        QStringList nativeKeys;
        for (const QVariant &r : std::as_const(native))
            nativeKeys << (field.isEmpty() ? r.toString() : r.toMap().value(field).toString());
        QCOMPARE(nativeKeys, expected);
    }

    // The picture takes the stage width, its height follows in proportion, and both are divided by
    // a number chosen from the dpi: 1 below 200, 1.5 from 200 to 279, 2 from 280. For 400 by 300
    // on a 720 stage that is 720 by 540, and at 200 dpi 480 by 360.
    void resizeImage_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<qreal>("stageWidth");
        QTest::addColumn<QSizeF>("natural");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("199 dpi divisor 1")
            << qreal(199) << qreal(720) << QSizeF(400, 300) << QSizeF(720, 540);
        QTest::newRow("200 dpi divisor 1.5")
            << qreal(200) << qreal(720) << QSizeF(400, 300) << QSizeF(480, 360);
        QTest::newRow("279 dpi divisor 1.5")
            << qreal(279) << qreal(720) << QSizeF(400, 300) << QSizeF(480, 360);
        QTest::newRow("280 dpi divisor 2")
            << qreal(280) << qreal(720) << QSizeF(400, 300) << QSizeF(360, 270);
        // 100 * 100 / 300 is 33.33, which is rounded to a whole 33.
        QTest::newRow("height rounded before dividing")
            << qreal(160) << qreal(100) << QSizeF(300, 100) << QSizeF(100, 33);
        // A natural size with a zero in it gives no usable proportion, so the item keeps the size
        // it had.
        QTest::newRow("not loaded keeps its size")
            << qreal(160) << qreal(720) << QSizeF(0, 0) << QSizeF(50, 40);
        QTest::newRow("zero height keeps its size")
            << qreal(160) << qreal(720) << QSizeF(200, 0) << QSizeF(50, 40);
    }
    void resizeImage()
    {
        QFETCH(qreal, dpi);
        QFETCH(qreal, stageWidth);
        QFETCH(QSizeF, natural);
        QFETCH(QSizeF, expected);
        fakes->setDpi(dpi);
        QQuickItem stage;
        stage.setWidth(stageWidth);
        app->setStage(&stage);
        SizedItem picture;
        // This starting size matches no scaled result in the table, so an untouched picture can be
        // told from a resized one. Being set explicitly, it also does not follow the implicit size
        // set next.
        picture.setSize(QSizeF(50, 40));
        picture.setNatural(natural.width(), natural.height());
        app->resizeImage(&picture);
        QCOMPARE(picture.size(), expected);
        // The stage is a local object, so the application must let go of it before it is
        // destroyed.
        app->setStage(nullptr);
    }

    void siteLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::newRow("no scheme") << "www.valmira.example"
                                   << "http://www.valmira.example";
        QTest::newRow("with scheme") << "http://www.valmira.example/a"
                                     << "http://www.valmira.example/a";
        QTest::newRow("https kept") << "https://secure.example"
                                    << "https://secure.example";
    }
    void siteLink()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        app->openSite(text);
        QCOMPARE(fakes->openedUrls().size(), 1);
        const QVariantMap opened = fakes->openedUrls().first().toMap();
        // Both sides are compared as QUrl, so the check is about the address and not about how its
        // text is written.
        QCOMPARE(QUrl(opened.value("url").toString()), QUrl(url));
        QCOMPARE(opened.value("window").toString(), QStringLiteral("_self"));
    }

    // Unlike openSite, openURL passes no window name, and the recorded entry reads as an empty
    // string.
    void openUrlNamesNoWindow()
    {
        app->openURL(QStringLiteral("https://play.example/app"));
        QCOMPARE(fakes->lastUrl(), QStringLiteral("https://play.example/app"));
        QCOMPARE(fakes->openedUrls().first().toMap().value("window").toString(), QString());
    }

    // The web view is reachable two ways, through the application's cicloviaView and through the
    // screen's webView property. Going back must clear both, or one of them would still lead to a
    // disposed view.
    void disposalClearsBothFields()
    {
        QObject screen;
        FakeWebViewService service;
        EmbeddedWebView *view = service.create(&screen, nullptr);
        view->attach();
        // The property is stored as a QObject pointer, the type it is read back as at the end. A
        // plain QObject declares no webView, so this creates a dynamic property.
        screen.setProperty("webView", QVariant::fromValue<QObject *>(view));
        app->setCicloviaView(&screen);
        app->backButton();
        // The view is still read after its disposal, so disposing may mark and detach it but must
        // not delete it on the spot.
        QVERIFY(view->disposed());
        QVERIFY(!view->attached());
        QVERIFY(!app->cicloviaView());
        QVERIFY(!screen.property("webView").value<QObject *>());
    }

    // Opening the language view drops all three map screens at once, but the bus origin already
    // chosen is kept.
    void languageButtonDisposesEveryMap()
    {
        FakeWebViewService service;
        QObject a, b, c;
        QList<EmbeddedWebView *> views;
        for (QObject *screen : {&a, &b, &c}) {
            EmbeddedWebView *view = service.create(screen, nullptr);
            view->attach();
            screen->setProperty("webView", QVariant::fromValue<QObject *>(view));
            views << view;
        }
        app->setMapaView(&a);
        app->setCicloviaView(&b);
        app->setTaxiView(&c);
        app->setProperty("busOrigem", QStringLiteral("RODOVIÁRIA"));
        app->loadLanguageView();
        for (EmbeddedWebView *view : views)
            QVERIFY(view->disposed());
        QVERIFY(!app->mapaView() && !app->cicloviaView() && !app->taxiView());
        QCOMPARE(app->property("busOrigem").toString(), QStringLiteral("RODOVIÁRIA"));
    }

    // discar only stores the number and raises the overlay; callNumber is what opens the tel:
    // address. The two must come in that order.
    void callingTheConfirmedNumber()
    {
        QSignalSpy pending(app, &Orlavia::pendingCallChanged);
        app->discar(QStringLiteral("+55 61 3325-5000"));
        app->discar(QStringLiteral("190")); // one overlay at a time
        QVERIFY(app->calling());
        // The second discar came while the first number was waiting, so it is ignored and does not
        // replace it.
        QCOMPARE(app->pendingCall(), QStringLiteral("+55 61 3325-5000"));
        app->callNumber();
        QCOMPARE(fakes->lastUrl(), QStringLiteral("tel:+55 61 3325-5000"));
        QVERIFY(!app->calling());
        // One signal for storing the number and one for clearing it. The refused second discar
        // sends none.
        QCOMPARE(pending.size(), 2);
        app->callNumber(); // nothing waits any more
        QCOMPARE(fakes->openedUrls().size(), 1);
    }

    void fieldsForwardToTheMaps()
    {
        QObject screen;
        QSignalSpy taxi(app, &Orlavia::taxiViewChanged);
        // setProperty returns true only for a declared, writable property. A misspelt name would
        // create a dynamic property and return false, so the result is checked.
        QVERIFY(app->setProperty("taxiView", QVariant::fromValue<QObject *>(&screen)));
        QCOMPARE(app->webMaps()->screen(WebMaps::Taxi), &screen);
        QCOMPARE(taxi.size(), 1);
        // This screen has no webView of its own, yet the field is still cleared and its change
        // announced.
        app->disposeWebView(QStringLiteral("taxiView"));
        QVERIFY(!app->taxiView());
        QCOMPARE(taxi.size(), 2);
        app->disposeWebView(QStringLiteral("noSuchView")); // ignored
    }

    // An override must be seen both by name and through the settings object, and it lasts until
    // the next reset. The shipped host is saved first so that the end can be compared with it.
    void settingsByNameAndTheirOverrides()
    {
        const QString host = app->settings()->quoteHost();
        QCOMPARE(app->setting(QStringLiteral("quoteHost")), host);
        app->overrideSetting(QStringLiteral("quoteHost"), QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(app->setting(QStringLiteral("quoteHost")), QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(app->settings()->quoteHost(), QStringLiteral("http://127.0.0.1:1"));
        app->reset();
        QCOMPARE(app->setting(QStringLiteral("quoteHost")), host);
    }

    // The counterpart of disposalClearsBothFields: the back button disposes the view held in
    // cicloviaView but leaves the one in mapaView alive and in place.
    void backLeavesTheGeneralMap()
    {
        FakeWebViewService service;
        QObject screen;
        EmbeddedWebView *view = service.create(&screen, nullptr);
        view->attach();
        screen.setProperty("webView", QVariant::fromValue<QObject *>(view));
        app->setMapaView(&screen);
        app->backButton();
        QVERIFY(!view->disposed());
        QCOMPARE(app->mapaView(), &screen);
    }

    // The faces are drawn one per turn of the event loop, each once per pixel ratio; a window gone
    // mid-way ends the warm-up rather than drawing for nothing.
    void glyphWarmUpDrawsEachFaceOnce()
    {
        // Qt wants the graphics API chosen before the first QQuickWindow is constructed. The
        // software renderer lets the test draw without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Held by pointer so that the test can destroy the window in the middle of a warm-up.
        auto window = std::make_unique<QQuickWindow>();
        window->resize(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        GlyphWarmup warmup;
        QSignalSpy finished(&warmup, &GlyphWarmup::finished);
        const QList<GlyphWarmup::Face> faces{{14, false}, {16, true}, {14, false}, {0, false}};
        warmup.start(window.get(), faces);
        QVERIFY(warmup.running());
        QVERIFY(finished.wait(5000));
        QCOMPARE(warmup.drawn(), 2); // 14, 16 bold; a face without a size is none
        QVERIFY(!warmup.running());

        // Both usable faces have been drawn already, so nothing is queued and the warm-up is not
        // running when start returns.
        warmup.start(window.get(), faces);
        QVERIFY(!warmup.running());
        warmup.start(window.get(), {{12, false}, {14, false}});
        QVERIFY(finished.wait(5000));
        // drawn() keeps counting across starts: 14 is already known, so only 12 is added to the
        // earlier 2.
        QCOMPARE(warmup.drawn(), 3);

        warmup.start(window.get(), {{30, false}, {31, false}, {32, false}});
        // The window goes before the event loop has had a turn, so none of the three new faces is
        // drawn and the count stays at 3. finished must still arrive, or whoever waits for it
        // would wait for good.
        window.reset();
        QVERIFY(finished.wait(5000));
        QCOMPARE(warmup.drawn(), 3);
        QVERIFY(!warmup.running());
    }

private:
    // Both objects are created once in initTestCase and have the test object as parent, which
    // deletes them. Tests must not delete or replace them, as later tests use the same ones.
    Fakes *fakes = nullptr;
    Orlavia *app = nullptr;
};

// Supplies main() with the application object that windows and the event loop need. The .moc file
// is included after it because a class with Q_OBJECT declared in a .cpp file needs its generated
// code in the same file.
QTEST_MAIN(TestOrlavia)
#include "tst_orlavia.moc"
