// Importing an .ics file of 10,000 events into a calendar while the window
// keeps answering: the import's read, its batched writes and then the
// upload of every queued create (Google answering at once, in process, with
// no rate limit, so the figure is the client's own work), with the GUI
// thread's longest stall over all of it (GuiStallMeter: a 1 ms tick of the
// thread's event loop). The progress sheet is shown over a window.
//   build/release/bench/MainWindowBench --benchmark_filter=Import
// "max_stall_ms" (the whole run) should stay within 100 ms;
// "import_max_stall_ms" is the longest stall until the result is shown,
// "import_s" the time until then, "upload_s" the time after it until Google
// holds every event.
//
// BM_ImportInDemoWindow: the same file imported in demo mode into the main
// window as the `orvu` program composes it (tests/MemoryProbe's program, in a
// process of its own so its heap is the import's alone), from the press of
// "Import" until the result: "import_s"; the calendar change announcements
// meanwhile ("announcements") and the results each shown calendar query read
// ("week_reads", "agenda_reads"), one each per import; the resident memory
// (VmRSS) of the settled window before the import ("before_MiB") and once
// the result is dismissed and the window settled again ("held_MiB"), and the
// process's peak ("peak_MiB", VmHWM).
//   build/release/bench/MainWindowBench --benchmark_filter=ImportInDemo
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <map>
#include <memory>

#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/GuiStallMeter.h"
#include "bench/Support/RepositoryBenchStore.h"
#include "orvu_Calendar/MainWindow/ICSImport.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// A file of `count` events across 2027, each with a zone, an end, a
// location, a description and an alarm, every tenth repeating weekly.
QByteArray calendarFile(int count) {
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvu bench//EN\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray month = QByteArray::number(1 + i % 12).rightJustified(2, '0');
        const QByteArray date = "2027" + month + QByteArray::number(1 + i % 28).rightJustified(2, '0');
        text += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i) + "\r\nSUMMARY:Imported meeting " +
                QByteArray::number(i) + "\r\nDTSTART;TZID=Europe/Warsaw:" + date +
                "T090000\r\nDTEND;TZID=Europe/Warsaw:" + date + "T100000\r\nLOCATION:Room " +
                QByteArray::number(i % 40) + "\r\nDESCRIPTION:Agenda\\nfirst item\r\n";
        if (i % 10 == 0) text += "RRULE:FREQ=WEEKLY;COUNT=8\r\n";
        text += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

qsizetype queuedRows(ModelContext& context) {
    return context.fetchCount<PendingSyncMutation>();
}

void BM_ImportTenThousandEvents(benchmark::State& state) {
    const int count = int(state.range(0));
    const QByteArray file = calendarFile(count);
    double maxStallMs = 0;
    double importSeconds = 0;
    double uploadSeconds = 0;
    double importStallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::RepositoryBenchStore store(QStringLiteral("import.store"));
        const QString path = store.dir.filePath(QStringLiteral("big.ics"));
        {
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(file);
        }
        MainWindowModel model(MainWindowModel::Dependencies{store.defaults, store.clock, false, {}});
        model.setRepository(store.repository);
        model.setAllCalendars({store.calendar});
        QWidget window;
        window.resize(1200, 800);
        window.show();
        ICSImport import(model, store.defaults, store.center, ICSImport::Parser());
        import.attach(&window);
        QEventLoop loop;
        QObject::connect(&model, &MainWindowModel::showICSImportResultChanged, &loop, [&] {
            if (model.showICSImportResult()) loop.quit();
        });
        bench::GuiStallMeter stalls(maxStallMs);
        state.ResumeTiming();

        QElapsedTimer elapsed;
        elapsed.start();
        stalls.start();
        // The file opened with the application, then "Import" in the sheet.
        auto reading = import.importICSFiles({QUrl::fromLocalFile(path)});
        stalls.mark();
        QObject::connect(&model, &MainWindowModel::showICSCalendarPickerChanged, &loop, [&] {
            if (model.showICSCalendarPicker()) loop.quit();
        });
        loop.exec();
        auto writing = import.confirmICSImport();
        stalls.mark();
        if (!model.showICSImportResult()) loop.exec();
        importSeconds = elapsed.nsecsElapsed() / 1e9;
        importStallMs = std::max(importStallMs, maxStallMs);
        // Every queued create sent: the repository's background sends end.
        while (store.repository->backgroundWritesInFlight() > 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            stalls.mark();
        }
        stalls.stop();
        uploadSeconds = elapsed.nsecsElapsed() / 1e9 - importSeconds;

        state.PauseTiming();
        if (store.google->requests < count || queuedRows(*store.mainContext) != 0)
            state.SkipWithError("not every event reached Google");
        state.ResumeTiming();
    }
    state.counters["max_stall_ms"] = maxStallMs;
    state.counters["import_max_stall_ms"] = importStallMs;
    state.counters["import_s"] = importSeconds;
    state.counters["upload_s"] = uploadSeconds;
}
BENCHMARK(BM_ImportTenThousandEvents)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ImportInDemoWindow(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("big.ics"));
    {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(calendarFile(count));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVU_DEMO_MODE"), QStringLiteral("1"));
    // A home of its own: no preference, store or lock of a real run is read
    // or written, and no running Orvu on the session bus takes the launch.
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(variable), home.filePath(QString::fromLatin1(variable)));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
    environment.remove(QStringLiteral("ORVU_MEMORY_BENCH_STORE"));

    std::map<QString, double> figures;
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromUtf8(ORVU_MEMORY_PROBE), {QStringLiteral("import"), path});
        const bool finished = child.waitForFinished(300'000);
        if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            child.kill();
            child.waitForFinished();
            state.SkipWithError("the import's process failed");
            return;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2) figures[QString::fromLatin1(fields[0])] = fields[1].toDouble();
        }
        state.SetIterationTime(figures[QStringLiteral("import.import_s")]);
    }
    if (figures[QStringLiteral("import.week_shows_imported")] != 1) {
        state.SkipWithError("the week does not show the imported events");
        return;
    }
    state.counters["import_s"] = figures[QStringLiteral("import.import_s")];
    state.counters["announcements"] = figures[QStringLiteral("import.announcements")];
    state.counters["week_reads"] = figures[QStringLiteral("import.reads.calendar_week_query")];
    state.counters["agenda_reads"] = figures[QStringLiteral("import.reads.sidebar_agenda_query")];
    state.counters["before_MiB"] = figures[QStringLiteral("before.VmRSS")];
    state.counters["held_MiB"] = figures[QStringLiteral("imported.VmRSS")];
    state.counters["peak_MiB"] = figures[QStringLiteral("imported.VmHWM")];
}
BENCHMARK(BM_ImportInDemoWindow)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvu
