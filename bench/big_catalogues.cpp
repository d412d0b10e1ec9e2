// Big and hostile catalogues in the running app: for each case, the longest the interface thread
// went without serving its event loop (the stall a visitor feels as a frozen screen) and the time
// from the push, tap or keystroke to the first frame that shows rows, with the resident memory
// after it. The files are generated here: by default 100,000 lodgings and 100,000 car rental firms,
// every one in an area of its own, and small files with one field of 15 MB.
//
// The cases: the lodging and car rental area lists pushed, and a tap on an area (areas found
// linearly); the search typed into at once after those, with whatever is left of the index the app
// began a second after the files were set, then a keystroke with the index ready, and the index
// built cold on a thread (printed, no goal); a lodging found by the search opened (its area's
// screen over the records the search has read); and the embassies and lodging screens with the
// 15 MB field (fields capped). Every case prints its two figures as RESULT lines.
//
// Run offscreen:  QT_QPA_PLATFORM=offscreen big_catalogues [records]
// Goal at 100,000 records: no stall over 50 ms, first rows within 300 ms.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "Fakes.h"
#include "app/Orlavia.h"
#include "app/ScreenStack.h"
#include "search/Busca.h"

Q_IMPORT_QML_PLUGIN(OrlaviaPlugin)
Q_IMPORT_QML_PLUGIN(OrlaviaTestPlugin)

namespace {

using BenchSupport::openHome;
using BenchSupport::settle;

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

QObject *findObject(QObject *root, const QString &name)
{
    return root ? root->findChild<QObject *>(name) : nullptr;
}

// A word of its own for every number, so that no word is shared by many records.
QByteArray word(quint64 n)
{
    static const char letters[] = "bcdfghjklmnpqrstvwxz";
    QByteArray w;
    do {
        w += letters[n % 20];
        w += "aeiou"[(n / 20) % 5];
        n /= 100;
    } while (n);
    w[0] = char(w[0] - 'a' + 'A');
    return w;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray lodgings(int count, const QByteArray &hugeField)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n";
    for (int i = 0; i < count; ++i) {
        xml += "<item><setor>" + word(quint64(i) * 7919 + 1) + "</setor><nome>"
            + word(quint64(i) * 104729 + 7) + "</nome><telefone>(061) 3" + QByteArray::number(100000 + i)
            + "</telefone><endereco>"
            + (i == 0 && !hugeField.isEmpty() ? hugeField : word(quint64(i) * 31 + 5))
            + "</endereco></item>\n";
    }
    return xml + "</items>\n";
}

QByteArray firms(int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n";
    for (int i = 0; i < count; ++i)
        xml += "<item><bairro>" + word(quint64(i) * 7919 + 3) + "</bairro><nome>"
            + word(quint64(i) * 104729 + 11) + "</nome><telefone>(061) 3" + QByteArray::number(200000 + i)
            + "</telefone></item>\n";
    return xml + "</items>\n";
}

QByteArray embassies(const QByteArray &hugeField)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n";
    for (int i = 0; i < 20; ++i)
        xml += "<item><titulo>Embaixada " + word(quint64(i)) + "</titulo><endereco>"
            + (i == 3 ? hugeField : "Setor de Embaixadas, lote " + QByteArray::number(i))
            + "</endereco></item>\n";
    return xml + "</items>\n";
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

struct Result
{
    double stallMs = 0;
    double firstRowsMs = -1;
};

constexpr double GiveUpMs = 60000;

// Runs step (a push, a tap, a keystroke) and watches until the list named listName on the screen
// then on top (a new one, unless sameScreen) shows rows, and for a while after: the longest gap
// between two turns of the event loop, and the first frame with rows (GiveUpMs when none came).
Result measure(QQuickWindow *window, Orlavia &app, const std::function<void()> &step, bool sameScreen = false,
               const QString &listName = QStringLiteral("myList"))
{
    Result result;
    QElapsedTimer clock;
    double lastTurn = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        result.stallMs = std::max(result.stallMs, now - lastTurn);
        lastTurn = now;
    });
    QQuickItem *before = app.stack()->currentItem();
    const QMetaObject::Connection swapped = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        QQuickItem *screen = app.stack()->currentItem();
        QQuickItem *list = screen != before || sameScreen ? findItem(screen, listName) : nullptr;
        if (result.firstRowsMs < 0 && list && list->property("count").toInt() > 0)
            result.firstRowsMs = clock.nsecsElapsed() / 1e6;
    });
    ticker.start();
    clock.start();
    step();
    const double now = clock.nsecsElapsed() / 1e6;
    result.stallMs = std::max(result.stallMs, now - lastTurn);
    lastTurn = now;
    while (clock.elapsed() < GiveUpMs
           && (result.firstRowsMs < 0 || clock.elapsed() < result.firstRowsMs + 500))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(swapped);
    if (result.firstRowsMs < 0)
        result.firstRowsMs = GiveUpMs;
    return result;
}

struct Figure
{
    const char *name;
    Result result;
};
std::vector<Figure> figures;

