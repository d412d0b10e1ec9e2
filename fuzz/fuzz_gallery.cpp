// The gallery page answer against any body: never a crash, at most maxRows rows, rows only when
// listed, picture addresses only web ones, thumbnail heights never negative.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "AnswerChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const OnlineAnswers::Answer answer = OnlineAnswers::gallery(body);
    checkAnswer(answer, {"url", "thumbnail"});
    for (const QVariantMap &row : answer.rows) {
        if (row.value(QStringLiteral("thumbnailHeight")).toDouble() < 0)
            abort();
    }
    return 0;
}
