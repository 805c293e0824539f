// The tray's model: building the schedule snapshot out of a store of 100,000
// events (about 60 of them in the rest of today and tomorrow) against one
// plain SQLite query of the same rows, and one label update (countdown,
// title cut to fit) against the same text built by plain QString
// concatenation.
//   build/release/bench/MenuBarTrayBench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <array>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/SpacedEventsStore.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/ViewData/MenuBarScheduleSnapshot.h"
#include "bench/Support/RawSqliteRow.h"

namespace orvu {
namespace {

constexpr double kSpacingSeconds = 48 * 60;  // 60 starts in 48 hours
const Date kBase = Date::fromUnixSeconds(1'700'000'000);

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

using Store = bench::SpacedEventsStore;

Store& store(int events) {
    static Store* made = [events] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        auto* s = new Store(QStringLiteral("tray.store"), events, kSpacingSeconds, kBase,
                            QStringLiteral("me@example.com"));
        const GregorianCalendar calendar = warsaw();
        s->now =
            calendar.startOfDay(kBase.addingSeconds(kSpacingSeconds * events / 2)).addingSeconds(8 * 3600);
        return s;
    }();
    return *made;
}

void BM_MenuBarSnapshotBaseline(benchmark::State& state) {
    Store& s = store(int(state.range(0)));
    const GregorianCalendar calendar = warsaw();
    const Date windowEnd = *calendar.adding(CalendarComponent::Day, 2, calendar.startOfDay(s.now));
    SQLite::Database db(s.path.toStdString(), SQLite::OPEN_READONLY);
    size_t rows = 0;
    for (auto _ : state) {
        SQLite::Statement query(
            db,
            "SELECT id, calendarID, title, location, eventDescription, startDate, endDate, "
            "isAllDay FROM \"Event\" WHERE (eventType IS NULL OR eventType != 'workingLocation') "
            "AND endDate > ? AND startDate < ? AND calendarID IN ('work', 'home') "
            "ORDER BY startDate, id");
        query.bind(1, s.now.secondsSinceReferenceDate());
        query.bind(2, windowEnd.secondsSinceReferenceDate());
        const std::vector<std::array<QString, 5>> found = bench::readTextRows<5>(query);
        rows = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MenuBarSnapshotBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MenuBarSnapshot(benchmark::State& state) {
    Store& s = store(int(state.range(0)));
    const GregorianCalendar calendar = warsaw();
    size_t rows = 0;
    for (auto _ : state) {
        const MenuBarScheduleSnapshot snapshot = buildMenuBarScheduleSnapshot(s.container, s.now, calendar);
        rows = snapshot.panelEvents.size();
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MenuBarSnapshot)->Arg(100000)->Unit(benchmark::kMillisecond);

const QString kTitle = QStringLiteral("Quarterly planning with the platform and design teams");
const Date kNow = Date::fromUnixSeconds(1'800'000'000);
const Date kStart = kNow.addingSeconds(2 * 3600 + 5 * 60 + 30);

// The same two texts by hand: the countdown by concatenation, the visible
// title cut to 22 code units, the accessible one whole.
void BM_LabelUpdateBaseline(benchmark::State& state) {
    for (auto _ : state) {
        const qint64 minutes =
            qint64(kStart.secondsSinceReferenceDate() - kNow.secondsSinceReferenceDate()) / 60;
        const QString countdown = QStringLiteral("in ") + QString::number(minutes / 60) +
                                  QStringLiteral("h ") + QString::number(minutes % 60) + QStringLiteral("m");
        const QString visible =
            kTitle.left(30 - 3 - int(countdown.size()) - 1) + QStringLiteral("\u2026 \u00B7 ") + countdown;
        const QString accessible = kTitle + QStringLiteral(" \u00B7 ") + countdown;
        benchmark::DoNotOptimize(visible);
        benchmark::DoNotOptimize(accessible);
    }
}
BENCHMARK(BM_LabelUpdateBaseline);

void BM_LabelUpdate(benchmark::State& state) {
    for (auto _ : state) {
        const MenuBarLabelTexts texts =
            MenuBarManager::labelText(kTitle, MenuBarManager::startsInText(kNow, kStart), true);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_LabelUpdate);

}  // namespace
}  // namespace orvu
