#pragma once
// The answers of the online services, checked member by member: the content server's posts and
// gallery page, and the video feed. Pure functions from the answer body to the rows a list shows;
// bodies kept in the HTTP cache go through them exactly as fresh ones.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace OnlineAnswers {

// The caps of every online list, here only: a body over maxBody is not read further, and rows past
// maxRows are dropped (the list says so). A category of the content server answers all its posts
// at once (some 1.8 kB each), so both sit well above what the services send.
inline constexpr qsizetype maxBody = 16 * 1024 * 1024;
inline constexpr int maxRows = 5000;

enum class Outcome {
    Failed, // not an answer of the service
    Listed, // rows to show (possibly none)
    NoItems, // the posts answer names no post
};

struct Answer
{
    Outcome outcome = Outcome::Failed;
    QList<QVariantMap> rows;
    int dropped = 0; // rows past maxRows left out
};

// An address the app may load or open: http or https with a host and no user name before it;
// anything else gives "".
QString webAddress(const QString &text);

// Posts answer: members posts[] -> title, content, attachments[0] -> url, images.full.url.
// Rows: title and content (the readable text of their markup, the title on one line), image (the
// first attachment's picture), thumbnail (its full-size rendition) - addresses only when web ones.
Answer posts(const QByteArray &body);

// Gallery page answer: page.attachments[] -> url, title (as it comes), images.medium.url/height.
// Rows: url, title, thumbnail, thumbnailHeight (half the medium rendition's height).
Answer gallery(const QByteArray &body);

// Video feed answer: data.items[] -> title (as it comes), thumbnail.sqDefault, player.mobile.
// Rows: title, thumbnail, player (only an http or https address, else "").
Answer videos(const QByteArray &body);

} // namespace OnlineAnswers
