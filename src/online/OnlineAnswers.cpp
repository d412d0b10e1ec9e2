/*
 * Maps the three service answers to rows of named values for the lists. In each parser an empty
 * body is a listing without rows, a body that is not a JSON object fails, and otherwise the
 * array's objects become rows, their addresses passed through webAddress(). An Answer starts out
 * as Failed, so an early return reports failure unless the outcome was set first. The parsers keep
 * no state between calls, which lets OnlineList run them on a pool thread.
 */
#include "online/OnlineAnswers.h"

#include <QUrl>

#include "net/JsonAnswer.h"
#include "net/SafeUrl.h"
#include "text/HtmlText.h"

using JsonAnswer::firstObjectIn;
using JsonAnswer::objectIn;
using JsonAnswer::textOf;

namespace {

QList<QJsonObject> rowsIn(const QJsonObject &object, QLatin1StringView name, OnlineAnswers::Answer &answer)
{
    return JsonAnswer::objectsIn(object, name, OnlineAnswers::maxRows, &answer.dropped);
}

} // namespace

QString OnlineAnswers::webAddress(const QString &text)
{
    // Strict mode turns down text that lenient parsing would repair, such as a percent sign
    // without two hex digits after it. No scheme is supplied either: "example.org/a" gives "".
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // "http://host@evil.example/" goes to evil.example: a user name only disguises the host.
    return SafeUrl::isWebPage(url) && url.userInfo().isEmpty() ? url.toString(QUrl::FullyEncoded) : QString();
}

OnlineAnswers::Answer OnlineAnswers::posts(const QByteArray &body)
{
    Answer answer;
    // An empty body has to be caught here, since objectOf() would find no JSON in it and the
    // answer would count as failed.
    if (body.isEmpty()) {
        answer.outcome = Outcome::Listed;
        return answer;
    }
    const auto root = JsonAnswer::objectOf(body, maxBody);
    if (!root)
        return answer;
    for (const QJsonObject &post : rowsIn(*root, QLatin1StringView("posts"), answer)) {
        // A post without attachments gives empty objects all the way down, so both addresses come
        // out as "" and the row stays.
        const QJsonObject attachment = firstObjectIn(post, QLatin1StringView("attachments"));
        const QJsonObject full
            = objectIn(objectIn(attachment, QLatin1StringView("images")), QLatin1StringView("full"));
        answer.rows.append({
            {QStringLiteral("title"), HtmlText::plainLine(textOf(post, QLatin1StringView("title")))},
            {QStringLiteral("content"), HtmlText::plainText(textOf(post, QLatin1StringView("content")))},
            {QStringLiteral("image"), webAddress(textOf(attachment, QLatin1StringView("url")))},
            {QStringLiteral("thumbnail"), webAddress(textOf(full, QLatin1StringView("url")))},
        });
    }
    // A JSON object without a posts array also ends up as NoItems, not as Failed.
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
    const auto root = JsonAnswer::objectOf(body, maxBody);
    // Unlike in posts(), the enclosing object must be there: without page the answer fails, while
    // a page with no attachments is Listed with no rows.
    if (!root || !root->value(QLatin1StringView("page")).isObject())
        return answer;
    const QJsonObject page = root->value(QLatin1StringView("page")).toObject();
    for (const QJsonObject &attachment : rowsIn(page, QLatin1StringView("attachments"), answer)) {
        const QJsonObject medium
            = objectIn(objectIn(attachment, QLatin1StringView("images")), QLatin1StringView("medium"));
        const QJsonValue height = medium.value(QLatin1StringView("height"));
        // A height that is no sensible pixel count gives a box of no height.
        const double pixels = height.isDouble() ? height.toDouble() : 0;
        // Height 300 gives 150 and 100000 gives 50000; 100001, -4 or the text "300" give 0.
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
    const auto root = JsonAnswer::objectOf(body, maxBody);
    if (!root || !root->value(QLatin1StringView("data")).isObject())
        return answer;
    const QJsonObject data = root->value(QLatin1StringView("data")).toObject();
    for (const QJsonObject &video : rowsIn(data, QLatin1StringView("items"), answer)) {
        // A video whose address is missing or refused is not skipped: that field is "" and the row
        // counts as usual.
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
