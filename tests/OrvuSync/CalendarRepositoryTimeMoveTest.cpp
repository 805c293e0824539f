/*
 * Moves events in time through the repository, against a fake Google server, and compares the
 * store, the journal rows, the undo stack and the failures told to the user. `shifted` changes an
 * event in memory and hands back its old times, then `moveEvent` or `moveEventsInTime` records or
 * refuses the change. Checks placed before `settleWrites` see what the call did at once, and those
 * after it see what the sends led to. `successes` and `failures` add up over a test, so the counts
 * compared near its end are totals. The crash test builds a second repository over the same store
 * and replays the journal there.
 */
#include <atomic>

#include "EventWriteTest.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"

namespace orvu::test {
namespace {

// The tests lean on the inherited `event`: it is `e1` on the primary calendar, is titled "Lunch",
// begins at `start` and lasts one hour.
class CalendarRepositoryTimeMoveTest : public EventWriteTest {
protected:
    // Moves the event by `seconds` as a grid drag does, and hands the move over.
    CalendarRepository::EventTimeMove shifted(const std::shared_ptr<Event>& moved, double seconds) {
        // The old times must be taken before the setters run, because afterwards the event holds
        // only the new ones. They are what a refused or undone move goes back to.
        CalendarRepository::EventTimeMove move{moved, moved->startDate(), moved->endDate()};
        // Both ends shift by the same amount, so the length stays: 7200 seconds turn `start` to
        // `start` + 3600 into `start` + 7200 to `start` + 10800.
        moved->setStartDate(moved->startDate().addingSeconds(seconds));
        moved->setEndDate(moved->endDate().addingSeconds(seconds));
        return move;
    }

    // The event has to exist on the fake, as the result is dereferenced unchecked. A start without
    // a `dateTime`, as an all-day event has, reads as an empty string and so matches no expected
    // time.
    std::string googleStart(const std::string& calendarID = "primary") {
        return calendars.event(calendarID, "e1")->at("start").value("dateTime", "");
    }
    // As the client writes a whole second.
    static std::string wire(Date instant) {
        // A text ending in `:00.000Z` becomes `:00Z`. A fraction such as `.250` does not match and
        // stays in the text.
        std::string text = FakeGoogle::rfc3339(instant);
        if (const auto millis = text.find(".000"); millis != std::string::npos) text.erase(millis, 4);
        return text;
    }
};

TEST_F(CalendarRepositoryTimeMoveTest, AMoveReachesGoogleAndUndoAndRedoAlternateMoveEvent) {
    const Date later = start.addingSeconds(7200);
    const auto move = shifted(event, 7200);
    repository->moveEvent(move.event, move.oldStart, move.oldEnd, "none");
    // Nothing has been settled yet: the pending state, the journal row and the undo step are in
    // place when `moveEvent` returns.
    EXPECT_EQ(event->syncState(), SyncState::pending);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->operation(), "update");
    EXPECT_EQ(repository->undoManager().undoActionName(), "Move Event");
    settleWrites();
    EXPECT_EQ(googleStart(), wire(later));
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(successes, 1);

    // Undo is a write of its own. The event turns pending again and the old start has to travel to
    // Google like the first move did.
    ASSERT_TRUE(repository->undoManager().undo());
    EXPECT_EQ(event->startDate(), start);
    EXPECT_EQ(event->syncState(), SyncState::pending);
    EXPECT_EQ(repository->undoManager().redoActionName(), "Move Event");
    settleWrites();
    EXPECT_EQ(googleStart(), wire(start));

