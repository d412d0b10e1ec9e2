/*
 * Holds at most one number, a null string meaning that nothing waits; ask() fills it, and close()
 * empties it and lets go of the overlay item.
 */
#include "app/CallConfirmation.h"

bool CallConfirmation::ask(const QString &number)
{
    if (waiting())
        return false;
    // A null text becomes an empty one, because null would read as no call waiting.
    m_pending = number.isNull() ? QStringLiteral("") : number;
    emit pendingChanged();
    return true;
}

void CallConfirmation::close()
{
    if (!waiting())
        return;
    m_pending = QString();
    emit pendingChanged();
    setOverlay(nullptr);
}

void CallConfirmation::setOverlay(QQuickItem *overlay)
{
    if (m_overlay == overlay)
        return;
    m_overlay = overlay;
    emit overlayChanged();
}
