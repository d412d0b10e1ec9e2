/*
 * Runs scripted HTTP replies over real loopback sockets, driven by the Qt event loop. Each
 * connection serves one request and keeps its state in dynamic properties of its socket. read()
 * gathers bytes under "head" until the blank line, sets "answered", records the request and hands
 * its target to respond(), which picks a reply and writes it at once, later or in pieces from a
 * timer. "sent" is set just before the server closes a written answer, and the disconnected
 * handler compares the two flags.
 */
#include "LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <sys/socket.h>

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent)
{
    // Port 0 lets the system pick a free port. The number is kept in m_port because resume() needs
    // it after stop() has closed the listener.
    m_server.listen(QHostAddress::LocalHost, 0);
    m_port = m_server.serverPort();
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                // The client went away before the whole answer was out: it gave up the request.
                if (socket->property("answered").toBool() && !socket->property("sent").toBool()) {
                    ++m_abandoned;
                    emit abandonedChanged();
                }
                socket->deleteLater();
            });
        }
    });
}

QString LocalHttpServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LocalHttpServer::stop()
{
    // Only new connections are refused; sockets already accepted carry on with their answers.
    m_server.close();
}

bool LocalHttpServer::resume()
{
    return m_server.isListening() || m_server.listen(QHostAddress::LocalHost, m_port);
}

void LocalHttpServer::answer(const QString &path, const QVariantMap &reply)
{
    m_answers.insert(path, reply);
}

void LocalHttpServer::answerMatching(const QString &fragment, const QVariantMap &reply)
{
    // Entries are searched in the order they were added, so a repeated fragment does not replace
    // the earlier one, unlike a repeated path in answer().
    m_matching.append({fragment, reply});
}

QString LocalHttpServer::refusingOrigin()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // The port has to be read before close(), as a server that is not listening reports 0.
    const quint16 port = closed.serverPort();
    closed.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void LocalHttpServer::serveFiles(const QString &prefix, const QString &dir)
{
    m_fileDirs.insert(prefix, dir);
}

QString LocalHttpServer::requestHeader(int i, const QString &name) const
{
    // value() gives an empty head for an index out of range, so the result is then an empty
    // string. Splitting at '\n' leaves a '\r' on each line, which trimmed() removes.
    const QList<QByteArray> lines = m_requestHeads.value(i).split('\n');
    const QByteArray wanted = name.toLatin1().toLower() + ':';
    for (const QByteArray &line : lines) {
        if (line.toLower().startsWith(wanted))
            return QString::fromLatin1(line.mid(wanted.size()).trimmed());
    }
    return QString();
}

void LocalHttpServer::clear()
{
    m_answers.clear();
    m_matching.clear();
    m_fileDirs.clear();
    m_requests.clear();
    m_requestHeads.clear();
    m_abandoned = 0;
    emit requestsChanged();
    emit abandonedChanged();
}

void LocalHttpServer::read(QTcpSocket *socket)
{
    if (socket->property("answered").toBool())
        return;
    // A request may arrive in several parts, so the bytes seen so far are kept on the socket and
    // searched again each time.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString target = requestLine.size() > 1 ? QString::fromUtf8(requestLine.at(1)) : QString();
    // Both lists grow together, so index i means the same request in each. The signal comes before
    // respond(), so a directly connected handler can still script the answer to this very request.
    m_requests.append(target);
    m_requestHeads.append(head.left(head.indexOf("\r\n\r\n")));
    emit requestsChanged();
    respond(socket, target);
}

