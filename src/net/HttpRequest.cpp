/*
 * Fetches one address at a time, optionally announcing a kept copy from the cache beside the
 * network's answer. A set m_reply marks a request in progress, and success, failure and cancelling
 * all clear it through drop() before any result is announced. The body is collected piece by piece
 * under a size cap, while one timer watches for silence and another limits the whole request.
 * Signals queued by send() carry a generation number, so those of a replaced or cancelled request
 * are not emitted.
 */
#include "net/HttpRequest.h"
#include "platform/BoundedRead.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "platform/Services.h"

namespace {
// Where a fresh answer's fetch time is kept in the cache's record of it.
constexpr auto fetchedAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

// Qt reads ahead of the app no more than this, so a body over its cap is never buffered whole.
constexpr qint64 readAhead = 64 * 1024;

// Used both for sending and for looking in the cache, so the two parse an address the same way.
QNetworkRequest requestFor(const QString &url)
{
    return QNetworkRequest(QUrl::fromEncoded(url.toUtf8()));
}
} // namespace

HttpRequest::HttpRequest(QObject *parent)
    : QObject(parent)
{
    m_idle.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, [this] { fail(QStringLiteral("no data for too long")); });
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("the answer took too long")); });
}

HttpRequest::~HttpRequest()
{
    drop();
}

Services *HttpRequest::services() const
{
    if (m_services)
        return m_services;
    // A request made by a QML type in C++ has no engine of its own: its owner has.
    for (const QObject *object = this; object; object = object->parent()) {
        if (Services *found = Services::of(object))
            return found;
    }
    return nullptr;
}

void HttpRequest::send()
{
    drop();
    const quint64 generation = ++m_generation;
    Services *app = services();
    QNetworkAccessManager *network = app ? app->network() : nullptr;
    if (!network) {
        // Queued, so the error never reaches the caller while it is still inside send().
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation)
                    emit error(QStringLiteral("no network"));
            },
            Qt::QueuedConnection);
        return;
    }
    if (m_useCache) {
        QDateTime savedAt;
        const QByteArray kept = cachedBody(network, m_url, m_maxBytes, &savedAt);
        if (!kept.isEmpty()) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, kept, savedAt] {
                    if (generation == m_generation)
                        emit cached(kept, savedAt);
                },
                Qt::QueuedConnection);
        }
    }

    QNetworkRequest request = requestFor(m_url);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The answer kept is shown beside the network's, never instead of it.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, m_useCache);
    m_body.clear();
    m_reply = network->get(request);
    m_reply->setParent(this); // a screen that goes away takes its requests with it
    m_reply->setReadBufferSize(readAhead);
    // A declared length over the cap ends the request before the body is collected; an answer
    // without that header is caught in read(). The idle timer restarts with the interval send()
    // gave it, while the deadline is left to run on.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_idle.start();
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            fail(QStringLiteral("the answer is too large"));
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpRequest::read);
    connect(m_reply, &QNetworkReply::finished, this, &HttpRequest::finish);
    m_idle.start(app->delay(idleTimeout));
    m_deadline.start(app->delay(deadline));
    emit pendingChanged();
}

void HttpRequest::read()
{
    if (!m_reply)
        return;
    m_idle.start();
    // One byte past the cap is enough to know the body is too large.
    const qint64 room = m_maxBytes + 1 - m_body.size();
    m_body += m_reply->read(qMin(room, m_reply->bytesAvailable()));
    if (m_body.size() > m_maxBytes)
        fail(QStringLiteral("the answer is too large"));
}

void HttpRequest::finish()
{
    if (!m_reply)
        return;
    read();
    if (!m_reply)
        return; // too large
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An answer without an HTTP status reads as 0 here and so counts as a failure.
    if (m_reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        fail(m_reply->error() != QNetworkReply::NoError ? m_reply->errorString()
                                                        : QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    // Has to come before drop(), because stamp() needs the reply's address and manager.
    if (m_useCache)
        stamp();
    // Moved out first, since drop() clears m_body. The signal goes last, so a handler can call
    // send() again on an idle object.
    const QByteArray body = std::exchange(m_body, QByteArray());
    drop();
    emit complete(body);
}

void HttpRequest::fail(const QString &message)
{
    // Without a reply the request has already ended, so a second failure is not reported.
    if (!m_reply)
        return;
    drop();
    emit error(message);
}

void HttpRequest::cancel()
{
    // Makes a cached or error signal still waiting in the event queue go unsent.
    ++m_generation;
    drop();
}

void HttpRequest::drop()
{
    m_idle.stop();
    m_deadline.stop();
    m_body.clear();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    // Cleared and disconnected before abort(), which emits finished at once and would otherwise
    // lead back into finish(). Deletion is deferred because this can run inside one of the reply's
    // own signals.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    emit pendingChanged();
}

// The cache keeps the server's own dates; the time the app fetched the answer is what it shows.
void HttpRequest::stamp() const
{
    QAbstractNetworkCache *cache = m_reply->manager() ? m_reply->manager()->cache() : nullptr;
    if (!cache)
        return;
    QNetworkCacheMetaData meta = cache->metaData(m_reply->url());
    // Invalid metadata means the cache holds no entry for this address, so there is nothing to
    // stamp.
    if (!meta.isValid())
        return;
    QNetworkCacheMetaData::AttributesMap attributes = meta.attributes();
    attributes.insert(fetchedAttribute, QDateTime::currentDateTimeUtc());
    meta.setAttributes(attributes);
    cache->updateMetaData(meta);
}

// Returns an empty array when there is no usable copy: no cache, no entry, a status outside 200 to
// 299, or a body over maxBytes. savedAt is written only when a body passes these tests.
QByteArray HttpRequest::cachedBody(QNetworkAccessManager *network, const QString &url, qint64 maxBytes,
                                   QDateTime *savedAt)
{
    QAbstractNetworkCache *cache = network ? network->cache() : nullptr;
    if (!cache)
        return QByteArray();
    const QUrl address = requestFor(url).url();
    const QNetworkCacheMetaData meta = cache->metaData(address);
    const int status = meta.attributes().value(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!meta.isValid() || status < 200 || status > 299)
        return QByteArray();
    std::unique_ptr<QIODevice> data(cache->data(address));
    if (!data)
        return QByteArray();
    const QByteArray body = readAtMost(*data, maxBytes);
    if (body.size() > maxBytes)
        return QByteArray();
    // The time comes from the app's own stamp, else from the server's Date header, else from the
    // entry's last-modified time.
    if (savedAt) {
        QDateTime when = meta.attributes().value(fetchedAttribute).toDateTime();
        if (!when.isValid()) {
            for (const auto &[name, value] : meta.rawHeaders()) {
                if (name.compare("date", Qt::CaseInsensitive) == 0)
                    when = QDateTime::fromString(QString::fromLatin1(value), Qt::RFC2822Date);
            }
        }
        *savedAt = when.isValid() ? when : meta.lastModified();
    }
    return body;
}
