// The travel agencies file (the largest directory: 650 records) as the app's catalogue code turns it
// into what the list shows, against pugixml parsing the same bytes and nothing more. Each timer holds
// exactly what its name says:
//
//   BM_PugixmlLoadBuffer/N  the bare parse: pugi::xml_document::load_buffer of the bytes of the file
//                           at N times its size (N = 1: the file with one comment added, so that its
//                           bytes are new to the build)
//   BM_SelectUnseen/N       Catalogue::select of those same bytes, which the build has never seen (an
//                           edited or updated catalogue): parse, pick the records, sort them by
//                           nomeFantasia in the pt_BR text order, read the fields of the first rows
//   BM_SelectShipped        the same for the shipped bytes, whose order the build computed
//   BM_OpenPackaged         the app's own read path on a list's first open: the packaged file read
//                           from the app's resources (as the app stores it), then selected as above
//   BM_Load                 Catalogue::load opened again (read, find the records selected before)
//   BM_OrderCollator        the 650 names ordered by full collation keys, and nothing else
//   BM_OrderText            the same names through the order every list uses (first-level weights,
//                           the collator only for ties)
//
// All run in random interleaving (Google Benchmark's option, on by default here) with repetitions,
// after a warm-up, and with the allocator keeping what it was given (no trimming, no fresh mappings
// per parse), so that neither side pays page faults the other does not. Prints the table, then the
// medians and the ratios to the bare parse of the same bytes, with their goals, on the closing lines,
// and those ratios again as RESULT lines for scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <QCollator>
#include <QCollatorSortKey>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "catalogue/CatalogueStore.h"
#include "text/Text.h"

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

const QString packagedPath = QStringLiteral(":/Orlavia/qml/dao/agenciasTurismo.xml");

