#pragma once
// The checks every address from outside the app passes before the system or the web view sees it.
// Catalogue files are edited by hand: a site or a map link may hold any text, so only web pages and
// dialler numbers leave the app.
#include <QString>
#include <QUrl>

namespace SafeUrl {

// The site link of a catalogue row: the text, trimmed of surrounding blanks, as written when it starts
// with "http://" or "https://" (any case), otherwise with "http://" in front. Only a valid http or
// https URL with a host comes out; anything else gives an empty QUrl.
QUrl siteLink(const QString &text);

// A valid http or https URL with a host.
bool isWebPage(const QUrl &url);

// What may reach the system's URL opener: web pages and "tel:" numbers.
bool mayOpen(const QUrl &url);

// What may load in the embedded web view: web pages.
bool mayLoad(const QUrl &url);

} // namespace SafeUrl
