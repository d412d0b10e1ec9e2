/*
 * Turns the bytes of a bus catalogue into a shared XML tree and answers questions about it by
 * walking the tree afresh on each call. A caller gets the tree from parse(), passes a root node to
 * the search functions, and hands the areas or lines they return to areaRecords() or lineRecords()
 * for QML. The functions keep no state between calls. The nodes are only handles into the tree, so
 * the Document must stay alive while they are in use.
 */
#include "transport/BusLines.h"

#include <QSet>
#include <QVariantMap>

#include "catalogue/CatalogueDecoder.h"

namespace BusLines {
namespace {

bool isElement(const pugi::xml_node &node)
{
    return node.type() == pugi::node_element;
}

// The `area` texts of one line, in order (under every `areas` child of the item).
QStringList areasOf(const pugi::xml_node &item)
{
    QStringList areas;
    for (pugi::xml_node group : item.children("areas")) {
        for (pugi::xml_node area : group.children("area"))
            areas.append(text(area));
    }
    return areas;
}

// A missing child is a null pugixml node, whose text() is empty, so an item without `descricao`
// still makes a Line.
Line lineOf(const pugi::xml_node &item)
{
    return Line{text(item.child("linha")), text(item.child("descricao"))};
}

// Text and comments are child nodes too, so the first child alone does not settle it; siblings are
// tried until an element turns up.
bool hasChildElement(const pugi::xml_node &element)
{
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (isElement(child))
            return true;
    }
    return false;
}

} // namespace

Document parse(const QByteArray &bytes)
{
    auto document = std::make_shared<pugi::xml_document>();
    // A tree without a root element is refused as well, so a non-null Document has a root to
    // search.
    if (!Catalogue::parse(bytes, *document, nullptr) || !document->document_element())
        return {};
    return document;
}

QString text(const pugi::xml_node &element)
{
    QByteArray bytes;
    // The pieces are joined as UTF-8 bytes and decoded once at the end; text held by nested
    // elements is left out. A null element has no children and gives an empty string.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            bytes += child.value();
    }
    return QString::fromUtf8(bytes);
}

QStringList processOrigem(const pugi::xml_node &root)
{
    QStringList result;
    // The set tells whether an area was met before; the list keeps the file order, which a QSet
    // does not.
    QSet<QString> seen;
    for (pugi::xml_node item : root.children("item")) {
        for (const QString &area : areasOf(item)) {
            if (area == circular || seen.contains(area))
                continue;
            seen.insert(area);
            result.append(area);
        }
    }
    return result;
}

QStringList processDestino(const pugi::xml_node &root, const QString &origem)
{
    QStringList result;
    QSet<QString> seen;
    for (pugi::xml_node item : root.children("item")) {
        const QStringList areas = areasOf(item);
        if (!areas.contains(origem))
            continue;
        for (const QString &area : areas) {
            // Unlike in processOrigem(), "CIRCULAR" passes here: for origem A, the lines [A, B]
            // and [CIRCULAR, A, B] give [B, CIRCULAR].
            if (area == origem || seen.contains(area))
                continue;
            seen.insert(area);
            result.append(area);
        }
    }
    return result;
}

QList<Line> saveSelectedData(const pugi::xml_node &root, const QString &origem, const QString &destino)
{
    QList<Line> result;
    for (pugi::xml_node item : root.children("item")) {
        const QStringList areas = areasOf(item);
        // The order of the areas does not matter: a line listing [B, A] is also found for a search
        // from A to B.
        if (areas.contains(origem) && areas.contains(destino))
            result.append(lineOf(item));
    }
    return result;
}

Journey journeyOf(const pugi::xml_node &root, const QString &linha)
{
    for (pugi::xml_node item : root.children("item")) {
        if (lineOf(item).linha != linha)
            continue;
        Journey journey;
        const QStringList areas = areasOf(item);
        for (const QString &area : areas) {
            // [CIRCULAR, A, B] skips its first entry, takes A as origem and stops at B; [A, A,
            // CIRCULAR] passes over the repeated A and ends with "CIRCULAR" as destino.
            if (journey.origem.isEmpty()) {
                if (area != circular)
                    journey.origem = area;
            } else if (area != journey.origem) {
                journey.destino = area;
                break;
            }
        }
        // A circular line named before its area: the area is the origin, the circle the destination.
        if (journey.destino.isEmpty() && !journey.origem.isEmpty() && areas.contains(circular))
            journey.destino = circular;
        // A line of one area (or of the circle alone): that area both ways, which lists the lines
        // that serve it.
        if (journey.destino.isEmpty() && journey.origem.isEmpty() && areas.contains(circular))
            journey.origem = circular;
        // [A, A] has no second area and becomes A to A; the circle alone, made origem just above,
        // becomes CIRCULAR to CIRCULAR. With no areas, both stay empty.
        if (journey.destino.isEmpty() && !journey.origem.isEmpty())
            journey.destino = journey.origem;
        return journey;
    }
    return {};
}

QList<Line> regionLines(const pugi::xml_node &root, const QString &areaName)
{
    // The sequence runs across areas: the element after a region's name may be the next area's.
    bool matched = false;
    for (pugi::xml_node area : root.children("area")) {
        for (pugi::xml_node element = area.first_child(); element; element = element.next_sibling()) {
            if (!isElement(element))
                continue;
            // This test comes before the next comparison, so the element after the name is taken
            // whatever it holds; without `item` children it gives an empty list.
            if (matched) {
                QList<Line> lines;
                for (pugi::xml_node item : element.children("item"))
                    lines.append(lineOf(item));
                return lines;
            }
            // Only an element of plain text can equal a name; one with child elements never does.
            matched = !hasChildElement(element) && text(element) == areaName;
        }
    }
    return {};
}

QVariantList areaRecords(const QStringList &areas)
{
    QVariantList records;
    records.reserve(areas.size());
    for (const QString &area : areas)
        records.append(QVariantMap{{QStringLiteral("area"), area}});
    return records;
}

QVariantList lineRecords(const QList<Line> &lines)
{
    QVariantList records;
    records.reserve(lines.size());
    for (const Line &line : lines)
        records.append(QVariantMap{{QStringLiteral("linha"), line.linha},
                                   {QStringLiteral("descricao"), line.descricao}});
    return records;
}

} // namespace BusLines
