// The text helpers against any text: reference decoding never grows a text and leaves a text
// without references as it is; the first-node rule gives no value only for a text that starts with
// a tag; the capitalised caption never crashes; the text order is a permutation of its keys.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <vector>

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
    if (first.isValid() && first.toString().size() > text.size())
        abort();
    if (!text.startsWith(QLatin1Char('<')) && !first.isValid())
        abort();

    (void)Text::capitalize(text).size();
    (void)Text::capitalize(decoded).size();

    const QStringList keys = text.left(4096).split(QLatin1Char('\n'));
    const std::vector<int> order = Text::order(keys, QStringLiteral("pt_BR"));
    if (order.size() != size_t(keys.size()))
        abort();
    std::vector<bool> seen(order.size());
    for (int position : order) {
        if (position < 0 || size_t(position) >= seen.size() || seen[size_t(position)])
            abort();
        seen[size_t(position)] = true;
    }
    return 0;
}
