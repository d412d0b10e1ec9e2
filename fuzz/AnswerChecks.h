#pragma once
// What every online answer handler promises whatever the body: at most maxRows rows, rows only
// when the answer is listed, and the named fields of each row empty or a web address (nothing
// else can reach a picture loader or the URL opener). A broken promise aborts the fuzz run.
#include <QString>
#include <cstdlib>
#include <initializer_list>

#include "online/OnlineAnswers.h"

inline bool webOrNone(const QString &text)
{
    return text.isEmpty() || text.startsWith(QLatin1String("http://"))
        || text.startsWith(QLatin1String("https://"));
}

inline void checkAnswer(const OnlineAnswers::Answer &answer, std::initializer_list<const char *> webFields)
{
    if (answer.rows.size() > OnlineAnswers::maxRows)
        abort();
    if (answer.outcome != OnlineAnswers::Outcome::Listed && !answer.rows.isEmpty())
        abort();
    for (const QVariantMap &row : answer.rows) {
        for (const char *field : webFields) {
            if (!webOrNone(row.value(QLatin1String(field)).toString()))
                abort();
        }
    }
}
