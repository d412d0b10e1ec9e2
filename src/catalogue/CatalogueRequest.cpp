#include "catalogue/CatalogueRequest.h"

#include <QFile>
#include <QTimer>

#include "app/Orlavia.h"
#include "catalogue/CatalogueDecoder.h"

void CatalogueRequest::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void CatalogueRequest::send()
{
    const QString path = Orlavia::instance() ? Orlavia::instance()->packagePath(m_url) : m_url;
    // The completion arrives as an event, as a file read of the platform would.
    QTimer::singleShot(0, this, [this, path] {
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (m_text)
            m_result = QString::fromUtf8(bytes);
        else
            m_result = Catalogue::decode(bytes);
        emit loaded();
        emit result(m_result);
    });
}
