// The pinch-zoom picture's steps, driven by synthetic touch sequences on a clock of the test's own.
//
// A sequence is a list of steps separated by ';':
//   "b ID X Y"  a finger begins        "e ID"     a finger ends
//   "m ID X Y"  one move report        "M ID X Y" three equal move reports (one handled step)
//   "t MS"      the clock advances     "w R X Y"  one mouse wheel step of ratio R at (X, Y)
//   "p X Y S"   the picture is placed at (X, Y) with scale S
#include <QtTest>

#include "components/PinchZoomImage.h"

namespace {

void run(PinchZoomImage &zoom, qint64 &clock, const QString &sequence)
{
    for (const QString &step : sequence.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = step.simplified().split(QLatin1Char(' '));
        const QString op = f.value(0);
        auto n = [&f](int i) { return f.value(i).toDouble(); };
        if (op == QLatin1String("b"))
            zoom.container_touchBeginHandler(int(n(1)), n(2), n(3));
        else if (op == QLatin1String("e"))
            zoom.container_touchEndHandler(int(n(1)));
        else if (op == QLatin1String("m"))
            zoom.container_touchMoveHandler(int(n(1)), n(2), n(3));
        else if (op == QLatin1String("M"))
            for (int i = 0; i < 3; ++i)
                zoom.container_touchMoveHandler(int(n(1)), n(2), n(3));
        else if (op == QLatin1String("t"))
            clock += qint64(n(1));
        else if (op == QLatin1String("w"))
            zoom.wheelZoom(n(1), n(2), n(3));
        else if (op == QLatin1String("p"))
            zoom.setPlacement(n(1), n(2), n(3));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

class TestPinchZoom : public QObject
{
    Q_OBJECT
private slots:
    void fitting_data()
    {
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<qreal>("scale");
        // twice as wide as the frame's proportions: fills the width, centred vertically
        QTest::newRow("wide") << QSizeF(400, 600) << QSizeF(800, 600) << true << QPointF(0, 150) << 0.5;
        QTest::newRow("tall") << QSizeF(400, 600) << QSizeF(200, 600) << false << QPointF(100, 0) << 1.0;
        // the same proportions as the frame: not wide, nothing to centre
        QTest::newRow("same proportions")
            << QSizeF(400, 600) << QSizeF(800, 1200) << false << QPointF(0, 0) << 0.5;
    }
    void fitting()
    {
        QFETCH(QSizeF, frame);
        QFETCH(QSizeF, picture);
        PinchZoomImage zoom;
        zoom.setFrameWidth(frame.width());
        zoom.setFrameHeight(frame.height());
        zoom.setImageWidth(picture.width());
        zoom.setImageHeight(picture.height());
        QVERIFY(!zoom.fitted()); // nothing happens before creation
        zoom.creationCompleteHandler();
        QVERIFY(zoom.fitted());
        QTEST(zoom.imageIsWide(), "wide");
        QTEST(QPointF(zoom.x(), zoom.y()), "position");
        QTEST(zoom.scale(), "scale");
        QCOMPARE(zoom.maxScale(), zoom.scale() * 1.5);
    }

    void pictureStillLoading()
    {
        // created before the picture has its size: fitted once it has; touches meanwhile move nothing
        PinchZoomImage zoom;
        zoom.setFrameWidth(400);
        zoom.setFrameHeight(600);
        zoom.creationCompleteHandler();
        zoom.container_touchBeginHandler(1, 100, 100);
        for (int i = 0; i < 3; ++i)
            zoom.container_touchMoveHandler(1, 50, 50);
        QVERIFY(!zoom.fitted());
        zoom.setImageWidth(800);
        zoom.setImageHeight(600);
        QVERIFY(zoom.fitted());
        QCOMPARE(QPointF(zoom.x(), zoom.y()), QPointF(0, 150));
        QCOMPARE(zoom.scale(), 0.5);
        // a later resize of the frame does not fit again
        zoom.setFrameWidth(300);
        QCOMPARE(zoom.scale(), 0.5);
        QCOMPARE(zoom.maxScale(), 0.75);
    }

    void gestures_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<qreal>("maxZoom");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("points");
        const QSizeF wide(800, 600), tall(200, 600);
        // The frame is 400 x 600; the wide picture fits at 0.5 at (0, 150), the tall one at 1 at (100, 0).

        // ratio 400 / 200 = 2 capped at 1.5: s = 0.75; x = 0 + 100 - 1.5 x 100 = -50; y = 150 + 300 -
        // 450 = 0, then centred again: between 150 and 75, the maximum wins
        QTest::newRow("pinch out stops at 1.5x")
            << wide << 1.5 << "b 1 100 300; b 2 300 300; M 2 500 300" << QPointF(-50, 75) << 0.75 << 2;
        QTest::newRow("a MaxZoom of 2 lets it grow")
            << wide << 2.0 << "b 1 100 300; b 2 300 300; M 2 500 300" << QPointF(-100, 0) << 1.0 << 2;
        // ratio 0.5 gives s = 0.25: below the fitted scale, back to it on the same step
        QTest::newRow("pinch in snaps back")
            << wide << 1.5 << "b 1 100 300; b 2 300 300; M 2 200 300" << QPointF(0, 150) << 0.5 << 2;
        QTest::newRow("tall picture snaps back on its height")
            << tall << 1.5 << "b 1 100 300; b 2 300 300; M 2 200 300" << QPointF(100, 0) << 1.0 << 2;
        // the third report counts across fingers; the two dropped ones are not recorded at all:
        // ratio 220 / 200 = 1.1, x = 100 - 110, y = 150 + 300 - 330 = 120, centred to 135
        QTest::newRow("every third report")
            << wide << 1.5 << "b 1 100 300; b 2 300 300; m 1 90 300; m 1 80 300; m 2 320 300"
            << QPointF(-10, 135) << 0.55 << 2;
        QTest::newRow("two reports do nothing")
            << wide << 1.5 << "p -100 75 0.75; b 1 300 300; m 1 200 300; m 1 100 300" << QPointF(-100, 75)
            << 0.75 << 1;
        // the still finger is dropped after a second; the moving one pans
        QTest::newRow("stale finger dropped, the other pans")
            << wide << 1.5 << "p -100 75 0.75; b 1 100 300; b 2 300 300; t 1500; M 2 280 300"
            << QPointF(-120, 75) << 0.75 << 1;
        // exactly one second is not stale: a zoom of 180 / 200, centred to (600 - 405) / 2
        QTest::newRow("one second is not stale")
            << wide << 1.5 << "p -100 75 0.75; b 1 100 300; b 2 300 300; t 1000; M 2 280 300"
            << QPointF(-90, 97.5) << 0.675 << 2;
        QTest::newRow("end of a dropped finger changes nothing")
            << wide << 1.5 << "p -100 75 0.75; b 1 100 300; b 2 300 300; t 1500; M 2 280 300; e 1"
            << QPointF(-120, 75) << 0.75 << 1;
        QTest::newRow("end of an unknown finger")
            << wide << 1.5 << "b 1 100 300; e 7" << QPointF(0, 150) << 0.5 << 1;
        // three fingers: no zoom, no pan; only the covering rule, which pulls x back to 0
        QTest::newRow("three fingers")
            << wide << 1.5 << "p 50 75 0.75; b 1 100 300; b 2 200 300; b 3 300 300; M 3 390 300"
            << QPointF(0, 75) << 0.75 << 3;
        // the right edge meets the frame's: x stops at 400 - 600
        QTest::newRow("pan left stops at the edge")
            << wide << 1.5 << "p -150 75 0.75; b 1 300 300; M 1 200 300" << QPointF(-200, 75) << 0.75 << 1;
        QTest::newRow("pan right stops at the edge")
            << wide << 1.5 << "p -150 75 0.75; b 1 300 300; M 1 500 300" << QPointF(0, 75) << 0.75 << 1;
        QTest::newRow("fitted wide picture does not pan")
            << wide << 1.5 << "b 1 300 300; M 1 250 250" << QPointF(0, 150) << 0.5 << 1;
        QTest::newRow("lifted finger no longer pans")
            << wide << 1.5 << "p -150 75 0.75; b 1 300 300; e 1; M 1 200 300" << QPointF(-150, 75) << 0.75
            << 0;
        // two fingers begun on one spot: no ratio to take, so that step only moves by p's offset
        QTest::newRow("zero distance does not zoom")
            << wide << 1.5 << "b 1 200 300; b 2 200 300; M 2 300 300" << QPointF(0, 150) << 0.5 << 2;
        QTest::newRow("zero distance, then a real pinch")
            << wide << 1.5 << "b 1 200 300; b 2 200 300; M 2 300 300; M 2 400 300" << QPointF(-100, 75)
            << 0.75 << 2;
        // the wheel: two fingers 100 apart spreading around the cursor, capped the same way:
        // x = 0 + (200 - 100) - 1.5 x 150 = -125
        QTest::newRow("wheel zooms in, capped")
            << wide << 1.5 << "w 2 200 300" << QPointF(-125, 75) << 0.75 << 0;
        QTest::newRow("wheel zooms out to the fit")
            << wide << 1.5 << "w 2 200 300; w 0.5 200 300" << QPointF(0, 150) << 0.5 << 0;
    }
    void gestures()
    {
        QFETCH(QSizeF, picture);
        QFETCH(qreal, maxZoom);
        QFETCH(QString, sequence);
        qint64 clock = 0;
        PinchZoomImage zoom;
        zoom.setClock([&clock] { return clock; });
        zoom.MaxZoom = maxZoom;
        zoom.setFrameWidth(400);
        zoom.setFrameHeight(600);
        zoom.setImageWidth(picture.width());
        zoom.setImageHeight(picture.height());
        zoom.creationCompleteHandler();
        run(zoom, clock, sequence);
        QTEST(QPointF(zoom.x(), zoom.y()), "position");
        QTEST(zoom.scale(), "scale");
        QTEST(zoom.touchPointCount(), "points");
        QVERIFY(zoom.scale() <= zoom.maxScale() + 1e-9);
    }

    void touchPoint()
    {
        TouchPoint p(1, 0, 0, 5), q(2, 3, 4, 5);
        QCOMPARE(p.PreviousDistance(q), 5.0);
        q.CurrentX = 6;
        q.CurrentY = 8;
        QCOMPARE(p.CurrentDistance(q), 10.0);
        QCOMPARE(p.PreviousDistance(q), 5.0);
        q.UpdatePreviousPosition();
        QCOMPARE(p.PreviousDistance(q), 10.0);
        QCOMPARE(q.LastTouchTime, 5);
    }

    void findsTheFirstOfEqualIds()
    {
        PinchZoomImage zoom;
        zoom.container_touchBeginHandler(4, 1, 1);
        zoom.container_touchBeginHandler(9, 2, 2);
        zoom.container_touchBeginHandler(4, 3, 3);
        QCOMPARE(zoom.GetTouchPointById(4), 0);
        QCOMPARE(zoom.GetTouchPointById(5), -1);
        zoom.container_touchEndHandler(4);
        QCOMPARE(zoom.touchPointCount(), 2);
        QCOMPARE(zoom.touchPoints().at(1).CurrentX, 3.0);
    }

    void clamping()
    {
        PinchZoomImage zoom;
        zoom.setPlacement(-500, 40, 1);
        zoom.SetImageWithinBounds(-200, 0, 150, 75); // a minimum above its maximum: the maximum wins
        QCOMPARE(QPointF(zoom.x(), zoom.y()), QPointF(-200, 75));
    }
};

QTEST_GUILESS_MAIN(TestPinchZoom)
#include "tst_pinchzoom.moc"
