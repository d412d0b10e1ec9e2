#pragma once
// Text from the content server: HTML-ish strings reduced to what the app shows as plain text.
#include <QString>
#include <QStringView>
#include <QVariant>

namespace HtmlText {
// Decodes the character references of a text run: the five XML entities and numeric references;
// with htmlNames also the named references that published HTML commonly carries (&nbsp;, &eacute;,
// &hellip;, ...). Unknown references stay as written.
QString decodeReferences(QStringView text, bool htmlNames = false);

// The text value of the text's first node: what stands before its first tag, references decoded;
// no value (a null variant) when the text begins with a tag.
QVariant unescape(const QString &text);

// The whole readable text of an HTML fragment as plain text: tags removed, the contents of script
// and style dropped, whitespace runs collapsed as a browser would, paragraphs and other blocks
// separated by a blank line, line breaks kept, list items on lines of their own with a bullet,
// every character reference decoded.
QString plainText(QStringView html);
} // namespace HtmlText
