// Resident memory of the running application: the real main window (the
// `orvu` program's services, scene and window, offscreen) in demo mode, on
// the demo data set and on a store with the demo data set and 100,000 more
// events, beside a bare QApplication with one empty window of the same size.
// Each case runs in a process of its own (this program started again with
// --memory-case), so one case's heap never counts in another's; the child
// reads VmRSS, its anonymous and file parts and VmHWM from /proc/self/status
// once the week is painted and again after 20 week switches (the Next
// command, each waited for until the new week is painted).
// ORVU_MEMORY_BENCH_STORE names a file for the large store: filled there on
// the first run and kept, so later runs skip the fill.
// Targets: BM_MemoryDemo at most 80 MiB and BM_MemoryLargeStore at most
// 150 MiB resident, after the week is painted and after the switches.
//   build/release/bench/MemoryBench
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"

namespace orvu {
namespace {

constexpr const char* kCaseArgument = "--memory-case";
constexpr const char* kStoreVariable = "ORVU_MEMORY_BENCH_STORE";
constexpr int kLargeEvents = 100'000;
constexpr int kWeekSwitches = 20;

// ---- The child: one case, its figures on standard output ----

// The kB values of /proc/self/status that the report names.
std::map<QByteArray, double> processStatus() {
    std::map<QByteArray, double> values;
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) return values;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray key = line.left(colon);
        if (key == "VmRSS" || key == "VmHWM" || key == "RssAnon" || key == "RssFile" || key == "RssShmem")
            values[key] = line.mid(colon + 1).trimmed().split(' ').value(0).toDouble();
    }
    return values;
}

// "<stage>.<key> <MiB>" lines for the parent.
void report(const char* stage) {
    for (const auto& [key, kB] : processStatus())
        std::printf("%s.%s %.2f\n", stage, key.constData(), kB / 1024.0);
    std::fflush(stdout);
}

void spinFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool spinUntil(const std::function<bool()>& done, int timeoutMs = 60'000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

[[noreturn]] void finish(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    // The figures are out; the application's own quit is not what is measured.
    _exit(status);
}

// The week page's query once it has delivered a week and read nothing more.
EventQueryView* settledWeekQuery(MainWindow* window) {
    if (!window) return nullptr;
    auto* week = window->findChild<WeekView*>();
    if (!week || !week->isVisible()) return nullptr;
    EventQueryView* query = nullptr;
    for (QWidget* ancestor = week->parentWidget(); ancestor && !query; ancestor = ancestor->parentWidget())
        query = qobject_cast<EventQueryView*>(ancestor);
    if (!query || query->revision() == 0 || !query->loader()) return nullptr;
    if (query->loader()->foregroundWork() || query->loader()->prefetchWork()) return nullptr;
    return query;
}

// Drives the scene once it exists: waits for the painted week, reports,
// switches weeks, reports and leaves the process.
void drive(MainWindowScene* scene, NotificationCenter& center) {
    EventQueryView* query = nullptr;
    if (!spinUntil([&] { return (query = settledWeekQuery(scene->window())) != nullptr; })) {
        std::fprintf(stderr, "the week was never shown\n");
        finish(2);
    }
    scene->window()->grab();  // the whole window painted
    spinFor(1000);            // the work the first paint started (sidebars, search, icons) settles
    report("painted");
    for (int i = 0; i < kWeekSwitches; ++i) {
        const quint64 shown = query->revision();
        center.post(AppCommandNames::navigateNext);
        if (!spinUntil([&] { return query->revision() != shown && settledWeekQuery(scene->window()); })) {
            std::fprintf(stderr, "week switch %d never arrived\n", i + 1);
            finish(3);
        }
        scene->window()->grab();
    }
    spinFor(1000);
    report("switched");
    finish(0);
}

[[noreturn]] void runBareWindow(int& argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(MainWindowScene::kDefaultSize);
    window.show();
    window.grab();
    spinFor(1000);
    report("painted");
    report("switched");
    finish(0);
}

[[noreturn]] void runApplicationCase(char** argv) {
    const QString storePath = qEnvironmentVariable(kStoreVariable);
    ProcessServices::Environment environment;
    environment.demoModeEnabled = DemoMode::isEnabled();
    ProcessServices process(environment);
    ApplicationServices services = process.applicationServices();
    if (!storePath.isEmpty())
        services.demoContainer = [storePath] {
            return OrvuModelContainerFactory::makePersistentContainer(storePath, DemoMode::referenceDate());
        };
    const WindowFactory windows = [](ApplicationContext& context) -> std::unique_ptr<QObject> {
        std::unique_ptr<QObject> scene = MainWindowScene::factory()(context);
        auto* mainScene = static_cast<MainWindowScene*>(scene.get());
        NotificationCenter* center = &context.notifications;
        QTimer::singleShot(0, mainScene, [mainScene, center] { drive(mainScene, *center); });
        return scene;
    };
    const int status = runApplication({QString::fromLocal8Bit(argv[0])}, windows, std::move(services));
    std::fprintf(stderr, "the application left before its figures (status %d)\n", status);
    finish(4);
}

// ---- The parent: the store, the child processes and their counters ----

// The demo data set and `count` more events on the demo calendars, spread
// evenly over the eight years around the demo day, in a store file made once
// per process.
struct LargeStore {
    QTemporaryDir dir;
    QString path;

    LargeStore(int count, const QString& where)
        : path(where.isEmpty() ? dir.filePath(QStringLiteral("large.store")) : where) {
        ManualClock clock(DemoMode::referenceDate());
        auto container = CalendarDemoFixtures::makeContainer(clock, StoreConfiguration::file(path));
        const auto calendars = CalendarDemoFixtures::makeCalendars();
        auto context = container->makeContext();
        const double span = 8 * 365 * 86400.0;
        const Date first = DemoMode::referenceDate().addingSeconds(-span / 2);
        for (int i = 0; i < count; ++i) {
            const auto& calendar = calendars[size_t(i) % calendars.size()];
            Event::Init init;
            init.calendarID = calendar->id();
            init.googleEventID = QStringLiteral("large%1q7x").arg(i);
            init.id = Event::compoundID(init.calendarID, *init.googleEventID);
            init.title = QStringLiteral("Planning session %1 with the product group").arg(i % 700);
            // Whole quarter hours, so the events sit on the grid's lines.
            init.startDate = first.addingSeconds(std::floor(span * i / count / 900) * 900);
            init.endDate = init.startDate.addingSeconds(1800 * (1 + i % 3));
            init.timeZone = QStringLiteral("Europe/Warsaw");
            init.location = QStringLiteral("HQ, Building 2, Room %1").arg(i % 40);
            init.eventDescription =
                QStringLiteral("Agenda for session %1: the open questions from last time, the figures "
                               "for the quarter, who takes which follow-up, and the date of the next "
                               "review. Notes go into the shared document.")
                    .arg(i);
            init.eventType = QStringLiteral("default");
            init.syncState = SyncState::synced;
            init.lastModified = first;
            auto event = std::make_shared<Event>(init);
            event->setAttendeesJSON(
                QStringLiteral(R"([{"email":"%1","responseStatus":"accepted"},)"
                               R"({"email":"guest%2@example.com","responseStatus":"needsAction"}])")
                    .arg(calendar->accountEmail())
                    .arg(i % 50));
            context->insert(event);
        }
        context->save();
    }
};

const LargeStore& largeStore(const QString& where) {
    static const LargeStore store(kLargeEvents, where);
    return store;
}

void runCase(benchmark::State& state, const QString& name, const QString& storePath = {}) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVU_DEMO_MODE"), QStringLiteral("1"));
    // A home of its own: no preference, store or lock of a real run is read
    // or written, and no running Orvu on the session bus takes the launch.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(variable), home.filePath(QString::fromLatin1(variable)));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
    // The child opens a copy: its run (the index fills it makes, its log)
    // never changes the store the next run starts from.
    environment.remove(QString::fromLatin1(kStoreVariable));
    if (!storePath.isEmpty()) {
        const QString copy = home.filePath(QStringLiteral("large.store"));
        for (const QString& suffix : {QString(), QStringLiteral("-wal")})
            if (QFile::exists(storePath + suffix)) QFile::copy(storePath + suffix, copy + suffix);
        environment.insert(QString::fromLatin1(kStoreVariable), copy);
    }

    std::map<QString, double> figures;
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kCaseArgument), name});
        const bool finished = child.waitForFinished(180'000);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            child.kill();
            child.waitForFinished();
            state.SkipWithError("the case's process failed");
            return;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2) figures[QString::fromLatin1(fields[0])] = fields[1].toDouble();
        }
    }
    for (const auto& [key, mib] : figures) state.counters[key.toStdString() + "_MiB"] = mib;
}

void BM_MemoryBareWindow(benchmark::State& state) {
    runCase(state, QStringLiteral("bare"));
}

void BM_MemoryDemo(benchmark::State& state) {
    runCase(state, QStringLiteral("demo"));
}

void BM_MemoryLargeStore(benchmark::State& state) {
    // A store named in the environment is filled there once and kept.
    const QString kept = qEnvironmentVariable(kStoreVariable);
    const QString path = QFile::exists(kept) ? kept : largeStore(kept).path;
    runCase(state, QStringLiteral("large"), path);
}

}  // namespace

BENCHMARK(BM_MemoryBareWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryDemo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryLargeStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace orvu

// The parent is a core application; a child started with --memory-case runs
// its case here and never returns.
std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], orvu::kCaseArgument) == 0) {
        if (std::strcmp(argv[2], "bare") == 0) orvu::runBareWindow(argc, argv);
        orvu::runApplicationCase(argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
