/*
 * Loads a bus file away from the interface thread and fills one record list from the parsed tree.
 * The order of calls is setUrl(), send(), then the list methods once loaded() has been emitted.
 * Those methods start from root(), which is a null node until a document has arrived. Area names
 * pass through sorted() on their way into the records.
 */
#include "transport/BusCatalogue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "catalogue/CatalogueStore.h"
#include "platform/Services.h"
#include "text/Text.h"

BusCatalogue::BusCatalogue(QObject *parent)
    : QObject(parent)
    , m_records(new BusRecordList(this))
{ }

void BusCatalogue::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    // Only stores the path; nothing is read until send() is called.
    m_url = url;
    emit urlChanged();
}

Services *BusCatalogue::services() const
{
    return m_services ? m_services : Services::of(this);
}

void BusCatalogue::send()
{
    Services *app = services();
    // Resolved before the worker starts, so the worker needs only a string and does not touch
    // Services.
    const QString path = app ? app->packagePath(m_url) : m_url;
    // Two quick calls get numbers 1 and 2; the result of 1 is dropped below even if it arrives
    // last.
    const quint64 generation = ++m_generation;
    // The catalogue may be destroyed while the worker runs. The worker only carries this pointer
    // along; it is tested and used in the queued call.
    QPointer<BusCatalogue> self(this);
    QThreadPool::globalInstance()->start([self, path, generation] {
        // Load errors are ignored: an unreadable file is an empty catalogue.
        BusLines::Document document = BusLines::parse(Catalogue::readFile(path));
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return; // the app is closing
        // Queued on the application object, since the catalogue may already be gone; the call runs
        // on that object's thread.
        QMetaObject::invokeMethod(
            application,
            [self, document = std::move(document), generation] {
                if (!self || self->m_generation != generation)
                    return;
                // Stored before loaded() is emitted, so its handlers already read the new tree.
                self->m_document = document;
                emit self->loaded();
            },
            Qt::QueuedConnection);
    });
}

pugi::xml_node BusCatalogue::root() const
{
    return m_document ? m_document->document_element() : pugi::xml_node();
}

QStringList BusCatalogue::sorted(const QStringList &areas) const
{
    Services *app = services();
    const QString locale = !m_locale.isEmpty() ? m_locale
        : app                                  ? app->currentLocale()
                                               : QStringLiteral("pt_BR");
    // order gives positions, which inOrder applies to the names.
    return Text::inOrder(areas, Text::order(areas, locale));
}

void BusCatalogue::processOrigem()
{
    m_records->setList(BusLines::areaRecords(sorted(BusLines::processOrigem(root()))));
}

void BusCatalogue::processDestino(const QString &origem)
{
    m_records->setList(BusLines::areaRecords(sorted(BusLines::processDestino(root(), origem))));
}

QVariantList BusCatalogue::saveSelectedData(const QString &origem, const QString &destino) const
{
    return BusLines::lineRecords(BusLines::saveSelectedData(root(), origem, destino));
}

QVariant BusCatalogue::journeyOf(const QString &linha) const
{
    const BusLines::Journey journey = BusLines::journeyOf(root(), linha);
    // An empty origin marks a search without a result.
    if (journey.origem.isEmpty())
        return QVariantMap();
    // The lines are looked up again by the pair of areas, so the list is not limited to the line
    // searched for.
    return QVariantMap{{QStringLiteral("origem"), journey.origem},
                       {QStringLiteral("destino"), journey.destino},
                       {QStringLiteral("lines"), saveSelectedData(journey.origem, journey.destino)}};
}

void BusCatalogue::showRegion(const QString &areaName)
{
    // Unlike the area lists, these lines keep the order regionLines gives them.
    m_records->setList(BusLines::lineRecords(BusLines::regionLines(root(), areaName)));
}
