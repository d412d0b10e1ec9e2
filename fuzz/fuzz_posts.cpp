// The posts answer against any body: never a crash, at most maxRows rows, rows only when listed,
// picture addresses only web ones; a post body's plain text is never longer than its markup.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "AnswerChecks.h"
#include "text/HtmlText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    checkAnswer(OnlineAnswers::posts(body), {"image", "thumbnail"});
    const QString text = QString::fromUtf8(body);
    if (HtmlText::plainText(text).size() > text.size())
        abort();
    return 0;
}
