#include "catalogue/CatalogueDecoder.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <QVarLengthArray>
#include <cstring>
#include <pugixml.hpp>

namespace Catalogue {
namespace {

inline QString toQString(const pugi::char_t *s)
{
    return fieldText(s);
}

// Element names repeat through a file (every item has the same fields): each is converted once and
// shared from then on.
class NameCache
{
public:
    const QString &get(const char *name)
    {
        const QByteArrayView key(name);
        auto it = m_names.constFind(key);
        if (it == m_names.constEnd())
            it = m_names.insert(key, QString::fromUtf8(key));
        return *it;
    }

private:
    QHash<QByteArrayView, QString> m_names; // views into the parsed document, alive while decoding
};

QVariant decodeElement(const pugi::xml_node &element, NameCache &names);

// The children of a record, grouped by name in document order: one value, or a list of repeats.
struct Field
{
    const char *name;
    QVariant first;
    QVariantList repeats; // used once a name occurs twice
};

QVariant decodeRecord(const pugi::xml_node &element, const pugi::xml_node &firstChild, NameCache &names)
{
    QVarLengthArray<Field, 24> fields;
    for (pugi::xml_node child = firstChild; child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue; // stray text and comments carry no meaning
        QVariant value = decodeElement(child, names);
        if (!value.isValid())
            continue;
        const char *name = child.name();
        Field *field = nullptr;
        for (Field &f : fields) {
            if (std::strcmp(f.name, name) == 0) {
                field = &f;
                break;
            }
        }
        if (!field) {
            fields.append(Field{name, std::move(value), {}});
        } else {
            if (field->repeats.isEmpty())
                field->repeats.append(std::move(field->first));
            field->repeats.append(std::move(value));
        }
    }

    QVariantMap record;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute())
        record.insert(names.get(attribute.name()), toQString(attribute.value()));
    for (Field &field : fields) {
        if (field.repeats.isEmpty())
            record.insert(names.get(field.name), std::move(field.first));
        else
            record.insert(names.get(field.name), QVariant(std::move(field.repeats)));
    }
    if (record.isEmpty())
        return {};
    return record;
}

// An element's value, or an invalid QVariant when it has none. Values are QString or QVariantMap;
// lists only arise from repeated siblings, so a list in a record always means repetition.
QVariant decodeElement(const pugi::xml_node &element, NameCache &names)
{
    pugi::xml_node firstChildElement;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            firstChildElement = child;
            break;
        }
    }
    if (firstChildElement || element.first_attribute())
        return decodeRecord(element, firstChildElement, names);

    pugi::xml_node only = element.first_child();
    if (!only)
        return {};
    if (!only.next_sibling()) { // the common case: one text node
        if (!*only.value())
            return {};
        return toQString(only.value());
    }
    QString text;
    for (pugi::xml_node child = only; child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += toQString(child.value());
        if (text.size() > MaxFieldLength)
            break;
    }
    if (text.isEmpty())
        return {};
    return cappedText(std::move(text));
}

} // namespace

QString cappedText(QString text)
{
    if (text.size() <= MaxFieldLength)
        return text;
    // Room for the ellipsis, and never between the parts of one character (a surrogate pair, a
    // letter and its accents).
    qsizetype cut = MaxFieldLength - 1;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(cut);
    if (!graphemes.isAtBoundary())
        cut = qMax<qsizetype>(0, graphemes.toPreviousBoundary());
    text.truncate(cut);
    text.append(QChar(0x2026));
    return text;
}

QString fieldText(const char *utf8)
{
    // A character takes at most four bytes and gives at least one UTF-16 unit, so a value of up to
    // MaxFieldLength bytes is never cut; of a longer one, only the bytes of more characters than the
    // limit holds are converted, so the cut below always happens.
    const size_t limit = size_t(MaxFieldLength) * 4 + 4;
    const size_t length = strnlen(utf8, limit + 1);
    if (length <= size_t(MaxFieldLength))
        return QString::fromUtf8(utf8, qsizetype(length));
    size_t keep = std::min(length, limit);
    while (keep > 0 && keep < length && (uchar(utf8[keep]) & 0xC0) == 0x80)
        --keep; // not inside a character's bytes
    return cappedText(QString::fromUtf8(utf8, qsizetype(keep)));
}

bool parse(const QByteArray &bytes, pugi::xml_document &xml, QString *warning)
{
    auto fail = [warning](const QString &why) {
        if (warning)
            *warning = why;
        return false;
    };
    if (bytes.isEmpty())
        return fail(QStringLiteral("empty file"));
    if (bytes.size() > MaxFileSize)
        return fail(QStringLiteral("file of %1 bytes, above the %2 a catalogue may have")
                        .arg(bytes.size())
                        .arg(MaxFileSize));
    const pugi::xml_parse_result parsed
        = xml.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return fail(QStringLiteral("not well-formed: %1 at byte %2")
                        .arg(QString::fromUtf8(parsed.description()))
                        .arg(parsed.offset));
    // No catalogue nests deeper than a few levels; a deeper file is refused here, so that the
    // decoding below may recurse safely. The walk itself keeps its own stack.
    const auto firstElement = [](pugi::xml_node node) {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                return child;
        return pugi::xml_node();
    };
    const auto nextElement = [](pugi::xml_node node) {
        for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling())
            if (sibling.type() == pugi::node_element)
                return sibling;
        return pugi::xml_node();
    };
    const pugi::xml_node root = xml.document_element();
    int depth = 0;
    pugi::xml_node node = root;
    while (node) {
        if (const pugi::xml_node child = firstElement(node)) {
            node = child;
            if (++depth > MaxDepth)
                return fail(QStringLiteral("elements nested deeper than %1 levels").arg(MaxDepth));
            continue;
        }
        while (node != root) {
            if (const pugi::xml_node next = nextElement(node)) {
                node = next;
                break;
            }
            node = node.parent();
            --depth;
        }
        if (node == root)
            break;
    }
    return true;
}

QVariant decodeNode(const pugi::xml_node &element)
{
    NameCache names;
    return decodeElement(element, names);
}

QVariantList asList(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.userType() == QMetaType::QVariantList)
        return value.toList();
    return {value};
}

} // namespace Catalogue
