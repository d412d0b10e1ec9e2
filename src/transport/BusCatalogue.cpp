#include "transport/BusCatalogue.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>

BusCatalogue::BusCatalogue(QObject *parent)
    : QObject(parent)
    , m_records(new BusRecordList(this))
{ }

void BusCatalogue::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    emit pathChanged();
}

void BusCatalogue::send()
{
    const int generation = ++m_generation;
    const QString path = m_path;
    QPointer<BusCatalogue> self(this);
    QThreadPool::globalInstance()->start([self, path, generation] {
        BusLines::Document document;
        QFile file(path);
        // Read one byte past the limit at most, so a file that large is refused without reading it all.
        if (file.size() <= BusLines::maxFileSize && file.open(QIODevice::ReadOnly))
            document = BusLines::parse(file.read(BusLines::maxFileSize + 1));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, document, generation] {
                if (!self || self->m_generation != generation)
                    return;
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

void BusCatalogue::processOrigem()
{
    m_records->setList(BusLines::areaRecords(sorted(BusLines::processOrigem(root()), m_locale)));
}

void BusCatalogue::processDestino(const QString &origem)
{
    m_records->setList(BusLines::areaRecords(sorted(BusLines::processDestino(root(), origem), m_locale)));
}

QVariantList BusCatalogue::saveSelectedData(const QString &origem, const QString &destino) const
{
    return BusLines::lineRecords(BusLines::saveSelectedData(root(), origem, destino));
}

void BusCatalogue::showRegion(const QString &areaName)
{
    m_records->setList(BusLines::lineRecords(BusLines::regionLines(root(), areaName)));
}

QStringList BusCatalogue::sorted(QStringList texts, const QString &locale)
{
    QCollator collator{QLocale(locale)};
    collator.setNumericMode(false);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(texts.begin(), texts.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return texts;
}
