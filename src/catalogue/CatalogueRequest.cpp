#include "catalogue/CatalogueRequest.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "catalogue/CatalogueDecoder.h"
#include "catalogue/CatalogueRegistry.h"
#include "platform/Services.h"

CatalogueRequest::CatalogueRequest(QObject *parent)
    : QObject(parent)
    , m_records(new CatalogueRecords(this))
{ }

CatalogueRequest::~CatalogueRequest() = default;

void CatalogueRequest::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void CatalogueRequest::setCatalogue(const QString &file)
{
    if (const CatalogueSettings *settings = CatalogueRegistry::find(file)) {
        m_localised = Localisation(int(settings->localisation));
        m_carry = settings->carry;
        m_sortField = settings->sortField;
        emit queryChanged();
    } else if (!file.isEmpty()) {
        qWarning().noquote() << "no catalogue settings registered for" << file;
    }
    setUrl(file);
}

void CatalogueRequest::setFields(const QStringList &fields)
{
    if (fields == m_records->fields())
        return;
    m_records->setFields(fields);
    emit fieldsChanged();
}

Services *CatalogueRequest::services() const
{
    return m_services ? m_services : Services::of(this);
}

void CatalogueRequest::send()
{
    Services *app = services();
    const QString path = app ? app->packagePath(m_url) : m_url;
    Catalogue::Query query;
    query.entry = m_entry;
    query.localisation = Catalogue::Localisation(int(m_localised));
    query.locale = !m_locale.isEmpty() ? m_locale : app ? app->currentLocale() : QStringLiteral("pt_BR");
    query.carry = m_carry;
    query.sortField = m_sortField;
    query.groupField = m_groupField;
    const bool rawText = m_rawText;
    const quint64 generation = ++m_generation;
    // A file read before comes back at once (still as an event), in time for the screen's first
    // frame: found by what the file system says of it, without reading it here. When the list
    // shows those very records already (a screen got ready off stage, now on the stage), it stays
    // as it is, rows and status.
    const Catalogue::RecordsPtr hit = rawText ? nullptr : Catalogue::cached(path, query);
    const bool shown = m_status == Status::Ready && m_records->showsAll(hit);
    if (m_status != Status::Loading && !shown) {
        m_status = Status::Loading;
        emit statusChanged();
    }

    QPointer<CatalogueRequest> self(this);
    if (!rawText) {
        if (hit) {
            QMetaObject::invokeMethod(
                this,
                [self, generation, hit] {
                    if (self)
                        self->finish(generation, hit, QString());
                },
                Qt::QueuedConnection);
            return;
        }
    }

    // Reading and decoding happen off the interface thread; the records come back as an event, and
    // only the latest send of a request that still exists takes effect.
    QThreadPool::globalInstance()->start([self, path, query, rawText, generation] {
        Catalogue::RecordsPtr records;
        QString text;
        if (rawText)
            text = QString::fromUtf8(Catalogue::readFile(path));
        else
            records = Catalogue::load(path, query);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return; // the app is closing
        QMetaObject::invokeMethod(
            application,
            [self, generation, records = std::move(records), text = std::move(text)] {
                if (self)
                    self->finish(generation, records, text);
            },
            Qt::QueuedConnection);
    });
}

void CatalogueRequest::finish(quint64 generation, Catalogue::RecordsPtr records, const QString &text)
{
    if (generation != m_generation)
        return; // a later send supersedes this one
    const bool readable = m_rawText ? !text.isEmpty() : records && records->readable;
    m_text = text;
    if (m_rawText || !m_records->showsAll(records))
        m_records->setRecords(m_rawText ? Catalogue::RecordsPtr() : std::move(records));
    const Status status = readable ? Status::Ready : Status::Unreadable;
    if (status != m_status) {
        m_status = status;
        emit statusChanged();
    }
    emit loaded();
}
