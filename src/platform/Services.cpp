/*
 * Stores the address of the app's services as a number in a property of the QML engine, without
 * owning them; where none was installed, of() gives null.
 */
#include "platform/Services.h"

#include <QQmlEngine>

namespace {
constexpr char propertyName[] = "_orlaviaServices";
}

Services *Services::of(const QObject *object)
{
    const QQmlEngine *engine = object ? qmlEngine(object) : nullptr;
    if (!engine)
        return nullptr;
    return reinterpret_cast<Services *>(engine->property(propertyName).value<quintptr>());
}

void Services::install(QQmlEngine *engine, Services *services)
{
    if (engine)
        engine->setProperty(propertyName, QVariant::fromValue(reinterpret_cast<quintptr>(services)));
}
