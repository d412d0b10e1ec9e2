/*
 * Stores a screen's properties and announces their changes. Each setter stores before it emits, so
 * a handler that reads the property back sees the new value; except for the screen data, an equal
 * value emits nothing.
 */
#include "app/ScreenBase.h"

ScreenBase::ScreenBase(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void ScreenBase::setScreenData(const QJSValue &data)
{
    // Not compared with the old value: handing over the same data again still notifies.
    m_screenData = data;
    emit screenDataChanged();
}

void ScreenBase::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void ScreenBase::setActionBarVisible(bool visible)
{
    if (m_actionBarVisible == visible)
        return;
    m_actionBarVisible = visible;
    emit actionBarVisibleChanged();
}

void ScreenBase::setNavigationContent(const QString &content)
{
    if (m_navigationContent == content)
        return;
    m_navigationContent = content;
    emit navigationContentChanged();
}

void ScreenBase::setDestructionPolicy(DestructionPolicy policy)
{
    if (m_destructionPolicy == policy)
        return;
    m_destructionPolicy = policy;
    emit destructionPolicyChanged();
}

void ScreenBase::setPreparable(bool preparable)
{
    if (m_preparable == preparable)
        return;
    m_preparable = preparable;
    emit preparableChanged();
}

void ScreenBase::setFooterInset(qreal inset)
{
    // The tolerance is relative, so 0 against 0 is equal while 0 against 48 is a change.
    if (qFuzzyCompare(m_footerInset, inset))
        return;
    m_footerInset = inset;
    emit footerInsetChanged();
}
