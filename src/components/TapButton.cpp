/*
 * Turns pointer, space-key, hover and focus events into a press state and the signals released,
 * clicked and canceled. Mouse and key handlers share one pressed flag, while m_keyPress tells
 * whose press it is, so pointer moves, releases and ungrabs leave a key press alone. The pressed,
 * hovered and visual focus flags change through setters that signal only a real change. A lost
 * pointer grab, focus lost during a key press, and disabling or hiding the button all end in
 * cancel().
 */
#include "components/TapButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

TapButton::TapButton(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Matches the initial StrongFocus policy; setFocusPolicy returns early for an equal value and
    // would not set it.
    setActiveFocusOnTab(true);
}

void TapButton::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void TapButton::setHoverEnabled(bool enabled)
{
    if (acceptHoverEvents() == enabled)
        return;
    setAcceptHoverEvents(enabled);
    // With hover events off, no leave event can be counted on to clear the flag.
    if (!enabled)
        setHovered(false);
    emit hoverEnabledChanged();
}

void TapButton::setFocusPolicy(Qt::FocusPolicy policy)
{
    if (m_focusPolicy == policy)
        return;
    m_focusPolicy = policy;
    // StrongFocus contains the TabFocus bit and keeps the button in the tab chain; ClickFocus
    // alone takes it out.
    setActiveFocusOnTab(policy & Qt::TabFocus);
    emit focusPolicyChanged();
}

void TapButton::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void TapButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged();
}

void TapButton::setVisualFocus(bool visualFocus)
{
    if (m_visualFocus == visualFocus)
        return;
    m_visualFocus = visualFocus;
    emit visualFocusChanged();
}

void TapButton::cancel()
{
    // Read before setPressed clears it. A pointer already dragged outside has cleared it too, so
    // that press is dropped without canceled.
    const bool wasPressed = m_pressed;
    m_keyPress = false;
    setPressed(false);
    if (wasPressed)
        emit canceled();
}

void TapButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_focusPolicy & Qt::ClickFocus) {
        forceActiveFocus(Qt::MouseFocusReason);
        setVisualFocus(false); // the focus is now the pointer's, also where it was the tab key's
    }
    m_keyPress = false;
    setPressed(true);
    event->accept();
}

void TapButton::mouseMoveEvent(QMouseEvent *event)
{
    // Pressed while the pointer stays over the button, as it moves out and back in.
    if (!m_keyPress)
        setPressed(contains(event->position()));
    event->accept();
}

void TapButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_keyPress) {
        event->ignore();
        return;
    }
    // Must be worked out before setPressed(false). A release outside still emits released, but not
    // clicked.
    const bool inside = m_pressed && contains(event->position());
    setPressed(false);
    event->accept();
    emit released();
    if (inside)
        emit clicked();
}

void TapButton::mouseUngrabEvent()
{
    // Another item (a flickable's drag) took the pointer: the press ends without a click.
    if (!m_keyPress)
        cancel();
}

void TapButton::hoverEnterEvent(QHoverEvent *event)
{
    setHovered(true);
    event->accept();
}

void TapButton::hoverLeaveEvent(QHoverEvent *event)
{
    setHovered(false);
    event->accept();
}

void TapButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    // Auto-repeats, and a space during a shown pointer press, start nothing new but are still
    // accepted.
    if (!event->isAutoRepeat() && !m_pressed) {
        m_keyPress = true;
        setPressed(true);
    }
    event->accept();
}

void TapButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || !m_keyPress) {
        event->ignore();
        return;
    }
    event->accept();
    // Holding the key clicks once, on the real release.
    if (event->isAutoRepeat())
        return;
    m_keyPress = false;
    setPressed(false);
    emit released();
    emit clicked();
}

void TapButton::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    setVisualFocus(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                   || reason == Qt::ShortcutFocusReason);
}

void TapButton::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    // The key's release would go to the item that now has the focus, so the press could not finish
    // here.
    if (m_keyPress)
        cancel();
    setVisualFocus(false);
}

void TapButton::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if ((change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) && !value.boolValue) {
        cancel();
        setHovered(false);
    }
}
