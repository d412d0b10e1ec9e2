// The offline search over the shipped catalogues: building the index of a locale (done once, off
// the interface thread, at the first open of the search) and answering queries of one to three
// words, each a few keystrokes long, as a visitor types them. Goal: a query within 2 ms. The
// build reuses the catalogue files decoded by its first run, as the app reuses what its screens read.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "search/SearchIndex.h"

namespace {

QString shipped(const QString &relative)
{
    return QStringLiteral(ORLAVIA_SOURCE_DIR "/") + relative;
}

std::shared_ptr<const Search::Index> index(const QString &locale)
{
    return Search::Index::build(Search::sources(), locale, shipped);
}

void BM_BuildIndex(benchmark::State &state)
{
    for (auto _ : state) {
        auto built = index(QStringLiteral("pt_BR"));
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

const char *const queries[] = {
    "s",       "sa", "sao", "praca", "embaixada ale", "bar tres sinos", "3325", "0.1", "catedral santa luzia",
    "bom dia", "xyz"};

void BM_Query(benchmark::State &state)
{
    static const auto built = index(QStringLiteral("pt_BR"));
    const QString query = QString::fromUtf8(queries[state.range(0)]);
    state.SetLabel(queries[state.range(0)]);
    size_t found = 0;
    for (auto _ : state) {
        const auto hits = built->query(query);
        found = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["results"] = double(found);
}
BENCHMARK(BM_Query)->DenseRange(0, int(std::size(queries)) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
