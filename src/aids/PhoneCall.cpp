/*
 * Reduces a catalogue phone value to one number, remembers it, and gives a tel: address once the
 * call is confirmed. choose() has to succeed before dialUrl() has a number to give.
 */
#include "aids/PhoneCall.h"

#include <QJSValue>
#include <QLocale>

QString PhoneCall::firstNumber(const QVariant &telefone)
{
    QVariant value = telefone;
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    QString text;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        text = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest); // 190, not 1.9e+02
    else if (value.canConvert<QString>())
        text = value.toString();
    // Several numbers may share the field: "190 / 193" gives "190".
    return text.section(QLatin1Char('/'), 0, 0).trimmed();
}

bool PhoneCall::choose(const QVariant &telefone)
{
    const QString number = firstNumber(telefone);
    // A value without a number leaves the earlier choice in place.
    if (number.isEmpty())
        return false;
    if (m_number != number) {
        m_number = number;
        emit numberChanged();
    }
    return true;
}

QString PhoneCall::dialUrl(bool confirmed) const
{
    return confirmed && !m_number.isEmpty() ? QStringLiteral("tel:") + m_number : QString();
}
