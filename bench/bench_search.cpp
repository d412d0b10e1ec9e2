// The offline search over the catalogues, at the shipped size (1×) and with the travel agencies file
// made 80 times as long (80×: its 651 records copied 80 times, each copy's names numbered, 52,080
// records, under the 16 MB a catalogue may have; every other catalogue as shipped).
//
//   BM_BuildIndex/<size>   timer: Index::build over every catalogue, the files read and decoded (the
//                          catalogue store's shared results reused after the first run, as the app
//                          reuses what its screens read), the vocabulary and every posting made.
//   BM_Query/<size>/<q>    timer: Index::query of one query typed whole, the results ranked and cut
//                          to the 200 a screen lists. Goal at 80×: <= 2 ms.
//
// Then, in the running app (offscreen, frames drawn when the app asks, none forced), the search screen:
//   push -> index ready     from the push of the search screen, the index not built yet, to the
//                           moment its queries can run (built on a worker).
//   keystroke -> next frame from a key press sent to the window (the field takes the letter, the
//                           query runs or is handed to a worker, the results' rows change) to the
//                           next frame drawn; keys typed at 20 ms each. Goal at 1×: <= 6 ms.
//   keystroke -> results    from the key press to the first frame that shows the results of the
//                           text typed by then (at 80× they come from a worker).
//   and the number of "DelegateModel::cancel" warnings while typing (goal: none).
// The RESULT lines: the slowest query at 80x, the slowest keystroke -> next frame at 1x, the warnings.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_search   (the keystroke part needs the test support
// library, and is skipped with a --benchmark_filter that does not name "Typing"; BENCH_SEARCH_KEYS=1
// prints every key's figures; BENCH_SEARCH_TYPING=1x types at the shipped size only.)
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

#include "search/SearchIndex.h"

#ifdef ORLAVIA_BENCH_FRAMES
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

#include "Fakes.h"
#include "app/Orlavia.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)
#endif

