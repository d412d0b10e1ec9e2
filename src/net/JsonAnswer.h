#pragma once
// Reading the JSON answers of outside services member by member: every member is checked for its
// type, and a member of another type reads as missing. Pure functions, shared by every answer
// handler (the online lists and the quote).
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace JsonAnswer {

// The body as a JSON object; nothing for a body over maxBytes, broken JSON or another JSON value.
std::optional<QJsonObject> objectOf(const QByteArray &body, qsizetype maxBytes);

// A member that must be text: anything else reads as "".
QString textOf(const QJsonObject &object, QLatin1StringView name);

// A member that must be an object: anything else reads as an empty one.
QJsonObject objectIn(const QJsonObject &object, QLatin1StringView name);

// The object elements of an array member, at most limit of them (other elements are skipped);
// dropped tells how many objects lay beyond the limit.
QList<QJsonObject> objectsIn(const QJsonObject &object, QLatin1StringView name, int limit,
                             int *dropped = nullptr);

// The first element of an array member when it is an object, else an empty object.
QJsonObject firstObjectIn(const QJsonObject &object, QLatin1StringView name);

} // namespace JsonAnswer
