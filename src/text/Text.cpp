/*
 * Cleans up catalogue text for display and puts lists into a locale's order. htmlUnescape cuts the
 * text at its first tag and passes what is left to decodeReferences, which scans it once from left
 * to right. order asks PrimaryOrder for the positions first and, when that declines, sorts by the
 * keys sortKeys builds with the settings in collatorFor. Its result holds indexes into the input
 * list, so the strings themselves are not moved.
 */
#include "text/Text.h"

#include "text/PrimaryOrder.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace Text {

// Decodes the character references of a text run: the five XML entities and numeric references.
// Unknown references stay as written.
QString decodeReferences(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('&')) {
            out.append(c);
            continue;
        }
        // The semicolon may stand at most 12 places after the ampersand: in "&#x10FFFF;" it is 9
        // places on. A stray ampersand in running text is copied alone and the scan goes on with
        // the next character.
        const qsizetype end = text.indexOf(QLatin1Char(';'), i + 1);
        if (end < 0 || end - i > 12) {
            out.append(c);
            continue;
        }
        const QStringView name = text.mid(i + 1, end - i - 1);
        QString replacement;
        if (name == u"amp")
            replacement = QStringLiteral("&");
        else if (name == u"lt")
            replacement = QStringLiteral("<");
        else if (name == u"gt")
            replacement = QStringLiteral(">");
        else if (name == u"quot")
            replacement = QStringLiteral("\"");
        else if (name == u"apos")
            replacement = QStringLiteral("'");
        else if (name.startsWith(u'#') && name.size() > 1) {
            // Stays false when the digits are missing or do not fit a uint, so "&#x;" is kept as
            // written.
            bool ok = false;
            uint code = (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                             : name.mid(1).toUInt(&ok, 10);
            // Surrogate values stand for no character alone in UTF-16, so "&#xD800;" stays as
            // written while "&#233;" gives "é".
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t cp = code;
                replacement = QString::fromUcs4(&cp, 1);
            }
        }
        // Still null means no branch matched. Only the ampersand is copied here; the following
        // rounds copy the name and the semicolon as plain characters.
        if (replacement.isNull()) {
            out.append(c);
            continue;
        }
        out.append(replacement);
        // Resumes after the semicolon, so decoded output is not decoded again: "&amp;lt;" gives
        // "&lt;", not "<".
        i = end;
    }
    return out;
}

QVariant htmlUnescape(const QString &text)
{
    // The text value of the first node: what stands before the first tag, references decoded.
    const qsizetype tag = text.indexOf(QLatin1Char('<'));
    // Empty text has no tag and gives an empty string, not the missing value. The cut comes before
    // decoding, so an escaped "&lt;" does not count as a tag: "a &lt; b<br>" gives "a < b".
    if (tag == 0)
        return QVariant();
    return decodeReferences(tag < 0 ? QStringView(text) : QStringView(text).left(tag));
}

QString dateTime(const QDateTime &moment, const QString &localeCode)
{
    if (!moment.isValid())
        return QString();
    const QLocale locale(localeCode);
    const QDateTime local = moment.toLocalTime();
    return locale.toString(local.date(), QLocale::ShortFormat) + QStringLiteral(", ")
        + locale.toString(local.time(), QLocale::ShortFormat);
}

QString capitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QStringList paragraphs(const QString &text)
{
    // \s matches newlines too, so several blank lines in a row, or lines holding only spaces, form
    // one separator.
    static const QRegularExpression blankLine(QStringLiteral("\\n\\s*\\n"));
    QStringList result;
    for (const QString &piece : text.split(blankLine)) {
        const QString paragraph = piece.trimmed();
        if (!paragraph.isEmpty())
            result.append(paragraph);
    }
    return result;
}

// The text order compares with the current locale's collation, case-sensitive and never numeric:
// a Portuguese reader looks for "Ícaro" among the I's, not after "Zoológico" where plain code-point
// order would put it, and "10" stays before "9".
static QCollator collatorFor(const QString &localeCode)
{
    QCollator collator{QLocale(localeCode)};
    collator.setNumericMode(false);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

// Each key has the index of its string, which order relies on when it looks keys up by position.
std::vector<QCollatorSortKey> sortKeys(const QStringList &keys, const QString &localeCode)
{
    const QCollator collator = collatorFor(localeCode);
    std::vector<QCollatorSortKey> result;
    result.reserve(size_t(keys.size()));
    for (const QString &key : keys)
        result.push_back(collator.sortKey(key));
    return result;
}

std::vector<int> order(const QStringList &keys, const QString &localeCode)
{
    if (std::optional<std::vector<int>> quick = PrimaryOrder::order(keys, localeCode))
        return std::move(*quick);
    const std::vector<QCollatorSortKey> sorted = sortKeys(keys, localeCode);
    std::vector<int> positions(size_t(keys.size()));
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = int(i);
    // Sorts indexes, not strings, and keeps ties in input order: "b", "a", "b" gives 1, 0, 2.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](int a, int b) { return sorted[size_t(a)].compare(sorted[size_t(b)]) < 0; });
    return positions;
}

} // namespace Text