// The agencies at a multiple of their size, new to the build: every further copy of the records has
// its names led by another word, so the copies interleave in the sorted list as real names would.
const QByteArray &unseen(int scale)
{
    static std::map<int, QByteArray> made;
    QByteArray &bytes = made[scale];
    if (!bytes.isEmpty())
        return bytes;
    const QByteArray &file = agencies();
    const qsizetype open = file.indexOf("<items>") + qsizetype(sizeof("<items>") - 1);
    const qsizetype close = file.lastIndexOf("</items>");
    const QByteArray body = file.mid(open, close - open);
    static const char *const words[]
        = {"NOVA", "BELA", "RAPIDA", "CENTRAL", "NORTE", "SUL", "LESTE", "OESTE", "ALTA", "GRANDE"};
    bytes = file.left(open);
    bytes += body;
    for (int copy = 1; copy < scale; ++copy) {
        QByteArray word = QByteArray(words[copy % 10]) + ' ' + QByteArray(words[(copy / 10) % 10]) + ' ';
        QByteArray renamed = body;
        renamed.replace("<nomeFantasia>", "<nomeFantasia>" + word);
        bytes += renamed;
    }
    bytes += file.mid(close);
    bytes += "<!-- edited -->\n";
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
    const QByteArray &bytes = unseen(int(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                             pugi::parse_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(parsed);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void selectBytes(benchmark::State &state, const QByteArray &bytes)
{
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

void BM_SelectUnseen(benchmark::State &state)
{
    selectBytes(state, unseen(int(state.range(0))));
}

void BM_SelectShipped(benchmark::State &state)
{
    selectBytes(state, agencies());
}

void BM_OpenPackaged(benchmark::State &state)
{
    const Catalogue::Query query = agenciesQuery();
    for (auto _ : state) {
        const QByteArray bytes = Catalogue::readFile(packagedPath);
        Catalogue::RecordsPtr records = Catalogue::select(bytes, query);
        benchmark::DoNotOptimize(readFirstRows(*records));
    }
}

const QStringList &agencyNames()
{
    static const QStringList names = [] {
        QStringList result;
        const Catalogue::RecordsPtr records = Catalogue::select(agencies(), agenciesQuery());
        for (const Catalogue::Row &row : records->rows)
            result.append(Catalogue::text(*records, row, "nomeFantasia"));
        std::reverse(result.begin(), result.end()); // sorted input would flatter both sides
        return result;
    }();
    return names;
}

void BM_OrderCollator(benchmark::State &state)
{
    const QStringList &names = agencyNames();
    for (auto _ : state) {
        QCollator collator{QLocale(QStringLiteral("pt_BR"))};
        collator.setNumericMode(false);
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(size_t(names.size()));
        for (const QString &name : names)
            keys.push_back(collator.sortKey(name));
        std::vector<int> positions(keys.size());
        for (size_t i = 0; i < positions.size(); ++i)
            positions[i] = int(i);
        std::stable_sort(positions.begin(), positions.end(),
                         [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        benchmark::DoNotOptimize(positions);
    }
}

void BM_OrderText(benchmark::State &state)
{
    const QStringList &names = agencyNames();
    for (auto _ : state)
        benchmark::DoNotOptimize(Text::order(names, QStringLiteral("pt_BR")));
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

BENCHMARK(BM_PugixmlLoadBuffer)->Arg(1)->Arg(10)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectUnseen)->Arg(1)->Arg(10)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPackaged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderCollator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderText)->Unit(benchmark::kMillisecond);

// The console table as usual, keeping the median real time of each benchmark, in milliseconds.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name
                        + (run.run_name.args.empty() ? std::string() : "/" + run.run_name.args)]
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
        benchmark::DoNotOptimize(readFirstRows(*Catalogue::select(unseen(1), agenciesQuery())));
    }
    for (int scale : {10, 80})
        benchmark::DoNotOptimize(readFirstRows(*Catalogue::select(unseen(scale), agenciesQuery())));

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto median = [&](const std::string &name) -> double {
        const auto it = reporter.medians.find(name);
        return it == reporter.medians.end() ? -1.0 : it->second;
    };
    if (median("BM_PugixmlLoadBuffer/1") < 0)
        return 0; // filtered out
    std::printf("\nagenciasTurismo.xml: %lld bytes, %zu records; medians in ms\n",
                static_cast<long long>(agencies().size()),
                Catalogue::select(agencies(), agenciesQuery())->rows.size());
    std::printf("%-44s %9s %9s %7s  %s\n", "case", "select", "parse", "ratio", "goal");
    for (int scale : {1, 10, 80}) {
        const double parse = median("BM_PugixmlLoadBuffer/" + std::to_string(scale));
        const double select = median("BM_SelectUnseen/" + std::to_string(scale));
        if (parse > 0 && select > 0)
            std::printf("%-44s %9.3f %9.3f %7.2f  <= 3\n",
                        ("unseen file, " + std::to_string(scale) + "x ("
                         + std::to_string(unseen(scale).size() / 1024) + " kB)")
                            .c_str(),
                        select, parse, select / parse);
        if (parse > 0 && select > 0)
            std::printf("RESULT catalogue_unseen_%dx %.2f x_parse goal <= 3\n", scale, select / parse);
    }
    const double parse = median("BM_PugixmlLoadBuffer/1");
    if (const double shipped = median("BM_SelectShipped"); shipped > 0)
        std::printf("%-44s %9.3f %9.3f %7.2f  <= 3, <= 0.5 ms\n", "shipped file (build-time order)", shipped,
                    parse, shipped / parse);
    if (const double shipped = median("BM_SelectShipped"); shipped > 0 && parse > 0) {
        std::printf("RESULT catalogue_shipped %.2f x_parse goal <= 3\n", shipped / parse);
        std::printf("RESULT catalogue_shipped_ms %.3f ms goal <= 0.5\n", shipped);
    }
    if (const double packaged = median("BM_OpenPackaged"); packaged > 0)
        std::printf("%-44s %9.3f %9.3f %7.2f  <= 3\n", "packaged file read from the resources", packaged,
                    parse, packaged / parse);
    if (const double packaged = median("BM_OpenPackaged"); packaged > 0 && parse > 0)
        std::printf("RESULT catalogue_packaged %.2f x_parse goal <= 3\n", packaged / parse);
    if (const double load = median("BM_Load"); load > 0)
        std::printf("%-44s %9.3f %9.3f %7.2f\n", "opened again (read, find the rows)", load, parse,
                    load / parse);
    const double collator = median("BM_OrderCollator");
    const double order = median("BM_OrderText");
    if (collator > 0 && order > 0)
        std::printf("ordering the 650 names: full collation keys %.3f ms, the lists' order %.3f ms (%.1fx)\n",
                    collator, order, collator / order);
    return 0;
}
