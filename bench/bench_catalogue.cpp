// How long the travel agencies file (the largest directory, several hundred records) takes to become
// a sorted record list, against pugixml parsing the same bytes and nothing more.
//
// Prints Google Benchmark's table (repetitions with median, mean, stddev), then the two medians and
// their ratio on a final "ratio:" line.
#include <benchmark/benchmark.h>

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "catalogue/CatalogueDecoder.h"

namespace {

const QByteArray &agencies()
{
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(ORLAVIA_SOURCE_DIR "/dao/agenciasTurismo.xml"));
        if (!file.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "cannot read %s\n", ORLAVIA_SOURCE_DIR "/dao/agenciasTurismo.xml");
        return file.readAll();
    }();
    return bytes;
}

// The sort of the directory screens: one collator for the locale, case sensitive, numeric mode off,
// compared through sort keys, stable among equal names.
QVariantList sortedBy(const QVariantList &records, const QString &field, const QCollator &collator)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(records.size()));
    for (const QVariant &record : records)
        keys.push_back(collator.sortKey(record.toMap().value(field).toString()));
    std::vector<int> order(size_t(records.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    QVariantList sorted;
    sorted.reserve(records.size());
    for (int i : order)
        sorted.append(records.at(i));
    return sorted;
}

QCollator screenCollator()
{
    QCollator collator{QLocale(QStringLiteral("pt_BR"))};
    collator.setNumericMode(false);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

void BM_DecodeAndSort(benchmark::State &state)
{
    const QByteArray &bytes = agencies();
    const QCollator collator = screenCollator();
    qsizetype count = 0;
    for (auto _ : state) {
        const QVariantList records = Catalogue::items(Catalogue::decode(bytes));
        QVariantList sorted = sortedBy(records, QStringLiteral("nomeFantasia"), collator);
        count = sorted.size();
        benchmark::DoNotOptimize(sorted);
    }
    state.counters["records"] = double(count);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// The parts of the line above, to show where its time goes.
void BM_DecodeOnly(benchmark::State &state)
{
    const QByteArray &bytes = agencies();
    for (auto _ : state) {
        QVariantMap document = Catalogue::decode(bytes);
        benchmark::DoNotOptimize(document);
    }
}

void BM_SortOnly(benchmark::State &state)
{
    const QVariantList records = Catalogue::items(Catalogue::decode(agencies()));
    const QCollator collator = screenCollator();
    for (auto _ : state) {
        QVariantList sorted = sortedBy(records, QStringLiteral("nomeFantasia"), collator);
        benchmark::DoNotOptimize(sorted);
    }
}

void BM_PugixmlParse(benchmark::State &state)
{
    const QByteArray &bytes = agencies();
    for (auto _ : state) {
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                             pugi::parse_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(parsed);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

constexpr int repetitions = 15;
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond)->Repetitions(repetitions);
BENCHMARK(BM_DecodeAndSort)->Unit(benchmark::kMillisecond)->Repetitions(repetitions);
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond)->Repetitions(repetitions);
BENCHMARK(BM_SortOnly)->Unit(benchmark::kMillisecond)->Repetitions(repetitions);

// The console table as usual, keeping the median real time of each benchmark, in milliseconds.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (agencies().isEmpty())
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto parse = reporter.medians.find("BM_PugixmlParse");
    const auto decode = reporter.medians.find("BM_DecodeAndSort");
    if (parse == reporter.medians.end() || decode == reporter.medians.end())
        return 0; // filtered out
    std::printf("\nagenciasTurismo.xml: %lld bytes\n", static_cast<long long>(agencies().size()));
    std::printf("median pugixml load_buffer:         %.3f ms\n", parse->second);
    std::printf("median decode + items + sort:       %.3f ms\n", decode->second);
    if (const auto it = reporter.medians.find("BM_DecodeOnly"); it != reporter.medians.end())
        std::printf("median decode alone:                %.3f ms\n", it->second);
    if (const auto it = reporter.medians.find("BM_SortOnly"); it != reporter.medians.end())
        std::printf("median sort alone:                  %.3f ms\n", it->second);
    std::printf("ratio: %.2f (decode to sorted records / bare parse; goal <= 3, and under 4 ms)\n",
                decode->second / parse->second);
    return 0;
}
