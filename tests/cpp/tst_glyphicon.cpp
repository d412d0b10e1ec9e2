// A glyph mark drawn as a shared picture: nothing of its ink is cut off, it sits where a Text of the
// same face would, and a mark that changes colour shows the new colour (the pictures are shared by
// look, so a look that is not part of their key would show another mark's picture).
#include <QtTest>

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "components/GlyphIcon.h"

namespace {

// The box of the pixels of image whose alpha is over a trace, and their alpha in all.
QRect inkOf(const QImage &image, qint64 *alphaSum = nullptr)
{
    QRect box;
    qint64 sum = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            sum += alpha;
            if (alpha > 24)
                box |= QRect(x, y, 1, 1);
        }
    }
    if (alphaSum)
        *alphaSum = sum;
    return box;
}

// Pixels of image that differ from the background colour, as a box.
QRect markOn(const QImage &image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 40)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestGlyphIcon : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void pictureKeepsAllInk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("star") << QStringLiteral("★") << 28 << false << 1.0;
        QTest::newRow("handle, bold, 1.5") << QStringLiteral("≡") << 22 << true << 1.5;
        QTest::newRow("cross, bold, 2") << QStringLiteral("✕") << 18 << true << 2.0;
        // ink below the baseline and past the advance
        QTest::newRow("descender and italic overhang") << QStringLiteral("gƒj") << 30 << false << 1.0;
    }
    void pictureKeepsAllInk()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(qreal, ratio);
        const QImage picture = GlyphIcon::picture(text, size, bold, Qt::white, ratio);
        QVERIFY(!picture.isNull());
        // The same text drawn with room all round: the picture holds all of its ink.
        QImage roomy(QSize(size * 6, size * 4) * ratio, QImage::Format_ARGB32_Premultiplied);
        roomy.fill(Qt::transparent);
        roomy.setDevicePixelRatio(ratio);
        {
            QPainter painter(&roomy);
            QFont font;
            font.setPixelSize(size);
            font.setBold(bold);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QPointF(size * 2, size * 2), text);
        }
        qint64 inPicture = 0;
        qint64 drawn = 0;
        inkOf(picture, &inPicture);
        const QRect ink = inkOf(roomy, &drawn);
        QVERIFY(drawn > 0);
        QCOMPARE(inPicture, drawn);
        // and is no bigger than the line and the ink need
        QVERIFY(picture.width() <= ink.width() + size * ratio);
        QVERIFY(picture.height() <= (size * 2 + 2) * ratio);
        QVERIFY(GlyphIcon::picture(QString(), size, bold, Qt::white, ratio).isNull());
    }

    void sitsWhereATextWould_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QSizeF>("box");
        QTest::newRow("star in a button") << QStringLiteral("☆") << 28 << false << QSizeF(44, 44);
        QTest::newRow("handle in a tall strip") << QStringLiteral("≡") << 22 << true << QSizeF(44, 90);
        QTest::newRow("cross, odd box") << QStringLiteral("✕") << 18 << true << QSizeF(47, 61);
    }
    void sitsWhereATextWould()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(QSizeF, box);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Text { color: \"white\"; horizontalAlignment: Text.AlignHCenter;"
                          " verticalAlignment: Text.AlignVCenter }",
                          QUrl());
        QQuickWindow window;
        window.setColor(Qt::black);
        window.resize(int(box.width()) * 2 + 20, int(box.height()) + 10);
        std::unique_ptr<QQuickItem> reference(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(reference, qPrintable(component.errorString()));
        reference->setParentItem(window.contentItem());
        reference->setProperty("text", text);
        QFont font;
        font.setPixelSize(size);
        font.setBold(bold);
        reference->setProperty("font", font);
        reference->setPosition(QPointF(0, 0));
        reference->setSize(box);
        GlyphIcon icon(window.contentItem());
        icon.setText(text);
        icon.setPixelSize(size);
        icon.setBold(bold);
        icon.setColor(Qt::white);
        icon.setPosition(QPointF(box.width() + 20, 0));
        icon.setSize(box);
        QCOMPARE(icon.implicitWidth(), reference->implicitWidth());
        QCOMPARE(icon.implicitHeight(), reference->implicitHeight());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grabWindow();
        const int w = int(box.width());
        const QRect asText = markOn(shot.copy(0, 0, w, int(box.height())), qRgb(0, 0, 0));
        const QRect asIcon = markOn(shot.copy(w + 20, 0, w, int(box.height())), qRgb(0, 0, 0));
        QVERIFY(!asText.isEmpty());
        QVERIFY2(qAbs(asText.left() - asIcon.left()) <= 1 && qAbs(asText.top() - asIcon.top()) <= 1
                     && qAbs(asText.width() - asIcon.width()) <= 1
                     && qAbs(asText.height() - asIcon.height()) <= 1,
                 qPrintable(QStringLiteral("text at %1,%2 %3x%4, icon at %5,%6 %7x%8")
                                .arg(asText.left())
                                .arg(asText.top())
                                .arg(asText.width())
                                .arg(asText.height())
                                .arg(asIcon.left())
                                .arg(asIcon.top())
                                .arg(asIcon.width())
                                .arg(asIcon.height())));
    }

    void showsItsOwnColour()
    {
        QQuickWindow window;
        window.setColor(Qt::black);
        window.resize(120, 60);
        // Two marks of one face: one stays gold, the other turns from gold to red and back.
        GlyphIcon steady(window.contentItem());
        GlyphIcon turning(window.contentItem());
        for (GlyphIcon *icon : {&steady, &turning}) {
            icon->setText(QStringLiteral("★"));
            icon->setPixelSize(28);
            icon->setColor(QColor("#F2B544"));
            icon->setSize(QSizeF(44, 44));
        }
        turning.setX(60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto colourAt = [&window](int left) {
            const QImage shot = window.grabWindow();
            // The centre of the star is solid ink.
            return QColor(shot.pixel(left + 22, 22));
        };
        QCOMPARE(colourAt(0).name(), QStringLiteral("#f2b544"));
        QCOMPARE(colourAt(60).name(), QStringLiteral("#f2b544"));
        turning.setColor(Qt::red);
        QCOMPARE(colourAt(60).name(), QStringLiteral("#ff0000"));
        QCOMPARE(colourAt(0).name(), QStringLiteral("#f2b544"));
        turning.setColor(QColor("#F2B544"));
        QCOMPARE(colourAt(60).name(), QStringLiteral("#f2b544"));
        // An empty text draws nothing.
        turning.setText(QString());
        QCOMPARE(colourAt(60).name(), QStringLiteral("#000000"));
    }
};

QTEST_MAIN(TestGlyphIcon)
#include "tst_glyphicon.moc"
