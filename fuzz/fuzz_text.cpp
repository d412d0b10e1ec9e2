// The text helpers against any text: reference decoding never grows a text and leaves a text
// without references as it is; the first-node rule and the capitalised caption never crash.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "text/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString decoded = Text::decodeReferences(text);
    if (decoded.size() > text.size())
        abort();
    if (!text.contains(QLatin1Char('&')) && decoded != text)
        abort();

    const QVariant first = Text::htmlUnescape(text);
    if (text.startsWith(QLatin1Char('<')) != !first.isValid())
        abort();
    if (first.isValid() && first.toString().size() > text.size())
        abort();

    (void)Text::capitalize(text).size();
    (void)Text::capitalize(decoded).size();
    return 0;
}
