#pragma once
// The phrase popup's layout: where its parts go on the stage (device pixels).
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QRectF>

class PhrasePopupLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the stage's size and the laid-out heights of the two texts.
    Q_PROPERTY(qreal stageWidth READ stageWidth WRITE setStageWidth NOTIFY changed)
    Q_PROPERTY(qreal stageHeight READ stageHeight WRITE setStageHeight NOTIFY changed)
    Q_PROPERTY(qreal phraseHeight READ phraseHeight WRITE setPhraseHeight NOTIFY changed)
    Q_PROPERTY(qreal pronunciationHeight READ pronunciationHeight WRITE setPronunciationHeight NOTIFY changed)
    Q_PROPERTY(bool hasPronunciation READ hasPronunciation WRITE setHasPronunciation NOTIFY changed)
    // Outputs: the backdrop, the panel and the close circle on the stage; the texts and the sound
    // square in the panel; the close icon relative to the circle's top left corner.
    Q_PROPERTY(QRectF backdrop READ backdrop NOTIFY changed)
    Q_PROPERTY(QRectF panel READ panel NOTIFY changed)
    Q_PROPERTY(QRectF phrase READ phrase NOTIFY changed)
    Q_PROPERTY(QRectF pronunciation READ pronunciation NOTIFY changed)
    Q_PROPERTY(QRectF soundSquare READ soundSquare NOTIFY changed)
    Q_PROPERTY(QRectF closeCircle READ closeCircle NOTIFY changed)
    Q_PROPERTY(QPointF closeIcon READ closeIcon NOTIFY changed)
public:
    using QObject::QObject;
    static constexpr qreal closeRadius = 30;

    qreal stageWidth() const { return m_w; }
    void setStageWidth(qreal w) { set(m_w, w); }
    qreal stageHeight() const { return m_h; }
    void setStageHeight(qreal h) { set(m_h, h); }
    qreal phraseHeight() const { return m_phrase; }
    void setPhraseHeight(qreal h) { set(m_phrase, h); }
    qreal pronunciationHeight() const { return m_pronunciation; }
    void setPronunciationHeight(qreal h) { set(m_pronunciation, h); }
    bool hasPronunciation() const { return m_hasPronunciation; }
    void setHasPronunciation(bool has);

    QRectF backdrop() const { return {0, 0, m_w, m_h}; }
    QRectF panel() const;
    QRectF phrase() const { return {30, 60, 0.6 * m_w - 60, m_phrase}; }
    QRectF pronunciation() const;
    QRectF soundSquare() const { return {0.3 * m_w - 36, m_phrase + 100, 72, 72}; }
    QRectF closeCircle() const;
    QPointF closeIcon() const { return {closeRadius - 38, closeRadius - 38}; }

signals:
    void changed();

private:
    void set(qreal &field, qreal value);

    qreal m_w = 0;
    qreal m_h = 0;
    qreal m_phrase = 0;
    qreal m_pronunciation = 0;
    bool m_hasPronunciation = false;
};
