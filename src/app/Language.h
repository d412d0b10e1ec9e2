#pragma once
// The current language: one locale code, "pt_BR", "en_US" or "es_ES", and the translator of the text
// bundle installed for it. Choosing a language loads its bundle and has the engine translate the
// texts shown again.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

class QTranslator;

class Language : public QObject
{
    Q_OBJECT
public:
    explicit Language(QObject *parent = nullptr);

    // Any code other than "pt_BR" and "en_US" means Spanish.
    static QString normalised(const QString &code);

    QString code() const { return m_code; }
    // Installs the code's translator; false when that language was already installed.
    bool choose(const QString &code);
    void setEngine(QQmlEngine *engine) { m_engine = engine; }

private:
    QTranslator *m_translator;
    QPointer<QQmlEngine> m_engine;
    QString m_code;
};
