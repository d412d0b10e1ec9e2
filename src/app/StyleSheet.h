#pragma once
// The app's text styles: named declarations whose font sizes every text binds to
// (`font.pixelSize: Orlavia.styles.body`). Declarations without a font size hold undefined.
#include <QQmlPropertyMap>
#include <QStringList>

class StyleSheet : public QQmlPropertyMap
{
    Q_OBJECT
public:
    explicit StyleSheet(QObject *parent = nullptr);

    // Declarations in the order the style sheet lists them.
    QStringList declarations() const { return m_order; }
    void setDeclaration(const QString &name, const QVariant &fontSize);
    void restoreDefaults();
    void adjust(double step);

private:
    QStringList m_order;
};
