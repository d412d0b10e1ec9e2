#include "app/ScreenBase.h"

ScreenBase::ScreenBase(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void ScreenBase::setScreenData(const QVariant &data)
{
    // Screen data is a plain record or an object; a script value is unwrapped once, here.
    const QVariant value
        = data.userType() == qMetaTypeId<QJSValue>() ? data.value<QJSValue>().toVariant() : data;
    m_screenData = value;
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
