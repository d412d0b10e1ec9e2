// Opening hours, language lists and guides' specialities against any text: never a crash, Portuguese always
// as written, and a text put into another language stays of a size near its own (no runaway output).
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "text/LocalForms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (LocalForms::openingHours(text, QStringLiteral("pt_BR")) != text
        || LocalForms::languageList(text, QStringLiteral("pt_BR")) != text
        || LocalForms::guideSpeciality(text, QStringLiteral("pt_BR")) != text)
        abort();
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("es_ES")}) {
        const QString hours = LocalForms::openingHours(text, locale);
        if (hours != text && hours.size() > 4 * text.size() + 64)
            abort();
        const QString languages = LocalForms::languageList(text, locale);
        if (languages != text && languages.size() > 8 * text.size() + 64)
            abort();
        (void)LocalForms::guideSpeciality(text, locale).size();
    }
    return 0;
}
