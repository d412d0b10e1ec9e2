// The video feed answer against any body: never a crash, at most maxRows rows, rows only when
// listed, thumbnails and players only web addresses: nothing else can reach the URL opener.
#include <QByteArray>
#include <cstdint>

#include "AnswerChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    checkAnswer(OnlineAnswers::videos(body), {"thumbnail", "player"});
    return 0;
}
