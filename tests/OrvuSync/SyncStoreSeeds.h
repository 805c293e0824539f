/*
 * Inline helpers build store records with fixed, repeatable values and insert them into the
 * context the caller passes; saving is left to the caller. Names and tokens are derived from the
 * ids and accounts given, so a failed comparison shows which record it met. Two further helpers
 * open the store file through an SQLite connection of their own and add or drop triggers that
 * abort writes. The refusal lives in the file, not in a context, so it lasts until the triggers
 * are dropped.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QFile>
#include <QtCore/QString>
#include <memory>
#include <string>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/CalendarSyncState.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuPersistence/ModelContext.h"

// Records the sync store tests put in a context (inserted, not saved), and a
// way to make the store refuse writes behind the runtime's back.
namespace orvu::test {

// The id is the compound of `googleID` and `account`, while the title uses `googleID` alone:
// copies of one calendar seeded for two accounts share a title.
inline std::shared_ptr<Calendar> seedCalendar(ModelContext& context, const QString& googleID,
                                              const QString& account, qint64 sortOrder = 0) {
    auto calendar =
        std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, "Cal " + googleID,
                                   "#123456", true, false, "writer", sortOrder, account);
    context.insert(calendar);
    return calendar;
}

// An event as the merges store it: keyed by Google calendar id, no calendar
// relation unless `owner` is given.
inline std::shared_ptr<Event> seedEvent(ModelContext& context, const QString& calendarID, const QString& id,
                                        const std::shared_ptr<Calendar>& owner = nullptr) {
    Event::Init init;
    init.id = id;
    init.calendarID = calendarID;
    init.title = "Event " + id;
    // Seeded events share one start and last 1800 seconds, so they all overlap; id, title and
    // calendar tell them apart, not time.
    init.startDate = Date(800'000'000);
    init.endDate = init.startDate.addingSeconds(1800);
    auto event = std::make_shared<Event>(init);
    context.insert(event);
    if (owner) event->setCalendar(owner);
    return event;
}

inline void seedFocusLink(ModelContext& context, const QString& eventID, const QString& account,
                          const QString& calendarID) {
    context.insert(std::make_shared<FocusLink>(eventID, account, calendarID, FocusLink::kFocusKind,
                                               QString("task"), QString("list"), Date(800'000'000)));
}

// The token carries the account, so checkpoints of two accounts for one calendar can be told
// apart: account `a` gives `token-a`. The first two dates lie 10,000,000 seconds either side of
// the instant the other dated seeds use.
inline void seedCheckpoint(ModelContext& context, const QString& calendarID, const QString& account) {
    context.insert(std::make_shared<CalendarSyncCheckpoint>(calendarID, account, QString("token-" + account),
                                                            Date(790'000'000), Date(810'000'000),
                                                            std::nullopt, Date(800'000'000), 2));
}

inline void seedSyncState(ModelContext& context, const QString& calendarID) {
    context.insert(
        std::make_shared<CalendarSyncState>(calendarID, QString("state-token"), Date(800'000'000)));
}

// Both dates are the same fixed instant in each row, so they give no order among several seeded
// changes.
inline void seedPendingChange(ModelContext& context, const QString& id, const QString& calendarID,
                              const QString& account, const QString& eventID,
                              const QString& operation = "update") {
    context.insert(std::make_shared<PendingSyncMutation>(id, calendarID, account, eventID, operation, "{}",
                                                         std::nullopt, "queued", 0, Date(800'000'000),
                                                         Date(800'000'000)));
}

// Makes every later insert, update and/or delete of `table`'s rows fail, as a
// refusing store would, until allowWrites(). Another connection's statements
// see the triggers at their next step.
inline void refuseWrites(const QString& path, const QString& table, const QStringList& operations) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test runs on unless it checks for
    // the failure itself.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    std::string sql;
    // One trigger per operation: table `Event` with `INSERT` gives `refuse_Event_INSERT`. The
    // prefix is what allowWrites() searches for. A second call with the same table and operation
    // fails, as that trigger name is taken.
    for (const QString& operation : operations)
        sql +=
            QString(
                "CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                .arg(table, operation)
                .toStdString();
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free() releases it, and the connection is closed before
    // the assertion, which would return early on failure.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

inline void allowWrites(const QString& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    std::string drops;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'refuse_%'",
                       -1, &statement, nullptr);
    // The names are gathered first and the query is finalized before the drops run, so no read of
    // sqlite_master is open while the schema changes. If no trigger matches, the script is empty
    // and sqlite3_exec() still returns SQLITE_OK.
    while (sqlite3_step(statement) == SQLITE_ROW)
        drops += "DROP TRIGGER \"" +
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + "\";";
    sqlite3_finalize(statement);
    const int rc = sqlite3_exec(db, drops.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

}  // namespace orvu::test
