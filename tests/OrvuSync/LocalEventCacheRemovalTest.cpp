#include <gtest/gtest.h>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/LocalEventCacheRemoval.h"
#include "SyncStoreSeeds.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;
using Pending = LocalEventCacheRemoval::PendingChanges;
using namespace test;

const QString kMe = "me@example.com";
const QString kWork = "work@group.calendar.google.com";

class LocalEventCacheRemovalTest : public SyncStoreTest {
protected:
    LocalEventCacheRemovalTest() : SyncStoreTest("cache.store") {}

    // Five events of kWork (e0..e4), each with a focus link, two sync states,
    // two checkpoints, three pending changes, the calendar with local settings
    // and one task.
    void seedCache() {
        auto calendar = seedCalendar(context(), kWork, kMe, 3);
        calendar->setShowInMenuBar(false);
        calendar->setNotificationMinutesBefore(20);
        calendar->setShowEvents(false);
        for (int i = 0; i < 5; ++i) {
            const QString id = eventID(i);
            seedEvent(context(), kWork, id, i == 0 ? calendar : nullptr);
            seedFocusLink(context(), id, kMe, kWork);
        }
        seedSyncState(context(), kWork);
        seedSyncState(context(), "holidays");
        seedCheckpoint(context(), kWork, kMe);
        seedCheckpoint(context(), "holidays", kMe);
        seedPendingChange(context(), "p0", kWork, kMe, eventID(0), "create");
        seedPendingChange(context(), "p1", kWork, kMe, eventID(1), "update");
        seedPendingChange(context(), "p2", kWork, kMe, eventID(2), "delete");
        context().insert(std::make_shared<TaskItem>(
            "task", "list", kMe, "Task", std::nullopt, TaskItem::kStatusNeedsAction, std::nullopt,
            std::nullopt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        context().save();
    }

    static QString eventID(int i) { return kWork + "__e" + QString::number(i); }

    template <typename T>
    qint64 savedCount(const Predicate& predicate = {}) {
        ModelContext fresh(m_container);
        return fresh.fetchCount<T>(predicate);
    }

    // Ids of the saved events with their sync state, by id.
    QMap<QString, SyncState> savedEvents() {
        ModelContext fresh(m_container);
        QMap<QString, SyncState> events;
        for (const auto& event : fresh.fetch<Event>()) events.insert(event->id(), event->syncState());
        return events;
    }

    void expectCalendarAndTaskUnchanged() {
        ModelContext fresh(m_container);
        const auto calendars = fresh.fetch<Calendar>();
        ASSERT_EQ(calendars.size(), 1u);
        EXPECT_EQ(calendars[0]->sortOrder(), 3);
        EXPECT_FALSE(calendars[0]->showInMenuBar());
        EXPECT_EQ(calendars[0]->notificationMinutesBefore(), 20);
        EXPECT_FALSE(calendars[0]->showEvents());
        EXPECT_EQ(fresh.fetchCount<TaskItem>(), 1);
    }
};

TEST_F(LocalEventCacheRemovalTest, DiscardingPendingChangesRemovesTheWholeCacheButNotTheCalendars) {
    seedCache();

    // The ids are ignored when pending changes are discarded.
    const auto summary =
        LocalEventCacheRemoval::removeLocalEventCache(context(), Pending::discard, {eventID(0), eventID(1)});

    EXPECT_EQ(summary, (LocalEventCacheRemovalSummary{5, 2}));
    EXPECT_EQ(savedCount<Event>(), 0);
    EXPECT_EQ(savedCount<FocusLink>(), 0);
    EXPECT_EQ(savedCount<CalendarSyncState>(), 0);
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(), 0);
    EXPECT_EQ(savedCount<PendingSyncMutation>(), 0);
    EXPECT_FALSE(context().hasChanges());
    expectCalendarAndTaskUnchanged();
}

TEST_F(LocalEventCacheRemovalTest, KeepingWithoutIdsRemovesEveryEventButKeepsThePendingChanges) {
    seedCache();

    const auto summary = LocalEventCacheRemoval::removeLocalEventCache(context(), Pending::keep, {});

    EXPECT_EQ(summary, (LocalEventCacheRemovalSummary{5, 2}));
    EXPECT_EQ(savedCount<Event>(), 0);
    EXPECT_EQ(savedCount<FocusLink>(), 0);
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(), 0);
    EXPECT_EQ(savedCount<PendingSyncMutation>(), 3);
    expectCalendarAndTaskUnchanged();
}

TEST_F(LocalEventCacheRemovalTest, KeptEventsSurviveWithTheirLinksMarkedPending) {
    seedCache();

    // A repeated id and one that names no stored event change nothing.
    const auto summary = LocalEventCacheRemoval::removeLocalEventCache(
        context(), Pending::keep, {eventID(0), eventID(1), eventID(0), "orvu-temp-gone"});

    EXPECT_EQ(summary, (LocalEventCacheRemovalSummary{3, 2}));
    EXPECT_EQ(savedEvents(),
              (QMap<QString, SyncState>{{eventID(0), SyncState::pending}, {eventID(1), SyncState::pending}}));
    EXPECT_EQ(savedCount<FocusLink>(), 2);
    EXPECT_EQ(savedCount<FocusLink>(P::field("eventID").in({eventID(0), eventID(1)})), 2);
    EXPECT_EQ(savedCount<CalendarSyncState>(), 0);
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(), 0);
    EXPECT_EQ(savedCount<PendingSyncMutation>(), 3);
    EXPECT_FALSE(context().hasChanges());
    expectCalendarAndTaskUnchanged();
}

TEST_F(LocalEventCacheRemovalTest, EmptyStoreGivesZeroCounts) {
    EXPECT_EQ(LocalEventCacheRemoval::removeLocalEventCache(context(), Pending::discard, {}),
              LocalEventCacheRemovalSummary{});
    EXPECT_EQ(LocalEventCacheRemoval::removeLocalEventCache(context(), Pending::keep, {"a"}),
              LocalEventCacheRemovalSummary{});
}

TEST_F(LocalEventCacheRemovalTest, FailedRemovalSaveRollsBackAndLeavesNothingForTheNextSave) {
    seedCache();
    refuseWrites(storePath(), "CalendarSyncCheckpoint", {"DELETE"});

    EXPECT_THROW(LocalEventCacheRemoval::removeLocalEventCache(context(), Pending::discard, {}),
                 PersistenceError);
    EXPECT_FALSE(context().hasChanges());

    allowWrites(storePath());
    seedEvent(context(), "other", "other__e");
    context().save();
    EXPECT_EQ(savedCount<Event>(), 6);
    EXPECT_EQ(savedCount<FocusLink>(), 5);
    EXPECT_EQ(savedCount<CalendarSyncState>(), 2);
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(), 2);
    EXPECT_EQ(savedCount<PendingSyncMutation>(), 3);
}

TEST_F(LocalEventCacheRemovalTest, FailedPendingMarkKeepsTheSavedRemovalAndDropsTheMarks) {
    seedCache();
    refuseWrites(storePath(), "Event", {"UPDATE"});

    EXPECT_THROW(LocalEventCacheRemoval::removeLocalEventCache(context(), Pending::keep, {eventID(3)}),
                 PersistenceError);
    EXPECT_FALSE(context().hasChanges());

    allowWrites(storePath());
    context().save();
    EXPECT_EQ(savedEvents(), (QMap<QString, SyncState>{{eventID(3), SyncState::synced}}));
    EXPECT_EQ(savedCount<CalendarSyncCheckpoint>(), 0);
}

}  // namespace
}  // namespace orvu
