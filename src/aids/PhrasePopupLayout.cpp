/*
 * Computes the popup's rectangles on demand from five stored inputs; a setter that changes a value
 * emits the one shared signal, so bound outputs are read again.
 */
#include "aids/PhrasePopupLayout.h"

void PhrasePopupLayout::set(qreal &field, qreal value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void PhrasePopupLayout::setHasPronunciation(bool has)
{
    if (m_hasPronunciation == has)
        return;
    m_hasPronunciation = has;
    emit changed();
}

QRectF PhrasePopupLayout::panel() const
{
    // The pronunciation adds its own height and 25 more beneath the sound square.
    const qreal height = m_hasPronunciation ? m_phrase + m_pronunciation + 270 : m_phrase + 245;
    // On a 1000 by 800 stage with a phrase height of 40 and no pronunciation this gives x 200, y
    // 200, width 600 and height 285.
    return {0.2 * m_w, 0.25 * m_h, 0.6 * m_w, height};
}

QRectF PhrasePopupLayout::pronunciation() const
{
    if (!m_hasPronunciation)
        return {};
    return {30, m_phrase + 200, 0.6 * m_w - 60, m_pronunciation};
}

QRectF PhrasePopupLayout::closeCircle() const
{
    return {0.8 * m_w - closeRadius, 0.25 * m_h - closeRadius, 2 * closeRadius, 2 * closeRadius};
}
