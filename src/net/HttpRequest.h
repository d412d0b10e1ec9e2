#pragma once
// One HTTP GET of an outside service, its answer body as bytes: complete(body) on a 2xx answer,
// error() on anything else. Every request of the app keeps the same rules: it fails after
// idleTimeout without a byte and after deadline in all, whatever trickles in; a body larger than
// maxBytes is not read past the limit; an answer whose status is not 2xx is a failure.
//
// With the network's HTTP cache (a QNetworkDiskCache on the manager) and useCache set, send() first
// hands over the last answer kept for the address, with the time it was fetched (cached()), and the
// network's answer follows as usual; fresh answers are kept for next time.
#include <QByteArray>
#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class Services;

class HttpRequest : public QObject
{
    Q_OBJECT
public:
    // Milliseconds, before the platform's timers scale them (tests shorten them through the seam).
    static constexpr int idleTimeout = 30000;
    static constexpr int deadline = 60000;

    explicit HttpRequest(QObject *parent = nullptr);
    ~HttpRequest() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    qint64 maxBytes() const { return m_maxBytes; }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    bool useCache() const { return m_useCache; }
    void setUseCache(bool use) { m_useCache = use; }

    // Where a request finds the network and the timers: the services set here, or else those of
    // the engine that made the request's nearest QML ancestor.
    void setServices(Services *services) { m_services = services; }

    // Sends the request anew (a request on its way is dropped first).
    void send();
    // Drops the request on its way: no signal follows.
    void cancel();
    bool pending() const { return m_reply != nullptr; }

    // The last answer kept for the address, read as any other (no further than maxBytes): null when
    // there is none or it is unreadable. savedAt is the time it was fetched.
    static QByteArray cachedBody(QNetworkAccessManager *network, const QString &url, qint64 maxBytes,
                                 QDateTime *savedAt);

signals:
    void cached(const QByteArray &body, const QDateTime &savedAt);
    void complete(const QByteArray &body);
    void error(const QString &message);
    void pendingChanged();

private:
    Services *services() const;
    void read();
    void fail(const QString &message);
    void finish();
    void stamp() const;
    void drop();

    QString m_url;
    qint64 m_maxBytes = 8 * 1024 * 1024;
    bool m_useCache = false;
    Services *m_services = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QTimer m_idle;
    QTimer m_deadline;
    quint64 m_generation = 0;
};
