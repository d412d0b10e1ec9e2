#pragma once
// One bus catalogue read as a document tree, for the area picker and a region's lines. send() reads
// and parses the file on a worker thread and reports loaded() on the interface thread; a file that
// is missing or unreadable leaves the catalogue empty, so every list built from it is empty too.
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include "transport/BusLines.h"
#include "transport/BusRecordList.h"

class BusCatalogue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged) // a file path of the package
    Q_PROPERTY(QString locale MEMBER m_locale NOTIFY localeChanged) // the text order of sorted lists
    Q_PROPERTY(bool ready READ ready NOTIFY loaded) // the file was read and parsed
    Q_PROPERTY(BusRecordList *records READ records CONSTANT)
public:
    explicit BusCatalogue(QObject *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    bool ready() const { return bool(m_document); }
    BusRecordList *records() const { return m_records; }

    Q_INVOKABLE void send();

    // The picker's lists, sorted in the text order of locale, into records.
    Q_INVOKABLE void processOrigem();
    Q_INVOKABLE void processDestino(const QString &origem);
    // The lines serving both areas, as the record list busData holds.
    Q_INVOKABLE QVariantList saveSelectedData(const QString &origem, const QString &destino) const;
    // A region's lines into records.
    Q_INVOKABLE void showRegion(const QString &areaName);

    // Ascending text order of the locale, case not folded, never numeric; equal texts keep their order.
    static QStringList sorted(QStringList texts, const QString &locale);

signals:
    void pathChanged();
    void localeChanged();
    void loaded();

private:
    pugi::xml_node root() const;

    QString m_path;
    QString m_locale = QStringLiteral("pt_BR");
    BusLines::Document m_document;
    BusRecordList *m_records;
    int m_generation = 0; // a reply for an older send() is dropped
};
