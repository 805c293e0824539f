// The notification centre's own costs, each against plain work on the same
// rows in the same run:
//   BM_SchedulerRestore/500  a restart: the centre reads 500 stored requests
//                            and arms its timers, against a plain SELECT of
//                            the rows with their JSON parsed.
//   BM_RecordsRoundTrip/200  200 planned records turned into requests and
//                            back, against copying the prepared requests
//                            there and back (two plain copies each).
//   BM_ApplyPlan/200         a plan of 200 requests applied over the 200 it
//                            replaces, against one plain DELETE + INSERT
//                            transaction per row with prepared values.
//   build/release/bench/NotifyPushBench --benchmark_filter='Scheduler|RoundTrip|ApplyPlan'
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <memory>
#include <string>
#include <vector>

#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuDesktop/Notifications/PendingNotificationStore.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Notifications/NotificationService.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'700'000'000);

// A reminder like the planner's: a calendar trigger `i` minutes from now.
NotificationRequest reminder(int i, int shift = 0) {
    NotificationRequest request;
    request.identifier = QStringLiteral("orvu-event-e%1-0").arg(i);
    request.title = QStringLiteral("Design review %1").arg(i);
    request.body = QStringLiteral("10:%1 — Room 4 — Ann, Bob + 2").arg(i % 60);
    request.category = QStringLiteral("ORVU_EVENT");
    request.thread = QStringLiteral("orvu-events");
    request.userInfo = {{QStringLiteral("eventID"), QStringLiteral("e%1").arg(i)},
                        {QStringLiteral("calendarID"), QStringLiteral("work")}};
    request.relevanceScore = 0.7;
    const int minutes = 60 + i + shift;
    // The trigger is given as a wall-clock time without a zone, which is why the benchmarks that
    // run a centre pin the current zone to UTC first. Read in UTC, the earliest one comes 12
    // hours, 46 minutes and 40 seconds after kNow.
    request.trigger = NotificationTrigger::atMinute(2023, 11, 15, 10 + minutes / 60, minutes % 60);
    return request;
}

std::vector<NotificationRequest> reminders(int count, int shift = 0) {
    std::vector<NotificationRequest> requests;
    for (int i = 0; i < count; ++i) requests.push_back(reminder(i, shift));
    return requests;
}

// A centre on no bus over a file of its own.
struct Centre {
    // Must stay above `path`, whose initialiser uses it. Being first, it is also removed last.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("notifications.db"));
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    NotificationCenter posts;

    // Each call makes a new centre over the same file, so calling it again after the last one is
    // gone acts as a restart. The connection name was never connected, which leaves a
    // QDBusConnection that is simply not connected. The centre gets a plain pointer to `posts`, so
    // it must not outlive this struct; the benchmarks declare the Centre first for that reason.
    std::unique_ptr<DesktopNotificationCenter> make() {
        auto centre = std::make_unique<DesktopNotificationCenter>(QDBusConnection(QStringLiteral("orvu-no-bus")),
                                                                  path, clock, &posts);
        centre->start();
        return centre;
    }
};

