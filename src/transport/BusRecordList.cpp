/*
 * Holds the rows of the bus screens as a flat list of string maps and serves them to QML both as
 * model roles and through direct calls. setList() replaces all rows at once inside a model reset;
 * get(), text() and data() then read the same m_records, and a row or field that is not there
 * comes back empty.
 */
#include "transport/BusRecordList.h"

#include "app/Orlavia.h"

void BusRecordList::setList(const QVariant &list)
{
    // Script arrays arrive wrapped; every field is taken as text.
    QVariantList records;
    for (const QVariant &value : Orlavia::plain(list).toList()) {
        const QVariantMap source = value.toMap();
        QVariantMap record;
        for (auto it = source.constBegin(); it != source.constEnd(); ++it)
            record.insert(it.key(), it.value().toString());
        records.append(record);
    }
    // Going from empty to empty sends no reset and no signal. Any other list does, even one of
    // equal length, because the `list` property also notifies through countChanged.
    if (records.isEmpty() && m_records.isEmpty())
        return;
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
    emit countChanged();
}

QVariantMap BusRecordList::get(int row) const
{
    if (row < 0 || row >= m_records.size())
        return {};
    return m_records.at(row).toMap();
}

QString BusRecordList::text(int row, const QString &field) const
{
    return get(row).value(field).toString();
}

int BusRecordList::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant BusRecordList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const QVariantMap record = m_records.at(index.row()).toMap();
    switch (role) {
    case AreaRole:
        return record.value(QStringLiteral("area")).toString();
    case LinhaRole:
        return record.value(QStringLiteral("linha")).toString();
    case DescricaoRole:
        return record.value(QStringLiteral("descricao")).toString();
    case RecordRole:
        return record;
    default:
        return {};
    }
}

QHash<int, QByteArray> BusRecordList::roleNames() const
{
    return {{AreaRole, "area"}, {LinhaRole, "linha"}, {DescricaoRole, "descricao"}, {RecordRole, "record"}};
}
