// The video feed answer against any body: never a crash, at most maxRows rows, rows only when
// listed, thumbnails and players only web addresses: nothing else can reach the URL opener.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "online/OnlineAnswers.h"

namespace {
bool webOrNone(const QString &text)
{
    return text.isEmpty() || text.startsWith(QLatin1String("http://"))
        || text.startsWith(QLatin1String("https://"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const OnlineAnswers::Answer answer = OnlineAnswers::videos(body);
    if (answer.rows.size() > OnlineAnswers::maxRows)
        abort();
    if (answer.outcome != OnlineAnswers::Outcome::Listed && !answer.rows.isEmpty())
        abort();
    for (const QVariantMap &row : answer.rows) {
        if (!webOrNone(row.value(QStringLiteral("thumbnail")).toString()))
            abort();
        if (!webOrNone(row.value(QStringLiteral("player")).toString()))
            abort();
    }
    return 0;
}
