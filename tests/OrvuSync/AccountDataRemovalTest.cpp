/*
 * Seeds a store with the data of one or more accounts, runs AccountDataRemoval::removeLocalData
 * for one of them and checks both the returned summary and what is left in the store. Seeding and
 * removal share the fixture's context, while the saved... helpers read through a fresh one, so
 * they show what was committed and not what is pending. Much of the seeded data uses the same ids
 * for different accounts, so a removal that went by id alone would take the other account's rows
 * too. Seeds have to be saved before the removal is run, as its result is compared with committed
 * rows.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/AccountDataRemoval.h"
#include "SyncStoreSeeds.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;
using namespace test;

const QString kMe = "me@example.com";
const QString kOther = "other@example.com";
const QString kThird = "third@example.com";
// The id of a calendar that several accounts can hold at once; each account then has its own
// calendar record for it.
const QString kTeam = "team@group.calendar.google.com";

class AccountDataRemovalTest : public SyncStoreTest {
protected:
    AccountDataRemovalTest() : SyncStoreTest("accounts.store") {}

    AccountLocalDataRemovalSummary removeMine() {
        // Works on the context that did the seeding, so tests can check afterwards that the
        // removal left no pending changes in it.
        return AccountDataRemoval::removeLocalData(context(), kMe);
    }

    template <typename T>
    qint64 savedCount(const Predicate& predicate = {}) {
        // A new context for every count, so pending changes or records held by the fixture's
        // context cannot colour the answer.
        ModelContext fresh(m_container);
        return fresh.fetchCount<T>(predicate);
    }

    qint64 savedOf(const EntitySchema& entity, const QString& account) {
        ModelContext fresh(m_container);
        // The field is addressed by name, so the entity passed in must have an accountEmail field.
        return fresh.fetchCount(entity, P::field("accountEmail") == account);
    }

    // The calendar record an event is attached to ("" for none; "missing" when
    // the event is gone), read through a fresh context.
    QString savedOwner(const QString& eventID) {
        ModelContext fresh(m_container);
        const auto rows = fresh.fetch<Event>({P::field("id") == eventID});
        if (rows.empty()) return "missing";
        // An event that exists without a calendar gives an empty text, which keeps it apart from
        // "missing" for an event that was deleted.
        return rows.front()->calendar() ? rows.front()->calendar()->id() : QString();
    }

    // One task, task list, schedule, task checkpoint and room of the account.
    void seedTaskData(const QString& account, int tasks = 1) {
        // Ids start at task-0 for every account, and the list and the room have the same ids too.
        // The account is what tells the rows of two accounts apart. The schedule below refers to
        // task-0, so at least one task should be seeded.
        for (int i = 0; i < tasks; ++i)
            context().insert(
                std::make_shared<TaskItem>(QString("task-%1").arg(i), "list", account, "Task", std::nullopt,
                                           TaskItem::kStatusNeedsAction, std::nullopt, std::nullopt, false,
                                           false, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        context().insert(std::make_shared<TaskList>("list", account, "List", std::nullopt, true));
        context().insert(
            std::make_shared<TaskSchedule>(account, "list", "task-0", Date(800'000'000), 30, std::nullopt));
        context().insert(std::make_shared<TaskSyncCheckpoint>("list", account, std::nullopt, std::nullopt));
        context().insert(std::make_shared<DirectoryRoom>("room@example.com", account, "Room", std::nullopt,
                                                         std::nullopt, std::nullopt, std::nullopt,
                                                         std::nullopt, Date(800'000'000)));
    }

    void expectTaskDataOf(const QString& account, qint64 tasks) {
        EXPECT_EQ(savedOf(TaskItem::entitySchema(), account), tasks);
        // Seeding adds exactly one list, schedule, checkpoint and room whatever the number of
        // tasks, so each of them is expected once while the account has tasks and not at all after
        // the removal.
        const qint64 others = tasks > 0 ? 1 : 0;
        EXPECT_EQ(savedOf(TaskList::entitySchema(), account), others);
        EXPECT_EQ(savedOf(TaskSchedule::entitySchema(), account), others);
        EXPECT_EQ(savedOf(TaskSyncCheckpoint::entitySchema(), account), others);
        EXPECT_EQ(savedOf(DirectoryRoom::entitySchema(), account), others);
    }
};

TEST_F(AccountDataRemovalTest, RemovesTheAccountsCalendarsAndEverythingStoredUnderIt) {
    // Seeded out of alphabetical order, so the sorted list expected in the summary cannot simply
    // be the order of insertion.
    for (const QString id : {"beta", "alpha", "gamma"}) {
        auto calendar = seedCalendar(context(), id, kMe);
        // This event carries the calendar's id but is attached to no calendar record. Following
        // the relationship alone would miss it, unlike the attached one on the next line.
        seedEvent(context(), id, id + "__merged");
        seedEvent(context(), id, id + "__attached", calendar);
        seedFocusLink(context(), id + "__merged", kMe, id);
        seedSyncState(context(), id);
        seedCheckpoint(context(), id, kMe);
        seedPendingChange(context(), "p-" + id, id, kMe, id + "__merged");
    }
    seedFocusLink(context(), "elsewhere__e", kMe, "elsewhere");  // the account's link of no stored calendar
    seedTaskData(kMe, 3);
    // The other account gets a row of each kind as well, and all of them have to outlast the
    // removal.
    auto theirs = seedCalendar(context(), "theirs", kOther);
    seedEvent(context(), "theirs", "theirs__e", theirs);
    seedFocusLink(context(), "theirs__e", kOther, "theirs");
    seedSyncState(context(), "theirs");
    seedCheckpoint(context(), "theirs", kOther);
    seedPendingChange(context(), "p-theirs", "theirs", kOther, "theirs__e");
    seedTaskData(kOther, 2);
    context().save();

    const auto summary = removeMine();

    EXPECT_EQ(summary.calendarIDs, (QStringList{"alpha", "beta", "gamma"}));
    EXPECT_EQ(summary.calendarCount, 3);
    // Three calendars with two events each, one merged and one attached.
    EXPECT_EQ(summary.deletedEventCount, 6);
    EXPECT_EQ(summary.preservedSharedEventCount, 0);
    EXPECT_EQ(summary.deletedSyncStateCount, 3);
    EXPECT_EQ(summary.deletedTaskCount, 3);
    // The removal has saved its own work; the caller has nothing left to commit.
    EXPECT_FALSE(context().hasChanges());

    EXPECT_EQ(savedOf(Calendar::entitySchema(), kMe), 0);
    EXPECT_EQ(savedCount<Event>(), 1);
    EXPECT_EQ(savedOwner("theirs__e"), Calendar::compoundID("theirs", kOther));
    // Four links of the removed account are gone, the three on its calendars and the one for the
    // calendar that was never stored. The link of the other account is the one that remains.
    EXPECT_EQ(savedCount<FocusLink>(), 1);
    EXPECT_EQ(savedCount<CalendarSyncState>(), 1);
    EXPECT_EQ(savedOf(CalendarSyncCheckpoint::entitySchema(), kMe), 0);
    EXPECT_EQ(savedOf(CalendarSyncCheckpoint::entitySchema(), kOther), 1);
    EXPECT_EQ(savedOf(PendingSyncMutation::entitySchema(), kMe), 0);
    EXPECT_EQ(savedOf(PendingSyncMutation::entitySchema(), kOther), 1);
    expectTaskDataOf(kMe, 0);
    expectTaskDataOf(kOther, 2);
}

TEST_F(AccountDataRemovalTest, SharedCalendarsEventsStayAndAttachedOnesMoveToTheOtherAccount) {
    auto mine = seedCalendar(context(), kTeam, kMe);
    // The second account holds the same calendar under its own record, and that makes the calendar
    // shared.
    seedCalendar(context(), kTeam, kOther);
    seedEvent(context(), kTeam, kTeam + "__a1", mine);
    seedEvent(context(), kTeam, kTeam + "__a2", mine);
    seedEvent(context(), kTeam, kTeam + "__merged");
    seedFocusLink(context(), kTeam + "__a1", kMe, kTeam);
    seedSyncState(context(), kTeam);
    seedCheckpoint(context(), kTeam, kMe);
    seedCheckpoint(context(), kTeam, kOther);
    seedPendingChange(context(), "p-me", kTeam, kMe, kTeam + "__a1");
    // Belongs to the other account although its event is attached to the removed account's record,
    // so it has to stay.
    seedPendingChange(context(), "p-other", kTeam, kOther, kTeam + "__a2");
    context().save();

    const auto summary = removeMine();

    // The calendar is still listed and counted, because the account's own record of it was removed
    // even though the events stay.
    EXPECT_EQ(summary.calendarIDs, QStringList{kTeam});
    EXPECT_EQ(summary.calendarCount, 1);
    // Counts the two attached events, which had to be moved. The merged event stays as well, but
    // it was attached to no record and is not counted.
    EXPECT_EQ(summary.preservedSharedEventCount, 2);
    EXPECT_EQ(summary.deletedEventCount, 0);
    EXPECT_EQ(summary.deletedSyncStateCount, 0);
    const QString otherRecord = Calendar::compoundID(kTeam, kOther);
    EXPECT_EQ(savedOwner(kTeam + "__a1"), otherRecord);
    EXPECT_EQ(savedOwner(kTeam + "__a2"), otherRecord);
    // An event without a calendar record is not given one by the hand-over.
    EXPECT_EQ(savedOwner(kTeam + "__merged"), "");
    EXPECT_EQ(savedCount<Calendar>(), 1);
    // The sync state is kept by calendar id and not by account, so the other account still needs
    // it. Checkpoints and pending changes do belong to an account, and of those the removed
    // account's rows go.
    EXPECT_EQ(savedCount<CalendarSyncState>(), 1);
    EXPECT_EQ(savedCount<FocusLink>(), 1);  // my link on a shared calendar's event stays
    EXPECT_EQ(savedOf(CalendarSyncCheckpoint::entitySchema(), kMe), 0);
    EXPECT_EQ(savedOf(CalendarSyncCheckpoint::entitySchema(), kOther), 1);
    EXPECT_EQ(savedCount<PendingSyncMutation>(P::field("id") == "p-me"), 0);
    EXPECT_EQ(savedCount<PendingSyncMutation>(P::field("id") == "p-other"), 1);
}

TEST_F(AccountDataRemovalTest, EventsMoveToTheFirstOtherCalendarInStoreOrder) {
    auto mine = seedCalendar(context(), kTeam, kMe);
    // Inserted before the record of kOther, although kOther sorts first by name. The expected
    // owner therefore shows that store order decides, not the alphabet.
    seedCalendar(context(), kTeam, kThird);
    seedCalendar(context(), kTeam, kOther);
    seedEvent(context(), kTeam, kTeam + "__e", mine);
    context().save();

    removeMine();

    EXPECT_EQ(savedOwner(kTeam + "__e"), Calendar::compoundID(kTeam, kThird));
}

TEST_F(AccountDataRemovalTest, AccountWithoutCalendarsStillLosesItsTasksRoomsAndLinks) {
    seedTaskData(kMe, 2);
    seedFocusLink(context(), "x__e", kMe, "x");
    // Same event and same calendar as the link above, so only the account separates the two.
    seedFocusLink(context(), "x__e", kOther, "x");
    seedTaskData(kOther);
    context().save();

    const auto summary = removeMine();

    // The last number is the count of deleted tasks, two as seeded. Everything else is empty or
    // zero, since links, lists and rooms have no count in the summary.
    EXPECT_EQ(summary, (AccountLocalDataRemovalSummary{{}, 0, 0, 0, 0, 2}));
    expectTaskDataOf(kMe, 0);
    expectTaskDataOf(kOther, 1);
    EXPECT_EQ(savedOf(FocusLink::entitySchema(), kMe), 0);
    EXPECT_EQ(savedOf(FocusLink::entitySchema(), kOther), 1);
}

TEST_F(AccountDataRemovalTest, AccountWithNothingStoredWritesNothing) {
    seedCalendar(context(), kTeam, kOther);
    seedTaskData(kOther);
    context().save();
    // The observers live in a separate context, so they hear of the removal only if it commits
    // something to calendars or tasks.
    ModelContext watcher(m_container);
    qint64 commits = 0;
    const auto token = watcher.observe<Calendar>([&](const EntityChange&) { ++commits; });
    const auto taskToken = watcher.observe<TaskItem>([&](const EntityChange&) { ++commits; });
    // Deals with whatever is still waiting from the seeding before the counter is reset, so that
    // later counts belong to the removal alone.
    watcher.processPendingChanges();
    commits = 0;

    EXPECT_EQ(removeMine(), AccountLocalDataRemovalSummary{});
    // The account must be compared as plain text. As a pattern, % would match the other account's
    // rows, and the quoted text below would match every row if it became part of the SQL.
    EXPECT_EQ(AccountDataRemoval::removeLocalData(context(), "%"), AccountLocalDataRemovalSummary{});
    EXPECT_EQ(AccountDataRemoval::removeLocalData(context(), "x' OR '1'='1"),
              AccountLocalDataRemovalSummary{});

    // Changes reach the observers when the watcher processes them, so a count of zero means
    // something only after this call.
    watcher.processPendingChanges();
    EXPECT_EQ(commits, 0);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(savedCount<Calendar>(), 1);
    expectTaskDataOf(kOther, 1);
}

TEST_F(AccountDataRemovalTest, FailedSaveRollsBackAndLeavesNothingForTheNextSave) {
    auto calendar = seedCalendar(context(), "alpha", kMe);
    seedEvent(context(), "alpha", "alpha__e", calendar);
    seedCheckpoint(context(), "alpha", kMe);
    seedTaskData(kMe);
    // The account has one calendar of its own and one shared one, so the failing removal includes
    // both deletions and a hand-over.
    auto shared = seedCalendar(context(), kTeam, kMe);
    seedCalendar(context(), kTeam, kOther);
    seedEvent(context(), kTeam, kTeam + "__e", shared);
    context().save();
    // Refuses deletes on tasks alone. The other tables would accept their changes, so whatever is
    // unchanged afterwards was kept by the rollback.
    refuseWrites(storePath(), "TaskItem", {"DELETE"});

    EXPECT_THROW(removeMine(), PersistenceError);
    EXPECT_FALSE(context().hasChanges());

    allowWrites(storePath());
    // An unrelated event, saved through the same context. Had the failed removal left deletions
    // pending, this save would commit them, and the counts below would come out lower.
    seedEvent(context(), "other", "other__e");
    context().save();
    EXPECT_EQ(savedOf(Calendar::entitySchema(), kMe), 2);
    // The event of alpha, the one of the shared calendar and the unrelated one just added.
    EXPECT_EQ(savedCount<Event>(), 3);
    // The hand-over of the shared calendar's event was not committed either.
    EXPECT_EQ(savedOwner(kTeam + "__e"), shared->id());
    EXPECT_EQ(savedOf(CalendarSyncCheckpoint::entitySchema(), kMe), 1);
    expectTaskDataOf(kMe, 1);

    // Once the store takes writes again, the removal goes through.
    EXPECT_EQ(removeMine().deletedEventCount, 1);
    // Both calendar records of the account are gone now. The single deleted event was the one of
    // alpha, as the shared calendar's event passed to the other account.
    EXPECT_EQ(savedOf(Calendar::entitySchema(), kMe), 0);
}

}  // namespace
}  // namespace orvu
