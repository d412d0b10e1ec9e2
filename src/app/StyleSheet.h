#pragma once
// The app's text styles: named declarations whose font sizes every text binds to
// (`font.pixelSize: Orlavia.styles.body`). Declarations without a font size hold undefined. The
// declarations the app ships are typed properties, so that QML tooling sees them; declarations
// added at run time are entries of the map.
#include <QHash>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QStringList>

class StyleSheet : public QQmlPropertyMap
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant global READ globalSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant body READ bodySize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant label READ labelSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant titulo READ tituloSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant urlLink READ urlLinkSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant caption READ captionSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant button READ buttonSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant listItem READ listItemSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant sectionTitle READ sectionTitleSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant tile READ tileSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant heading READ headingSize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant display READ displaySize NOTIFY sizesChanged)
    Q_PROPERTY(QVariant separator READ separatorSize NOTIFY sizesChanged)
public:
    explicit StyleSheet(QObject *parent = nullptr);

    // Declarations in the order the style sheet lists them.
    QStringList declarations() const { return m_order; }
    QVariant size(const QString &name) const;
    // Every declaration's size as it is now, as a plain record: texts that read it instead of the
    // sheet keep these sizes when the font buttons change them (a screen got ready off stage).
    Q_INVOKABLE QVariantMap frozen() const;
    void setDeclaration(const QString &name, const QVariant &fontSize);
    void restoreDefaults();
    void adjust(double step);

    QVariant globalSize() const { return m_sizes.value(QStringLiteral("global")); }
    QVariant bodySize() const { return m_sizes.value(QStringLiteral("body")); }
    QVariant labelSize() const { return m_sizes.value(QStringLiteral("label")); }
    QVariant tituloSize() const { return m_sizes.value(QStringLiteral("titulo")); }
    QVariant urlLinkSize() const { return m_sizes.value(QStringLiteral("urlLink")); }
    QVariant captionSize() const { return m_sizes.value(QStringLiteral("caption")); }
    QVariant buttonSize() const { return m_sizes.value(QStringLiteral("button")); }
    QVariant listItemSize() const { return m_sizes.value(QStringLiteral("listItem")); }
    QVariant sectionTitleSize() const { return m_sizes.value(QStringLiteral("sectionTitle")); }
    QVariant tileSize() const { return m_sizes.value(QStringLiteral("tile")); }
    QVariant headingSize() const { return m_sizes.value(QStringLiteral("heading")); }
    QVariant displaySize() const { return m_sizes.value(QStringLiteral("display")); }
    QVariant separatorSize() const { return m_sizes.value(QStringLiteral("separator")); }

signals:
    void sizesChanged();

private:
    bool store(const QString &name, const QVariant &fontSize);

    QStringList m_order;
    QHash<QString, QVariant> m_sizes; // the shipped declarations
};
