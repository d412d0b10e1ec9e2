#pragma once
// One HTTP GET whose answer body is read as text: complete(body) on success, error() on failure.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QNetworkAccessManager;
class QNetworkReply;

class HttpRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
public:
    using QObject::QObject;
    QString url() const { return m_url; }
    void setUrl(const QString &url);

    Q_INVOKABLE void send();
    // A creator with a network of its own (tests) hands it over; otherwise the app's network serves.
    void setNetwork(QNetworkAccessManager *network);

signals:
    void urlChanged();
    void complete(const QString &body);
    void error(const QString &message);

private:
    QString m_url;
    QPointer<QNetworkAccessManager> m_network;
};
