#include "net/HttpRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "app/Services.h"

namespace {
constexpr qint64 maxBody = 8 * 1024 * 1024; // an answer larger than this is taken as a failure
}

void HttpRequest::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void HttpRequest::send()
{
    Services *app = m_services ? m_services : Services::of(this);
    QNetworkAccessManager *network = app ? app->network() : nullptr;
    if (!network) {
        QMetaObject::invokeMethod(
            this, [this] { emit error(QStringLiteral("no network")); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request{QUrl::fromEncoded(m_url.toUtf8())};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = network->get(request);
    reply->setParent(this); // a screen that goes away takes its requests with it
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maxBody)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
            emit error(reply->errorString());
            return;
        }
        emit complete(QString::fromUtf8(reply->readAll()));
    });
}
