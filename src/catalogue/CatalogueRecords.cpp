#include "catalogue/CatalogueRecords.h"

CatalogueRecords::CatalogueRecords(QObject *parent)
    : QAbstractListModel(parent)
{ }

namespace {
QString plainText(const QVariant &record, const QString &field)
{
    const QVariant value = record.toMap().value(field);
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}
} // namespace

int CatalogueRecords::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int CatalogueRecords::count() const
{
    return m_plain.isEmpty() ? int(m_rows.size()) : int(m_plain.size());
}

QVariant CatalogueRecords::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    if (!m_plain.isEmpty()) {
        const QVariant &record = m_plain.at(index.row());
        if (role == RecordRole)
            return record;
        const int field = role - FirstFieldRole;
        if (field >= 0 && field < m_fieldNames.size())
            return plainText(record, m_fieldNames.at(field));
        return QVariant();
    }
    if (!m_records)
        return QVariant();
    const Catalogue::Row &row = m_rows[size_t(index.row())];
    if (role == RecordRole)
        return Catalogue::record(*m_records, row);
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
    beginResetModel();
    m_fieldNames = fields;
    m_fields.clear();
    for (const QString &field : fields)
        m_fields.push_back(field.toUtf8());
    endResetModel();
}

void CatalogueRecords::setRecords(Catalogue::RecordsPtr records)
{
    // A reset rather than an insertion: views build their rows at once, in the same event, rather
    // than at their next layout.
    const int before = count();
    beginResetModel();
    m_plain.clear();
    m_records = std::move(records);
    m_rows = m_records ? m_records->rows : std::vector<Catalogue::Row>();
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void CatalogueRecords::setPlainRecords(const QVariantList &records)
{
    const int before = count();
    beginResetModel();
    m_records.reset();
    m_rows.clear();
    m_plain.clear();
    for (const QVariant &record : records)
        if (record.userType() == QMetaType::QVariantMap)
            m_plain.append(record);
    endResetModel();
    if (count() != before)
        emit countChanged();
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

QVariantMap CatalogueRecords::get(int row) const
{
    if (row >= 0 && row < m_plain.size())
        return m_plain.at(row).toMap();
    if (row < 0 || row >= count() || !m_records)
        return QVariantMap();
    return Catalogue::record(*m_records, m_rows[size_t(row)]);
}

QString CatalogueRecords::text(int row, const QString &field) const
{
    if (row >= 0 && row < m_plain.size())
        return plainText(m_plain.at(row), field);
    if (row < 0 || row >= count() || !m_records)
        return QString();
    return Catalogue::text(*m_records, m_rows[size_t(row)], field.toUtf8().constData());
}

QVariantMap CatalogueRecords::item(int row) const
{
    if (row >= 0 && row < m_plain.size())
        return m_plain.at(row).toMap();
    if (row < 0 || row >= count())
        return QVariantMap();
    return Catalogue::entry(m_rows[size_t(row)]);
}

QStringList CatalogueRecords::distinct(const QString &field) const
{
    QStringList values;
    for (int row = 0; row < count(); ++row) {
        const QString value = text(row, field);
        if (!value.isEmpty() && !values.contains(value, Qt::CaseSensitive))
            values.append(value);
    }
    return values;
}

CatalogueRecords *CatalogueRecords::filtered(const QString &field, const QString &value) const
{
    auto *result = new CatalogueRecords();
    result->setFields(m_fieldNames);
    if (!m_plain.isEmpty()) {
        QVariantList subset;
        for (const QVariant &record : m_plain)
            if (plainText(record, field) == value)
                subset.append(record);
        result->setPlainRecords(subset);
    } else if (m_records) {
        auto subset = std::make_shared<Catalogue::Records>(*m_records);
        const QByteArray name = field.toUtf8();
        subset->rows.clear();
        for (const Catalogue::Row &row : m_rows) {
            if (Catalogue::text(*m_records, row, name.constData()) == value)
                subset->rows.push_back(row);
        }
        result->setRecords(std::move(subset));
    }
    QQmlEngine::setObjectOwnership(result, QQmlEngine::JavaScriptOwnership);
    return result;
}
