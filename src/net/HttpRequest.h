#pragma once
// One HTTP GET whose answer body is read as text: complete(body) on success, error() on failure.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QNetworkReply;
class Services;

class HttpRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
public:
    using QObject::QObject;
    QString url() const { return m_url; }
    void setUrl(const QString &url);

    // Where a request made outside QML (a test) finds the network.
    void setServices(Services *services) { m_services = services; }

    Q_INVOKABLE void send();

signals:
    void urlChanged();
    void complete(const QString &body);
    void error(const QString &message);

private:
    QString m_url;
    Services *m_services = nullptr;
};
