/*
 * Parses an answer body into a JSON object, then picks members out of it with type checks that
 * give empty values instead of errors, so lookups can be nested and a gap at one level simply
 * reads as empty at the next.
 */
#include "net/JsonAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace JsonAnswer {

std::optional<QJsonObject> objectOf(const QByteArray &body, qsizetype maxBytes)
{
    // The size is checked before parsing, so an oversized body costs no parse; one of exactly
    // maxBytes still passes.
    if (body.size() > maxBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QString textOf(const QJsonObject &object, QLatin1StringView name)
{
    const QJsonValue value = object.value(name);
    return value.isString() ? value.toString() : QString();
}

QJsonObject objectIn(const QJsonObject &object, QLatin1StringView name)
{
    const QJsonValue value = object.value(name);
    return value.isObject() ? value.toObject() : QJsonObject();
}

QList<QJsonObject> objectsIn(const QJsonObject &object, QLatin1StringView name, int limit, int *dropped)
{
    QList<QJsonObject> out;
    int beyond = 0;
    const QJsonValue value = object.value(name);
    if (value.isArray()) {
        for (const QJsonValue element : value.toArray()) {
            if (!element.isObject())
                continue;
            // With limit 2, an array of object, 5, object, object gives two entries and a dropped
            // count of 1: the 5 is in neither.
            if (out.size() < limit)
                out.append(element.toObject());
            else
                ++beyond;
        }
    }
    if (dropped)
        *dropped = beyond;
    return out;
}

QJsonObject firstObjectIn(const QJsonObject &object, QLatin1StringView name)
{
    const QJsonValue value = object.value(name);
    if (!value.isArray() || value.toArray().isEmpty())
        return QJsonObject();
    // Later elements are not tried: an array of null and then an object gives an empty object.
    const QJsonValue first = value.toArray().first();
    return first.isObject() ? first.toObject() : QJsonObject();
}

} // namespace JsonAnswer
