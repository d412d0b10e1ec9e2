#pragma once
// A mark of a glyph or two (a row's handle, its cross, a star) drawn as a picture. Rows repeat such
// marks, and as a Text each one would lay out and shape its glyph when its row is made. Here the
// picture is drawn once for each text, size, weight, colour and pixel ratio, and every mark of the
// window shares its texture. The mark sits centred in the item on whole device pixels; its implicit
// size is the text's advance and the font's height, as a Text's would be.
#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QRectF>

class GlyphIcon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY fontChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY fontChanged)
public:
    explicit GlyphIcon(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int size);
    bool bold() const { return m_bold; }
    void setBold(bool bold);

    // The mark's picture at the pixel ratio; a null image for an empty text or size.
    static QImage picture(const QString &text, int pixelSize, bool bold, const QColor &color, qreal ratio);

signals:
    void textChanged();
    void colorChanged();
    void fontChanged();

protected:
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void updateImplicitSize();
    static QImage draw(const QString &text, int pixelSize, bool bold, const QColor &color,
                       const QRectF &outline, qreal ratio);

    QString m_text;
    QColor m_color = Qt::black;
    int m_pixelSize = 12;
    bool m_bold = false;
    // The face's measures, as updateImplicitSize found them.
    qreal m_advance = 0;
    qreal m_ascent = 0;
    qreal m_lineHeight = 0;
    QRectF m_box;
};
