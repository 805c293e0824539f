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

#include "bench/Support/LargeDemoStore.h"

namespace orvu {
namespace {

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
    environment.remove(QString::fromLatin1(bench::kStoreVariable));
    if (!storePath.isEmpty()) {
        const QString copy = home.filePath(QStringLiteral("large.store"));
        for (const QString& suffix : {QString(), QStringLiteral("-wal")})
            if (QFile::exists(storePath + suffix)) QFile::copy(storePath + suffix, copy + suffix);
        environment.insert(QString::fromLatin1(bench::kStoreVariable), copy);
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
    runCase(state, QStringLiteral("app"), bench::largeStorePath());
}

}  // namespace

BENCHMARK(BM_MemoryBareWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryDemo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryLargeStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace orvu
