#pragma once
// One bus catalogue read as a document tree, for the area picker and a region's lines. send() reads
// the file by its relative path ("dao/linhasOnibusBusca.xml") and parses it on a worker thread, then
// reports loaded() on the interface thread. A file that is missing or unreadable leaves the
// catalogue empty, so every list built from it is empty too; nothing is reported.
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include "transport/BusLines.h"
#include "transport/BusRecordList.h"

class Services;

class BusCatalogue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString locale MEMBER m_locale NOTIFY localeChanged) // sorted lists; empty: the app's
    Q_PROPERTY(bool ready READ ready NOTIFY loaded) // the file was read and parsed
    Q_PROPERTY(BusRecordList *records READ records CONSTANT)
public:
    explicit BusCatalogue(QObject *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    bool ready() const { return bool(m_document); }
    BusRecordList *records() const { return m_records; }
    // Where a catalogue made outside QML (a test) finds its files and locale.
    void setServices(Services *services) { m_services = services; }

    Q_INVOKABLE void send();

    // The picker's lists, in the text order of the locale, into records.
    Q_INVOKABLE void processOrigem();
    Q_INVOKABLE void processDestino(const QString &origem);
    // The lines serving both areas, as the record list busData holds.
    Q_INVOKABLE QVariantList saveSelectedData(const QString &origem, const QString &destino) const;
    // The search that finds one line: {origem, destino, lines} (lines as saveSelectedData gives
    // them), or an empty map when the line is unknown or serves one area only.
    Q_INVOKABLE QVariant journeyOf(const QString &linha) const;
    // A region's lines into records.
    Q_INVOKABLE void showRegion(const QString &areaName);

signals:
    void urlChanged();
    void localeChanged();
    void loaded();

private:
    pugi::xml_node root() const;
    Services *services() const;
    QStringList sorted(const QStringList &areas) const;

    QString m_url;
    QString m_locale;
    BusLines::Document m_document;
    BusRecordList *m_records;
    Services *m_services = nullptr;
    quint64 m_generation = 0; // only the latest send() takes effect
};
