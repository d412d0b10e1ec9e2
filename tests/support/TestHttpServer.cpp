/*
 * Packs a status, a body and a delay into the named fields given to answerMatching(); text becomes
 * UTF-8 bytes and takes the same path.
 */
#include "TestHttpServer.h"

void TestHttpServer::route(const QString &match, int status, const QByteArray &body, int delayMs)
{
    answerMatching(match,
                   {{QStringLiteral("status"), status},
                    {QStringLiteral("body"), body},
                    {QStringLiteral("delay"), delayMs}});
}

void TestHttpServer::routeText(const QString &match, int status, const QString &body, int delayMs)
{
    route(match, status, body.toUtf8(), delayMs);
}
