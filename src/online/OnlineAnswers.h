#pragma once
// The answers of the online services, checked member by member: the content server's posts and
// gallery page, and the video feed. Pure functions from the answer body to the rows a list shows.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace OnlineAnswers {

// Bodies above this size are refused: no answer of these services comes near it.
inline constexpr qsizetype maxBody = 2 * 1024 * 1024;
// Rows beyond this count are dropped.
inline constexpr int maxRows = 1000;

enum class Outcome {
    Failed, // not an answer of the service: the screen stays in loading
    Listed, // rows to show (possibly none)
    NoItems, // the posts answer names no post
};

struct Answer
{
    Outcome outcome = Outcome::Failed;
    QList<QVariantMap> rows;
};

// An address the app may load or open: http or https with a host; anything else gives "".
QString webAddress(const QString &text);

// Posts answer: members posts[] -> title, content, attachments[0] -> url, images.full.url.
// Rows: title (decoded by the title rule), content (the body as plain text), image (the first
// attachment's picture), thumbnail (its full-size rendition) - addresses only when web addresses.
Answer posts(const QByteArray &body);

// Gallery page answer: page.attachments[] -> url, title (as it comes), images.medium.url/height.
// Rows: url, title, thumbnail, thumbnailHeight (half the medium rendition's height).
Answer gallery(const QByteArray &body);

// Video feed answer: data.items[] -> title (as it comes), thumbnail.sqDefault, player.mobile.
// Rows: title, thumbnail, player (only an http or https address, else "").
Answer videos(const QByteArray &body);

} // namespace OnlineAnswers
