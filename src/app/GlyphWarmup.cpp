#include "app/GlyphWarmup.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGRendererInterface>
#include <QTextLayout>

GlyphWarmup::GlyphWarmup(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &GlyphWarmup::next);
}

const QString &GlyphWarmup::letters()
{
    static const QString all = [] {
        QString s;
        for (char16_t c = 0x21; c < 0x7f; ++c)
            s += QChar(c);
        // and the marks the screens draw as text
        return s + QStringLiteral("áàâãéêíóôõúüçñÁÀÂÃÉÊÍÓÔÕÚÇÑ¿¡ºª°–—…“”‘’«»·★☆✕−✎⚑●≡›");
    }();
    return all;
}

void GlyphWarmup::draw(const Face &face, qreal pixelRatio)
{
    if (face.pixelSize <= 0 || pixelRatio <= 0)
        return;
    QFont font;
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    // Wide enough for one line of the letters; what is drawn past the edge is clipped, not
    // skipped, so the whole line is rasterised all the same.
    QImage scratch(QSize(64, face.pixelSize * 2) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(pixelRatio);
    QPainter painter(&scratch);
    painter.setFont(font);
    // The renderer places glyphs on quarters of a device pixel.
    for (int quarter = 0; quarter < 4; ++quarter)
        painter.drawText(QPointF(quarter * 0.25 / pixelRatio, face.pixelSize * 1.5), letters());
    // A text node asks each glyph for its bounds as well, which the engine keeps apart from the
    // glyphs' pictures: asked here once, through the same runs as a text's layout makes.
    QTextLayout layout(letters(), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        for (quint32 glyph : run.glyphIndexes())
            raw.boundingRect(glyph);
    }
}

void GlyphWarmup::start(QQuickWindow *window, const QList<Face> &faces)
{
    m_timer.stop();
    m_pending.clear();
    m_window = window;
    if (!window || window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return;
    for (const Face &face : faces) {
        if (face.pixelSize > 0 && !m_pending.contains(face)
            && !m_done.contains(std::pair(face, window->devicePixelRatio())))
            m_pending.append(face);
    }
    if (!m_pending.isEmpty())
        m_timer.start();
}

void GlyphWarmup::next()
{
    if (!m_pending.isEmpty() && m_window) {
        const Face face = m_pending.takeFirst();
        const qreal ratio = m_window->devicePixelRatio();
        draw(face, ratio);
        m_done.append({face, ratio});
        if (!m_pending.isEmpty())
            return;
    }
    // All drawn, or the window is gone.
    m_timer.stop();
    m_pending.clear();
    emit finished();
}
