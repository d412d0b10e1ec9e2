#pragma once
// A screen's request for one packaged catalogue file (`xmlData` in the screens). The screen declares
// what it reads — the file, the record element, how the file is localised, the fields its rows show
// and the sort field — and lists `records`, a model already localised and in the text order:
//
//     CatalogueRequest { id: xmlData; url: "dao/embaixadas.xml"; sortField: "titulo"
//                        fields: ["titulo", "endereco"] }
//     ListView { model: xmlData.records }
//
// send() reads and decodes the file on a worker thread; the records arrive later, and loaded() says
// so. A file read before comes back without being read again. A file that cannot be read (missing, empty,
// malformed, too large or too deeply nested) gives no records and a warning in the log.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include "catalogue/CatalogueRecords.h"

class Services;

class CatalogueRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // A registered catalogue's file: sets url and the file's localisation, sort field and carried
    // fields from CatalogueRegistry, as every list of that file reads it.
    Q_PROPERTY(QString catalogue READ url WRITE setCatalogue NOTIFY urlChanged)
    Q_PROPERTY(QString entry MEMBER m_entry NOTIFY queryChanged)
    Q_PROPERTY(Localisation localised MEMBER m_localised NOTIFY queryChanged)
    Q_PROPERTY(QString locale MEMBER m_locale NOTIFY queryChanged) // empty: the app's current one
    Q_PROPERTY(QStringList carry MEMBER m_carry NOTIFY queryChanged)
    Q_PROPERTY(QString sortField MEMBER m_sortField NOTIFY queryChanged)
    // The field whose distinct values `records.areas` lists, found with the records off the interface
    // thread; empty: none.
    Q_PROPERTY(QString groupField MEMBER m_groupField NOTIFY queryChanged)
    Q_PROPERTY(QStringList fields READ fields WRITE setFields NOTIFY fieldsChanged)
    Q_PROPERTY(CatalogueRecords *records READ records CONSTANT)
    // The records, and the file's entries behind them, as plain record lists made when read: for
    // script that wants arrays (tests, a screen handing records on). Lists never bind to these.
    Q_PROPERTY(QVariantList recordList READ recordList NOTIFY loaded)
    Q_PROPERTY(QVariantList entryList READ entryList NOTIFY loaded)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // Deliver the file's text instead of records (for screens that walk the document themselves).
    Q_PROPERTY(bool rawText MEMBER m_rawText NOTIFY queryChanged)
    Q_PROPERTY(QString text READ text NOTIFY loaded)
public:
    enum class Localisation { None, Records, Sections };
    Q_ENUM(Localisation)
    enum class Status { Null, Loading, Ready, Unreadable };
    Q_ENUM(Status)

    explicit CatalogueRequest(QObject *parent = nullptr);
    ~CatalogueRequest() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    void setCatalogue(const QString &file);
    QStringList fields() const { return m_records->fields(); }
    void setFields(const QStringList &fields);
    CatalogueRecords *records() const { return m_records; }
    Status status() const { return m_status; }
    QVariantList recordList() const { return m_records->list(); }
    QVariantList entryList() const { return m_records->entries(); }
    QString text() const { return m_text; }

    // Where a request made outside QML (a test, a benchmark) finds its files and locale.
    void setServices(Services *services) { m_services = services; }

    Q_INVOKABLE void send();

signals:
    void urlChanged();
    void queryChanged();
    void fieldsChanged();
    void statusChanged();
    void loaded();

private:
    void finish(quint64 generation, Catalogue::RecordsPtr records, const QString &text);
    Services *services() const;

    QString m_url;
    QString m_entry = QStringLiteral("item");
    Localisation m_localised = Localisation::None;
    QString m_locale;
    QStringList m_carry;
    QString m_sortField;
    QString m_groupField;
    bool m_rawText = false;
    QString m_text;
    Status m_status = Status::Null;
    CatalogueRecords *m_records;
    Services *m_services = nullptr;
    quint64 m_generation = 0;
};