void LocalHttpServer::respond(QTcpSocket *socket, const QString &target)
{
    const QString path = target.section(u'?', 0, 0);
    bool scripted = m_answers.contains(path);
    QVariantMap reply = m_answers.value(path);
    for (qsizetype i = 0; !scripted && i < m_matching.size(); ++i) {
        if (target.contains(m_matching.at(i).first)) {
            reply = m_matching.at(i).second;
            scripted = true;
        }
    }
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";
    int status = 200;
    if (scripted) {
        status = reply.value(QStringLiteral("status"), 200).toInt();
        const QVariant text = reply.value(QStringLiteral("body"));
        // A byte array goes out unchanged, which allows binary bodies; other values are sent as
        // UTF-8 text.
        body = text.typeId() == QMetaType::QByteArray ? text.toByteArray() : text.toString().toUtf8();
        if (reply.contains(QStringLiteral("contentType")))
            contentType = reply.value(QStringLiteral("contentType")).toString().toUtf8();
    } else {
        status = 404;
        body = "not found";
        contentType = "text/plain";
        // The first matching prefix ends the search even when its file cannot be opened, leaving
        // the 404. The hash has no fixed order, so prefixes should not overlap.
        for (auto it = m_fileDirs.cbegin(); it != m_fileDirs.cend(); ++it) {
            if (!path.startsWith(it.key()))
                continue;
            const QString name = path.mid(it.key().size());
            QFile file(QDir(it.value()).filePath(name));
            if (!name.contains(QLatin1String("..")) && file.open(QIODevice::ReadOnly)) {
                status = 200;
                body = file.readAll();
                contentType = name.endsWith(QLatin1String(".png")) ? "image/png" : "image/jpeg";
            }
            break;
        }
    }
    if (reply.value(QStringLiteral("hang")).toBool())
        return; // holds the connection open and never answers
    if (reply.value(QStringLiteral("reset")).toBool()) {
        // No linger: the close is a reset, as a server that crashed mid-request gives.
        const linger off{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &off, sizeof off);
        socket->abort();
        return;
    }
    // The announced length always exceeds the body: 50 bytes are announced as 200, an empty body
    // as 100. With noLength there is no such header to falsify.
    const bool truncate = reply.value(QStringLiteral("truncate")).toBool();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error")
        + "\r\nContent-Type: " + contentType;
    if (!reply.value(QStringLiteral("noLength")).toBool())
        head += "\r\nContent-Length: " + QByteArray::number(truncate ? body.size() * 2 + 100 : body.size());
    const QVariantMap headers = reply.value(QStringLiteral("headers")).toMap();
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        head += "\r\n" + it.key().toUtf8() + ": " + it.value().toString().toUtf8();
    head += "\r\nConnection: close\r\n\r\n";
    // A delayed send can fire after the client has left and the socket is deleted; the guard is
    // null by then.
    QPointer<QTcpSocket> guard(socket);
    const int drip = reply.value(QStringLiteral("drip")).toInt();
    const int chunk = reply.value(QStringLiteral("chunk")).toInt();
    // Chunked sending takes precedence: it returns before drip or delay is applied.
    if (chunk > 0) {
        // A slow server: the whole message goes out a piece at a time.
        const QByteArray message = head + body;
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [guard, timer, sent, message, chunk] {
            if (!guard)
                return;
            guard->write(message.mid(*sent, chunk));
            *sent += chunk;
            // With 250 bytes and a chunk of 100, three ticks send 100, 100 and 50; the offset is
            // then 300 and the connection closes.
            if (*sent >= message.size()) {
                timer->stop();
                guard->setProperty("sent", true);
                guard->disconnectFromHost();
            }
        });
        timer->start(qMax(1, reply.value(QStringLiteral("chunkDelay")).toInt()));
        return;
    }
    auto send = [guard, head, body, drip] {
        if (!guard)
            return;
        if (drip <= 0) {
            guard->write(head + body);
            guard->setProperty("sent", true);
            guard->disconnectFromHost();
            return;
        }
        // The head at once, then the body one byte at a time.
        guard->write(head);
        auto *timer = new QTimer(guard);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, guard, [guard, body, sent, timer] {
            // Checked before writing, so the close comes one tick after the last byte: with 3
            // bytes and a drip of 10, at about 40 ms.
            if (*sent >= body.size()) {
                timer->stop();
                guard->setProperty("sent", true);
                guard->disconnectFromHost();
                return;
            }
            guard->write(body.mid((*sent)++, 1));
        });
        timer->start(drip);
    };
    const int delay = reply.value(QStringLiteral("delay")).toInt();
    if (delay > 0)
        QTimer::singleShot(delay, this, send);
    else
        send();
}