namespace {

QString shipped(const QString &relative)
{
    return QStringLiteral(ORLAVIA_SOURCE_DIR "/") + relative;
}

// A package of the shipped catalogues with the agencies file made 80 times as long.
QString bigPackage()
{
    static QTemporaryDir dir;
    static const QString root = [] {
        const QString base = dir.path() + QStringLiteral("/");
        QDir().mkpath(base + QStringLiteral("dao"));
        const QStringList files = QDir(shipped(QStringLiteral("dao"))).entryList({QStringLiteral("*.xml")});
        for (const QString &file : files)
            QFile::copy(shipped(QStringLiteral("dao/") + file), base + QStringLiteral("dao/") + file);
        QFile in(shipped(QStringLiteral("dao/agenciasTurismo.xml")));
        if (!in.open(QIODevice::ReadOnly))
            return base;
        const QByteArray bytes = in.readAll();
        const qsizetype first = bytes.indexOf("<items>") + qsizetype(sizeof "<items>") - 1;
        const qsizetype end = bytes.lastIndexOf("</items>");
        const QByteArray items = bytes.mid(first, end - first);
        QByteArray out = bytes.left(first);
        for (int copy = 1; copy <= 80; ++copy) {
            QByteArray numbered = items;
            numbered.replace("</nomeFantasia>", " " + QByteArray::number(copy) + "</nomeFantasia>");
            out += numbered;
        }
        out += "</items>\n";
        QFile big(base + QStringLiteral("dao/agenciasTurismo.xml"));
        QFile::remove(big.fileName());
        if (big.open(QIODevice::WriteOnly))
            big.write(out);
        return base;
    }();
    return root;
}

std::function<QString(const QString &)> package(int size)
{
    if (size == 1)
        return shipped;
    const QString root = bigPackage();
    return [root](const QString &relative) { return root + relative; };
}

std::shared_ptr<const Search::Index> index(int size)
{
    return Search::Index::build(Search::sources(), QStringLiteral("pt_BR"), package(size));
}

void BM_BuildIndex(benchmark::State &state)
{
    size_t documents = 0;
    for (auto _ : state) {
        auto built = index(int(state.range(0)));
        documents = built->documents().size();
        benchmark::DoNotOptimize(built);
    }
    state.counters["documents"] = double(documents);
}
BENCHMARK(BM_BuildIndex)->Arg(1)->Arg(80)->Unit(benchmark::kMillisecond);

const char *const queries[] = {"s",
                               "sa",
                               "sao",
                               "praca",
                               "embaixada ale",
                               "bar tres sinos",
                               "3325",
                               "0.1",
                               "+55 61 3364",
                               "catedral santa luzia",
                               "bom dia",
                               "turismo",
                               "taxi",
                               "musue",
                               "embassy",
                               "xyz"};

void BM_Query(benchmark::State &state)
{
    static const auto small = index(1);
    static const auto big = index(80);
    const auto &built = state.range(0) == 1 ? small : big;
    const QString query = QString::fromUtf8(queries[state.range(1)]);
    state.SetLabel(queries[state.range(1)]);
    size_t found = 0;
    for (auto _ : state) {
        const auto hits = built->query(query);
        found = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["results"] = double(found);
}
BENCHMARK(BM_Query)
    ->ArgsProduct({{1, 80}, benchmark::CreateDenseRange(0, int(std::size(queries)) - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

// The console table as usual, keeping the slowest query at 80x (real time per query, in ms).
class QueryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && run.run_name.function_name == "BM_Query"
                && run.run_name.args.rfind("80/", 0) == 0) {
                const double ms
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
                if (ms > slowest80) {
                    slowest80 = ms;
                    slowestQuery = run.report_label;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double slowest80 = -1;
    std::string slowestQuery;
};

#ifdef ORLAVIA_BENCH_FRAMES

QtMessageHandler previousHandler = nullptr;
int cancelWarnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("DelegateModel::cancel")))
        ++cancelWarnings;
    if (previousHandler)
        previousHandler(type, context, message);
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Typing
{
    double readyMs = -1;
    std::vector<double> frameMs;
    std::vector<double> resultsMs;
    int warnings = 0;
};

// Types the queries letter by letter at 20 ms a key into the search screen of an app whose package is
// at root.
Typing type(const QString &root)
{
    Typing typing;
    Fakes fakes(nullptr);
    Orlavia app(fakes.platform());
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    app.setEngine(&engine);
    if (!root.isEmpty())
        app.setPackageRoot(root);
    engine.loadData("import QtQuick\nimport QtQuick.Window\nimport Orlavia\n"
                    "Window { width: 480; height: 800; visible: true; AppRoot { anchors.fill: parent } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return typing;
    window->requestActivate();
    settle(300);
    app.setLocale(QStringLiteral("pt_BR"));
    app.push(QStringLiteral("HomeView"));
    settle(100);

    QElapsedTimer clock;
    clock.start();
    app.push(QStringLiteral("BuscaView"));
    QQuickItem *screen = app.stack()->currentItem();
    QObject *busca = screen ? screen->findChild<QObject *>(QStringLiteral("busca")) : nullptr;
    if (!busca)
        return typing;
    while (!busca->property("ready").toBool() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    typing.readyMs = clock.nsecsElapsed() / 1e6;
    settle(200);
    QQuickItem *field = findItem(screen, QStringLiteral("searchField"));
    if (!field)
        return typing;
    field->forceActiveFocus();

    QTimer wake;
    wake.start(2);
    const int warningsBefore = cancelWarnings;
    for (const char *text :
         {"embaixada alemanha", "praca dos tres poderes", "hotel", "0.011", "museu", "agencia turismo"}) {
        field->setProperty("text", QString());
        settle(60);
        const QString query = QString::fromUtf8(text);
        for (qsizetype i = 0; i < query.size(); ++i) {
            const QString typed = query.left(i + 1);
            double frame = -1, results = -1, ready = -1;
            QElapsedTimer key;
            QMetaObject::Connection c = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
                const double now = key.nsecsElapsed() / 1e6;
                if (frame < 0)
                    frame = now;
                if (results < 0 && ready >= 0)
                    results = now;
            });
            // The results of the text typed are in the model; the next frame shows them (none comes
            // when they are the same as before: then they count as shown when they are in).
            auto resultsIn = [&] {
                return busca->property("query").toString() == typed && !busca->property("running").toBool();
            };
            key.start();
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, query.mid(i, 1));
            QCoreApplication::sendEvent(window, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, query.mid(i, 1));
            QCoreApplication::sendEvent(window, &release);
            if (resultsIn())
                ready = key.nsecsElapsed() / 1e6;
            while ((frame < 0 || results < 0) && key.elapsed() < 2000) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                if (ready < 0 && resultsIn())
                    ready = key.nsecsElapsed() / 1e6;
                if (results < 0 && ready >= 0 && key.nsecsElapsed() / 1e6 - ready > 30)
                    results = ready;
            }
            QObject::disconnect(c);
            if (qEnvironmentVariableIsSet("BENCH_SEARCH_KEYS"))
                std::printf("    %-24s frame %6.2f ms, results %7.2f ms\n", qPrintable(typed), frame,
                            results);
            if (frame >= 0)
                typing.frameMs.push_back(frame);
            if (results >= 0)
                typing.resultsMs.push_back(results);
            while (key.elapsed() < 20)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
    }
    typing.warnings = cancelWarnings - warningsBefore;
    app.stack()->clear();
    settle(50);
    return typing;
}

void reportTyping(const char *size, const Typing &typing)
{
    std::printf("search screen at %s:\n", size);
    std::printf("  push -> index ready (built on a worker):   %.1f ms\n", typing.readyMs);
    std::printf("  keystroke -> next frame, %3zu keys at 20 ms: median %.2f ms, max %.2f ms%s\n",
                typing.frameMs.size(), median(typing.frameMs),
                typing.frameMs.empty() ? 0.0
                                       : *std::max_element(typing.frameMs.begin(), typing.frameMs.end()),
                std::strcmp(size, "1x") == 0 ? " (goal <= 6 ms)" : "");
    std::printf(
        "  keystroke -> results shown:                median %.2f ms, max %.2f ms\n",
        median(typing.resultsMs),
        typing.resultsMs.empty() ? 0.0 : *std::max_element(typing.resultsMs.begin(), typing.resultsMs.end()));
    std::printf("  \"DelegateModel::cancel\" warnings while typing: %d (goal 0)\n", typing.warnings);
    if (std::strcmp(size, "1x") == 0 && !typing.frameMs.empty())
        std::printf("RESULT search_keystroke_frame_1x %.2f ms goal <= 6\n",
                    *std::max_element(typing.frameMs.begin(), typing.frameMs.end()));
    std::printf("RESULT search_cancel_warnings_%s %d count goal <= 0\n", size, typing.warnings);
}
#endif

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication application(argc, argv);
    bool filtered = false;
    for (int i = 1; i < argc; ++i)
        filtered = filtered
            || (QByteArray(argv[i]).startsWith("--benchmark_filter")
                && !QByteArray(argv[i]).contains("Typing"));
    benchmark::Initialize(&argc, argv);
    QueryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.slowest80 >= 0) {
        std::printf("slowest query at 80x: \"%s\", %.3f ms (goal <= 2 ms)\n", reporter.slowestQuery.c_str(),
                    reporter.slowest80);
        std::printf("RESULT search_query_80x_slowest %.3f ms goal <= 2\n", reporter.slowest80);
    }
#ifdef ORLAVIA_BENCH_FRAMES
    if (!filtered) {
        previousHandler = qInstallMessageHandler(countWarnings);
        reportTyping("1x", type(QString()));
        if (qEnvironmentVariable("BENCH_SEARCH_TYPING") != QLatin1String("1x"))
            reportTyping("80x", type(bigPackage()));
    }
#else
    Q_UNUSED(filtered);
#endif
    return 0;
}