void report(const char *name, const char *what, const Result &r)
{
    std::printf("%-52s stall %8.1f ms   first rows %8.1f ms   resident %6.0f MB\n", what, r.stallMs,
                r.firstRowsMs, residentMb());
    std::fflush(stdout);
    figures.push_back(Figure{name, r});
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication application(argc, argv);
    const int count = argc > 1 ? std::max(10, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;

    QTemporaryDir big, hostile;
    const QByteArray huge(15 * 1024 * 1024, 'x');
    QDir(big.path()).mkpath(QStringLiteral("dao"));
    QDir(hostile.path()).mkpath(QStringLiteral("dao"));
    if (!writeFile(big.filePath(QStringLiteral("dao/meiosHospedagem.xml")), lodgings(count, {}))
        || !writeFile(big.filePath(QStringLiteral("dao/aluguelCarros.xml")), firms(count))
        || !writeFile(hostile.filePath(QStringLiteral("dao/embaixadas.xml")), embassies(huge))
        || !writeFile(hostile.filePath(QStringLiteral("dao/meiosHospedagem.xml")), lodgings(20, huge))) {
        std::fprintf(stderr, "cannot write the generated files\n");
        return 1;
    }

    Fakes fakes(nullptr);
    Orlavia app(fakes.platform());
    QQmlApplicationEngine engine;
    QQuickWindow *window = openHome(app, engine);
    if (!window)
        return 1;
    settle(200);
    QTimer wake; // wakes the waits now and then, should no event come
    wake.start(50);
    std::printf("%d records a file; resident at the start %.0f MB\n", count, residentMb());

    const QVariantMap title{{QStringLiteral("title"), QStringLiteral("Diretório")}};
    app.setPackageRoot(big.path() + QLatin1Char('/'));
    QElapsedTimer sinceFiles;
    sinceFiles.start();
    report("lodging_areas", "lodging areas (push)",
           measure(window, app, [&] { app.push(QStringLiteral("MeiosHospedagemView"), title); }));
    QQuickItem *areas = app.stack()->currentItem();
    const QStringList lodgingAreas = areas->property("arrRegion").toStringList();
    report("lodging_area_tap", "an area of it (tap)", measure(window, app, [&] {
               QMetaObject::invokeMethod(areas, "openRegion", Q_ARG(QVariant, lodgingAreas.value(0)));
           }));
    app.stack()->popToFirst();
    settle(200);
    app.push(QStringLiteral("HomeView"));
    report("car_rental_areas", "car rental areas (push)",
           measure(window, app, [&] { app.push(QStringLiteral("AluguelDeCarrosView"), title); }));
    app.pop();
    settle(200);

    // The search, typed into as soon as it shows. The app begins the index a second after a
    // language is chosen or new files are set, so by now it has been built, or is being built, on a
    // worker: the results wait for whatever is left of it.
    const QString lodgingName = QString::fromLatin1(word(104729 * 500 + 7));
    QQuickItem *search = nullptr;
    const double pushedAfter = sinceFiles.elapsed() / 1e3;
    report("search_typed_at_once", "the search, typed at once (push, keystroke)", measure(window, app, [&] {
               app.push(QStringLiteral("BuscaView"));
               search = app.stack()->currentItem();
               findItem(search, QStringLiteral("searchField"))->setProperty("text", lodgingName);
           }));
    QObject *busca = findObject(search, QStringLiteral("busca"));
    if (!busca || !busca->property("ready").toBool()) {
        std::fprintf(stderr, "the search index was not built\n");
        return 1;
    }
    std::printf("(the search pushed %.1f s after the files were set)\n", pushedAfter);
    {
        // The index of both files built cold, as for a language not searched before, on a thread
        // of its own: what a search opened at once would wait for.
        QElapsedTimer cold;
        cold.start();
        std::thread([&] { Busca::indexFor(QStringLiteral("es_ES"), Busca::paths(app)); }).join();
        std::printf("the search index of both files, built cold off the interface thread: %.0f ms\n",
                    double(cold.nsecsElapsed()) / 1e6);
    }
    // A lodging found by its name opens its area.
    QQuickItem *searchField = findItem(search, QStringLiteral("searchField"));
    searchField->setProperty("text", QString());
    settle(200);
    const auto typeName = [&] { searchField->setProperty("text", lodgingName); };
    report("search_keystroke", "the search with its index, a name typed (keystroke)",
           measure(window, app, typeName, true));
    settle(200);
    report("search_result_tap", "a lodging found by the search (tap)", measure(window, app, [&] {
               QMetaObject::invokeMethod(search, "openResult", Q_ARG(QVariant, 0));
           }));
    app.stack()->popToFirst();
    settle(200);
    app.push(QStringLiteral("HomeView"));

    // One field of 15 MB.
    app.setPackageRoot(hostile.path() + QLatin1Char('/'));
    report("embassies_huge_field", "embassies, one field of 15 MB (push)",
           measure(window, app, [&] { app.push(QStringLiteral("EmbaixadasView"), title); }));
    app.pop();
    settle(200);
    report("lodging_areas_huge_field", "lodging areas, one field of 15 MB (push)",
           measure(window, app, [&] { app.push(QStringLiteral("MeiosHospedagemView"), title); }));
    QQuickItem *hostileAreas = app.stack()->currentItem();
    const QString firstArea = QString::fromLatin1(word(1));
    report("lodging_area_huge_field_tap", "its area with the 15 MB field (tap)", measure(window, app, [&] {
               QMetaObject::invokeMethod(hostileAreas, "openRegion", Q_ARG(QVariant, firstArea));
           }));
    std::printf("goal: no stall over 50 ms, first rows within 300 ms\n");
    for (const Figure &figure : figures) {
        std::printf("RESULT big_%s_stall %.1f ms goal <= 50\n", figure.name, figure.result.stallMs);
        std::printf("RESULT big_%s_first_rows %.1f ms goal <= 300\n", figure.name, figure.result.firstRowsMs);
    }
    return 0;
}
