/*
 * Turns HTML into plain text in one forward pass, without building a tree. plainText cuts the
 * input at its tags, decodes the references of each run between them and feeds the runs to a
 * TextBuilder, while br, li and block tags tell the builder where lines end. References are
 * decoded after the cut, so "&lt;b&gt;" comes out as the text "<b>" and is not taken for a tag.
 */
#include "text/HtmlText.h"

#include <QHash>

#include "text/Text.h"

namespace {

// Named references beyond the five of XML that published posts carry in practice.
const QHash<QString, char32_t> &htmlEntities()
{
    // Built once, on the first call. Names are case-sensitive: "Aacute" and "aacute" are different
    // letters.
    static const QHash<QString, char32_t> names = {
        {QStringLiteral("nbsp"), 0xA0},    {QStringLiteral("iexcl"), 0xA1},
        {QStringLiteral("copy"), 0xA9},    {QStringLiteral("laquo"), 0xAB},
        {QStringLiteral("reg"), 0xAE},     {QStringLiteral("deg"), 0xB0},
        {QStringLiteral("middot"), 0xB7},  {QStringLiteral("raquo"), 0xBB},
        {QStringLiteral("iquest"), 0xBF},  {QStringLiteral("ordf"), 0xAA},
        {QStringLiteral("ordm"), 0xBA},    {QStringLiteral("Agrave"), 0xC0},
        {QStringLiteral("Aacute"), 0xC1},  {QStringLiteral("Acirc"), 0xC2},
        {QStringLiteral("Atilde"), 0xC3},  {QStringLiteral("Ccedil"), 0xC7},
        {QStringLiteral("Eacute"), 0xC9},  {QStringLiteral("Ecirc"), 0xCA},
        {QStringLiteral("Iacute"), 0xCD},  {QStringLiteral("Ntilde"), 0xD1},
        {QStringLiteral("Oacute"), 0xD3},  {QStringLiteral("Ocirc"), 0xD4},
        {QStringLiteral("Otilde"), 0xD5},  {QStringLiteral("Uacute"), 0xDA},
        {QStringLiteral("Uuml"), 0xDC},    {QStringLiteral("agrave"), 0xE0},
        {QStringLiteral("aacute"), 0xE1},  {QStringLiteral("acirc"), 0xE2},
        {QStringLiteral("atilde"), 0xE3},  {QStringLiteral("ccedil"), 0xE7},
        {QStringLiteral("egrave"), 0xE8},  {QStringLiteral("eacute"), 0xE9},
        {QStringLiteral("ecirc"), 0xEA},   {QStringLiteral("iacute"), 0xED},
        {QStringLiteral("ntilde"), 0xF1},  {QStringLiteral("oacute"), 0xF3},
        {QStringLiteral("ocirc"), 0xF4},   {QStringLiteral("otilde"), 0xF5},
        {QStringLiteral("uacute"), 0xFA},  {QStringLiteral("uuml"), 0xFC},
        {QStringLiteral("ndash"), 0x2013}, {QStringLiteral("mdash"), 0x2014},
        {QStringLiteral("lsquo"), 0x2018}, {QStringLiteral("rsquo"), 0x2019},
        {QStringLiteral("ldquo"), 0x201C}, {QStringLiteral("rdquo"), 0x201D},
        {QStringLiteral("bull"), 0x2022},  {QStringLiteral("hellip"), 0x2026},
        {QStringLiteral("euro"), 0x20AC},  {QStringLiteral("trade"), 0x2122},
    };
    return names;
}

// The no-break space is left out on purpose, so one inside a line is kept and does not collapse
// with its neighbours.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Elements that stand as blocks of their own: their start and end end the running line.
bool isBlock(QStringView tag)
{
    // The comparison is exact, so the tag must already be lower case. li and br are absent because
    // plainText handles them before asking here.
    static const char *const blocks[]
        = {"p",      "div",        "h1",      "h2",     "h3",     "h4",         "h5",     "h6", "ul",
           "ol",     "blockquote", "table",   "tr",     "pre",    "hr",         "dl",     "dt", "dd",
           "figure", "section",    "article", "header", "footer", "figcaption", "address"};
    for (const char *block : blocks) {
        if (tag == QLatin1String(block))
            return true;
    }
    return false;
}

// Builds the plain text line by line: runs of whitespace collapse to one space, blocks are
// separated by one blank line, list items and line breaks start new lines, and nothing trails.
class TextBuilder
{
public:
    void text(QStringView run)
    {
        for (const QChar c : run) {
            if (isSpace(c) || (c == QChar(0xA0) && m_line.isEmpty())) {
                // A space is only noted here and written before the next visible character, so it
                // collapses even across tags: "a <b> b</b>" gives "a b". At the start of a line or
                // right after a bullet it is dropped.
                m_pendingSpace = !m_line.isEmpty() && m_line != m_bullet;
                continue;
            }
            if (m_pendingSpace) {
                m_line.append(u' ');
                m_pendingSpace = false;
            }
            m_line.append(c);
        }
    }
    void lineBreak()
    {
        // The first break after text ends the line, a further one leaves a blank line, and more
        // add nothing: "a<br><br><br>b" gives "a", one blank line, "b". Breaks before the first
        // text are ignored.
        if (hasLine())
            commit();
        else if (!m_out.isEmpty())
            m_breaks = std::min(m_breaks + 1, 2);
        if (!m_out.isEmpty())
            m_breaks = std::max(m_breaks, 1);
    }
    void endLine()
    {
        commit();
        if (!m_out.isEmpty())
            m_breaks = std::max(m_breaks, 1);
    }
    void block()
    {
        commit();
        // Set, not added, so the end of one block and the start of the next still make a single
        // blank line.
        if (!m_out.isEmpty())
            m_breaks = 2;
    }
    void listItem()
    {
        endLine();
        m_line = m_bullet;
    }
    QString finish()
    {
        commit();
        return m_out;
    }

private:
    bool hasLine() const { return !m_line.isEmpty() && m_line != m_bullet; }
    void commit()
    {
        m_pendingSpace = false;
        // A bullet with no text after it is dropped here, so an empty list item leaves no line.
        // The breaks owed stay as they were.
        if (!hasLine()) {
            m_line.clear();
            return;
        }
        if (!m_out.isEmpty())
            m_out.append(QString(std::max(m_breaks, 1), u'\n'));
        m_out.append(m_line);
        m_line.clear();
        m_breaks = 0;
    }

