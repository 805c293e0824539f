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
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtWidgets/QWidget>
#include <algorithm>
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

}  // namespace
}  // namespace orvu
