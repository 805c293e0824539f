/*
 * Exercises single repository steps by calling them directly, without a replay pass: pruning the
 * occurrences of a series, decoding a queued row's payload, finding the event of a row, and
 * reverting a refused update. Events and rows are put in mainContext, the step is called, and the
 * store or the objects are read back. Dates are offsets from clock->now(), so the windows and
 * timestamps do not depend on the real time.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingMutationPayload.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

constexpr double kDay = 86400.0;

class CalendarRepositoryMutationStepsTest : public RepositoryTest {
protected:
    // Inserts an occurrence without saving it; the caller saves once its events are in place. The
    // stored id joins calendar and Google id, so "kept" becomes primary__kept.
    std::shared_ptr<Event> occurrence(const QString& id, double offsetDays,
                                      SyncState state = SyncState::synced) {
        Event::Init init;
        init.id = Event::compoundID("primary", id);
        init.googleEventID = id;
        init.calendarID = "primary";
        init.title = "Standup";
        init.startDate = clock->now().addingSeconds(offsetDays * kDay);
        init.endDate = init.startDate.addingSeconds(1800);
        init.recurringEventID = QStringLiteral("series");
        init.syncState = state;
        auto event = std::make_shared<Event>(init);
        mainContext->insert(event);
        return event;
    }
    std::set<QString> storedIDs() {
        std::set<QString> ids;
        for (const auto& event : mainContext->fetch<Event>()) ids.insert(event->id());
        return ids;
    }
};

TEST_F(CalendarRepositoryMutationStepsTest, PruningRemovesOnlySyncedOccurrencesTheRefetchCouldHaveSeen) {
    occurrence("kept", 1);
    occurrence("gone", 2);
    // Pending marks a local edit Google has not confirmed, so it must survive although it is
    // inside the window and not in the keep set.
    occurrence("edited", 3, SyncState::pending);
    occurrence("far", 200);  // outside the months that were read again
    mainContext->save();
    const auto [from, to] = CalendarRepository::dateRangeAround(clock->now());
    // Of the four events only "gone" is synced, inside the window and missing from the keep set.
    repository->pruneSeriesInstances("series", "primary", {"primary__kept"}, from, to);
    EXPECT_EQ(storedIDs(), (std::set<QString>{"primary__edited", "primary__far", "primary__kept"}));
}

TEST_F(CalendarRepositoryMutationStepsTest, AnUnreadablePayloadReadsAsVersionOneAndARowWithoutItsEventGoes) {
    // The first text parses but has no version, the second does not parse at all; both must end in
    // the same defaults.
    for (const char* text : {"{}", "not json"}) {
        PendingSyncMutation row("m", "primary", "a@x", "primary__e", "update", text, std::nullopt, "queued",
                                0, clock->now(), clock->now());
        const PendingMutationPayload payload = CalendarRepository::decodedPayload(row);
        EXPECT_EQ(payload.version, 1);
        EXPECT_FALSE(payload.targetCalendarRowID.has_value());
    }
    auto orphan =
        std::make_shared<PendingSyncMutation>("m1", "primary", "a@x", "primary__deleted", "update", "{}",
                                              std::nullopt, "queued", 0, clock->now(), clock->now());
    mainContext->insert(orphan);
    mainContext->save();
    // The lookup has a side effect: finding no event, it also deletes the row.
    EXPECT_EQ(repository->eventForPendingMutation(orphan), nullptr);
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0);
}

TEST_F(CalendarRepositoryMutationStepsTest, ARefusedUpdateWithoutSnapshotAsksTheNextFetchForGooglesCopy) {
    auto event = occurrence("e", 1, SyncState::pending);
    event->setEtag(QStringLiteral("\"7\""));
    mainContext->insert(std::make_shared<PendingSyncMutation>("m1", "primary", "a@x", event->id(), "update",
                                                              "{}", std::nullopt, "inFlight", 0, clock->now(),
                                                              clock->now()));
    mainContext->save();
    std::vector<QVariantMap> failures;
    auto token = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                    [&](const Notification& n) { failures.push_back(n.userInfo); });
    // With no snapshot there is no earlier title to restore. The etag is cleared and lastModified
    // falls to distantPast, so the event no longer claims to be current.
    repository->revertFailedGoogleUpdate(event, "m1", std::nullopt,
                                         std::make_exception_ptr(AppError::api(403, "forbidden")));
    EXPECT_EQ(event->etag(), std::nullopt);
    EXPECT_EQ(event->lastModified(), Date::distantPast());
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(event->title(), "Standup");
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0);
    // The revert commits its own work and leaves nothing for the caller to save.
    EXPECT_FALSE(mainContext->hasChanges());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0]["message"].toString().startsWith("Couldn't update \"Standup\": "));
    ASSERT_TRUE(repository->lastSyncError().has_value());
    EXPECT_TRUE(repository->lastSyncError()->message().startsWith("Failed to update event: "));
}

}  // namespace
}  // namespace orvu::test