    const QString m_bullet = QStringLiteral("\u2022 ");
    QString m_out;
    QString m_line;
    // Newlines owed before the next line, 0 to 2. They are written only when that line arrives, so
    // the result never ends in one.
    int m_breaks = 0;
    bool m_pendingSpace = false;
};

} // namespace

QString HtmlText::decodeReferences(QStringView text)
{
    // The HTML names first; what they leave (a named reference of XML, a numeric one) is the shared
    // decoder's. None of the names decodes to '&', so nothing is decoded twice.
    QString named;
    named.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype end = c == u'&' ? text.indexOf(u';', i + 1) : -1;
        // With no ';' within 12 characters the '&' is plain text, and the scan goes on with the
        // character after it.
        if (end < 0 || end - i > 12) {
            named.append(c);
            continue;
        }
        const auto found = htmlEntities().constFind(text.mid(i + 1, end - i - 1).toString());
        if (found == htmlEntities().constEnd()) {
            // An unknown reference is copied whole for the shared decoder. In "&amp;nbsp;" this
            // pass copies "&amp;", and "nbsp;" follows as text, so the result is the literal
            // "&nbsp;"; in the reverse order it would become a no-break space.
            named.append(text.mid(i, end - i + 1));
        } else {
            const char32_t cp = found.value();
            named.append(QString::fromUcs4(&cp, 1));
        }
        i = end;
    }
    return Text::decodeReferences(named);
}

QString HtmlText::plainText(QStringView html)
{
    TextBuilder out;
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const qsizetype lt = html.indexOf(u'<', i);
        const qsizetype runEnd = lt < 0 ? n : lt;
        if (runEnd > i)
            out.text(decodeReferences(html.mid(i, runEnd - i)));
        if (lt < 0)
            break;
        // A '<' that starts no tag (a space or digit after it) is text.
        const QChar next = lt + 1 < n ? html[lt + 1] : QChar();
        if (!(next.isLetter() || next == u'/' || next == u'!' || next == u'?')) {
            out.text(u"<");
            i = lt + 1;
            continue;
        }
        // Handled before the search for '>', since a comment may contain one. An unclosed comment
        // swallows the rest of the input.
        if (html.mid(lt, 4) == u"<!--") {
            const qsizetype close = html.indexOf(u"-->", lt + 4);
            i = close < 0 ? n : close + 3;
            continue;
        }
        const qsizetype gt = html.indexOf(u'>', lt + 1);
        if (gt < 0)
            break; // a tag cut off at the end of the text
        QStringView tag = html.mid(lt + 1, gt - lt - 1);
        const bool closing = tag.startsWith(u'/');
        if (closing)
            tag = tag.mid(1);
        qsizetype nameEnd = 0;
        while (nameEnd < tag.size() && (tag[nameEnd].isLetterOrNumber()))
            ++nameEnd;
        // The name stops at the first character that is no letter or digit, so "<BR/>" gives "br"
        // and "<h1 id=x>" gives "h1". A "<!DOCTYPE html>" gives an empty name, which matches
        // nothing below and is dropped.
        const QString name = tag.left(nameEnd).toString().toLower();
        i = gt + 1;
        if (!closing && (name == u"script" || name == u"style")) {
            // Their content is code, never text: skip to the matching end tag.
            const QString end = QStringLiteral("</") + name;
            const qsizetype close = html.indexOf(end, i, Qt::CaseInsensitive);
            const qsizetype closeGt = close < 0 ? -1 : html.indexOf(u'>', close);
            i = closeGt < 0 ? n : closeGt + 1;
            continue;
        }
        // Tags not named here add nothing, not even a space: "a<b>b</b>" gives "ab". Items end
        // with one newline, not a blank line, so a list stays together.
        if (name == u"br")
            out.lineBreak();
        else if (name == u"li" && !closing)
            out.listItem();
        else if (name == u"li")
            out.endLine();
        else if (isBlock(name))
            out.block();
    }
    return out.finish();
}

// Joins the lines of plainText with single spaces: "<p>a</p><p>b</p>" gives "a b". simplified()
// also turns the no-break spaces that plainText keeps into ordinary ones.
QString HtmlText::plainLine(QStringView html)
{
    QString text = plainText(html);
    text.replace(u'\n', u' ');
    return text.simplified();
}
