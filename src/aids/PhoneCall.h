#pragma once
// The useful phones' own call: a tapped row's first number is kept while the confirmation is open,
// and a confirmed dialog dials it as "tel:" + number.
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

class PhoneCall : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString number READ number NOTIFY numberChanged)
public:
    using QObject::QObject;

    // The part of a display form before the first "/", trimmed; a number that decoding delivered as
    // a number is turned into its text first.
    static QString firstNumber(const QVariant &telefone);

    QString number() const { return m_number; }

    // Keeps the first number of the tapped row's telefone; false (and nothing kept) when there is
    // none to call, so no dialog opens.
    Q_INVOKABLE bool choose(const QVariant &telefone);
    // The URL a closed dialog hands to the dialler: "tel:" + number when confirmed, else "".
    Q_INVOKABLE QString dialUrl(bool confirmed) const;

signals:
    void numberChanged();

private:
    QString m_number;
};
