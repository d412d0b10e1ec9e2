#include "TestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QString TestHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void TestHttpServer::route(const QString &match, int status, const QByteArray &body, int delayMs)
{
    m_routes.append({match, status, body, delayMs});
}

void TestHttpServer::routeText(const QString &match, int status, const QString &body, int delayMs)
{
    route(match, status, body.toUtf8(), delayMs);
}

void TestHttpServer::clear()
{
    m_routes.clear();
    m_requests.clear();
    emit requestsChanged();
}

QString TestHttpServer::refusingBase()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void TestHttpServer::read(QTcpSocket *socket)
{
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n"))
        return;
    const QString target = QString::fromLatin1(buffer.split(' ').value(1));
    m_pending.remove(socket);
    m_requests << target;
    emit requestsChanged();
    Route answer{QString(), 404, "not found", 0};
    for (const Route &route : std::as_const(m_routes)) {
        if (target.contains(route.match)) {
            answer = route;
            break;
        }
    }
    QTimer::singleShot(answer.delayMs, socket, [socket, answer] {
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n"
                      + "Content-Type: application/json; charset=utf-8\r\nConnection: close\r\n"
                      + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n");
        socket->write(answer.body);
        socket->disconnectFromHost();
    });
}
