#pragma once

// A store of invitations for the benchmarks of the pending-invitation reads:
// events over two years around a fixed now on eight team calendars, some of
// them awaiting the user's reply, and the count of those through the app's
// queries beside a plain SQLite COUNT of the same predicate.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/NeedsActionBackfill.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "OrvuSync/SyncActor.h"
#include "Support/Coro.h"

namespace orvu::bench {

inline const Date kInvitationsNow = Date::fromUnixSeconds(1'767'225'600);  // 2026-01-01
inline const QString kInvitee = QStringLiteral("ann@work.com");
inline constexpr int kInvitationCalendars = 8;

struct InvitationStore {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    QString path() const { return dir.filePath(QStringLiteral("invitations.store")); }
};

inline QStringList invitationCalendarIDs() {
    QStringList ids;
    for (int c = 0; c < kInvitationCalendars; ++c)
        ids << QStringLiteral("team-%1@group.calendar.google.com").arg(c);
    return ids;
}

// `count` events over two years around now on the eight calendars; every
// `invitationEvery`-th awaits the user's reply (a fifth of those weekly
// series of four), the rest have guests who all answered. With `filled`
// false the index of guests still to answer is left for the backfill, as in
// an old store.
inline std::unique_ptr<InvitationStore> makeInvitationStore(int count, int invitationEvery, bool filled) {
    static const bool preferences = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        return true;
    }();
    (void)preferences;
    auto store = std::make_unique<InvitationStore>();
    store->container = ModelContainer::open(StoreConfiguration::file(store->path()), OrvuSchemaV8::schema(),
                                            OrvuMigrationPlan::plan());
    auto context = store->container->makeContext();
    std::vector<std::shared_ptr<Calendar>> calendars;
    const QStringList ids = invitationCalendarIDs();
    for (int c = 0; c < kInvitationCalendars; ++c) {
        calendars.push_back(std::make_shared<Calendar>(Calendar::compoundID(ids[c], kInvitee), ids[c], ids[c],
                                                       QStringLiteral("#3366FF"), true, false,
                                                       QStringLiteral("owner"), c, kInvitee));
        context->insert(calendars.back());
    }
    const QString waiting =
        QStringLiteral(
            R"([{"email":"lead@corp.com","responseStatus":"accepted","organizer":true},{"email":"%1","responseStatus":"needsAction"}])")
            .arg(kInvitee);
    const QString answered =
        QStringLiteral(
            R"([{"email":"lead@corp.com","responseStatus":"accepted","organizer":true},{"email":"%1","responseStatus":"accepted"}])")
            .arg(kInvitee);
    for (int i = 0; i < count; ++i) {
        const auto& calendar = calendars[std::size_t(i % kInvitationCalendars)];
        Event::Init init;
        init.calendarID = calendar->googleID();
        init.id = Event::compoundID(init.calendarID, QStringLiteral("evt%1").arg(i));
        init.title = QStringLiteral("Design review %1").arg(i);
        // Spread evenly over the year before and the year after now (elapsed time).
        init.startDate = kInvitationsNow.addingSeconds(-365.0 * 86400 + 2 * 365.0 * 86400 * i / count);
        init.endDate = init.startDate.addingSeconds(3600);
        const bool invitation = i % invitationEvery == 0;
        if (invitation && (i / invitationEvery) % 5 == 0)
            init.recurringEventID = QStringLiteral("series%1").arg(i / (invitationEvery * 20));
        auto event = std::make_shared<Event>(init);
        event->setAttendeesJSON(invitation ? waiting : answered);
        event->setNeedsActionAttendeeEmailsJSON(
            filled ? (invitation ? QStringLiteral("[\"%1\"]").arg(kInvitee) : QStringLiteral("[]"))
                   : std::optional<QString>());
        event->setCalendar(calendar);
        context->insert(event);
    }
    context->save();
    return store;
}

// The pending-invitation predicate's SQL after `select`, then `tail`.
inline std::string pendingInvitationSQL(const char* select, const char* tail) {
    return std::string(select) +
           " FROM \"Event\" WHERE \"endDate\">?1 AND \"startDate\"<=?2 AND \"calendarID\" IN "
           "(?3,?4,?5,?6,?7,?8,?9,?10) AND \"needsActionAttendeeEmailsJSON\" IS NOT NULL AND "
           "\"needsActionAttendeeEmailsJSON\"<>'[]'" +
           tail;
}

// `sql` prepared on `db` with the predicate's now, horizon and calendars bound.
inline sqlite3_stmt* preparePendingInvitationSQL(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (!statement) return nullptr;
    const double now = kInvitationsNow.secondsSinceReferenceDate();
    sqlite3_bind_double(statement, 1, now);
    sqlite3_bind_double(statement, 2, now + PendingInvitationRule::kHorizonSeconds);
    const QStringList ids = invitationCalendarIDs();
    for (int c = 0; c < kInvitationCalendars; ++c) {
        const QByteArray id = ids[c].toUtf8();
        sqlite3_bind_text(statement, 3 + c, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    }
    return statement;
}

// The badge's count once the index is filled: the sync actor's backfill
// finds nothing, then the count on a reader context.
inline void runPendingInvitationCount(benchmark::State& state, InvitationStore& store) {
    auto clock = std::make_shared<ManualClock>(kInvitationsNow);
    SyncActor actor(store.container, clock, UserDefaults::inMemory());
    const PendingInvitationRule rule(kInvitationsNow, {}, {});
    const OwnReplies replies({kInvitee});
    qint64 counted = 0;
    for (auto _ : state) {
        test::run(NeedsActionBackfill::run(&actor, rule.now(), rule.horizon()));
        auto reader = store.container->makeContext();
        counted = PendingInvitationQueries::count(*reader, rule, replies);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["pending"] = double(counted);
}

// A plain SQLite COUNT of the same predicate, a series counting once.
inline void runRawPendingInvitationCount(benchmark::State& state, InvitationStore& store) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = preparePendingInvitationSQL(
        db, pendingInvitationSQL("SELECT COUNT(DISTINCT COALESCE(\"recurringEventID\",\"id\"))", ""));
    if (!statement) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    qint64 counted = 0;
    for (auto _ : state) {
        sqlite3_reset(statement);
        if (sqlite3_step(statement) == SQLITE_ROW) counted = sqlite3_column_int64(statement, 0);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["pending"] = double(counted);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

}  // namespace orvu::bench
