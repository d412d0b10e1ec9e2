/*
 * Puts a currency's name into the current language through ICU, falling back on the name in the
 * currency text. name() and title() split that text with Quote and leave the choice to
 * localName().
 */
#include "aids/CurrencyNames.h"

#include <unicode/ucurr.h>

#include "aids/QuoteAnswer.h"
#include "app/Services.h"

QString CurrencyNames::localName(const QString &code, const QString &localeCode, const QString &fallback)
{
    // The length check also covers the three at() calls below.
    if (localeCode.startsWith(u"en") || code.size() != 3)
        return fallback;
    UChar isoCode[4]
        = {UChar(code.at(0).unicode()), UChar(code.at(1).unicode()), UChar(code.at(2).unicode()), 0};
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar *name = ucurr_getName(isoCode, localeCode.toLatin1().constData(), UCURR_LONG_NAME,
                                      &isChoiceFormat, &length, &status);
    // The default warning is not a failure to U_FAILURE, so it is tested by itself: the name then
    // came from ICU's root data, not from the language asked for.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || !name || length <= 0)
        return fallback;
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(name), length);
    // ICU answers an unknown code with the code itself.
    if (text.compare(code, Qt::CaseInsensitive) == 0)
        return fallback;
    return text.left(1).toUpper() + text.mid(1);
}

QString CurrencyNames::name(const QString &currency) const
{
    const Services *app = Services::of(this);
    return localName(Quote::codeOf(currency), app ? app->currentLocale() : QStringLiteral("pt_BR"),
                     Quote::nameOf(currency));
}

QString CurrencyNames::title(const QString &currency) const
{
    // The first six characters are the code and its separator, "USD - ", kept as written.
    return currency.left(6) + name(currency);
}
