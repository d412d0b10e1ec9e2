#pragma once
// The bus catalogues as document trees: the search by origin and destination over
// dao/linhasOnibusBusca.xml and the walk to one region's lines over dao/linhasOnibusAreas.xml.
//
// Area names, region names and line numbers are compared and kept as exact text: case, accents and
// leading zeros all count ("0.110" and "110" are two lines, "RODOVIÁRIA" and "RODOVIARIA" two areas).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <pugixml.hpp>

namespace BusLines {

// The reserved area of circular lines, never offered as an origin.
inline const QString circular = QStringLiteral("CIRCULAR");

struct Line
{
    QString linha;
    QString descricao;
    bool operator==(const Line &) const = default;
};

using Document = std::shared_ptr<const pugi::xml_document>;

// The parsed file, or null when it is empty, too large, not well-formed or nested too deeply (the
// limits of every catalogue file).
Document parse(const QByteArray &bytes);

// An element's own text: its text and CDATA children joined, entities decoded, spaces kept.
QString text(const pugi::xml_node &element);

// Every area of every line, once each, in file order, without "CIRCULAR" (the picker sorts them).
QStringList processOrigem(const pugi::xml_node &root);

// The areas that share a line with origem, once each, in file order; origem itself never,
// "CIRCULAR" when a line lists it beside origem.
QStringList processDestino(const pugi::xml_node &root, const QString &origem);

// The lines whose areas include both origem and destino, in file order, once each.
QList<Line> saveSelectedData(const pugi::xml_node &root, const QString &origem, const QString &destino);

// A search that finds one line: its first area other than "CIRCULAR" as the origin and the next
// different area it lists as the destination; a line of one area has it both ways ("CIRCULAR" for a
// line of the circle alone). Both empty when the line is unknown or lists no area. The first line
// with that exact number counts.
struct Journey
{
    QString origem;
    QString destino;
    bool operator==(const Journey &) const = default;
};
Journey journeyOf(const pugi::xml_node &root, const QString &linha);

// A region's lines: among the children of all `area` elements of the root, in document order, the
// element after the first one whose text is areaName; its `item` entries, repeats kept. Empty when
// no element matches or nothing follows it.
QList<Line> regionLines(const pugi::xml_node &root, const QString &areaName);

// Plain records for QML: {area} and {linha, descricao}.
QVariantList areaRecords(const QStringList &areas);
QVariantList lineRecords(const QList<Line> &lines);

} // namespace BusLines
