#include "components/GlyphIcon.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <cmath>

namespace {
QFont fontOf(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

struct Face
{
    QString text;
    int pixelSize = 0;
    bool bold = false;
    bool operator==(const Face &) const = default;
};
size_t qHash(const Face &face, size_t seed = 0)
{
    return qHashMulti(seed, face.text, face.pixelSize, face.bold);
}

// A face's line box and ink, measured once (on the interface thread, where marks are made). The box
// is what the mark's picture covers, from the left end of the text's baseline: the line's box
// (advance by ascent and descent) with whatever the glyphs' ink reaches beyond it.
struct Measure
{
    qreal advance = 0;
    qreal ascent = 0;
    qreal height = 0;
    QRectF box;
};
const Measure &measure(const Face &face)
{
    static QHash<Face, Measure> measured;
    auto it = measured.find(face);
    if (it == measured.end()) {
        Measure m;
        if (!face.text.isEmpty() && face.pixelSize > 0) {
            const QFontMetricsF metrics(fontOf(face.pixelSize, face.bold));
            m.advance = metrics.horizontalAdvance(face.text);
            m.ascent = metrics.ascent();
            // A Text's line is as tall as the face's whole pixels.
            m.height = std::ceil(metrics.ascent() + metrics.descent());
            m.box = QRectF(0, -m.ascent, m.advance, m.height).united(metrics.boundingRect(face.text));
        }
        it = measured.insert(face, m);
    }
    return *it;
}

// The picture's device pixels around the baseline's left end.
QRect pixelsOf(const QRectF &box, qreal ratio)
{
    const int left = int(std::floor(box.left() * ratio));
    const int top = int(std::floor(box.top() * ratio));
    return QRect(QPoint(left, top),
                 QPoint(int(std::ceil(box.right() * ratio)) - 1, int(std::ceil(box.bottom() * ratio)) - 1));
}

struct TextureKey
{
    Face face;
    QRgb color = 0;
    qreal ratio = 1;
    bool operator==(const TextureKey &) const = default;
};
size_t qHash(const TextureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.face, key.color, key.ratio);
}

// One window's textures. Made and dropped on the window's render thread; the registry that finds
// them is shared by the windows' threads.
struct WindowTextures
{
    QHash<TextureKey, QSGTexture *> textures;
    void drop()
    {
        qDeleteAll(textures);
        textures.clear();
    }
    ~WindowTextures() { drop(); }
};
QMutex registryLock;
QHash<const QQuickWindow *, WindowTextures *> &registry()
{
    static QHash<const QQuickWindow *, WindowTextures *> windows;
    return windows;
}

WindowTextures *texturesOf(QQuickWindow *window)
{
    QMutexLocker lock(&registryLock);
    WindowTextures *&slot = registry()[window];
    if (!slot) {
        slot = new WindowTextures;
        // A scene graph's textures go with it; the window's list goes with the window.
        QObject::connect(
            window, &QQuickWindow::sceneGraphInvalidated, window,
            [window] {
                QMutexLocker lock(&registryLock);
                if (WindowTextures *own = registry().value(window))
                    own->drop();
            },
            Qt::DirectConnection);
        QObject::connect(window, &QObject::destroyed, [window] {
            QMutexLocker lock(&registryLock);
            delete registry().take(window);
        });
    }
    return slot;
}
} // namespace

GlyphIcon::GlyphIcon(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void GlyphIcon::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    if (isComponentComplete())
        updateImplicitSize();
    update();
    emit textChanged();
}

void GlyphIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void GlyphIcon::setPixelSize(int size)
{
    if (m_pixelSize == size)
        return;
    m_pixelSize = size;
    if (isComponentComplete())
        updateImplicitSize();
    update();
    emit fontChanged();
}

void GlyphIcon::setBold(bool bold)
{
    if (m_bold == bold)
        return;
    m_bold = bold;
    if (isComponentComplete())
        updateImplicitSize();
    update();
    emit fontChanged();
}

// Measured once its text, size and weight are all set, not for each face they pass through.
void GlyphIcon::componentComplete()
{
    QQuickItem::componentComplete();
    updateImplicitSize();
}

void GlyphIcon::updateImplicitSize()
{
    const Measure &m = measure({m_text, m_pixelSize, m_bold});
    m_advance = m.advance;
    m_ascent = m.ascent;
    m_lineHeight = m.height;
    m_box = m.box;
    setImplicitSize(m.advance, m.height);
}

QImage GlyphIcon::picture(const QString &text, int pixelSize, bool bold, const QColor &color, qreal ratio)
{
    return draw(text, pixelSize, bold, color, measure({text, pixelSize, bold}).box, ratio);
}

QImage GlyphIcon::draw(const QString &text, int pixelSize, bool bold, const QColor &color,
                       const QRectF &outline, qreal ratio)
{
    if (outline.isEmpty() || ratio <= 0)
        return QImage();
    const QRect pixels = pixelsOf(outline, ratio);
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(fontOf(pixelSize, bold));
    painter.setPen(color);
    painter.drawText(QPointF(-pixels.left() / ratio, -pixels.top() / ratio), text);
    return image;
}

QSGNode *GlyphIcon::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // On the render thread: what the interface thread measured, nothing shared with it.
    QQuickWindow *stage = window();
    if (!stage || m_box.isEmpty() || m_color.alpha() == 0) {
        delete old;
        return nullptr;
    }
    const qreal ratio = stage->effectiveDevicePixelRatio();
    const TextureKey key{{m_text, m_pixelSize, m_bold}, m_color.rgba(), ratio};
    WindowTextures *own = texturesOf(stage);
    QSGTexture *texture = own->textures.value(key);
    if (!texture) {
        texture = stage->createTextureFromImage(draw(m_text, m_pixelSize, m_bold, m_color, m_box, ratio));
        if (!texture) {
            delete old;
            return nullptr;
        }
        texture->setFiltering(QSGTexture::Linear);
        own->textures.insert(key, texture);
    }
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node) {
        node = stage->createImageNode();
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear); // smooth under a scaled parent
    }
    // The line box centred, its baseline on a device pixel; the picture around it.
    const auto snap = [ratio](qreal v) { return std::round(v * ratio) / ratio; };
    const qreal left = snap((width() - m_advance) / 2);
    const qreal baseline = snap((height() - m_lineHeight) / 2 + m_ascent);
    const QRect pixels = pixelsOf(m_box, ratio);
    node->setTexture(texture);
    node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
    node->setRect(QRectF(left + pixels.left() / ratio, baseline + pixels.top() / ratio,
                         pixels.width() / ratio, pixels.height() / ratio));
    return node;
}
