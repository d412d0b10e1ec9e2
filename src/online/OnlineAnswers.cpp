#include "online/OnlineAnswers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "net/SafeUrl.h"
#include "online/HtmlText.h"
#include "text/Text.h"

namespace {

// The body as a JSON object, or nothing for an oversized body, broken JSON or another JSON value.
std::optional<QJsonObject> objectOf(const QByteArray &body)
{
    if (body.size() > OnlineAnswers::maxBody)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A member that must be text: anything else reads as no text.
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

// The object elements of an array member, at most maxRows; other elements are skipped.
QList<QJsonObject> objectsIn(const QJsonObject &object, QLatin1StringView name)
{
    QList<QJsonObject> out;
    const QJsonValue value = object.value(name);
    if (!value.isArray())
        return out;
    for (const QJsonValue element : value.toArray()) {
        if (out.size() >= OnlineAnswers::maxRows)
            break;
        if (element.isObject())
            out.append(element.toObject());
    }
    return out;
}

QJsonObject firstObjectIn(const QJsonObject &object, QLatin1StringView name)
{
    const QJsonValue value = object.value(name);
    if (!value.isArray() || value.toArray().isEmpty())
        return QJsonObject();
    const QJsonValue first = value.toArray().first();
    return first.isObject() ? first.toObject() : QJsonObject();
}

} // namespace

QString OnlineAnswers::webAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return SafeUrl::isWebPage(url) ? url.toString(QUrl::FullyEncoded) : QString();
}

OnlineAnswers::Answer OnlineAnswers::posts(const QByteArray &body)
{
    Answer answer;
    if (body.isEmpty()) {
        answer.outcome = Outcome::Listed;
        return answer;
    }
    const auto root = objectOf(body);
    if (!root)
        return answer;
    for (const QJsonObject &post : objectsIn(*root, QLatin1StringView("posts"))) {
        const QJsonObject attachment = firstObjectIn(post, QLatin1StringView("attachments"));
        const QJsonObject full
            = objectIn(objectIn(attachment, QLatin1StringView("images")), QLatin1StringView("full"));
        answer.rows.append({
            {QStringLiteral("title"),
             Text::htmlUnescape(textOf(post, QLatin1StringView("title"))).toString()},
            {QStringLiteral("content"), HtmlText::plainText(textOf(post, QLatin1StringView("content")))},
            {QStringLiteral("image"), webAddress(textOf(attachment, QLatin1StringView("url")))},
            {QStringLiteral("thumbnail"), webAddress(textOf(full, QLatin1StringView("url")))},
        });
    }
    answer.outcome = answer.rows.isEmpty() ? Outcome::NoItems : Outcome::Listed;
    return answer;
}

OnlineAnswers::Answer OnlineAnswers::gallery(const QByteArray &body)
{
    Answer answer;
    if (body.isEmpty()) {
        answer.outcome = Outcome::Listed;
        return answer;
    }
    const auto root = objectOf(body);
    if (!root || !root->value(QLatin1StringView("page")).isObject())
        return answer;
    const QJsonObject page = root->value(QLatin1StringView("page")).toObject();
    for (const QJsonObject &attachment : objectsIn(page, QLatin1StringView("attachments"))) {
        const QJsonObject medium
            = objectIn(objectIn(attachment, QLatin1StringView("images")), QLatin1StringView("medium"));
        const QJsonValue height = medium.value(QLatin1StringView("height"));
        // A height that is no sensible pixel count gives a box of no height.
        const double pixels = height.isDouble() ? height.toDouble() : 0;
        answer.rows.append({
            {QStringLiteral("url"), webAddress(textOf(attachment, QLatin1StringView("url")))},
            {QStringLiteral("title"), textOf(attachment, QLatin1StringView("title"))},
            {QStringLiteral("thumbnail"), webAddress(textOf(medium, QLatin1StringView("url")))},
            {QStringLiteral("thumbnailHeight"), pixels > 0 && pixels <= 100000 ? pixels / 2 : 0.0},
        });
    }
    answer.outcome = Outcome::Listed;
    return answer;
}

OnlineAnswers::Answer OnlineAnswers::videos(const QByteArray &body)
{
    Answer answer;
    if (body.isEmpty()) {
        answer.outcome = Outcome::Listed;
        return answer;
    }
    const auto root = objectOf(body);
    if (!root || !root->value(QLatin1StringView("data")).isObject())
        return answer;
    const QJsonObject data = root->value(QLatin1StringView("data")).toObject();
    for (const QJsonObject &video : objectsIn(data, QLatin1StringView("items"))) {
        answer.rows.append({
            {QStringLiteral("title"), textOf(video, QLatin1StringView("title"))},
            {QStringLiteral("thumbnail"),
             webAddress(
                 textOf(objectIn(video, QLatin1StringView("thumbnail")), QLatin1StringView("sqDefault")))},
            {QStringLiteral("player"),
             webAddress(textOf(objectIn(video, QLatin1StringView("player")), QLatin1StringView("mobile")))},
        });
    }
    answer.outcome = Outcome::Listed;
    return answer;
}
