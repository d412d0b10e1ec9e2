#pragma once
// The catalogue texts in the visitor's language (see LocalForms.h), for the screens.
#include <QObject>
#include <QQmlEngine>

#include "text/LocalForms.h"

// The same for the screens, as the singleton `LocalForms`.
class LocalFormsObject : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalForms)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString hours(const QString &text, const QString &localeCode) const
    {
        return LocalForms::openingHours(text, localeCode);
    }
    Q_INVOKABLE QString languages(const QString &text, const QString &localeCode) const
    {
        return LocalForms::languageList(text, localeCode);
    }
    Q_INVOKABLE QString speciality(const QString &text, const QString &localeCode) const
    {
        return LocalForms::guideSpeciality(text, localeCode);
    }
};
