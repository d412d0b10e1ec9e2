/*
 * Tracks a playing flag and the path last started, refuses a start while the flag is set, and
 * signals only real changes.
 */
#include "aids/PhrasePlayback.h"

bool PhrasePlayback::start(const QString &path)
{
    if (m_playing || path.isEmpty())
        return false;
    if (m_sound != path) {
        m_sound = path;
        emit soundChanged();
    }
    m_playing = true;
    emit isPlayingChanged();
    return true;
}

void PhrasePlayback::finished()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit isPlayingChanged();
}
