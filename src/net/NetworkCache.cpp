/*
 * Builds disk caches for network managers and works out the paths around them. make() sets up a
 * cache with its folder and size limit, and create() puts one on each manager it hands out. Those
 * managers alter GET requests on their way out so that a stored picture is used before the
 * network.
 */
#include "net/NetworkCache.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

QString NetworkCache::folder(const QString &kind)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(kind);
}

QNetworkDiskCache *NetworkCache::make(const QString &dir, qint64 maxBytes, QObject *parent)
{
    auto *cache = new QNetworkDiskCache(parent);
    cache->setCacheDirectory(dir);
    cache->setMaximumCacheSize(maxBytes);
    return cache;
}

QString NetworkCache::besideCache(const QAbstractNetworkCache *cache, const QString &name)
{
    const auto *disk = qobject_cast<const QNetworkDiskCache *>(cache);
    if (!disk || disk->cacheDirectory().isEmpty())
        return QString();
    // cleanPath() takes off a trailing slash, without which dir() would give the cache folder
    // itself: "/c/answers/" becomes "/c/answers", whose dir() is "/c", so "quotes.ini" lands at
    // "/c/quotes.ini".
    return QFileInfo(QDir::cleanPath(disk->cacheDirectory())).dir().filePath(name);
}

CachingNetworkFactory::CachingNetworkFactory(QString dir, qint64 maxBytes)
    : m_dir(std::move(dir))
    , m_maxBytes(maxBytes)
{ }

namespace {
// A picture's address names one picture: what the cache holds serves without asking the network,
// so a screen read offline still shows its thumbnails.
class PictureNetwork : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        // The request comes in const, so the attribute goes on a copy. A caller's own cache choice
        // is kept, and operations other than GET pass unchanged.
        QNetworkRequest preferCache(request);
        if (operation == GetOperation
            && !request.attribute(QNetworkRequest::CacheLoadControlAttribute).isValid())
            preferCache.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                     QNetworkRequest::PreferCache);
        return QNetworkAccessManager::createRequest(operation, preferCache, outgoingData);
    }
};
} // namespace

QNetworkAccessManager *CachingNetworkFactory::create(QObject *parent)
{
    auto *network = new PictureNetwork(parent);
    // The manager is the cache's parent, so the cache is deleted with it.
    network->setCache(NetworkCache::make(m_dir, m_maxBytes, network));
    return network;
}
