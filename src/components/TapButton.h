#pragma once
// The tappable base of the app's buttons: a finger's or the mouse's press and release on it, or the
// space key while it has the focus, clicks it. It shows `pressed` (and `down`) from the press to the
// release or the cancel, `hovered` while the pointer is over it (with `hoverEnabled`), and
// `visualFocus` while it has the keyboard's focus from the tab key. A press that leaves the button
// and ends outside it clicks nothing; a flickable that takes the finger over cancels it.
//
// The screens' buttons are built on it rather than on Qt Quick's AbstractButton: that type's module
// costs the app's start several milliseconds and megabytes for what these few properties need.
// Screen readers learn the button from its Accessible properties, set where it is used.
#include <QQuickItem>

class TapButton : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool down READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool hoverEnabled READ hoverEnabled WRITE setHoverEnabled NOTIFY hoverEnabledChanged)
    Q_PROPERTY(bool visualFocus READ hasVisualFocus NOTIFY visualFocusChanged)
    // Qt.NoFocus, Qt.TabFocus, Qt.ClickFocus or Qt.StrongFocus (both, the default), as a control's.
    Q_PROPERTY(Qt::FocusPolicy focusPolicy READ focusPolicy WRITE setFocusPolicy NOTIFY focusPolicyChanged)
public:
    explicit TapButton(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }
    bool hoverEnabled() const { return acceptHoverEvents(); }
    void setHoverEnabled(bool enabled);
    bool hasVisualFocus() const { return m_visualFocus; }
    Qt::FocusPolicy focusPolicy() const { return m_focusPolicy; }
    void setFocusPolicy(Qt::FocusPolicy policy);

signals:
    void clicked();
    void released();
    void canceled();
    void textChanged();
    void pressedChanged();
    void hoveredChanged();
    void hoverEnabledChanged();
    void visualFocusChanged();
    void focusPolicyChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void setPressed(bool pressed);
    void setHovered(bool hovered);
    void setVisualFocus(bool visualFocus);
    void cancel();

    QString m_text;
    Qt::FocusPolicy m_focusPolicy = Qt::StrongFocus;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_visualFocus = false;
    bool m_keyPress = false; // the press is the space key's, not a pointer's
};
