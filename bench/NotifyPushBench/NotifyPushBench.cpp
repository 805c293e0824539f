// Notifications: planning the next day's alerts out of a store of 100,000
// events (30 of them in the next 24 hours, every fifth with guests and a
// call link), against plain SQLite queries of the same rows (the calendars,
// the window's events with the fields the alerts read, the travel blocks).
//   build/release/bench/NotifyPushBench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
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
#include "orvu_Calendar/Notifications/UpcomingNotifications.h"
#include "bench/Support/RawSqliteRow.h"

namespace orvu {
namespace {

constexpr double kSpacingSeconds = 48 * 60;  // 30 starts in 24 hours
const Date kBase = Date::fromUnixSeconds(1'700'000'000);
const QString kAccount = QStringLiteral("me@example.com");

// Both benchmarks take their calendar from here, so they count days in the same zone on whatever
// machine they run. The dereference needs the zone name to be known to the time zone data.
GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

using Store = bench::SpacedEventsStore;

// The store is built on the first call and every later call returns that same one, so `events`
// counts only once: a call with another number would still get the first store. Both benchmarks
// therefore have to register the same argument. It is never deleted, and since each benchmark asks
// for it before its loop, the build is not timed.
Store& store(int events) {
    static Store* made = [events] {
        // This comes before the store is made, so code that reads the standard defaults from here
        // on meets an empty in-memory set and not the settings of the person running the program.
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        const QList<EventAttendee> guests{
            EventAttendee(kAccount, std::nullopt, std::nullopt, QStringLiteral("accepted"), false, false,
                          false, false),
            EventAttendee(QStringLiteral("ann@example.com"), std::nullopt, QStringLiteral("Ann"),
                          QStringLiteral("accepted"), false, false, false, false)};
        // The callback holds `guests` by reference, and `guests` ends with this lambda, so it may
        // run only while the store is being constructed.
        auto* s = new Store(QStringLiteral("notify.store"), events, kSpacingSeconds, kBase, kAccount,
                            [&guests](Event& event, int i) {
                                // Events 0, 5, 10 and so on get the guests and the link, so 30
                                // events in a row hold exactly 6 of them.
                                if (i % 5 != 0) return;
                                event.setAttendees(guests, Event::AttendeeWrite::replaceDamagedList);
                                event.setConferenceLink(QStringLiteral("https://meet.google.com/abc-%1").arg(i));
                            });
        // With 100,000 events this is 2880 * 100000 / 2 - 60 = 143,999,940 seconds after kBase,
        // one minute before a multiple of the spacing. With a start on each multiple, the next
        // ones lie 60, 2940, ... 83,580 seconds ahead, which is 30 inside a day; the 31st, at
        // 86,460, falls outside.
        s->now = kBase.addingSeconds(kSpacingSeconds * events / 2 - 60);
        return s;
    }();
    return *made;
}

// The braces fill the fields by position, so their order must follow the declaration of Input. The
// alerts asked for are 10 and 5 minutes ahead, plus the one for a meeting's end.
UpcomingNotifications::Input input(const Store& s) {
    NotificationPreferenceSnapshot preferences;
    preferences.meetingEndingAlert = true;
    preferences.timedAlertMinutes = {10, 5};
    return {s.now, {kAccount}, preferences, warsaw(), {}};
}

void BM_NotificationPlanBaseline(benchmark::State& state) {
    Store& s = store(int(state.range(0)));
    // A calendar day is added, not 86,400 seconds. The store's `now` falls in June 2028, far from
    // a clock change in Warsaw, so here the two are equal.
    const Date horizon = *warsaw().adding(CalendarComponent::Day, 1, s.now);
    SQLite::Database db(s.path.toStdString(), SQLite::OPEN_READONLY);
    size_t rows = 0;
    for (auto _ : state) {
        // The connection stays open across iterations, but the three statements are prepared anew
        // in each one, so compiling the SQL is part of the measured time.
        SQLite::Statement calendars(
            db,
            "SELECT googleID, accountEmail, notificationMinutesBefore FROM \"Calendar\" "
            "WHERE isVisible AND showEvents AND notificationsEnabled");
        // The ids are read for the cost of reading them; the next query names its two calendars
        // itself and does not depend on this list.
        std::vector<QString> ids;
        while (calendars.executeStep()) ids.push_back(QString::fromUtf8(calendars.getColumn(0).getText()));
        SQLite::Statement query(db,
                                "SELECT id, calendarID, title, location, conferenceLink, attendeesJSON, "
                                "startDate, endDate FROM \"Event\" WHERE calendarID IN ('work', 'home') "
                                "AND isAllDay = 0 AND startDate > ? AND startDate < ? ORDER BY startDate");
        // Dates are bound as seconds since the reference date, not Unix seconds. Both bounds are
        // strict, so an event starting exactly at `now` or at the horizon is left out.
        query.bind(1, s.now.secondsSinceReferenceDate());
        query.bind(2, horizon.secondsSinceReferenceDate());
        std::vector<std::array<QString, 6>> found = bench::readTextRows<6>(query);
        SQLite::Statement blocks(db,
                                 "SELECT id, travelSourceEventID FROM \"Event\" WHERE travelSourceEventID "
                                 "IS NOT NULL");
        while (blocks.executeStep()) found.push_back({QString::fromUtf8(blocks.getColumn(0).getText())});
        rows = found.size();
        benchmark::DoNotOptimize(ids);
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_NotificationPlanBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_NotificationPlan(benchmark::State& state) {
    Store& s = store(int(state.range(0)));
    // The input is made once, outside the timing, and its `now` is fixed, so each iteration plans
    // the same window.
    const UpcomingNotifications::Input given = input(s);
    size_t requests = 0;
    size_t rows = 0;
    for (auto _ : state) {
        const ScheduledNotificationPlan plan = UpcomingNotifications::makeNotificationPlan(*s.container, given);
        requests = plan.requests.size();
        rows = plan.travelSourceIDs.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["rows"] = double(rows);
    state.counters["requests"] = double(requests);
}
BENCHMARK(BM_NotificationPlan)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
