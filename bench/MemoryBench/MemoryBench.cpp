// Resident memory of the running application: the real main window (the
// `orvu` program's services, scene and window, offscreen) in demo mode, on
// the demo data set and on a store with the demo data set and 100,000 more
// events, beside a bare QApplication with one empty window of the same size.
// Each case runs in a process of its own (tests/MemoryProbe's program, the
// running window composed as the `orvu` program composes it), so one case's
// heap never counts in another's; the child reads VmRSS, its anonymous and
// file parts and VmHWM from /proc/self/status once the week is painted and
// again after 20 week switches (the Next command, each waited for until the
// new week is painted), each time once the window has settled (a second,
// then until it has asked for no frame for half a second, so a launch
// animation still running is not what is measured); the counters are its
// figures in MiB.
// ORVU_MEMORY_BENCH_STORE names a file for the large store: filled there on
// the first run and kept, so later runs skip the fill.
// Targets: BM_MemoryDemo at most 80 MiB and BM_MemoryLargeStore at most
// 150 MiB resident (VmRSS), after the week is painted and after the switches.
//   build/release/bench/MemoryBench
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <cmath>
#include <map>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {
namespace {

constexpr const char* kStoreVariable = "ORVU_MEMORY_BENCH_STORE";
constexpr int kLargeEvents = 100'000;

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
        child.start(QString::fromUtf8(ORVU_MEMORY_PROBE), {name});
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
    runCase(state, QStringLiteral("app"));
}

void BM_MemoryLargeStore(benchmark::State& state) {
    // A store named in the environment is filled there once and kept.
    const QString kept = qEnvironmentVariable(kStoreVariable);
    const QString path = QFile::exists(kept) ? kept : largeStore(kept).path;
    runCase(state, QStringLiteral("app"), path);
}

}  // namespace

BENCHMARK(BM_MemoryBareWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryDemo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryLargeStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace orvu
