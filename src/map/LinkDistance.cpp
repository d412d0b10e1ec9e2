/*
 * Recomputes one distance whenever the link, the watch or the locale changes, or the watch reports
 * something new. The setters and the watch's signals all end in update(), which announces a result
 * only when it differs.
 */
#include "map/LinkDistance.h"

#include "map/Places.h"

LinkDistance::LinkDistance(QObject *parent)
    : QObject(parent)
{ }

void LinkDistance::setLink(const QString &link)
{
    if (m_link == link)
        return;
    m_link = link;
    // Parsed once here, not at every new position.
    m_at = linkPosition(link);
    emit linkChanged();
    update();
}

void LinkDistance::setWatch(LocationWatch *watch)
{
    if (m_watch == watch)
        return;
    if (m_watch)
        m_watch->disconnect(this);
    m_watch = watch;
    if (m_watch) {
        connect(m_watch, &LocationWatch::positionChanged, this, &LinkDistance::update);
        connect(m_watch, &LocationWatch::statusChanged, this, &LinkDistance::update);
        // QPointer is already null when destroyed is emitted, so update() falls back to -1 and an
        // empty text.
        connect(m_watch, &QObject::destroyed, this, &LinkDistance::update);
    }
    emit watchChanged();
    update();
}

void LinkDistance::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit localeChanged();
    update();
}

void LinkDistance::update()
{
    double metres = -1;
    if (m_at && m_watch && m_watch->hasFix())
        metres = distanceMetres({m_watch->latitude(), m_watch->longitude()}, *m_at);
    const QString text = metres >= 0 ? formatDistance(metres, m_locale) : QString();
    // The text is compared too: a new locale can change it while the metres stay equal.
    if (metres == m_metres && text == m_text)
        return;
    m_metres = metres;
    m_text = text;
    emit changed();
}
