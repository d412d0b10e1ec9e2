#pragma once
// Text from the content server: HTML-ish strings reduced to what the app shows as plain text. Post
// titles and bodies read the same way, so a title that starts with a tag still shows its words.
#include <QString>
#include <QStringView>

namespace HtmlText {
// Decodes the character references of published HTML: those Text::decodeReferences knows (the five
// XML entities, numeric references) and the named ones posts commonly carry (&nbsp;, &eacute;,
// &hellip;, ...). Unknown references stay as written.
QString decodeReferences(QStringView text);

// The whole readable text of an HTML fragment as plain text: tags removed, the contents of script
// and style dropped, whitespace runs collapsed as a browser would, paragraphs and other blocks
// separated by a blank line, line breaks kept, list items on lines of their own with a bullet,
// every character reference decoded.
QString plainText(QStringView html);

// The same text on one line (a title): every line break a space.
QString plainLine(QStringView html);
} // namespace HtmlText
