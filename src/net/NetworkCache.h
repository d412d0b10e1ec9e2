#pragma once
// The app's HTTP cache: Qt's QNetworkDiskCache in the app's cache folder, one folder per kind of
// request, each with a size limit. The online answers keep their last good answer there for reading
// offline; the pictures the screens load from the network go to a cache of their own through the
// QML engine's network managers.
#include <QAbstractNetworkCache>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

class QNetworkDiskCache;
class QObject;

namespace NetworkCache {

inline constexpr qint64 answerBytes = 48 * 1024 * 1024; // three answers at the largest size read
inline constexpr qint64 pictureBytes = 96 * 1024 * 1024;

// The folder of a kind of cached request ("answers", "pictures") in the app's cache location.
QString folder(const QString &kind);

// A disk cache in dir that holds at most maxBytes.
QNetworkDiskCache *make(const QString &dir, qint64 maxBytes, QObject *parent);

// A file of the app's own beside the cache of a network manager ("quotes.ini" next to the answers'
// folder), or "" when the manager keeps no disk cache.
QString besideCache(const QAbstractNetworkCache *cache, const QString &name);

} // namespace NetworkCache

// Network managers for the QML engine (the pictures of the screens), each with a disk cache in the
// one folder; the engine makes one per thread that loads pictures. A picture the cache holds is
// taken from it without asking the network.
class CachingNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    CachingNetworkFactory(QString dir, qint64 maxBytes);
    QNetworkAccessManager *create(QObject *parent) override;

private:
    const QString m_dir;
    const qint64 m_maxBytes;
};
