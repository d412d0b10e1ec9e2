#pragma once
// The platform services the app uses on a device: Qt's own implementations of each seam.
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include "platform/Platform.h"

class QGeoPositionInfoSource;

// The desktop's way to share: the text goes to the clipboard.
class ClipboardSharing : public TextSharing
{
public:
    bool share(const QString &text) override;
};

class SystemUrlOpener : public UrlOpener
{
public:
    void open(const QUrl &url, const QString &windowName) override;
};

class QtWebViewService : public WebViewService
{
public:
    EmbeddedWebView *create(QObject *owner, QQuickItem *stage) override;
};

// One position source for the whole app; every watch a screen creates listens to it. On the desktop
// the positions come from a recorded walk (NMEA replay) through the city.
class QtLocationService
    : public QObject
    , public LocationService
{
    Q_OBJECT
public:
    explicit QtLocationService(const QString &nmeaLog = QString(), QObject *parent = nullptr);
    LocationSource *create(QObject *owner) override;

private:
    QGeoPositionInfoSource *source();
    void updateActive();

    QString m_nmeaLog;
    QPointer<QGeoPositionInfoSource> m_source;
    QList<QPointer<LocationSource>> m_watches;
    bool m_running = false;
};

// Sound through Qt Multimedia, which lives in the app's audio module (liborlavia-audio.so beside the
// executable): loaded on the first sound, not at the start. Where it cannot be loaded, the sound ends
// at once (finished), with one warning.
class QtAudioPlayer : public AudioPlayer
{
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    // The module looked for in `folders`, in turn, rather than beside the executable (tests).
    explicit QtAudioPlayer(const QStringList &folders, QObject *parent = nullptr);
    void play(const QUrl &source) override;
    void stop() override;
    bool moduleLoaded() const { return m_backend; }

    static QStringList moduleFolders();

private:
    QObject *backend();

    QStringList m_folders;
    QPointer<QObject> m_backend;
    bool m_failed = false;
};

class ScreenDeviceFacts : public DeviceFacts
{
public:
    qreal screenDpi() const override;
    int densityClass() const override;
};
