/*
 * Checks how TaskScheduleStore saves, finds and applies the time a user gives a task, and that
 * TaskCalendarQuery picks the same schedule row for its chips. The fixture stores one task due
 * 2026-02-10, and the tests add schedules through the store or insert rows directly to create
 * states that setSchedule() does not produce. Results are read back through a separate context to
 * see the file's content. Triggers and renamed tables, set up over a second SQLite connection,
 * provoke failed writes and reads.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/TaskCalendarQuery.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;

const QString kAda = QStringLiteral("ada@example.com");
const QString kInbox = QStringLiteral("inbox");

Date instant(const char* text) {
    return *Date::fromIso8601(QString::fromLatin1(text));
}

// Schedules on a Warsaw calendar (UTC+1 in winter).
class TaskScheduleStoreTest : public test::SyncStoreTest {
protected:
    TaskScheduleStoreTest() : SyncStoreTest("schedules.store") {}

    void SetUp() override {
        SyncStoreTest::SetUp();
        m_clock = std::make_shared<ManualClock>(instant("2026-02-02T08:00:00Z"));
        // The due date is 00:00 UTC, which is 01:00 in Warsaw on the same day. No TaskList is
        // stored for `inbox`, and the chip tests below show that the task still appears.
        m_task = std::make_shared<TaskItem>(QStringLiteral("t1"), kInbox, kAda, QStringLiteral("Report"),
                                            std::nullopt, QString::fromLatin1(TaskItem::kStatusNeedsAction),
                                            instant("2026-02-10T00:00:00Z"), std::nullopt, false, false,
                                            std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        context().insert(m_task);
        context().save();
    }

    // What the file holds for the task, read through a context of its own.
    std::vector<std::shared_ptr<TaskSchedule>> storedRows() {
        // A new context per call reads what was saved, free of objects the fixture's context still
        // holds. All rows with the task's identifier are returned, so a duplicate shows up as a
        // size above one.
        m_fresh = std::make_unique<ModelContext>(m_container);
        return m_fresh->fetch<TaskSchedule>(FetchDescriptor{
            P::field("scheduleID") == TaskSchedule::makeID(QStringLiteral("t1"), kInbox, kAda)});
    }

    // The connection is separate from the context's, so triggers and renames take effect in the
    // file behind its back. The error text is copied before it is freed, and the connection closed
    // before the final assertion.
    void execOnFile(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("pl_PL")};
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<TaskItem> m_task;
    std::unique_ptr<ModelContext> m_fresh;
};

TEST_F(TaskScheduleStoreTest, SetScheduleKeepsOneRowPerTaskAndStoresAtLeastOneMinute) {
    // A length of 0 is raised to one minute before it is stored, so the file itself holds 1.
    TaskScheduleStore::setSchedule(*m_task, instant("2026-02-10T08:30:00Z"), 0, context(), m_clock->now());
    auto rows = storedRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->scheduledStart(), instant("2026-02-10T08:30:00Z"));
    EXPECT_EQ(rows[0]->durationMinutes(), 1);
    EXPECT_EQ(rows[0]->updatedAt(), m_clock->now());
    EXPECT_EQ(rows[0]->accountEmail(), kAda);
    EXPECT_EQ(rows[0]->taskListGoogleID(), kInbox);
    EXPECT_EQ(rows[0]->taskGoogleID(), QStringLiteral("t1"));

    // Moves the clock from 08:00 to 08:05 so that the second `updatedAt` differs from the first;
    // otherwise an update that forgot the field would pass.
    m_clock->advance(std::chrono::minutes(5));
    const auto returned = TaskScheduleStore::setSchedule(*m_task, instant("2026-02-10T13:15:00Z"), 45,
                                                         context(), m_clock->now());
    rows = storedRows();
    // Still one row: the second call changed the existing schedule and did not add another.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->scheduledStart(), instant("2026-02-10T13:15:00Z"));
    EXPECT_EQ(rows[0]->durationMinutes(), 45);
    EXPECT_EQ(rows[0]->updatedAt(), m_clock->now());
    // Compares shared pointers, so the lookup must return the very object that setSchedule()
    // returned, not an equal copy.
    EXPECT_EQ(TaskScheduleStore::schedule(*m_task, context()), returned);
}

TEST_F(TaskScheduleStoreTest, PlacementTakesTheDayFromTheDueDateAndTheTimeFromTheSchedule) {
    // These schedules are never inserted: placement() works from its arguments alone. 08:30 UTC in
    // January is 09:30 in Warsaw, and that wall time is what must carry over to the due day.
    TaskSchedule morning(kAda, kInbox, QStringLiteral("t1"), instant("2026-01-20T08:30:00Z"), 30,
                         std::nullopt);
    TaskSchedule none(kAda, kInbox, QStringLiteral("t1"), std::nullopt, 30, std::nullopt);
    TaskSchedule empty(kAda, kInbox, QStringLiteral("t1"), instant("2026-01-20T08:30:00Z"), -5, std::nullopt);
    struct Case {
        const char* name;
        std::optional<Date> due;
        // May be null, which means that the task has no schedule and gives no placement.
        const TaskSchedule* schedule;
        std::optional<TaskScheduleStore::Placement> expected;
    };
    // In February Warsaw is at UTC+1, so 09:30 is 08:30 UTC; in June it is at UTC+2, so the same
    // 09:30 is 07:30 UTC. A length of -5 minutes ends one minute after the start. A missing
    // schedule, start or due date each gives no placement.
    const Case cases[] = {
        {"09:30 Warsaw on the due day", instant("2026-02-10T00:00:00Z"), &morning,
         TaskScheduleStore::Placement{instant("2026-02-10T08:30:00Z"), instant("2026-02-10T09:00:00Z")}},
        {"a moved due date keeps the time of day, in summer time", instant("2026-06-01T00:00:00Z"), &morning,
         TaskScheduleStore::Placement{instant("2026-06-01T07:30:00Z"), instant("2026-06-01T08:00:00Z")}},
        {"a negative length lasts one minute", instant("2026-02-10T00:00:00Z"), &empty,
         TaskScheduleStore::Placement{instant("2026-02-10T08:30:00Z"), instant("2026-02-10T08:31:00Z")}},
        {"no schedule", instant("2026-02-10T00:00:00Z"), nullptr, std::nullopt},
        {"a schedule without a start", instant("2026-02-10T00:00:00Z"), &none, std::nullopt},
        {"no due date", std::nullopt, &morning, std::nullopt},
    };
    for (const Case& c : cases) {
        // Changes the fixture's task in memory only; the next case sets its own due date, so the
        // order of the cases does not matter.
        m_task->setDue(c.due);
        EXPECT_EQ(TaskScheduleStore::placement(*m_task, c.schedule, m_calendar), c.expected) << c.name;
    }
}

TEST_F(TaskScheduleStoreTest, LookupAndChipsUseTheMostRecentlyUpdatedOfDuplicateRows) {
    // Three rows for one task, inserted directly because setSchedule() would keep just one. The
    // newest, updated on 1 February at 12:00, goes in second, so taking either the first or the
    // last inserted row would fail.
    context().insert(std::make_shared<TaskSchedule>(kAda, kInbox, QStringLiteral("t1"),
                                                    instant("2026-01-20T15:00:00Z"), 30,
                                                    instant("2026-02-01T00:00:00Z")));
    context().insert(std::make_shared<TaskSchedule>(kAda, kInbox, QStringLiteral("t1"),
                                                    instant("2026-01-20T08:00:00Z"), 60,
                                                    instant("2026-02-01T12:00:00Z")));
    context().insert(std::make_shared<TaskSchedule>(kAda, kInbox, QStringLiteral("t1"),
                                                    instant("2026-01-20T11:00:00Z"), 15,
                                                    instant("2026-01-31T00:00:00Z")));
    context().save();

    const auto found = TaskScheduleStore::schedule(*m_task, context());
    ASSERT_TRUE(found);
    // The lengths 30, 60 and 15 identify the rows; 60 belongs to the newest.
    EXPECT_EQ(found->durationMinutes(), 60);

    // The range is the Warsaw day of 10 February, 23:00 UTC to 23:00 UTC. The lookup and the query
    // must agree on the row, or a chip would show another time than the rest of the app.
    const TaskChipsByDay chips =
        TaskCalendarQuery::chipsByDay(instant("2026-02-09T23:00:00Z"), instant("2026-02-10T23:00:00Z"),
                                      context(), m_calendar, *m_defaults, m_clock->now());
    ASSERT_EQ(chips.size(), 1u);
    ASSERT_EQ(chips.begin()->second.size(), 1);
    EXPECT_EQ(
        chips.begin()->second.front().placement,
        (TaskScheduleStore::Placement{instant("2026-02-10T08:00:00Z"), instant("2026-02-10T09:00:00Z")}));
}

// The identifier is set when the row is built and does not follow a later change of
// `taskGoogleID`. Lookup and chips must both go by the identifier, so the row belongs to t1.
TEST_F(TaskScheduleStoreTest, ChipsFindARowByItsIdentifierEvenWhenItsTaskFieldsNameAnotherTask) {
    auto other = std::make_shared<TaskItem>(QStringLiteral("t2"), kInbox, kAda, QStringLiteral("Other"),
                                            std::nullopt, QString::fromLatin1(TaskItem::kStatusNeedsAction),
                                            instant("2026-02-10T00:00:00Z"), std::nullopt, false, false,
                                            std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    context().insert(other);
    auto row =
        std::make_shared<TaskSchedule>(kAda, kInbox, QStringLiteral("t1"), instant("2026-01-20T08:00:00Z"),
                                       60, instant("2026-02-01T00:00:00Z"));
    row->setTaskGoogleID(QStringLiteral("t2"));  // the identifier still names t1
    context().insert(row);
    context().save();
    // Confirms the lookup's answer first, so that the chips below are compared with a known owner:
    // the row for t1 and nothing for t2.
    ASSERT_EQ(TaskScheduleStore::schedule(*m_task, context()), row);
    ASSERT_EQ(TaskScheduleStore::schedule(*other, context()), nullptr);

    const TaskChipsByDay chips =
        TaskCalendarQuery::chipsByDay(instant("2026-02-09T23:00:00Z"), instant("2026-02-10T23:00:00Z"),
                                      context(), m_calendar, *m_defaults, m_clock->now());
    ASSERT_EQ(chips.size(), 1u);
    const QList<TaskCalendarChip>& day = chips.begin()->second;
    // Both tasks must have a chip before the loop runs, as otherwise one branch could go
    // unchecked.
    ASSERT_EQ(day.size(), 2);
    for (const TaskCalendarChip& chip : day) {
        if (chip.googleID == QStringLiteral("t1"))
            EXPECT_EQ(chip.placement, (TaskScheduleStore::Placement{instant("2026-02-10T08:00:00Z"),
                                                                    instant("2026-02-10T09:00:00Z")}));
        else
            EXPECT_EQ(chip.placement, std::nullopt) << chip.googleID.toStdString();
    }
}

// A refused save throws and leaves nothing in the context: no later save of
// anything else writes the refused time.
TEST_F(TaskScheduleStoreTest, AFailedSaveIsThrownAndNothingOfItWaitsForTheNextSave) {
    struct Case {
        const char* name;
        bool placedBefore;
        // The part of the SQL between the trigger's name and its body; it decides which kind of
        // write is refused.
        const char* trigger;
    };
    const Case cases[] = {
        {"new row", false, "BEFORE INSERT ON TaskSchedule"},
        {"changed row", true, "BEFORE UPDATE ON TaskSchedule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the row left by the case before. "New row" must cause an INSERT, so it starts
        // with none; "changed row" must cause an UPDATE, so it starts with one.
        context().removeAll(TaskSchedule::entitySchema());
        context().save();
        if (c.placedBefore)
            TaskScheduleStore::setSchedule(*m_task, instant("2026-02-10T07:00:00Z"), 15, context(),
                                           m_clock->now());
        // Created after the earlier placement is saved, so that only the next call to
        // setSchedule() meets the refusal.
        execOnFile(std::string("CREATE TRIGGER refuse ") + c.trigger +
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        EXPECT_ANY_THROW(TaskScheduleStore::setSchedule(*m_task, instant("2026-02-10T08:30:00Z"), 20,
                                                        context(), m_clock->now()));
        // The failed call must also undo its change in the context, not just report the error.
        EXPECT_FALSE(context().hasChanges());

        // Writes are allowed again and an unrelated edit is saved. If the refused schedule were
        // still waiting in the context, this save would put it in the file.
        execOnFile("DROP TRIGGER refuse;");
        m_task->setTitle(QStringLiteral("Report (final)"));
        context().save();
        const auto rows = storedRows();
        if (!c.placedBefore) {
            EXPECT_TRUE(rows.empty()) << "a later save wrote the refused row";
            continue;
        }
        // The row must still hold the first placement, 07:00 UTC for 15 minutes, and not the
        // refused 08:30 for 20.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->scheduledStart(), instant("2026-02-10T07:00:00Z"));
        EXPECT_EQ(rows[0]->durationMinutes(), 15);
    }
}

TEST_F(TaskScheduleStoreTest, UnreadableSchedulesReadAsNone) {
    // A schedule is saved first, so the null result comes from the unreadable table and not from a
    // task without a schedule. The lookup reports this as "none" and does not throw.
    TaskScheduleStore::setSchedule(*m_task, instant("2026-02-10T08:30:00Z"), 20, context(), m_clock->now());
    execOnFile("ALTER TABLE TaskSchedule RENAME TO TaskScheduleAway;");
    EXPECT_EQ(TaskScheduleStore::schedule(*m_task, context()), nullptr);
}

}  // namespace
}  // namespace orvu
