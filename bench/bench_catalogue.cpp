// The travel agencies file (the largest directory: 650 records) as the app's catalogue code turns it
// into what the list shows, against pugixml parsing the same bytes and nothing more.
//
//   BM_PugixmlLoadBuffer  the bare parse: pugi::xml_document::load_buffer of the file's bytes
//   BM_Select             Catalogue::select: parse, pick the records, sort them by nomeFantasia in the
//                         pt_BR text order, then read the fields of the first screenful of rows
//   BM_Load               Catalogue::load, the request's path on its worker thread: read the file and
//                         find the records selected before (as every open after the first does)
//
// The three run in random interleaving (Google Benchmark's option, on by default here) with
// repetitions, after a warm-up, and with the allocator keeping what it was given (no trimming, no
// fresh mappings per parse), so that neither side pays page faults the other does not. Prints the
// table, then the medians and the ratios to the bare parse on the closing lines.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "catalogue/CatalogueStore.h"

namespace {

const QString &agenciesPath()
{
    static const QString path = QStringLiteral(ORLAVIA_SOURCE_DIR "/dao/agenciasTurismo.xml");
    return path;
}

const QByteArray &agencies()
{
    static const QByteArray bytes = [] {
        QFile file(agenciesPath());
        if (!file.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "cannot read %s\n", qPrintable(agenciesPath()));
        return file.readAll();
    }();
    return bytes;
}

// What the agencies screen asks for.
Catalogue::Query agenciesQuery()
{
    Catalogue::Query query;
    query.locale = QStringLiteral("pt_BR");
    query.sortField = QStringLiteral("nomeFantasia");
    return query;
}

// The fields a row shows, for the rows of the first screen.
constexpr int firstRows = 12;
const char *const rowFields[] = {"nomeFantasia", "endereco", "telefone", "email"};

qsizetype readFirstRows(const Catalogue::Records &records)
{
    qsizetype length = 0;
    const size_t rows = std::min(records.rows.size(), size_t(firstRows));
    for (size_t i = 0; i < rows; ++i) {
        for (const char *field : rowFields)
            length += Catalogue::text(records, records.rows[i], field).size();
    }
    return length;
}

void BM_PugixmlLoadBuffer(benchmark::State &state)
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

void BM_Select(benchmark::State &state)
{
    const QByteArray &bytes = agencies();
    const Catalogue::Query query = agenciesQuery();
    size_t count = 0;
    for (auto _ : state) {
        Catalogue::RecordsPtr records = Catalogue::select(bytes, query);
        benchmark::DoNotOptimize(readFirstRows(*records));
        count = records->rows.size();
    }
    state.counters["records"] = double(count);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_Load(benchmark::State &state)
{
    const Catalogue::Query query = agenciesQuery();
    Catalogue::load(agenciesPath(), query); // the first open, which the screen's first tap pays
    for (auto _ : state) {
        Catalogue::RecordsPtr records = Catalogue::load(agenciesPath(), query);
        benchmark::DoNotOptimize(readFirstRows(*records));
    }
}

BENCHMARK(BM_PugixmlLoadBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Select)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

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

bool given(int argc, char **argv, const char *flag)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind(flag, 0) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Memory freed by one run stays with the allocator for the next: no trimming, and no buffer so
    // large that it gets pages of its own from the kernel each time.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);

    std::vector<char *> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=25";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    if (!given(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleave.data());
    if (!given(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!given(argc, argv, "--benchmark_report_aggregates_only"))
        args.push_back(aggregates.data());
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    if (agencies().isEmpty())
        return 1;

    // Warm-up: every path once over, so the allocator holds what they need before anything counts.
    for (int i = 0; i < 50; ++i) {
        pugi::xml_document document;
        document.load_buffer(agencies().constData(), size_t(agencies().size()));
        benchmark::DoNotOptimize(readFirstRows(*Catalogue::select(agencies(), agenciesQuery())));
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto parse = reporter.medians.find("BM_PugixmlLoadBuffer");
    if (parse == reporter.medians.end())
        return 0; // filtered out
    std::printf("\nagenciasTurismo.xml: %lld bytes, %zu records\n", static_cast<long long>(agencies().size()),
                Catalogue::select(agencies(), agenciesQuery())->rows.size());
    std::printf("median pugixml load_buffer:                   %.3f ms\n", parse->second);
    if (const auto it = reporter.medians.find("BM_Select"); it != reporter.medians.end()) {
        std::printf("median select (parse, sort, first rows):      %.3f ms\n", it->second);
        std::printf("ratio: %.2f (select / bare parse; goal <= 3, and <= 0.5 ms)\n",
                    it->second / parse->second);
    }
    if (const auto it = reporter.medians.find("BM_Load"); it != reporter.medians.end()) {
        std::printf("median load, opened before (read, find, rows): %.3f ms\n", it->second);
        std::printf("ratio: %.2f (load opened before / bare parse)\n", it->second / parse->second);
    }
    return 0;
}
