// The quote answer against any bytes: a rate that comes out is a finite, non-negative number, and a
// result made from it (for a typed amount taken from the same bytes) is finite and reads back from
// its own text. The same bytes as the file of kept rates on disk: a rate read back from it is
// finite, not negative and has a time.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "aids/QuoteAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<double> rate = Quote::rateOf(body);
    if (rate && (!std::isfinite(*rate) || *rate < 0))
        abort();

    const double amount = Quote::amountOf(QString::fromUtf8(body.left(32)));
    if (!std::isfinite(amount) || amount < 0)
        abort();
    const std::optional<double> result = Quote::convert(amount, rate ? *rate : 1.0);
    if (result) {
        if (!std::isfinite(*result))
            abort();
        const QString text = Quote::shortestText(*result);
        bool ok = false;
        if (text.toDouble(&ok) != *result || !ok || text.contains(QLatin1Char('e'))
            || text.contains(QLatin1Char(',')))
            abort();
    }

    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("quotes.ini"));
    {
        QFile kept(file);
        if (!kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        kept.write(body);
    }
    if (const std::optional<Quote::KeptRate> kept = Quote::keptRate(file, QStringLiteral("USDBRL"))) {
        if (!std::isfinite(kept->rate) || kept->rate < 0 || !kept->fetched.isValid())
            abort();
    }
    return 0;
}
