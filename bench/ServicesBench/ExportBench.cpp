// The widgets' calendar export over a store of 100,000 events on one visible
// calendar, spread over 800 days around now.
//
// BM_WidgetExport/100000 (one run of WidgetDataExporter: the three bounded
// event reads, the calendars, tasks and appearance, the four payloads and
// their atomic writes) should stay within 2x BM_ExportBaseline/100000 (the
// same event rows read with three plain prepared statements, the calendars
// with a fourth, written with nlohmann-json to four files replaced just as
// atomically: temporary file, fsync, rename). BM_WidgetReexportUnchanged/100000
// (a run over unchanged content, which writes nothing) should stay under 0.2x
// BM_WidgetExport/100000.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/ExportEventsStore.h"
#include "orvu_Calendar/AppServices/Export/WidgetDataExporter.h"

namespace orvu {
namespace {

using bench::exportEventsStore;
using bench::kExportNow;

// Times the widgets' export, once with a file to rewrite and once with nothing changed, beside
// plain SQL and JSON doing comparable work. Both export benchmarks build a rig that ties an
// exporter, a store container and an output folder together and turns a scheduled run into a
// blocking call returning its outcome. The baseline opens the same store read-only and goes
// through bounded reads, one sort by start and four file writes. Stores are prepared before the
// timed loops, and a fixed now keeps windows and stamps equal in each pass.
struct ExportRig {
    explicit ExportRig(const QString& storePath) {
        WidgetDataExporter::Environment environment;
        environment.clock = std::make_shared<ManualClock>(kExportNow);
        environment.defaults = UserDefaults::inMemory();
        environment.calendar = [] { return bench::warsawCalendar(); };
        environment.directory = output.path();
        exporter = std::make_unique<WidgetDataExporter>(std::move(environment));
        container = OrvuModelContainerFactory::makePersistentContainer(storePath, kExportNow);
        // The slot captures this, so the rig has to stay at one address while the exporter can
        // emit. With no receiver object given, it runs in the emitting thread.
        QObject::connect(exporter.get(), &WidgetDataExporter::exported,
                         [this](WidgetDataExporter::Outcome outcome) { last = outcome; });
    }
    // Makes the queued export synchronous: schedule, wait for the queue to drain, handle events
    // posted to this thread, and only then read the outcome the slot stored. Reading last any
    // earlier could return the result of the run before.
    WidgetDataExporter::Outcome runOnce() {
        exporter->scheduleExport(container);
        exporter->drain();
        QCoreApplication::processEvents();
        return last;
    }