void BM_SchedulerRestore(benchmark::State& state) {
    TimeZone::setCurrentForTesting(TimeZone::utc());
    Centre centre;
    {
        // The block ends the seeding centre before the loop starts, so its writes and its teardown
        // are not timed and no two centres share the file.
        auto first = centre.make();
        for (const auto& request : reminders(int(state.range(0)))) first->add(request);
    }
    for (auto _ : state) {
        // The timing covers construction, start(), the read of the pending list and the
        // destruction at the end of each iteration.
        auto restored = centre.make();
        benchmark::DoNotOptimize(restored->pendingRequests().size());
    }
}
BENCHMARK(BM_SchedulerRestore)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SchedulerRestoreBaseline(benchmark::State& state) {
    TimeZone::setCurrentForTesting(TimeZone::utc());
    Centre centre;
    {
        // Seeded through a real centre, exactly as in BM_SchedulerRestore, so both sides read a
        // table with the same rows.
        auto first = centre.make();
        for (const auto& request : reminders(int(state.range(0)))) first->add(request);
    }
    for (auto _ : state) {
        // Opened inside the loop because the centre it is compared with is also made anew in each
        // iteration.
        SQLite::Database db(centre.path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "SELECT identifier, fire_at, request FROM pending_notifications ORDER BY rowid");
        size_t rows = 0;
        while (query.executeStep()) {
            const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(query.getColumn(2).getString()));
            // Counting the rows that parse to an object makes the loop use the parsed document, so
            // the parse cannot be dropped as unused work.
            rows += json.isObject() ? 1 : 0;
            benchmark::DoNotOptimize(query.getColumn(0).getString());
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SchedulerRestoreBaseline)->Arg(500)->Unit(benchmark::kMillisecond);

// The planned form is derived from the same reminders that the plain version copies, so both sides
// carry equal content.
std::vector<ScheduledNotification> records(int count) {
    std::vector<ScheduledNotification> planned;
    for (const auto& request : reminders(count)) planned.push_back(ScheduledNotification::fromRequest(request));
    return planned;
}

void BM_RecordsRoundTrip(benchmark::State& state) {
    const std::vector<ScheduledNotification> planned = records(int(state.range(0)));
    for (auto _ : state) {
        std::vector<ScheduledNotification> back;
        // Space is reserved up front here and in the plain version, so neither side pays for a
        // growing vector and the conversions or copies stand out.
        back.reserve(planned.size());
        for (const auto& record : planned) back.push_back(ScheduledNotification::fromRequest(record.makeRequest()));
        benchmark::DoNotOptimize(back.data());
    }
}
BENCHMARK(BM_RecordsRoundTrip)->Arg(200);

void BM_RecordsRoundTripBaseline(benchmark::State& state) {
    const std::vector<NotificationRequest> prepared = reminders(int(state.range(0)));
    for (auto _ : state) {
        std::vector<NotificationRequest> copies;
        copies.reserve(prepared.size());
        for (const auto& request : prepared) {
            NotificationRequest there = request;
            // Two copies stand for the way there and the way back; the move into the vector adds
            // no third. Qt's strings are implicitly shared, so copying them raises reference
            // counts and duplicates no text.
            NotificationRequest back = there;
            copies.push_back(std::move(back));
        }
        benchmark::DoNotOptimize(copies.data());
    }
}
BENCHMARK(BM_RecordsRoundTripBaseline)->Arg(200);

void BM_ApplyPlan(benchmark::State& state) {
    TimeZone::setCurrentForTesting(TimeZone::utc());
    Centre centre;
    auto desktop = centre.make();
    const int count = int(state.range(0));
    // Two plans with equal identifiers whose triggers lie one minute apart: reminder 5 fires at
    // 11:05 in the first and at 11:06 in the second.
    QList<NotificationRequest> plans[2];
    for (const auto& request : reminders(count)) plans[0].append(request);
    for (const auto& request : reminders(count, 1)) plans[1].append(request);
    // Puts the first plan in place outside the timing, so that the first timed call already
    // replaces 200 requests. `next` starts at 1 to match.
    NotificationService::applyRequests(plans[0], *desktop, centre.clock->now());
    int next = 1;
    for (auto _ : state) {
        NotificationService::applyRequests(plans[next], *desktop, centre.clock->now());
        // Switching between 1 and 0 gives each call other fire times than the ones applied just
        // before.
        next = 1 - next;
    }
}
BENCHMARK(BM_ApplyPlan)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ApplyPlanBaseline(benchmark::State& state) {
    TimeZone::setCurrentForTesting(TimeZone::utc());
    Centre centre;
    { auto created = centre.make(); }
    // x
    const int count = int(state.range(0));
    struct Row {
        std::string identifier;
        std::string json;
    };
    // Indexed like the plans above, with the index used as the shift. Encoding happens here, so
    // the loop binds ready strings.
    std::vector<Row> rows[2];
    for (int plan = 0; plan < 2; ++plan)
        for (const auto& request : reminders(count, plan))
            rows[plan].push_back({request.identifier.toStdString(), PendingNotificationStore::encode(request).toStdString()});
    // Opening for reading and writing does not create a missing file, and preparing the statements
    // needs the table. The short-lived centre above has seen to both and is closed again by now.
    SQLite::Database db(centre.path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement remove(db, "DELETE FROM pending_notifications WHERE identifier = ?");
    SQLite::Statement insert(db, "INSERT INTO pending_notifications (identifier, fire_at, request) VALUES (?, NULL, ?)");
    // The table starts empty, so the first pass deletes nothing and only inserts. From the second
    // pass on, each DELETE removes the row that the other plan left under the same identifier.
    int next = 0;
    for (auto _ : state) {
        for (const Row& row : rows[next]) {
            // One transaction per row means 200 commits per iteration. Leaving the scope without
            // commit() would roll the row back.
            SQLite::Transaction transaction(db);
            remove.bind(1, row.identifier);
            remove.exec();
            // A statement that has run must be reset before it can be bound and run again for the
            // next row.
            remove.reset();
            insert.bind(1, row.identifier);
            insert.bind(2, row.json);
            insert.exec();
            insert.reset();
            transaction.commit();
        }
        next = 1 - next;
    }
}
BENCHMARK(BM_ApplyPlanBaseline)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
