#pragma once
// The phrase popup's recording: whether one plays.
#include <QObject>
#include <QQmlEngine>
#include <QString>

// One recording at a time: a start while one plays is refused, the end of playback or the closing of
// the popup allows the next.
class PhrasePlayback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(QString sound READ sound NOTIFY soundChanged) // the path last started
public:
    using QObject::QObject;
    bool isPlaying() const { return m_playing; }
    QString sound() const { return m_sound; }

    // True when the recording at path should start now (and it then counts as playing).
    Q_INVOKABLE bool start(const QString &path);
    // Playback reached its end, or the popup closed and silenced it.
    Q_INVOKABLE void finished();
    Q_INVOKABLE void stop() { finished(); }

signals:
    void isPlayingChanged();
    void soundChanged();

private:
    bool m_playing = false;
    QString m_sound;
};
