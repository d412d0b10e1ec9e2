#pragma once
// The quote tests' way of scripting a LocalHttpServer: each request is answered by the first route
// whose text occurs in the request target (a status, a body and a delay); requests nobody routes
// get 404. Every request target is recorded as it arrived.
#include "LocalHttpServer.h"

class TestHttpServer : public LocalHttpServer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base READ base CONSTANT) // "http://127.0.0.1:port"
public:
    explicit TestHttpServer(QObject *parent = nullptr)
        : LocalHttpServer(parent)
    { }
    QString base() const { return origin(); }

    Q_INVOKABLE void route(const QString &match, int status, const QByteArray &body, int delayMs = 0);
    // A route whose body is text (QML strings).
    Q_INVOKABLE void routeText(const QString &match, int status, const QString &body, int delayMs = 0);
    // A base address on which nothing listens: connections are refused.
    Q_INVOKABLE static QString refusingBase() { return refusingOrigin(); }
};
