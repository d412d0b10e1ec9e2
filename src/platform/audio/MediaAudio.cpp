// The app's sound on Qt Multimedia, in a module of its own: QtAudioPlayer loads it on the first
// sound a visitor asks for. Qt Multimedia and the sound libraries it brings (a dozen of them) are
// then no part of the app's start.
//
// The module speaks to the app through Qt's meta-object system only (invokable play and stop, the
// finished signal), so that the two share no class but QObject.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

namespace {

class MediaAudio : public QObject
{
    Q_OBJECT
public:
    explicit MediaAudio(QObject *parent)
        : QObject(parent)
    {
        m_player.setAudioOutput(&m_output);
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                emit finished();
        });
    }
    Q_INVOKABLE void play(const QUrl &source)
    {
        m_player.setSource(source);
        m_player.play();
    }
    Q_INVOKABLE void stop() { m_player.stop(); }

signals:
    void finished();

private:
    QMediaPlayer m_player;
    QAudioOutput m_output;
};

} // namespace

extern "C" Q_DECL_EXPORT QObject *orlavia_make_audio(QObject *parent)
{
    return new MediaAudio(parent);
}

#include "MediaAudio.moc"