    ASSERT_TRUE(repository->undoManager().redo());
    EXPECT_EQ(event->startDate(), later);
    EXPECT_EQ(repository->undoManager().undoActionName(), "Move Event");
    settleWrites();
    EXPECT_EQ(googleStart(), wire(later));
    // The end must have followed the start through move, undo and redo: `start` + 7200 + 3600.
    EXPECT_EQ(event->endDate(), later.addingSeconds(3600));
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(failures.empty());
    // The move, the undo and the redo each count as one success.
    EXPECT_EQ(successes, 3);
}

TEST_F(CalendarRepositoryTimeMoveTest, TimesGoogleOwnsAreTakenBackAtOnceAndOnlyTheOtherMovesAreRecorded) {
    auto gmail = addEvent("g1", "Flight");
    gmail->setEventType(QStringLiteral("fromGmail"));
    mainContext->save();

    repository->moveEventsInTime({shifted(gmail, 3600)}, "none");
    // There is no `settleWrites` before these checks, so the refusal and the return to the old
    // time happen inside the call, without waiting for Google. No row and no undo step may be
    // left, or a later replay or undo would act on a move that never took place.
    EXPECT_EQ(gmail->startDate(), start);
    EXPECT_EQ(gmail->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(repository->undoManager().canUndo());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["title"], "Flight");
    EXPECT_EQ(failures[0]["message"], "This event's time is managed by Gmail.");

    // The first refusal put the flight back at `start`, so it can be shifted by an hour again. In
    // the mixed batch it drops out alone, while `e1` is recorded, can be undone and is sent.
    repository->moveEventsInTime({shifted(gmail, 3600), shifted(event, 3600)}, "none");
    EXPECT_EQ(gmail->startDate(), start);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->eventID(), event->id());
    EXPECT_EQ(repository->undoManager().undoActionName(), "Move Event");
    settleWrites();
    EXPECT_EQ(google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/e1").size(), 1u);
    EXPECT_TRUE(google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/g1").empty());
}

TEST_F(CalendarRepositoryTimeMoveTest, ARefusalBesideAMoveThatCannotBeRecordedKeepsNoNewTimeOnDisk) {
    auto gmail = addEvent("g1", "Flight");
    gmail->setEventType(QStringLiteral("fromGmail"));
    mainContext->save();
    // A send-updates text with a lone surrogate cannot be encoded: the row is refused.
    const QString unencodable = QString(QChar(0xD800));
    // Two different things go wrong in one call: the flight is refused by its type, and the row
    // for `e1` cannot be written. Taking back the first must not save the new time of the second
    // along with it.
    repository->moveEventsInTime({shifted(gmail, 3600), shifted(event, 3600)}, unencodable);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(repository->lastSyncError().has_value());
    EXPECT_FALSE(repository->undoManager().canUndo());
    // Only the refusal is listed as a failure here. The row that could not be recorded shows up in
    // `lastSyncError` instead.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"], "This event's time is managed by Gmail.");
    // A new context over the same container reads what was saved. The objects in `mainContext`
    // could show the right time while the disk holds another.
    ModelContext fresh(store->modelContainer());
    const auto stored = fresh.fetch<Event>(FetchDescriptor{Predicate::field("id") == event->id()});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->startDate(), start);
    EXPECT_EQ(stored[0]->syncState(), SyncState::synced);
    settleWrites();
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(CalendarRepositoryTimeMoveTest,
       MovesOfEventsGoogleHasNotCreatedYetAreQueuedAfterTenSecondsAndToldOnce) {
    auto first = addEvent("orvu-temp-1", "Draft one");
    auto second = addEvent("orvu-temp-2", "Draft two");
    // Pending together with a temporary ID stands for an event whose creation has not come back
    // from Google, so there is no Google event to patch yet.
    first->setSyncState(SyncState::pending);
    second->setSyncState(SyncState::pending);
    mainContext->save();
    repository->moveEventsInTime({shifted(first, 1800), shifted(second, 1800)}, "none");
    settleWrites();
    ASSERT_EQ(rows().size(), 2u);
    // The moves are not lost: both rows stay queued with one try counted, although the events
    // themselves show as failed.
    for (const auto& row : rows()) {
        EXPECT_EQ(row->state(), "queued");
        EXPECT_EQ(row->retryCount(), 1);
    }
    EXPECT_EQ(first->syncState(), SyncState::failed);
    EXPECT_EQ(second->syncState(), SyncState::failed);
    EXPECT_EQ(repository->lastSyncError()->message(),
              "Failed to move event: the pending Google event was not created.");
    // Two moves failed in the same batch but one message is told, and it names the first event
    // passed in.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["title"], "Draft one");
    EXPECT_EQ(failures[0]["message"],
              "Couldn't move \"Draft one\": Orvu couldn't send this change to Google. Try again after the "
              "next sync.");
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(CalendarRepositoryTimeMoveTest,
       OnlyTheFirstFailureOfARunIsToldAndAMoveOfAnEventGoneFromGoogleIsNotRetried) {
    auto gone = addEvent("e2", "Review");
    mainContext->save();
    // The reply depends on the path: `e1` meets a 503, which may pass, and `e2` a 404, which will
    // not.
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([](const RecordedRequest& request) {
        if (request.path.ends_with("/e1"))
            return std::optional<Reply>(FakeGoogle::googleError(503, "backendError", "Backend Error"));
        return std::optional<Reply>(FakeGoogle::googleError(404, "notFound", "Not Found"));
    });
    repository->moveEventsInTime({shifted(event, 900), shifted(gone, 900)}, "none");
    settleWrites();

    // Only the 503 leaves a row behind, queued with one try counted. The row of the 404 is
    // dropped, since sending it again could not succeed.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->eventID(), event->id());
    EXPECT_EQ(rows()[0]->state(), "queued");
    EXPECT_EQ(rows()[0]->retryCount(), 1);
    EXPECT_EQ(event->syncState(), SyncState::failed);
    EXPECT_EQ(google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/e2").size(), 1u);
    // The event gone from Google is not marked failed. It reads as synced with a `lastModified` in
    // the distant past, not the time of the attempted move.
    EXPECT_EQ(gone->syncState(), SyncState::synced);
    EXPECT_EQ(gone->lastModified(), Date::distantPast());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["title"], "Lunch");
    EXPECT_TRUE(failures[0]["message"].toString().startsWith("Couldn't move \"Lunch\": "));
    EXPECT_EQ(successes, 0);
}

TEST_F(CalendarRepositoryTimeMoveTest,
       OccurrencesOfOneSeriesMovedTogetherReadTheSeriesOnceAroundTheEarlierStart) {
    auto morning = addEvent("s1_a", "Standup", QStringLiteral("s1"));
    auto evening = addEvent("s1_b", "Standup", QStringLiteral("s1"));
    mainContext->save();
    // Requests made while setting up are dropped, so the list read counted below can only come
    // from the move.
    google.server().clearRequests();
    // The later target is passed first on purpose: `evening` goes to `start` + 7200 and `morning`
    // to `start` + 3600. A range built around the first element of the batch would therefore
    // differ from the expected one.
    repository->moveEventsInTime({shifted(evening, 7200), shifted(morning, 3600)}, "none");
    settleWrites();
    const auto lists = google.server().requests("GET", "/calendar/v3/calendars/primary/events");
    ASSERT_EQ(lists.size(), 1u);
    const auto [from, to] = CalendarRepository::dateRangeAround(start.addingSeconds(3600));
    EXPECT_EQ(lists[0].queryItem("timeMin"), wire(from));
    EXPECT_EQ(morning->syncState(), SyncState::synced);
    EXPECT_EQ(evening->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryTimeMoveTest, AMoveInTimeKeepsACalendarMoveThatHasNotReachedGoogleYet) {
    std::atomic<bool> down{true};
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest&) {
        // An empty optional lets the request through to the fake's normal handling. Changing
        // `down` thus brings Google back without touching the route.
        if (!down) return std::optional<Reply>();
        return std::optional<Reply>(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    });
    // This is the calendar move to `target`. It meets the 503 and stays in the journal as the
    // single row.
    repository->updateEvent(event, "none", std::nullopt, target);
    settleWrites();
    ASSERT_EQ(rows().size(), 1u);
    const auto move = shifted(event, 3600);
    repository->moveEvent(move.event, move.oldStart, move.oldEnd, "none");
    settleWrites();
    // The time move does not add a second row. It joins the waiting one, which must keep its
    // target calendar or the earlier move would be forgotten.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->payload().targetCalendarRowID, std::optional<QString>(target->id()));

    down = false;
    clock->advance(std::chrono::minutes(2));
    drive(repository->replayPendingMutations());
    // One replay carried out both moves: the ID now begins with the new calendar, and the start on
    // that calendar is an hour later.
    EXPECT_EQ(event->id(), "team__e1");
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(googleStart("team"), wire(start.addingSeconds(3600)));
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryTimeMoveTest, AMoveTheOrganizersCopyRefusesIsTakenBackWithoutTouchingTheLastError) {
    event->setOrganizerEmail(QStringLiteral("boss@elsewhere.com"));
    event->setGuestsCanModify(true);
    mainContext->save();
    repository->moveEventsInTime({shifted(event, 3600)}, "none");
    settleWrites();
    // Unlike the Gmail refusal, this one is checked after the writes have settled. Both times
    // return, the row goes, and the user is told, yet `lastSyncError` stays empty and no PATCH was
    // sent for `e1`.
    EXPECT_EQ(event->startDate(), start);
    EXPECT_EQ(event->endDate(), start.addingSeconds(3600));
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(repository->lastSyncError().has_value());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0]["message"].toString().startsWith("Couldn't move \"Lunch\": "));
    EXPECT_TRUE(google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/e1").empty());
}

TEST_F(CalendarRepositoryTimeMoveTest, InLocalCommitModeMovesAreCommittedWithOneDateAndNothingElse) {
    const Date demoNow = Date(800'000'000);
    // With this function set, moves are committed to the store at once: no rows are journaled and
    // no requests go out. Its result becomes the `lastModified` of both events.
    repository->localCommitDate = [demoNow] { return demoNow; };
    auto second = addEvent("e2", "Review");
    mainContext->save();
    // Kept by event ID, because the check after the undo reads the events back from the store and
    // needs the time each one had before.
    const std::map<QString, Date> before{{event->id(), event->startDate()},
                                         {second->id(), second->startDate()}};
    google.server().clearRequests();
    repository->moveEventsInTime({shifted(event, 3600), shifted(second, 3600)}, "none");
    settleWrites();
    for (const auto& moved : {event, second}) {
        EXPECT_EQ(moved->syncState(), SyncState::synced);
        EXPECT_EQ(moved->lastModified(), demoNow);
        EXPECT_EQ(moved->startDate(), start.addingSeconds(3600));
    }
    // The move is one step: undone, both events are back at their times.
    EXPECT_EQ(repository->undoManager().undoActionName(), "Move Event");
    // A single undo must bring back both events. A step per event would leave one of them an hour
    // late.
    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    for (const auto& moved : {event, second}) {
        // Read through a new context so that the comparison is with the saved time, not with the
        // object the undo changed in memory.
        ModelContext reader(m_container);
        const auto found = reader.fetch<Event>(FetchDescriptor{Predicate::field("id") == moved->id()});
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front()->startDate(), before.at(moved->id())) << "saved at its old time";
        EXPECT_EQ(moved->syncState(), SyncState::synced);
    }
    EXPECT_TRUE(repository->undoManager().canRedo());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(CalendarRepositoryTimeMoveTest, AfterACrashAtAnyPointOfAMoveTheReplayLeavesGoogleAndTheStoreAgreeing) {
    // The flag tells whether the move outlives the crash. Only a stop before the save loses it;
    // from the save on, the journal row is there for the replay to finish.
    const std::vector<std::pair<const char*, bool>> points = {
        {"timeMove.beforeSave", false},  // the move never reached the disk
        {"timeMove.afterSave", true},
        {"timeMove.beforeGoogle", true},
        {"timeMove.afterGoogle", true},
    };
    int number = 0;
    for (const auto& [point, kept] : points) {
        SCOPED_TRACE(point);
        // A new ID per round (`c1` to `c4`) keeps the events of earlier rounds, which stay in the
        // store and on the fake, out of the checks.
        const QString googleID = QStringLiteral("c%1").arg(++number);
        auto subject = addEvent(googleID, "Lunch");
        mainContext->save();
        repository->crashHookForTesting = [this,
                                           crashAt = QString::fromLatin1(point)](const QString& reached) {
            if (reached == crashAt) repository->simulateCrashForTesting();
        };
        const auto move = shifted(subject, 3600);
        repository->moveEvent(move.event, move.oldStart, move.oldEnd, "none");
        settleWrites();

        // The new repository over the same store plays the restarted app. It has only the saved
        // rows to go by.
        makeRepository();
        drive(repository->replayPendingMutations());
        const auto stored = mainContext->fetch<Event>(
            FetchDescriptor{Predicate::field("id") == Event::compoundID("primary", googleID)});
        ASSERT_EQ(stored.size(), 1u);
        // For `timeMove.beforeSave` this is `start`, for the other three points `start` + 3600.
        const Date expected = kept ? start.addingSeconds(3600) : start;
        EXPECT_EQ(stored[0]->startDate(), expected);
        const std::string onGoogle =
            calendars.event("primary", googleID.toStdString())->at("start").value("dateTime", "");
        // Two spellings are accepted: one as the client writes a whole second, the other as the
        // fake formats an instant. In the round where the move was lost, nothing was sent to
        // rewrite the seeded text.
        EXPECT_TRUE(onGoogle == wire(expected) || onGoogle == FakeGoogle::rfc3339(expected)) << onGoogle;
        EXPECT_EQ(stored[0]->syncState(), SyncState::synced);
        EXPECT_TRUE(rows().empty());
    }
}

TEST_F(CalendarRepositoryTimeMoveTest, AMoveInTimeOfAnEventWithAnUnsentCalendarMoveMakesBothMoves) {
    std::atomic<bool> down{true};
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest&) {
        if (!down) return std::optional<Reply>();
        return std::optional<Reply>(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    });
    const auto before = EventSnapshot::capture(*event);
    repository->updateEvent(event, "none", before, target);
    settleWrites();
    ASSERT_EQ(rows().size(), 1u);
    ASSERT_EQ(rows()[0]->state(), "queued");
    // Whatever was told about the failed calendar move is cleared, so that the check at the end
    // speaks only of the time move.
    failures.clear();
    down = false;

    const Date later = start.addingSeconds(3600);
    const auto move = shifted(event, 3600);
    repository->moveEvent(move.event, move.oldStart, move.oldEnd, "none");
    // Checked before settling: the row already carries the target calendar when `moveEvent`
    // returns, so one send can make both moves.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->payload().targetCalendarRowID, std::optional<QString>(target->id()));
    settleWrites();

    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(event->id(), "team__e1");
    EXPECT_EQ(event->calendar(), target);
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(googleStart("team"), wire(later));
    // The old copy may be missing from the primary calendar or be there as cancelled. Only a live
    // one fails the check.
    EXPECT_FALSE(calendars.event("primary", "e1").has_value() &&
                 calendars.event("primary", "e1")->value("status", "") != "cancelled");
    EXPECT_TRUE(failures.empty());
    // The guard refers to the local `down`, so it is lifted while that variable still exists.
    google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard({});
}

}  // namespace
}  // namespace orvu::test
