#pragma once
// The records of a catalogue request as a list model: one row per record in the order the screen
// shows them, one role per field the screen names (always text) and `record`, the whole record.
// Rows read their fields from the parsed file when a view asks; nothing is converted ahead.
#include <QAbstractListModel>
#include <QQmlEngine>

#include "catalogue/CatalogueStore.h"

class CatalogueRecords : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The records of a CatalogueRequest")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int length READ count NOTIFY countChanged) // a record list's length, as in script
    // Every record as a plain record list, made when read (for code that wants a script array).
    Q_PROPERTY(QVariantList list READ list NOTIFY countChanged)
public:
    enum Role { RecordRole = Qt::UserRole + 1, FirstFieldRole };

    explicit CatalogueRecords(QObject *parent = nullptr);

    int count() const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The roles besides `record`; set before a view attaches.
    void setFields(const QStringList &fields);
    QStringList fields() const { return m_fieldNames; }
    // Replaces the rows; a view sees the records arrive in their order.
    void setRecords(Catalogue::RecordsPtr records);
    // Rows of records that are already plain (a record list handed over by script).
    void setPlainRecords(const QVariantList &records);
    Catalogue::RecordsPtr store() const { return m_records; }
    QVariantList list() const;
    QVariantList entries() const;

    // The record at a position (sorted order), as a plain record; empty outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    // A field of the record at a position, as text.
    Q_INVOKABLE QString text(int row, const QString &field) const;
    // The file's entry behind the record at a position (for a localised file, with every language).
    Q_INVOKABLE QVariantMap item(int row) const;
    // Every distinct text of field, in the order of first appearance; compared exactly. Records
    // without a value form no group.
    Q_INVOKABLE QStringList distinct(const QString &field) const;
    // The records, in order, whose field is exactly value, as records of their own.
    Q_INVOKABLE CatalogueRecords *filtered(const QString &field, const QString &value) const;

signals:
    void countChanged();

private:
    Catalogue::RecordsPtr m_records;
    std::vector<Catalogue::Row> m_rows;
    QVariantList m_plain; // used instead of m_rows when set
    QStringList m_fieldNames;
    std::vector<QByteArray> m_fields; // UTF-8, by role - FirstFieldRole
};
