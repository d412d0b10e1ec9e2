#pragma once
// A small HTTP server on 127.0.0.1 for tests of online screens and their C++ parts. Each answer is
// chosen by the first route whose text occurs in the request target: a status, a body and a delay.
// Requests nobody routes get 404. Every request target is recorded as it arrived.
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class TestHttpServer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base READ base CONSTANT) // "http://127.0.0.1:port"
    Q_PROPERTY(QStringList requests READ requests NOTIFY requestsChanged)
public:
    explicit TestHttpServer(QObject *parent = nullptr);
    QString base() const;
    QStringList requests() const { return m_requests; }

    Q_INVOKABLE void route(const QString &match, int status, const QByteArray &body, int delayMs = 0);
    // A route whose body is text (QML strings).
    Q_INVOKABLE void routeText(const QString &match, int status, const QString &body, int delayMs = 0);
    Q_INVOKABLE void clear();
    // A base address on which nothing listens: connections are refused.
    Q_INVOKABLE static QString refusingBase();

signals:
    void requestsChanged();

private:
    struct Route
    {
        QString match;
        int status;
        QByteArray body;
        int delayMs;
    };
    void read(QTcpSocket *socket);

    QTcpServer m_server;
    QList<Route> m_routes;
    QStringList m_requests;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
