/*
 * Reuses one translator object for each language chosen: the code is normalised, the old bundle
 * taken out, the new one loaded, and the engine told to translate again.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

Language::Language(QObject *parent)
    : QObject(parent)
    , m_translator(new QTranslator(this))
{ }

QString Language::normalised(const QString &code)
{
    return code == QLatin1String("pt_BR") || code == QLatin1String("en_US") ? code : QStringLiteral("es_ES");
}

bool Language::choose(const QString &code)
{
    const QString chosen = normalised(code);
    // After a failed load the translator is empty, so choosing the same code again makes another
    // attempt.
    if (chosen == m_code && !m_translator->isEmpty())
        return false;
    QCoreApplication::removeTranslator(m_translator);
    if (m_translator->load(QStringLiteral(":/i18n/resources_%1.qm").arg(chosen)))
        QCoreApplication::installTranslator(m_translator);
    m_code = chosen;
    if (m_engine)
        m_engine->retranslate();
    return true;
}
