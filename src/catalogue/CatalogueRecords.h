#pragma once
// The records of a catalogue request as a list model: one row per record in the order the screen
// shows them, one role per field the screen names (always text) and `record`, the whole record.
// Rows read their fields from the parsed file when a view asks; nothing is converted ahead.
//
// A model may also hold the records of one area of another model (`selectArea`), sharing its parsed
// file: the screen of an area lists them without reading or converting anything.
#include <QAbstractListModel>
#include <QQmlEngine>

#include "catalogue/CatalogueStore.h"

class CatalogueRecords : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int length READ count NOTIFY countChanged) // a record list's length, as in script
    // Every record as a plain record list, made when read (for code that wants a script array).
    Q_PROPERTY(QVariantList list READ list NOTIFY countChanged)
    // The distinct texts of the request's groupField, in the order of first appearance; found with
    // the records, off the interface thread.
    Q_PROPERTY(QStringList areas READ areas NOTIFY countChanged)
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
    Catalogue::RecordsPtr store() const { return m_records; }
    // Whether the rows are every row of these very records (records never change once read).
    bool showsAll(const Catalogue::RecordsPtr &records) const
    {
        return records && records == m_records && !m_isSubset;
    }
    // The file's row behind a position, or null outside the list.
    const Catalogue::Row *rowAt(int row) const;
    QVariantList list() const;
    QVariantList entries() const;
    QStringList areas() const;

    // The record at a position (sorted order), as a plain record; empty outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    // A field of the record at a position, as text.
    Q_INVOKABLE QString text(int row, const QString &field) const;
    // The file's entry behind the record at a position (for a localised file, with every language).
    Q_INVOKABLE QVariantMap item(int row) const;
    // Shows the records of source, in its order, whose field is exactly value (case, accents and
    // spaces count); nothing for no source.
    Q_INVOKABLE void selectArea(CatalogueRecords *source, const QString &field, const QString &value);

signals:
    void countChanged();

private:
    const std::vector<Catalogue::Row> &rows() const;
    void replace(Catalogue::RecordsPtr records, std::vector<Catalogue::Row> subset, bool isSubset);

    Catalogue::RecordsPtr m_records;
    std::vector<Catalogue::Row> m_subset; // the rows shown instead of all of m_records' ones
    bool m_isSubset = false;
    QStringList m_fieldNames;
    std::vector<QByteArray> m_fields; // UTF-8, by role - FirstFieldRole
};
