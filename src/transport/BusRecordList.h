#pragma once
// The rows of the bus screens: area records {area} or line records {linha, descricao}, all text.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QVariantList>

class BusRecordList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant list READ list WRITE setList NOTIFY countChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { AreaRole = Qt::UserRole + 1, LinhaRole, DescricaoRole, RecordRole };

    using QAbstractListModel::QAbstractListModel;

    // A record list, or nothing (an absent busData) for no rows.
    QVariant list() const { return m_records; }
    void setList(const QVariant &list);
    int count() const { return int(m_records.size()); }

    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QString text(int row, const QString &field) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QVariantList m_records;
};
