#pragma once
// The call confirmation: the number a tap on a phone asks to call, held until the visitor confirms
// or cancels on the overlay that shows it. One number at a time: the overlay's backdrop keeps the
// screens below from asking for another.
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class CallConfirmation : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Null while no call waits; an empty number still opens the overlay.
    QString pending() const { return m_pending; }
    bool waiting() const { return !m_pending.isNull(); }
    QQuickItem *overlay() const { return m_overlay; }
    void setOverlay(QQuickItem *overlay);

    // False when a call already waits.
    bool ask(const QString &number);
    void close();

signals:
    void pendingChanged();
    void overlayChanged();

private:
    QString m_pending;
    QPointer<QQuickItem> m_overlay;
};
