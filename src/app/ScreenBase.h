#pragma once
// The base of every screen of the stack (qml/components/templates/Screen.qml builds on it). The stack hands a
// screen its data, then emits initialize (set up, before its first layout) and creationComplete (laid
// out, before the visitor can touch it), and reads its destruction policy when a screen covers it.
#include <QJSValue>
#include <QQuickItem>
#include <QString>
#include <QVariant>

class ScreenBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A script value, so that objects in it are tracked by the engine: a screen handed on as data
    // (the home screen hands itself on) may be gone before the screen that reads it.
    Q_PROPERTY(QJSValue screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(
        bool actionBarVisible READ actionBarVisible WRITE setActionBarVisible NOTIFY actionBarVisibleChanged)
    // "back" (the back icon) or "menu" (the home screen's menu icon) in the action bar.
    Q_PROPERTY(QString navigationContent READ navigationContent WRITE setNavigationContent NOTIFY
                   navigationContentChanged)
    Q_PROPERTY(DestructionPolicy destructionPolicy READ destructionPolicy WRITE setDestructionPolicy NOTIFY
                   destructionPolicyChanged)
    // A screen that does nothing but read its catalogues until it is shown: the stack may create it
    // ahead of time, off stage, and emit prepared, on which it reads its catalogues and lays out
    // its rows, so that it opens at once later.
    Q_PROPERTY(bool preparable READ preparable WRITE setPreparable NOTIFY preparableChanged)
    // The height of a bar the screen shows at its foot (the favourites' undo bar): the app's notices
    // rise above it.
    Q_PROPERTY(qreal footerInset READ footerInset WRITE setFooterInset NOTIFY footerInsetChanged)
public:
    enum DestructionPolicy {
        Auto, // discarded when covered, created anew when uncovered
        Never, // kept alive (hidden) while covered
        // The lower-case name lets a screen write destructionPolicy: "never".
        never = Never,
    };
    Q_ENUM(DestructionPolicy)

    explicit ScreenBase(QQuickItem *parent = nullptr);

    QJSValue screenData() const { return m_screenData; }
    void setScreenData(const QJSValue &data);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool visible);
    QString navigationContent() const { return m_navigationContent; }
    void setNavigationContent(const QString &content);
    DestructionPolicy destructionPolicy() const { return m_destructionPolicy; }
    void setDestructionPolicy(DestructionPolicy policy);
    bool preparable() const { return m_preparable; }
    void setPreparable(bool preparable);
    qreal footerInset() const { return m_footerInset; }
    void setFooterInset(qreal inset);

signals:
    void initialize();
    void creationComplete();
    void prepared();
    void screenDataChanged();
    void titleChanged();
    void actionBarVisibleChanged();
    void navigationContentChanged();
    void destructionPolicyChanged();
    void preparableChanged();
    void footerInsetChanged();

private:
    QJSValue m_screenData;
    QString m_title;
    QString m_navigationContent = QStringLiteral("back");
    bool m_actionBarVisible = true;
    DestructionPolicy m_destructionPolicy = Auto;
    bool m_preparable = false;
    qreal m_footerInset = 0;
};
