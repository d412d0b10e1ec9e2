/*
 * Serves a shared, already parsed set of records to views, converting a field or a record only
 * when it is asked for. Reads go through rows(), which picks either the full row list of the
 * shared records or this model's own subset, so a position means the same row in each accessor.
 * setRecords() and selectArea() both end in replace(), which swaps the contents inside one model
 * reset.
 */
#include "catalogue/CatalogueRecords.h"

CatalogueRecords::CatalogueRecords(QObject *parent)
    : QAbstractListModel(parent)
{ }

namespace {
const std::vector<Catalogue::Row> noRows;
} // namespace

const std::vector<Catalogue::Row> &CatalogueRecords::rows() const
{
    if (m_isSubset)
        return m_subset;
    return m_records ? m_records->rows : noRows;
}

int CatalogueRecords::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int CatalogueRecords::count() const
{
    return int(rows().size());
}

QVariant CatalogueRecords::data(const QModelIndex &index, int role) const
{
    // Past this check the row exists, and rows exist only while m_records is set, so the
    // dereferences below need no test of their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Catalogue::Row &row = rows()[size_t(index.row())];
    if (role == RecordRole)
        return Catalogue::record(*m_records, row);
    // With fields titulo and endereco, FirstFieldRole + 1 gives field 1, endereco. RecordRole and
    // Qt's built-in roles come out negative.
    const int field = role - FirstFieldRole;
    if (field >= 0 && field < int(m_fields.size()))
        return Catalogue::text(*m_records, row, m_fields[size_t(field)].constData());
    if (role == Qt::DisplayRole && !m_fields.empty())
        return Catalogue::text(*m_records, row, m_fields.front().constData());
    return QVariant();
}

QHash<int, QByteArray> CatalogueRecords::roleNames() const
{
    QHash<int, QByteArray> roles{{RecordRole, QByteArrayLiteral("record")}};
    for (size_t i = 0; i < m_fields.size(); ++i)
        roles.insert(FirstFieldRole + int(i), m_fields[i]);
    return roles;
}

void CatalogueRecords::setFields(const QStringList &fields)
{
    if (fields == m_fieldNames)
        return;
    // Role numbers are positions in this list, so a new list changes their meaning; the reset
    // makes views read them again.
    beginResetModel();
    m_fieldNames = fields;
    m_fields.clear();
    for (const QString &field : fields)
        m_fields.push_back(field.toUtf8());
    endResetModel();
}

void CatalogueRecords::replace(Catalogue::RecordsPtr records, std::vector<Catalogue::Row> subset,
                               bool isSubset)
{
    // A reset rather than an insertion: views build their rows at once, in the same event, rather
    // than at their next layout.
    const int before = count();
    beginResetModel();
    m_records = std::move(records);
    m_subset = std::move(subset);
    m_isSubset = isSubset && m_records;
    endResetModel();
    if (count() != before || m_isSubset)
        emit countChanged();
}

void CatalogueRecords::setRecords(Catalogue::RecordsPtr records)
{
    replace(std::move(records), {}, false);
}

QVariantList CatalogueRecords::list() const
{
    QVariantList result;
    result.reserve(count());
    for (int i = 0; i < count(); ++i)
        result.append(get(i));
    return result;
}

QVariantList CatalogueRecords::entries() const
{
    QVariantList result;
    result.reserve(count());
    for (int i = 0; i < count(); ++i)
        result.append(item(i));
    return result;
}

QStringList CatalogueRecords::areas() const
{
    // A subset shares m_records, whose groups cover the whole file, so it reports no areas.
    return m_records && !m_isSubset ? m_records->groups : QStringList();
}

QVariantMap CatalogueRecords::get(int row) const
{
    if (row < 0 || row >= count())
        return QVariantMap();
    return Catalogue::record(*m_records, rows()[size_t(row)]);
}

QString CatalogueRecords::text(int row, const QString &field) const
{
    if (row < 0 || row >= count())
        return QString();
    return Catalogue::text(*m_records, rows()[size_t(row)], field.toUtf8().constData());
}

QVariantMap CatalogueRecords::item(int row) const
{
    if (row < 0 || row >= count())
        return QVariantMap();
    return Catalogue::entry(rows()[size_t(row)]);
}

const Catalogue::Row *CatalogueRecords::rowAt(int row) const
{
    const std::vector<Catalogue::Row> &all = rows();
    return m_records && row >= 0 && size_t(row) < all.size() ? &all[size_t(row)] : nullptr;
}

void CatalogueRecords::selectArea(CatalogueRecords *source, const QString &field, const QString &value)
{
    if (!source || !source->m_records) {
        replace(nullptr, {}, false);
        return;
    }
    const Catalogue::Records &records = *source->m_records;
    const std::vector<Catalogue::Row> &from = source->rows();
    // Collected apart from the model, since source may be this very model and from its own
    // m_subset.
    std::vector<Catalogue::Row> subset;
    // groupOf runs parallel to the full row list, so it cannot index the rows of a subset.
    if (!source->m_isSubset && !records.groupOf.empty() && !value.isEmpty() && field == records.groupField) {
        // Grouped when read: the rows of the area are known without reading a field.
        const int area = int(records.groups.indexOf(value));
        // An unknown value gives -1, which groupOf also holds for rows with an empty field. With
        // groupOf {0, 1, -1, 0}, area 0 takes rows 0 and 3, while an unchecked -1 would take row
        // 2.
        if (area >= 0)
            for (size_t i = 0; i < from.size(); ++i)
                if (records.groupOf[i] == area)
                    subset.push_back(from[i]);
    } else {
        const QByteArray name = field.toUtf8();
        const QByteArray utf8 = value.toUtf8();
        for (const Catalogue::Row &row : from)
            if (Catalogue::textIs(records, row, name.constData(), utf8))
                subset.push_back(row);
    }
    // Sharing the pointer keeps the document behind the copied rows alive after source moves on.
    // An empty result still counts as a subset, showing no rows rather than all.
    replace(source->m_records, std::move(subset), true);
}
