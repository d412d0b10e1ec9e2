#include "app/StyleSheet.h"

namespace {
struct Declaration
{
    const char *name;
    double size; // 0: the declaration sets no font size
};

// Sizes in application units. Large titles lie outside the band the font buttons move in.
constexpr Declaration defaults[] = {
    {"global", 14},  {"body", 14},    {"label", 14},    {"titulo", 16},       {"urlLink", 14},
    {"caption", 12}, {"button", 15},  {"listItem", 16}, {"sectionTitle", 18}, {"tile", 17},
    {"heading", 22}, {"display", 26}, {"separator", 0},
};
} // namespace

StyleSheet::StyleSheet(QObject *parent)
    : QQmlPropertyMap(this, parent)
{
    restoreDefaults();
}

namespace {
bool shipped(const QString &name)
{
    for (const Declaration &d : defaults)
        if (name == QLatin1String(d.name))
            return true;
    return false;
}
} // namespace

QVariant StyleSheet::size(const QString &name) const
{
    return shipped(name) ? m_sizes.value(name) : value(name);
}

QVariantMap StyleSheet::frozen() const
{
    QVariantMap sizes;
    for (const QString &name : m_order)
        sizes.insert(name, size(name));
    return sizes;
}

void StyleSheet::restoreDefaults()
{
    const QStringList previous = m_order;
    m_order.clear();
    bool changed = false;
    for (const Declaration &d : defaults)
        changed |= store(QString::fromLatin1(d.name), d.size > 0 ? QVariant(d.size) : QVariant());
    for (const QString &name : previous) {
        if (!m_order.contains(name))
            clear(name); // a declaration added at run time leaves the sheet
    }
    if (changed)
        emit sizesChanged();
}

void StyleSheet::setDeclaration(const QString &name, const QVariant &fontSize)
{
    if (store(name, fontSize))
        emit sizesChanged();
}

// Keeps the declaration's size; true when a shipped declaration's size changed (its texts are told
// by sizesChanged, once for the whole change of the sheet: every text's size binds to it).
bool StyleSheet::store(const QString &name, const QVariant &fontSize)
{
    if (!m_order.contains(name))
        m_order.append(name);
    if (shipped(name)) {
        if (const auto it = m_sizes.constFind(name); it != m_sizes.constEnd() && *it == fontSize)
            return false;
        m_sizes.insert(name, fontSize);
        return true;
    }
    insert(name, fontSize);
    return false;
}

void StyleSheet::adjust(double step)
{
    if (step < -2 || step > 2)
        return;
    bool changed = false;
    for (const QString &name : std::as_const(m_order)) {
        const QVariant current = size(name);
        if (!current.isValid() || current.isNull())
            continue;
        bool ok = false;
        const double size = current.toDouble(&ok);
        if (!ok)
            continue;
        // The band is 0.8 to 1.4 times 14, edges included. Compared in tenths of a point, so that
        // 13.2 - 2 (11.199999...) and 17.6 + 2 (19.6000...1) land on the edges rather than past them.
        const qint64 tenths = qRound64((size + step) * 10);
        if (tenths >= 112 && tenths <= 196)
            changed |= store(name, double(tenths) / 10);
    }
    if (changed)
        emit sizesChanged();
}
