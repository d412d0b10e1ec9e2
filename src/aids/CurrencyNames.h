#pragma once
// Currency names in the visitor's language. The catalogue and the converter's stored values name
// each currency in English ("USD - US Dollar"); what a Portuguese or Spanish visitor reads is ICU's
// display name of the code, first letter upper case, and the catalogue's name where ICU has none.
// English keeps the catalogue's names. Only what is shown changes: the stored and sent texts stay.
#include <QObject>
#include <QQmlEngine>
#include <QString>

class CurrencyNames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The name of a currency code in a language ("BRL", "es_ES" -> "Real brasileño"), or fallback.
    static QString localName(const QString &code, const QString &localeCode, const QString &fallback);

    // The name part of a currency text ("CCC - Name") in the current language.
    Q_INVOKABLE QString name(const QString &currency) const;
    // The whole currency text with its name in the current language ("BRL – Real brasileño").
    Q_INVOKABLE QString title(const QString &currency) const;
};