    // Members are destroyed from the bottom up, so the exporter is gone before the folder it
    // writes into is deleted.
    QTemporaryDir output;
    std::unique_ptr<WidgetDataExporter> exporter;
    std::shared_ptr<ModelContainer> container;
    WidgetDataExporter::Outcome last = WidgetDataExporter::Outcome::Failed;
};

// The rig is built ahead of the loop, so opening the store is not timed. On the first pass the
// folder is still empty and the removal finds nothing, which does no harm.
void BM_WidgetExport(benchmark::State& state) {
    ExportRig rig(exportEventsStore(int(state.range(0))).path);
    for (auto _ : state) {
        state.PauseTiming();
        // A missing file makes the run write all four again.
        QFile::remove(rig.output.filePath(QStringLiteral("widget-events.json")));
        state.ResumeTiming();
        if (rig.runOnce() != WidgetDataExporter::Outcome::Written)
            state.SkipWithError("the export wrote nothing");
    }
}

void BM_WidgetReexportUnchanged(benchmark::State& state) {
    ExportRig rig(exportEventsStore(int(state.range(0))).path);
    // This untimed run puts the files in place for the timed ones to match. An error set before
    // the loop keeps it from running at all.
    if (rig.runOnce() != WidgetDataExporter::Outcome::Written)
        state.SkipWithError("the first export wrote nothing");
    for (auto _ : state) {
        if (rig.runOnce() != WidgetDataExporter::Outcome::Unchanged)
            state.SkipWithError("the re-export wrote");
    }
}

void BM_ExportBaseline(benchmark::State& state) {
    const bench::ExportEventsStore& prepared = exportEventsStore(int(state.range(0)));
    QTemporaryDir output;
    const std::string dir = output.path().toStdString();
    SQLite::Database db(prepared.path.toStdString(), SQLite::OPEN_READONLY);
    const GregorianCalendar calendar = bench::warsawCalendar();
    // The export's window: the month grid around now, at least 60 days ahead.
    const std::vector<Date> grid =
        CalendarDates::monthGridDates(calendar, kExportNow, calendar.firstWeekday());
    const Date lower = grid.front();
    // One day past the last grid day gives an exclusive end that still takes in that whole day. A
    // grid of 42 days reaches at most 42 days beyond now, so there the 60 days decide.
    const Date upper = std::max(calendar.adding(CalendarComponent::Day, 1, grid.back()).value_or(kExportNow),
                                calendar.adding(CalendarComponent::Day, 60, kExportNow).value_or(kExportNow));
    // The exporter's three passes; the in-progress one reads through the
    // (endDate, startDate) index, as the exporter asks its store to.
    const auto select = [](const char* index, const char* pass) {
        // The passes share columns and filter, so column numbers and ?1 to ?4 mean the same in
        // each. The two date bounds test for overlap: an event that began before the window but
        // runs into it is kept, one ending exactly at its lower edge is not.
        return std::string(
                   "SELECT \"id\",\"title\",\"startDate\",\"endDate\",\"isAllDay\",\"calendarID\","
                   "\"colorID\",\"location\",\"conferenceLink\",\"googleEventID\",\"eventDescription\","
                   "\"attendeesJSON\" FROM \"Event\" ") +
               index +
               " WHERE \"startDate\" < ?1 AND \"endDate\" > ?2 AND \"calendarID\" IN ('cal') AND "
               "(\"blockedFromCalendarID\" IS NULL OR \"blockedFromCalendarID\" = '') AND "
               "(\"travelSourceEventID\" IS NULL OR \"travelSourceEventID\" = '') AND " +
               pass;
    };
    // SQLite refuses to prepare a statement whose INDEXED BY index is missing or unusable, so a
    // renamed index throws here. The passes split events at now: with now at 12:00, 11:30 to 12:30
    // and 12:00 to 13:00 are in progress, while 11:00 to 12:00 is past.
    SQLite::Statement inProgress(db,
                                 select("INDEXED BY \"Event_endDate_startDate_index\"",
                                        "\"startDate\" <= ?3 AND \"endDate\" > ?3 ORDER BY \"startDate\", "
                                        "\"id\" LIMIT ?4"));
    SQLite::Statement upcoming(db, select("", "\"startDate\" > ?3 ORDER BY \"startDate\", \"id\" LIMIT ?4"));
    // Descending by end, the limit keeps the events that finished most recently; the id settles
    // ties, so the same rows make the cut in each pass.
    SQLite::Statement past(db, select("", "\"endDate\" <= ?3 ORDER BY \"endDate\" DESC, \"id\" LIMIT ?4"));
    SQLite::Statement calendars(
        db,
        "SELECT \"id\",\"googleID\",\"name\",\"colorHex\",\"accountEmail\",\"isPrimary\" "
        "FROM \"Calendar\" WHERE \"isVisible\" = 1 AND \"showEvents\" = 1");
    const auto text = [](SQLite::Statement& row, int column) {
        return row.isColumnNull(column) ? std::string() : std::string(row.getColumn(column).getText());
    };
    for (auto _ : state) {
        nlohmann::json events = nlohmann::json::array();
        // The order decides who gets the room. With a limit of 200 and 3 events in progress,
        // upcoming may take 197, and past is read only if some of those are left over.
        for (SQLite::Statement* pass : {&inProgress, &upcoming, &past}) {
            const int left = WidgetDataExporter::kEventLimit - int(events.size());
            if (left <= 0) break;
            pass->bind(1, upper.secondsSinceReferenceDate());
            pass->bind(2, lower.secondsSinceReferenceDate());
            pass->bind(3, kExportNow.secondsSinceReferenceDate());
            pass->bind(4, left);
            while (pass->executeStep()) {
                nlohmann::json event = {{"id", text(*pass, 0)},
                                        {"title", text(*pass, 1)},
                                        {"startDate", pass->getColumn(2).getDouble()},
                                        {"endDate", pass->getColumn(3).getDouble()},
                                        {"isAllDay", pass->getColumn(4).getInt() != 0},
                                        {"calendarID", text(*pass, 5)},
                                        {"calendarColorHex", "#336699"},
                                        {"calendarName", "Work"},
                                        {"hasConference", false},
                                        {"accountEmail", "ada@example.com"}};
                if (!pass->isColumnNull(7)) event["location"] = text(*pass, 7);
                if (!pass->isColumnNull(9)) event["googleEventID"] = text(*pass, 9);
                events.push_back(std::move(event));
            }
            // A statement has to be reset before it can be bound and stepped again in the next
            // pass of the outer loop.
            pass->reset();
        }
        // Past events arrive newest first and after the upcoming ones, so the list needs one order
        // by start. Being stable, the sort leaves events with equal starts as they were fetched.
        std::stable_sort(events.begin(), events.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
            return a["startDate"].get<double>() < b["startDate"].get<double>();
        });
        nlohmann::json calendarList = nlohmann::json::array();
        while (calendars.executeStep())
            calendarList.push_back({{"id", text(calendars, 0)},
                                    {"googleID", text(calendars, 1)},
                                    {"name", text(calendars, 2)},
                                    {"colorHex", text(calendars, 3)},
                                    {"accountEmail", text(calendars, 4)},
                                    {"isPrimary", calendars.getColumn(5).getInt() != 0}});
        calendars.reset();
        const double stamp = kExportNow.secondsSinceReferenceDate();
        bool ok = bench::writeAtomically(dir, "widget-events.json",
                                         nlohmann::json{{"events", events}, {"exportedAt", stamp}}.dump());
        // The write stands to the left of && so that it still happens when an earlier one failed;
        // with ok first, the remaining files would be skipped.
        ok = bench::writeAtomically(
                 dir, "widget-calendars.json",
                 nlohmann::json{{"calendars", calendarList}, {"exportedAt", stamp}}.dump()) &&
             ok;
        ok = bench::writeAtomically(dir, "widget-appearance.json",
                                    nlohmann::json{{"appearance",
                                                    {{"appearanceModeRaw", "Auto"},
                                                     {"appThemeIDRaw", "system"},
                                                     {"appTextScaleRaw", "standard"},
                                                     {"timeFormatRaw", "system"},
                                                     {"applyAppThemeToWidgets", true}}},
                                                   {"exportedAt", stamp}}
                                        .dump()) &&
             ok;
        ok = bench::writeAtomically(
                 dir, "widget-tasks.json",
                 nlohmann::json{{"tasks", nlohmann::json::array()}, {"exportedAt", stamp}}.dump()) &&
             ok;
        // The passes together must fill the limit exactly; a store with too few matching events
        // could make the baseline look cheaper than it is.
        if (!ok || events.size() != size_t(WidgetDataExporter::kEventLimit))
            state.SkipWithError("baseline failed");
    }
}

// The export's work runs on the exporter's queue: wall time is what counts.
BENCHMARK(BM_WidgetExport)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WidgetReexportUnchanged)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Wall time matches how the export is measured and takes in the waits for fsync, which CPU time
// would leave out.
BENCHMARK(BM_ExportBaseline)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu
