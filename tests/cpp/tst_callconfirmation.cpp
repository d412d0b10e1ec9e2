// The call confirmation: one number waits at a time until it is called or the overlay closes.
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include "app/CallConfirmation.h"

// Takes CallConfirmation through its cycle: ask() accepts a number and starts the wait, a second
// ask() is refused meanwhile, and close() drops number and overlay so that the next ask() is
// accepted. Signal spies check that calls which change nothing also announce nothing.
class TestCallConfirmation : public QObject
{
    Q_OBJECT
private slots:
    void oneNumberAtATime()
    {
        CallConfirmation call;
        QSignalSpy pending(&call, &CallConfirmation::pendingChanged);
        QVERIFY(!call.waiting());
        QVERIFY(call.pending().isNull());
        QVERIFY(call.ask(QStringLiteral("+55 61 3325-5000")));
        QVERIFY(!call.ask(QStringLiteral("190"))); // the overlay already shows one
        QCOMPARE(call.pending(), QStringLiteral("+55 61 3325-5000"));
        QVERIFY(call.waiting());
        // The refused ask() leaves the first number in place and emits no signal.
        QCOMPARE(pending.size(), 1);
    }

    void aNumberlessPhoneStillAsks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << QStringLiteral("");
    }
    void aNumberlessPhoneStillAsks()
    {
        QFETCH(QString, number);
        CallConfirmation call;
        QVERIFY(call.ask(number));
        QVERIFY(call.waiting());
        // QCOMPARE takes null and empty strings as equal, so it is waiting() that tells this state
        // from an idle one.
        QCOMPARE(call.pending(), QStringLiteral(""));
    }

    void closingForgetsTheNumberAndTheOverlay()
    {
        CallConfirmation call;
        QQuickItem overlay;
        QSignalSpy pending(&call, &CallConfirmation::pendingChanged);
        QSignalSpy overlays(&call, &CallConfirmation::overlayChanged);
        call.close(); // nothing waits: nothing happens
        QCOMPARE(pending.size(), 0);
        call.ask(QStringLiteral("193"));
        call.setOverlay(&overlay);
        // Setting the same overlay again is no change, so the count stays at one.
        call.setOverlay(&overlay);
        QCOMPARE(overlays.size(), 1);
        call.close();
        QVERIFY(!call.waiting());
        QVERIFY(call.pending().isNull());
        QCOMPARE(call.overlay(), nullptr);
        // One signal from ask() and one from close(); the close() on an idle object added none.
        QCOMPARE(pending.size(), 2);
        QCOMPARE(overlays.size(), 2);
        QVERIFY(call.ask(QStringLiteral("192"))); // and the next one may ask
    }
};

QTEST_MAIN(TestCallConfirmation)
#include "tst_callconfirmation.moc"
