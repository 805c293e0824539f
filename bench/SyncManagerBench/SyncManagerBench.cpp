// Speed of what the sync manager hands the views besides the sync itself:
// the task chips of a six-week calendar page, the sync diagnostics rows read
// from a large store, and the diagnostics report built from them.
//
// Targets (Release): BM_ChipsByDay/5000 under 10 ms; BM_DiagnosticsRows
// (20 calendars of 10,000 events each) under 1 s; BM_DiagnosticsReport/400
// under 10 ms.

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/SyncDiagnosticsReader.h"
#include "OrvuSync/SyncDiagnosticsReport.h"
#include "OrvuSync/TaskCalendarQuery.h"

namespace orvu {
namespace {

constexpr double kDay = 86400.0;
// Wednesday 2026-03-11 17:00 UTC.
const Date kNow = *Date::fromIso8601(QStringLiteral("2026-03-11T17:00:00Z"));

struct Store {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    Store() {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("bench.store")),
                                         OrvuSchemaV5::schema(), OrvuMigrationPlan::plan());
    }
};

// `count` tasks of one account in four lists (one not shown), due over the
// half year around now, a tenth completed and a tenth placed at a time of day.
void seedTasks(const std::shared_ptr<ModelContainer>& container, int count) {
    ModelContext context(container);
    const QString account = QStringLiteral("ada@example.com");
    for (int list = 0; list < 4; ++list)
        context.insert(std::make_shared<TaskList>(QStringLiteral("list-%1").arg(list), account,
                                                  QStringLiteral("List %1").arg(list), std::nullopt,
                                                  list != 3));
    const Date firstDue = *Date::fromIso8601(QStringLiteral("2025-12-10T00:00:00Z"));
    for (int i = 0; i < count; ++i) {
        const QString list = QStringLiteral("list-%1").arg(i % 4);
        const QString googleID = QStringLiteral("task-%1").arg(i);
        const Date due = firstDue.addingSeconds(kDay * (i % 180));
        const bool completed = i % 10 == 3;
        context.insert(std::make_shared<TaskItem>(
            googleID, list, account, QStringLiteral("Task %1").arg(i), std::nullopt,
            QString::fromLatin1(completed ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction), due,
            completed ? std::optional<Date>(due) : std::nullopt, false, false, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt));
        if (i % 10 == 5)
            context.insert(std::make_shared<TaskSchedule>(account, list, googleID,
                                                          due.addingSeconds(9 * 3600.0), 45, kNow));
    }
    context.save();
}

void BM_ChipsByDay(benchmark::State& state) {
    Store store;
    seedTasks(store.container, static_cast<int>(state.range(0)));
    auto defaults = UserDefaults::inMemory();
    defaults->set(QString::fromLatin1(TaskDisplayPreferences::rollsOverOverdueKey), true);
    const GregorianCalendar calendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                     QStringLiteral("pl_PL"));
    // The six weeks of the month view that holds now.
    const Date from = calendar.startOfDay(*Date::fromIso8601(QStringLiteral("2026-02-23T12:00:00Z")));
    const Date to = *calendar.adding(CalendarComponent::Day, 42, from);
    std::size_t chips = 0;
    for (auto _ : state) {
        ModelContext context(store.container);  // as the chip loader does for every load
        const TaskChipsByDay byDay =
            TaskCalendarQuery::chipsByDay(from, to, context, calendar, *defaults, kNow);
        chips = 0;
        for (const auto& [day, list] : byDay) chips += static_cast<std::size_t>(list.size());
        benchmark::DoNotOptimize(chips);
    }
    state.counters["chips"] = static_cast<double>(chips);
}

void BM_DiagnosticsRows(benchmark::State& state) {
    Store store;
    const QString account = QStringLiteral("ada@example.com");
    const int calendars = 20;
    const int eventsPerCalendar = 10000;
    {
        ModelContext context(store.container);
        const QString attendees = QStringLiteral(
            R"([{"email":"ada@example.com","responseStatus":"%1"},{"email":"bob@example.com","responseStatus":"accepted"}])");
        for (int c = 0; c < calendars; ++c) {
            const QString googleID = QStringLiteral("cal-%1@group").arg(c);
            context.insert(std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID,
                                                      QStringLiteral("Calendar %1").arg(c), "#123456", true,
                                                      false, "owner", c, account));
            context.insert(std::make_shared<CalendarSyncCheckpoint>(
                googleID, account, QString("token"), kNow.addingSeconds(-30 * kDay),
                kNow.addingSeconds(60 * kDay), std::nullopt, kNow, 1));
            for (int i = 0; i < eventsPerCalendar; ++i) {
                Event::Init init;
                init.id = googleID + QStringLiteral("__e%1").arg(i);
                init.calendarID = googleID;
                init.title = QStringLiteral("Event %1").arg(i);
                init.startDate = kNow.addingSeconds(kDay * ((i % 365) - 180) + 3600.0 * (i % 9));
                init.endDate = init.startDate.addingSeconds(1800);
                init.isAllDay = i % 20 == 0;
                auto event = std::make_shared<Event>(init);
                if (i % 3 == 0)
                    event->setAttendeesJSON(attendees.arg(i % 9 == 0 ? QStringLiteral("needsAction")
                                                                     : QStringLiteral("declined")));
                context.insert(event);
            }
            context.save();
        }
    }
    const QSet<QString> connected{account, QStringLiteral("bob@elsewhere.com")};
    qsizetype rows = 0;
    for (auto _ : state) {
        ModelContext context(store.container);
        const QList<SyncDiagnosticsRow> read = SyncDiagnosticsReader::rows(context, account, connected);
        rows = read.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_DiagnosticsReport(benchmark::State& state) {
    QList<SyncDiagnosticsRow> rows;
    for (int i = 0; i < state.range(0); ++i) {
        SyncDiagnosticsRow row;
        row.calendarID = QStringLiteral("cal-%1@group").arg(i);
        row.accountEmail = QStringLiteral("account-%1@example.com").arg(i % 4);
        row.name = QStringLiteral("Calendar %1").arg((i * 7919) % 1000);
        row.isSynced = i % 5 != 0;
        row.accessRole = QStringLiteral("owner");
        row.storedEventCount = 1000 + i;
        row.hasSyncToken = i % 2 == 0;
        row.lastSuccessfulSyncAt = kNow.addingSeconds(-60.0 * i);
        row.startDateRange = SyncDiagnosticsRow::ClosedDateRange{kNow.addingSeconds(-100 * kDay - 3600.0 * i),
                                                                 kNow.addingSeconds(200 * kDay + 3600.0 * i)};
        row.allDayCount = i;
        row.lastOutcome = QStringLiteral("failed");
        row.lastErrorKind = QStringLiteral("api");
        row.lastErrorCode = 503;
        rows.append(row);
    }
    std::size_t length = 0;
    for (auto _ : state) {
        const QString text = SyncDiagnosticsReport::text(rows, kNow);
        length = static_cast<std::size_t>(text.size());
        benchmark::DoNotOptimize(length);
    }
    state.counters["characters"] = static_cast<double>(length);
}

BENCHMARK(BM_ChipsByDay)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagnosticsRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DiagnosticsReport)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
