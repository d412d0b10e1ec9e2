#pragma once
// Glyphs drawn ahead, at idle, for the software renderer. That renderer rasterises each glyph the
// first time it is drawn, once for every quarter-pixel offset it lands on; a screen of names in a
// face the visitor has not seen yet spends as long on that as on making its rows. The warm-up draws
// the letters the catalogues use in each of the app's faces at the four offsets, one face per turn of
// the event loop, into a small image: the glyphs stay in the font engines' caches, which every text
// of the same face shares. With a graphics API the scene graph keeps glyphs of its own, and nothing
// is drawn.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickWindow;

class GlyphWarmup : public QObject
{
    Q_OBJECT
public:
    struct Face
    {
        int pixelSize = 0;
        bool bold = false;
        bool operator==(const Face &other) const = default;
    };

    explicit GlyphWarmup(QObject *parent = nullptr);

    // Draws faces for window, one per turn of the event loop, replacing a warm-up under way. Faces
    // already drawn at the window's pixel ratio are not drawn again.
    void start(QQuickWindow *window, const QList<Face> &faces);
    bool running() const { return m_timer.isActive(); }
    int drawn() const { return int(m_done.size()); }

    // The letters drawn: printable ASCII and the accented letters and marks of the catalogues.
    static const QString &letters();
    // Draws face at the pixel ratio into a scratch image.
    static void draw(const Face &face, qreal pixelRatio);

signals:
    void finished();

private:
    void next();

    QPointer<QQuickWindow> m_window;
    QList<Face> m_pending;
    QList<std::pair<Face, qreal>> m_done;
    QTimer m_timer;
};
