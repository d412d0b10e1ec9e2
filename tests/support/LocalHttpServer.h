#pragma once
// A small HTTP server on 127.0.0.1 for tests: answers each path, or each request containing a
// fragment, as a test scripts it (a status, a body, a delay, an answer that never comes or is cut
// short) and records every request it gets.
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QTcpServer>
#include <QVariantMap>

class QTcpSocket;

class LocalHttpServer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(QString origin READ origin CONSTANT)
    Q_PROPERTY(QStringList requests READ requests NOTIFY requestsChanged)
    // Requests whose client closed the connection before the whole answer was sent (cancelled).
    Q_PROPERTY(int abandoned READ abandoned NOTIFY abandonedChanged)
public:
    explicit LocalHttpServer(QObject *parent = nullptr);

    int port() const { return m_port; }
    int abandoned() const { return m_abandoned; }
    QString origin() const; // "http://127.0.0.1:<port>"
    QStringList requests() const { return m_requests; } // each request's path and query
    // A header of the i-th request as it arrived (empty when it had none).
    Q_INVOKABLE QString requestHeader(int i, const QString &name) const;

    // How to answer a path (the query is not matched). reply: status (200), body (text),
    // contentType ("application/json; charset=utf-8"), delay (ms before the answer), hang (never
    // answers), truncate (announces more bytes than it sends, then closes), reset (drops the
    // connection with a reset), drip (the head at once, then the body one byte every drip ms),
    // headers (more header lines: name -> value), noLength (no Content-Length: the close ends it), chunk +
    // chunkDelay (the whole message in pieces of chunk bytes, chunkDelay ms apart). Unknown paths get 404.
    Q_INVOKABLE void answer(const QString &path, const QVariantMap &reply);
    // How to answer a request whose target (path and query) contains fragment, when no answer is
    // set for its path; the first such fragment set wins. The reply is as for answer().
    Q_INVOKABLE void answerMatching(const QString &fragment, const QVariantMap &reply);
    // Paths under prefix are the files of dir (pictures, for the screens' thumbnails).
    Q_INVOKABLE void serveFiles(const QString &prefix, const QString &dir);
    // An origin on which nothing listens: connections are refused.
    Q_INVOKABLE static QString refusingOrigin();
    // Forgets every answer and request.
    Q_INVOKABLE void clear();
    // Stops listening (connections are refused, as with the server gone) and listens again on the
    // same port; false when the port was taken meanwhile.
    Q_INVOKABLE void stop();
    Q_INVOKABLE bool resume();

signals:
    void requestsChanged();
    void abandonedChanged();

private:
    void read(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QString &target);

    QTcpServer m_server;
    QHash<QString, QVariantMap> m_answers;
    QList<QPair<QString, QVariantMap>> m_matching;
    QHash<QString, QString> m_fileDirs;
    QStringList m_requests;
    QList<QByteArray> m_requestHeads;
    int m_port = 0;
    int m_abandoned = 0;
};
