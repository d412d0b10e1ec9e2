// The real platform pieces that run on this machine: the recorded walk behind the desktop location
// service, the sound module, and the HTTP GET of the online screens against a real server on loopback.
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include "Fakes.h"
#include "app/Orlavia.h"
#include "net/HttpRequest.h"
#include "platform/BoundedRead.h"
#include "platform/RealPlatform.h"

// A device that cannot say how much it holds (a pipe), handing out at most 1000 bytes a read.
class Trickle : public QIODevice
{
public:
    explicit Trickle(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>({maxSize, 1000, m_bytes.size() - m_at});
        memcpy(data, m_bytes.constData() + m_at, n);
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
};

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // A bounded read takes what the device holds up to one byte past the limit, from where the device
    // stands, in a buffer the size of what it read (not the size of the limit).
    void readAtMost_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("sequential");
        QTest::addColumn<int>("read");
        QTest::newRow("empty") << 0 << 100 << 0 << false << 0;
        QTest::newRow("under the limit") << 10 << 16 * 1024 * 1024 << 0 << false << 10;
        QTest::newRow("at the limit") << 100 << 100 << 0 << false << 100;
        QTest::newRow("one past") << 101 << 100 << 0 << false << 101;
        QTest::newRow("far past") << 300000 << 100000 << 0 << false << 100001;
        QTest::newRow("from the middle") << 100 << 100 << 40 << false << 60;
        QTest::newRow("a pipe, under") << 200000 << 16 * 1024 * 1024 << 0 << true << 200000;
        QTest::newRow("a pipe, past") << 200000 << 70000 << 0 << true << 70001;
    }
    void readAtMost()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(int, from);
        QFETCH(bool, sequential);
        QFETCH(int, read);
        QByteArray content(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            content[i] = char('a' + i % 26);
        QByteArray got;
        if (sequential) {
            Trickle pipe(content);
            got = ::readAtMost(pipe, limit);
        } else {
            QTemporaryFile file;
            QVERIFY(file.open());
            QCOMPARE(file.write(content), qint64(size));
            QVERIFY(file.seek(from));
            got = ::readAtMost(file, limit);
        }
        QCOMPARE(got.size(), read);
        QCOMPARE(got, content.mid(from, read));
        QVERIFY2(got.capacity() <= qMax(read + read / 4 + 4096, 64 * 1024),
                 qPrintable(QString::number(got.capacity())));
    }

    void initTestCase()
    {
        fakes = new Fakes(this);
        Platform platform = fakes->platform();
        platform.network = &network;
        app = new Orlavia(platform, this);
        server.route("/ok", [] { return QHttpServerResponse("text/plain", "Valmira é linda"); });
        server.route("/missing",
                     [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound); });
        port = server.listen(QHostAddress::LocalHost);
        QVERIFY(port > 0);
    }

    void recordedWalkFeedsEveryWatch()
    {
        QtLocationService service(QStringLiteral(":/Orlavia/qml/assets/nmea/visita_guiada.nmea"));
        LocationSource *first = service.create(this);
        LocationSource *second = service.create(this);
        QSignalSpy a(first, &LocationSource::positionUpdated);
        QSignalSpy b(second, &LocationSource::positionUpdated);
        first->setUpdateInterval(10000);
        first->startUpdates();
        second->startUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(a.count() >= 2 && b.count() >= 2, 8000);
        const QList<QVariant> fix = a.first();
        QVERIFY(qAbs(fix.at(0).toDouble() + 15.78) < 0.05);
        QVERIFY(qAbs(fix.at(1).toDouble() + 47.91) < 0.05);
        QVERIFY(fix.at(2).toDouble() > 0 && fix.at(2).toDouble() <= 150);
        // a stopped watch hears nothing more, the other goes on
        first->stopUpdates();
        const int heard = int(a.count());
        QTRY_VERIFY_WITH_TIMEOUT(b.count() >= 4, 8000);
        QCOMPARE(int(a.count()), heard);
        delete first;
        delete second;
    }

    // Sound comes from the audio module, loaded on the first sound: a sound that cannot play ends
    // (finished), as one that has played does; without the module every sound ends at once, with
    // one warning, and the app goes on.
    void soundFromTheAudioModule()
    {
        // The module beside the executable only: a test's executable lives elsewhere in the build.
        QCOMPARE(QtAudioPlayer::moduleFolders(), QStringList{QCoreApplication::applicationDirPath()});
        QtAudioPlayer audio(QStringList{QStringLiteral(ORLAVIA_AUDIO_MODULE_DIR)});
        QVERIFY(!audio.moduleLoaded());
        QSignalSpy finished(&audio, &AudioPlayer::finished);
        audio.play(QUrl(QStringLiteral("qrc:/Orlavia/qml/assets/mp3/no_such_recording.mp3")));
        QVERIFY(audio.moduleLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, 10000);
        audio.stop();
    }
    void noAudioModule()
    {
        QtAudioPlayer audio(QStringList{QStringLiteral("/nonexistent/orlavia")});
        QSignalSpy finished(&audio, &AudioPlayer::finished);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no sound: the audio module was not found"));
        audio.play(QUrl(QStringLiteral("qrc:/Orlavia/qml/assets/mp3/frase_001.mp3")));
        QTRY_COMPARE(finished.count(), 1);
        audio.play(QUrl(QStringLiteral("qrc:/Orlavia/qml/assets/mp3/frase_002.mp3"))); // no second warning
        QTRY_COMPARE(finished.count(), 2);
        audio.stop();
        QVERIFY(!audio.moduleLoaded());
    }

    void httpGet_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("body");
        QTest::newRow("answer as text") << "/ok" << true << QStringLiteral("Valmira é linda");
        QTest::newRow("http error") << "/missing" << false << QString();
        QTest::newRow("refused") << "refused" << false << QString();
    }
    void httpGet()
    {
        QFETCH(QString, path);
        QFETCH(bool, ok);
        QFETCH(QString, body);
        QString url = QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
        if (path == "refused") {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
            closed.close();
        }
        HttpRequest request;
        request.setServices(app);
        request.setUrl(url);
        QSignalSpy complete(&request, &HttpRequest::complete);
        QSignalSpy error(&request, &HttpRequest::error);
        request.send();
        QTRY_VERIFY_WITH_TIMEOUT(complete.count() + error.count() == 1, 10000);
        QCOMPARE(complete.count(), ok ? 1 : 0);
        if (ok)
            QCOMPARE(complete.first().first().toString(), body);
    }

private:
    Fakes *fakes = nullptr;
    Orlavia *app = nullptr;
    QNetworkAccessManager network;
    QHttpServer server;
    quint16 port = 0;
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
