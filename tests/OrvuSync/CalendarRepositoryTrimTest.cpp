/*
 * Cuts a recurring series at one occurrence and checks that Google, the store and the journal end
 * up agreeing. A test puts the series on the fake, loads it with `loadSeries`, calls
 * `deleteRecurringEvent` with `thisAndFuture` and lets the sends run with `settleWrites`. That
 * call removes the occurrences and journals the end of the series; Google is then told to cancel
 * customised occurrences and to shorten the master's rule. Quits are played by a crash hook at a
 * named point, after which `makeRepository` gives a new repository over the same store and the
 * journal is replayed. Loops share one fixture, so rounds empty the store or move the clock past
 * the tombstones before the next begins.
 */
#include <atomic>
#include <optional>
#include <thread>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "RepositoryTest.h"
#include "Support/HeldRoute.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// This is both the master's ID and the start of its occurrences' IDs, which is why
// `storedSeriesIDs` can find the whole series by prefix.
constexpr const char* kSeries = "standup";

// A daily series on the fake (10:00 UTC from Tuesday 2026-01-06, the clock's
// next day), loaded into the store as the app has it before a series
// operation: the window's occurrences and the master.
class CalendarRepositoryTrimTest : public RepositoryTest {
protected:
    // The calendar has to exist on both sides: on the fake, so that requests for it are answered,
    // and in the store under account `a@x`, which `loadSeries` names when it syncs.
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        insertCalendar("primary", "a@x");
        mainContext->save();
    }

    // Days and hours below ten are padded to two digits: `at(6)` gives `2026-01-06T10:00:00Z` and
    // `at(7, 14)` gives `2026-01-07T14:00:00Z`.
    static std::string at(int day, int hour = 10) {
        return "2026-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "T" +
               (hour < 10 ? "0" : "") + std::to_string(hour) + ":00:00Z";
    }
    // `instance(8)` gives `standup_20260108T100000Z`. The stamp is the original start, so an
    // occurrence moved to 11:00 keeps its 10:00 ID.
    static std::string instance(int day) {
        return std::string(kSeries) + "_202601" + (day < 10 ? "0" : "") + std::to_string(day) + "T100000Z";
    }

    // With the default rule the six occurrences fall on January 6 to 11. A cut at the 8th
    // therefore keeps the 6th and 7th, and the 11th is the last day that has to disappear. Putting
    // the series again also resets the rule and the state a previous round left on the fake.
    void putTimedSeries(const std::string& rule = "RRULE:FREQ=DAILY;COUNT=6;INTERVAL=1") {
        calendars.putEvent("primary", {{"id", kSeries},
                                       {"summary", "Standup"},
                                       {"eventType", "default"},
                                       {"recurrence", {rule}},
                                       {"start", {{"dateTime", at(6)}, {"timeZone", "UTC"}}},
                                       {"end", {{"dateTime", at(6, 11)}, {"timeZone", "UTC"}}}});
    }
    // An occurrence Google keeps as an exception: moved by an hour, or retitled.
    void putException(int day, bool moved) {
        // The ID and `originalStartTime` tie the exception to its place in the series.
        // `putException(9, true)` runs from 11:00 to 12:00 under the usual title, while
        // `putException(10, false)` keeps 10:00 to 11:00 and differs by its title alone.
        calendars.putEvent("primary",
                           {{"id", instance(day)},
                            {"recurringEventId", kSeries},
                            {"summary", moved ? "Standup" : "Standup (long)"},
                            {"eventType", "default"},
                            {"originalStartTime", {{"dateTime", at(day)}, {"timeZone", "UTC"}}},
                            {"start", {{"dateTime", at(day, moved ? 11 : 10)}, {"timeZone", "UTC"}}},
                            {"end", {{"dateTime", at(day, moved ? 12 : 11)}, {"timeZone", "UTC"}}}});
    }

    // The sync of the window stores the occurrences, and the master is then fetched through one of
    // them. With `withMaster` false the master stays known to Google only, and the ID passed in is
    // not used.
    void loadSeries(const QString& firstOccurrenceID, bool withMaster = true) {
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        if (withMaster) {
            const auto occurrence = stored(firstOccurrenceID);
            ASSERT_NE(occurrence, nullptr) << firstOccurrenceID.toStdString();
            ASSERT_NE(drive(repository->loadSeriesMaster(occurrence)), nullptr);
        }
        // From here on the request log holds only what the tested operation sends.
        google.server().clearRequests();
    }

    // Gives null when no event has this ID, which is how the tests check that an occurrence was
    // removed.
    std::shared_ptr<Event> stored(const QString& id) {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("id") == id;
        const auto rows = mainContext->fetch<Event>(descriptor);
        return rows.empty() ? nullptr : rows.front();
    }
    std::shared_ptr<Event> storedOccurrence(int day) {
        return stored(Event::compoundID("primary", QString::fromStdString(instance(day))));
    }
    // Sorting makes the result independent of the fetch order. The master comes first, since
    // `standup` is a prefix of `standup_20260106T100000Z`. A second copy of an event would show up
    // as a repeated ID.
    QStringList storedSeriesIDs(const QString& series = QString::fromLatin1(kSeries)) {
        QStringList ids;
        for (const auto& event : mainContext->fetch<Event>())
            if (event->googleEventID().startsWith(series)) ids.append(event->googleEventID());
        ids.sort();
        return ids;
    }
    std::vector<std::shared_ptr<PendingSyncMutation>> rows() {
        return mainContext->fetch<PendingSyncMutation>();
    }
    // The writes that reached the fake, in order ("DELETE <event id>", "PATCH <event id>").
    std::vector<std::string> writes() {
        std::vector<std::string> lines;
        for (const RecordedRequest& r : google.server().requests()) {
            // Reads are left out, so an empty result means that nothing on Google was asked to
            // change. For a write, the text after the last slash of the path is the event ID.
            if (r.method == "GET") continue;
            lines.push_back(r.method + " " + r.path.substr(r.path.rfind('/') + 1));
        }
        return lines;
    }
    bool tombstoned(const std::string& googleID) {
        // A new reader over the same defaults and clock sees the tombstones as they were stored,
        // and their expiry follows the test clock.
        return PendingDeletionTombstones(m_defaults, clock)
            .hasPendingDeletionTombstone(QString::fromStdString(googleID), "primary");
    }
    // A master without a `recurrence` reads as an empty array, which equals none of the expected
    // rules.
    Json fakeRecurrence() { return calendars.event("primary", kSeries)->value("recurrence", Json::array()); }
};

TEST_F(CalendarRepositoryTrimTest, TheMasterEndsASecondBeforeTheCutInTheSeriesOwnFormAndCountIsDropped) {
    // One series, the occurrence to cut at, the rule the master must have afterwards, and the IDs
    // that may remain in the store.
    struct Case {
        const char* name;
        Json master;
        QString cutOccurrence;
        std::string expectedRule;
        QStringList kept;
    };
    // The end takes the form of the series' start. For the timed one, a cut at 10:00:00 on January
    // 8 gives `UNTIL=20260108T095959Z`, and COUNT goes because a rule may not hold both COUNT and
    // UNTIL. For the all-day one, the same cut gives the date `20260107`, written where the old
    // UNTIL stood, so the order of the parts is kept.
    const std::vector<Case> cases = {
        {"timed, COUNT dropped, UNTIL in UTC",
         {{"id", "timed"},
          {"summary", "Standup"},
          {"eventType", "default"},
          {"recurrence", {"RRULE:FREQ=DAILY;COUNT=6;INTERVAL=1"}},
          {"start", {{"dateTime", at(6)}, {"timeZone", "UTC"}}},
          {"end", {{"dateTime", at(6, 11)}, {"timeZone", "UTC"}}}},
         "primary__timed_20260108T100000Z",
         "RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z",
         {"timed", "timed_20260106T100000Z", "timed_20260107T100000Z"}},
        {"all-day, UNTIL the day before, in place of the old one",
         {{"id", "holiday"},
          {"summary", "Holiday"},
          {"eventType", "default"},
          {"recurrence", {"RRULE:FREQ=DAILY;UNTIL=20260112;INTERVAL=1"}},
          {"start", {{"date", "2026-01-06"}}},
          {"end", {{"date", "2026-01-07"}}}},
         "primary__holiday_20260108",
         "RRULE:FREQ=DAILY;UNTIL=20260107;INTERVAL=1",
         {"holiday", "holiday_20260106", "holiday_20260107"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calendars.putEvent("primary", c.master);
        loadSeries(c.cutOccurrence);
        const std::string masterID = c.master["id"];
        const auto cut = stored(c.cutOccurrence);
        ASSERT_NE(cut, nullptr);

        repository->deleteRecurringEvent(cut, RecurrentScope::thisAndFuture);
        // The undo step is there before any send has run.
        EXPECT_EQ(repository->undoManager().undoActionName(), "Delete This and Following");
        settleWrites();

        const auto patches =
            google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/" + masterID);
        ASSERT_EQ(patches.size(), 1u);
        // The rule is compared in the request, on the fake and in the stored master, so a
        // difference between what was sent and what was kept locally is caught.
        EXPECT_EQ(Json::parse(patches[0].body)["recurrence"], Json::array({c.expectedRule}));
        EXPECT_EQ(calendars.event("primary", masterID)->value("recurrence", Json::array()),
                  Json::array({c.expectedRule}));
        const auto master = stored(Event::compoundID("primary", QString::fromStdString(masterID)));
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->recurrenceLinesForSync(), QStringList{QString::fromStdString(c.expectedRule)});
        EXPECT_EQ(master->syncState(), SyncState::synced);
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(storedSeriesIDs(QString::fromStdString(masterID)), c.kept);

        // Long after the tombstones expired, a fetch brings nothing back.
        clock->advance(std::chrono::seconds(1000));
        // While tombstones last they could hide an occurrence Google still returns. Past their
        // expiry, only the shortened rule itself keeps the removed days away.
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        EXPECT_EQ(storedSeriesIDs(QString::fromStdString(masterID)), c.kept);

        // The store is emptied for the next case. The first series stays on the fake and is loaded
        // again with the second, but the ID prefix keeps it out of that comparison.
        for (const auto& event : mainContext->fetch<Event>()) mainContext->remove(event);
        mainContext->save();
        google.server().clearRequests();
    }
}

TEST_F(CalendarRepositoryTrimTest, ExceptionsFromTheCutOnAreCancelledBeforeTheMasterIsSent) {
    putTimedSeries();
    putException(9, true);    // moved: known from the store
    putException(10, false);  // retitled: only Google's instances show it
    putException(7, true);    // before the cut: stays
    loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));

    // The cut at the 8th lies between the exception on the 7th and those on the 9th and 10th. The
    // `all` has to reach the cancellations as well as the master's update.
    repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture, "all");
    // The trim holds its journal: a replay pass meanwhile sends none of it.
    drive(repository->replayPendingMutations());
    settleWrites();

    // The whole list is compared, so order and number both count: the two exceptions first, the
    // master last, and no second copy from the replay pass that ran in between. The exception on
    // the 7th must not appear.
    const std::vector<std::string> expected = {"DELETE " + instance(9), "DELETE " + instance(10),
                                               "PATCH standup"};
    EXPECT_EQ(writes(), expected);
    for (const RecordedRequest& r : google.server().requests()) {
        // Only writes carry the choice of whom to notify, so reads are passed over.
        if (r.method != "GET") {
            EXPECT_EQ(r.queryItem("sendUpdates"), "all") << r.path;
        }
    }
    EXPECT_EQ(calendars.event("primary", instance(9))->value("status", ""), "cancelled");
    EXPECT_EQ(calendars.event("primary", instance(10))->value("status", ""), "cancelled");
    EXPECT_NE(calendars.event("primary", instance(7))->value("status", ""), "cancelled");
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryTrimTest, AFailedMasterPatchRestoresTheRuleAndPutsBackWhatGoogleDidNotCancel) {
    putTimedSeries();
    putException(9, true);
    putException(10, false);
    loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));
    // One refusal is queued, and the first DELETE takes it. As exceptions are cancelled in date
    // order, the 9th fails and the 10th goes through.
    google.server()
        .route("DELETE", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(400, "badRequest", "Bad Request"));
    // The master's update is refused as well, so the series has no end on Google and the trim has
    // to be taken back.
    google.server()
        .route("PATCH", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid recurrence rule"));

    repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
    settleWrites();

    // Google cancelled the retitled exception only; the master kept its rule.
    EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;COUNT=6;INTERVAL=1"}));
    EXPECT_EQ(calendars.event("primary", instance(10))->value("status", ""), "cancelled");
    const auto master = stored("primary__standup");
    ASSERT_NE(master, nullptr);
    // The stored rule must be the full one again, COUNT included, or the store would show an end
    // that Google does not have.
    EXPECT_EQ(master->recurrenceLinesForSync(), QStringList{"RRULE:FREQ=DAILY;COUNT=6;INTERVAL=1"});
    EXPECT_EQ(master->syncState(), SyncState::failed);
    // The 8th and 11th are plain occurrences, and the 9th is the exception whose cancellation
    // failed. All three still exist on Google, so they return marked as failed, and their
    // tombstones go so that later fetches can update them.
    for (int day : {8, 9, 11}) {
        SCOPED_TRACE(day);
        const auto back = storedOccurrence(day);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->syncState(), SyncState::failed);
        EXPECT_FALSE(tombstoned(instance(day)));
    }
    // The 10th really was cancelled on Google. It stays away, and its tombstone stays with it.
    EXPECT_EQ(storedOccurrence(10), nullptr);
    EXPECT_TRUE(tombstoned(instance(10)));
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(repository->lastSyncError().has_value());
    EXPECT_TRUE(repository->lastSyncError()->message().startsWith("Failed to trim recurring series: "))
        << repository->lastSyncError()->message().toStdString();

    // Undo puts back only what is missing: no second copy of anything.
    ASSERT_TRUE(repository->undoManager().undo());
    const QStringList expected = {"standup",
                                  "standup_20260106T100000Z",
                                  "standup_20260107T100000Z",
                                  "standup_20260108T100000Z",
                                  "standup_20260109T100000Z",
                                  "standup_20260110T100000Z",
                                  "standup_20260111T100000Z"};
    EXPECT_EQ(storedSeriesIDs(), expected);
    // The restored 10th is pending because Google has it cancelled and must be told. The 8th was
    // already back, so the undo leaves its failed state alone.
    EXPECT_EQ(storedOccurrence(10)->syncState(), SyncState::pending);
    EXPECT_EQ(storedOccurrence(8)->syncState(), SyncState::failed);
}

TEST_F(CalendarRepositoryTrimTest, WithoutAMasterEverythingComesBackAndNothingIsSent) {
    putTimedSeries();
    putException(9, true);
    // The master is not loaded, so the trim has to ask Google for it, and the 404 queued below is
    // the answer it gets.
    loadSeries(QString(), false);
    google.server()
        .route("GET", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(404, "notFound", "Not Found"));
    const QStringList before = storedSeriesIDs();

    repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
    // The removal does not wait for Google: the occurrence is gone and the journal is filled
    // before the writes settle.
    EXPECT_EQ(storedOccurrence(8), nullptr);
    EXPECT_FALSE(rows().empty());  // the moved exception's "delete", journaled with the removal
    settleWrites();

    // Without the master the rule cannot be ended, so the exception must not be cancelled either.
    // Otherwise the series would lose one day and keep the rest.
    EXPECT_TRUE(writes().empty());
    // The same IDs as before the cut, with no tombstone left on the 9th that would make a later
    // fetch skip it.
    EXPECT_EQ(storedSeriesIDs(), before);
    EXPECT_EQ(storedOccurrence(9)->syncState(), SyncState::failed);
    EXPECT_FALSE(tombstoned(instance(9)));
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(repository->lastSyncError().has_value());
    EXPECT_EQ(repository->lastSyncError()->message(), "Couldn't trim series — master event unavailable.");
}

TEST_F(CalendarRepositoryTrimTest, ACutAtTheSeriesStartDeletesTheWholeSeries) {
    // With the master only on Google, the series has to be deleted through the ID its occurrences
    // carry. Both rounds must end the same way.
    for (const bool masterStored : {true, false}) {
        SCOPED_TRACE(masterStored ? "master stored" : "master only on Google");
        putTimedSeries();
        loadSeries(QStringLiteral("primary__standup_20260106T100000Z"), masterStored);

        // January 6 is the first occurrence, so nothing would be left before the cut. One DELETE
        // of the master replaces the shortened rule.
        repository->deleteRecurringEvent(storedOccurrence(6), RecurrentScope::thisAndFuture);
        settleWrites();

        const std::vector<std::string> expected = {"DELETE standup"};
        EXPECT_EQ(writes(), expected);
        EXPECT_EQ(calendars.event("primary", kSeries)->value("status", ""), "cancelled");
        EXPECT_TRUE(storedSeriesIDs().isEmpty());
        EXPECT_TRUE(rows().empty());
        EXPECT_FALSE(repository->lastSyncError().has_value());

        // The next case starts over once the tombstones expired.
        clock->advance(std::chrono::seconds(1000));
    }
}

TEST_F(CalendarRepositoryTrimTest, AQuitRightAfterTheRemovalLeavesTheSeriesEndJournaled) {
    putTimedSeries();
    putException(9, true);
    loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));
    // The stop comes right after the removal was saved. The check for no writes below shows that
    // Google has heard nothing by then.
    repository->crashHookForTesting = [this](const QString& point) {
        if (point == "trim.afterSave") repository->simulateCrashForTesting();
    };

    repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
    settleWrites();
    EXPECT_TRUE(writes().empty());

    makeRepository();
    QStringList journal;
    for (const auto& row : rows()) {
        const PendingMutationPayload payload = row->payload();
        // One line per row: operation, event ID and the remote ID in the payload, with `-` for
        // none. The exception's row carries its remote ID, the master's does not.
        journal.append(row->operation() + " " + row->eventID() + " " + payload.remoteEventID.value_or("-"));
    }
    journal.sort();
    const QStringList expected = {"delete primary__standup_20260109T100000Z standup_20260109T100000Z",
                                  "update primary__standup -"};
    EXPECT_EQ(journal, expected);
    const auto master = stored("primary__standup");
    ASSERT_NE(master, nullptr);
    // The stored master already has its shortened rule and is pending, so the removed days and the
    // rule agree on disk even though nothing was sent.
    EXPECT_EQ(master->recurrenceLinesForSync(),
              QStringList{"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"});
    EXPECT_EQ(master->syncState(), SyncState::pending);
    EXPECT_EQ(storedOccurrence(8), nullptr);
    EXPECT_EQ(storedOccurrence(11), nullptr);
}

TEST_F(CalendarRepositoryTrimTest, AfterAQuitAtAnyPointTheReplayFinishesTheTrim) {
    // The checks after the replay are the same for the three points. Whatever the first repository
    // managed to send before it stopped, the replay has to arrive at one cancelled exception, one
    // shortened rule and an empty journal.
    for (const char* crashAt : {"trim.afterSave", "trim.beforeGoogle", "trim.afterGoogle"}) {
        SCOPED_TRACE(crashAt);
        putTimedSeries();
        putException(9, true);
        loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));
        repository->crashHookForTesting = [this, crashAt](const QString& point) {
            if (point == QLatin1String(crashAt)) repository->simulateCrashForTesting();
        };
        repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
        settleWrites();

        makeRepository();
        // The new repository has only the journal to go on; `deleteRecurringEvent` is not called
        // again.
        drive(repository->replayPendingMutations());
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"}));
        EXPECT_EQ(calendars.event("primary", instance(9))->value("status", ""), "cancelled");
        // Long after the tombstones expired, nothing deleted comes back.
        clock->advance(std::chrono::seconds(1000));
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        const QStringList kept = {"standup", "standup_20260106T100000Z", "standup_20260107T100000Z"};
        EXPECT_EQ(storedSeriesIDs(), kept);
        EXPECT_EQ(stored("primary__standup")->syncState(), SyncState::synced);

        // The next point starts from an empty store, and `putTimedSeries` gives the fake the full
        // rule back.
        for (const auto& event : mainContext->fetch<Event>()) mainContext->remove(event);
        mainContext->save();
    }
}

// The repository goes while Google holds the occurrences the series' end
// reads to find the customised ones, in the live trim and in its replay
// after a quit. Once Google answers, the end stops there, touching nothing
// of the repository that went; the next repository over the store ends the
// series.
TEST_F(CalendarRepositoryTrimTest, ARepositoryGoneWhileTheOccurrencesAreReadLeavesTheEndToTheNextOne) {
    for (const bool replayed : {false, true}) {
        SCOPED_TRACE(replayed ? "the replay after a quit" : "the live trim");
        putTimedSeries();
        loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));
        // The hold begins when the object is built, so it waits in an optional until the right
        // moment. In the replayed round that is after the first repository has stopped, so that
        // the held read belongs to the replay.
        std::optional<HeldRoute> held;
        std::optional<QCoro::Task<void>> pass;
        if (replayed) {
            // The first repository only journals the cut here. The second one, made below, is the
            // one that goes away in the middle of its replay.
            repository->crashHookForTesting = [this](const QString& point) {
                if (point == "trim.afterSave") repository->simulateCrashForTesting();
            };
            repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
            settleWrites();
            makeRepository();
            held.emplace(google.server(), "GET", FakeGoogleCalendar::kInstancesPath);
            pass.emplace(repository->replayPendingMutations());
        } else {
            // In the live round the route is held before the cut, because the trim begins to read
            // as soon as it has been started.
            held.emplace(google.server(), "GET", FakeGoogleCalendar::kInstancesPath);
            repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
        }
        // The repository may go only once a read is waiting at Google. Dropped earlier, it would
        // not be in the middle of anything.
        ASSERT_TRUE(held->waitFor(1));
        dropRepositoryWhileGoogleHolds(*held);
        if (pass) {
            // The replay has to run to its end although its repository has gone. A task still
            // waiting here would never be resumed by that repository.
            EXPECT_TRUE(pass->isReady());
            pass.reset();
        }
        // The master was not updated, so the series is still whole on Google and its row is left
        // for the next repository.
        EXPECT_TRUE(
            google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/standup").empty());

        makeRepository();
        // A minute passes on the test clock before the next repository replays what the first left
        // behind.
        clock->advance(std::chrono::minutes(1));
        drive(repository->replayPendingMutations());
        settleWrites();
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"}));

        for (const auto& event : mainContext->fetch<Event>()) mainContext->remove(event);
        mainContext->save();
        google.server().clearRequests();
        clock->advance(std::chrono::seconds(1000));  // past the tombstones
    }
}

// The removal's own save journals the end of the series, master stored or
// not: a restart before the master or its instances were read still ends
// the rule on Google and cancels every customised occurrence from the cut
// on, a retitled one at its own time included.
TEST_F(CalendarRepositoryTrimTest, AQuitBeforeTheMasterAndInstancesAreReadIsFinishedByTheReplay) {
    // `point` names the place of the quit and `nth` says at which passing of it the quit happens.
    struct Case {
        bool masterStored;
        const char* point;
        int nth;
    };
    // Two places, each with the master stored and with the master only on Google.
    // `trim.beforeSave` counts at its second passing, because the first precedes the removal's own
    // save and a quit there would leave no journal to replay.
    for (const Case& quit : {Case{false, "trim.afterSave", 1}, Case{false, "trim.beforeSave", 2},
                             Case{true, "trim.afterSave", 1}, Case{true, "trim.beforeSave", 2}}) {
        SCOPED_TRACE(std::string(quit.masterStored ? "master stored, " : "master only on Google, ") +
                     quit.point + " #" + std::to_string(quit.nth));
        putTimedSeries();
        putException(9, true);
        putException(10, false);
        loadSeries(QStringLiteral("primary__standup_20260106T100000Z"), quit.masterStored);
        int reached = 0;
        repository->crashHookForTesting = [this, quit, &reached](const QString& point) {
            // The counter moves only when the name matches, since the second operand is skipped
            // otherwise. Passing another point does not bring the quit nearer.
            if (point == QLatin1String(quit.point) && ++reached == quit.nth)
                repository->simulateCrashForTesting();
        };
        repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
        settleWrites();
        // Proves that the quit took place. If the point were not reached, the trim would simply
        // run to its end and most of the checks below would pass without testing the replay.
        ASSERT_EQ(reached, quit.nth);
        EXPECT_TRUE(writes().empty());

        makeRepository();
        drive(repository->replayPendingMutations());
        settleWrites();
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"}));
        EXPECT_EQ(calendars.event("primary", instance(9))->value("status", ""), "cancelled");
        // The 10th differs only by its title and was not touched before the quit, so the replay
        // has to read the instances from Google to find it.
        EXPECT_EQ(calendars.event("primary", instance(10))->value("status", ""), "cancelled");
        clock->advance(std::chrono::seconds(1000));
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        const QStringList kept = {"standup", "standup_20260106T100000Z", "standup_20260107T100000Z"};
        EXPECT_EQ(storedSeriesIDs(), kept);

        for (const auto& event : mainContext->fetch<Event>()) mainContext->remove(event);
        mainContext->save();
    }
}

// An edit of the master while the trim's own send of it is still out is
// recorded on the trim's row: the series keeps its end whether Google took
// or refused the trim's send, and the edit reaches Google with it.
TEST_F(CalendarRepositoryTrimTest, AMasterEditWhileTheTrimIsSentKeepsTheSeriesEndAndReachesGoogle) {
    for (const bool trimRefused : {false, true}) {
        SCOPED_TRACE(trimRefused ? "the trim's send refused" : "the trim's send taken");
        putTimedSeries();
        putException(9, true);
        loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));
        // Both are atomic because the guard uses them while the test goes on running: the guard
        // spins on `hold` until the test clears it, and the test waits on `arrived`.
        std::atomic<bool> hold{true};
        std::atomic<int> arrived{0};
        google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest&) {
            // Only the first update, the trim's own, is held and possibly refused. Later ones,
            // such as the send that carries the edit, pass straight through.
            const bool first = ++arrived == 1;
            while (first && hold) std::this_thread::yield();  // Google holds the trim's send
            if (first && trimRefused)
                return std::optional<Reply>(FakeGoogle::googleError(400, "invalid", "Invalid"));
            return std::optional<Reply>();
        });

        repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
        // The edit has to come while the trim's send is out. Without this wait it could be
        // recorded before that send had started, which is another case.
        ASSERT_TRUE(spinUntil([&] { return arrived == 1; }));
        clock->advance(std::chrono::seconds(2));
        const auto master = stored("primary__standup");
        ASSERT_NE(master, nullptr);
        master->setTitle("Daily sync");
        repository->updateEvent(master, "none");
        // Released only now, with the edit already recorded, so the answer to the trim meets a row
        // that has changed since it was sent.
        hold = false;
        settleWrites();
        // Nothing removed comes back, and no failure is told: the edit's row finishes the trim.
        EXPECT_EQ(storedOccurrence(8), nullptr);
        EXPECT_EQ(storedOccurrence(11), nullptr);
        // Even in the refused round no error remains, because the refusal concerns a send that the
        // edit has replaced.
        EXPECT_FALSE(repository->lastSyncError().has_value());
        clock->advance(std::chrono::minutes(5));
        // Five minutes later on the test clock, a replay sends whatever is still queued after the
        // first answer.
        drive(repository->replayPendingMutations());
        settleWrites();

        EXPECT_TRUE(rows().empty());
        // Rule and title are checked together: a send of the edit alone could bring back the full
        // rule, and a send of the trim alone could lose the new title.
        EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"}));
        EXPECT_EQ(calendars.event("primary", kSeries)->value("summary", ""), "Daily sync");
        EXPECT_EQ(calendars.event("primary", instance(9))->value("status", ""), "cancelled");
        clock->advance(std::chrono::seconds(1000));
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        const QStringList kept = {"standup", "standup_20260106T100000Z", "standup_20260107T100000Z"};
        EXPECT_EQ(storedSeriesIDs(), kept);
        EXPECT_EQ(stored("primary__standup")->title(), "Daily sync");
        EXPECT_EQ(stored("primary__standup")->syncState(), SyncState::synced);

        // The guard refers to this round's `hold` and `arrived`, so it is lifted before they go
        // out of scope.
        google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard({});
        for (const auto& event : mainContext->fetch<Event>()) mainContext->remove(event);
        mainContext->save();
        google.server().clearRequests();
    }
}

// A master known only on Google when the series was trimmed, fetched and
// edited before the trim reached Google: the edit's send carries the end.
TEST_F(CalendarRepositoryTrimTest, AnEditOfAMasterFetchedAfterAnUnsentTrimSendsTheSeriesEnd) {
    putTimedSeries();
    putException(10, false);
    loadSeries(QStringLiteral("primary__standup_20260106T100000Z"), false);
    // The cut is saved and journaled, but Google has not heard of it when this repository stops.
    repository->crashHookForTesting = [this](const QString& point) {
        if (point == "trim.afterSave") repository->simulateCrashForTesting();
    };
    repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
    settleWrites();
    makeRepository();
    // The 6th lies before the cut and is still in the store, so the master can be fetched through
    // it. What Google returns still has the full rule, with COUNT and without an end.
    const auto master = drive(repository->loadSeriesMaster(storedOccurrence(6)));
    ASSERT_NE(master, nullptr);

    master->setTitle("Daily sync");
    repository->updateEvent(master, "none");
    settleWrites();
    drive(repository->replayPendingMutations());
    settleWrites();

    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"}));
    EXPECT_EQ(calendars.event("primary", kSeries)->value("summary", ""), "Daily sync");
    EXPECT_EQ(calendars.event("primary", instance(10))->value("status", ""), "cancelled");
    // The requests are looked at one by one, not only the final rule. An update without an end
    // would let the removed days reappear for a while, even if a later one repaired it.
    for (const RecordedRequest& r :
         google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/standup")) {
        EXPECT_NE(r.body.find("UNTIL="), std::string::npos) << r.body;
    }
}

// A queued edit of the master that another connection made the end of its
// series after the pass listed it, while an earlier row was on its way: the
// row goes out as the series end it is when its turn comes.
TEST_F(CalendarRepositoryTrimTest, AQueuedMasterEditMadeASeriesEndElsewhereDuringThePassEndsTheSeries) {
    putTimedSeries();
    putException(10, false);
    // An event outside the series. Its row only serves to keep the pass busy while the master's
    // row is changed.
    calendars.putEvent("primary", {{"id", "other"},
                                   {"summary", "Other"},
                                   {"eventType", "default"},
                                   {"start", {{"dateTime", at(7, 14)}, {"timeZone", "UTC"}}},
                                   {"end", {{"dateTime", at(7, 15)}, {"timeZone", "UTC"}}}});
    loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));
    const auto master = stored(QStringLiteral("primary__standup"));
    const auto other = stored(QStringLiteral("primary__other"));
    const auto cut = storedOccurrence(8);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(cut, nullptr);
    other->setTitle(QStringLiteral("Other edit"));
    master->setTitle(QStringLiteral("Daily sync"));
    // The rows are dated in the past, `other` at the base and the master one second later. That
    // order makes the pass send `other` first and leaves the master's row waiting.
    const Date base = clock->now().addingSeconds(-3600);
    QString masterRowID;
    for (const auto& event : {other, master}) {
        PendingMutationPayload payload;
        payload.remoteEventID = event->googleEventID();
        // The rows are written directly, without `updateEvent`, so that they wait for the replay
        // pass started below.
        const auto row = repository->recordPendingMutation(*event, "a@x", "update", payload);
        ASSERT_NE(row, nullptr);
        row->setCreatedAt(base.addingSeconds(event == master ? 1 : 0));
        // The ID is kept because the row is later changed by a statement that does not go through
        // these objects.
        if (event == master) masterRowID = row->id();
    }
    ASSERT_TRUE(repository->saveChanges());
    google.server().clearRequests();

    PendingMutationPayload seriesEnd;
    // This payload turns a plain edit into the end of a series. It names the master and the start
    // of the first removed occurrence, here January 8 at 10:00 UTC.
    seriesEnd.remoteEventID = QString::fromLatin1(kSeries);
    seriesEnd.sendUpdates = QStringLiteral("none");
    seriesEnd.trimSeriesEventID = QString::fromLatin1(kSeries);
    seriesEnd.trimFrom = cut->startDate().iso8601();
    {
        // Updates are held, so the pass stops inside the send of `other`, having already listed
        // both rows.
        HeldRoute hold(google.server(), "PATCH", FakeGoogleCalendar::kEventPath);
        clock->advance(std::chrono::minutes(1));
        auto pass = repository->replayPendingMutations();
        ASSERT_TRUE(hold.waitFor(1));
        // The change is made outside the repository and its context, so the row object the pass
        // listed still has the old payload. The pass has to read the row again before sending it.
        executeOutside(QStringLiteral(R"(UPDATE "PendingSyncMutation" SET "payloadJSON" = '%1' WHERE "id" = '%2')")
                           .arg(seriesEnd.encodedJsonText(), masterRowID));
        hold.release();
        // The pass now goes on to the master's row and has to run to its end before the results
        // are read.
        drive(std::move(pass));
    }
    settleWrites();

    EXPECT_TRUE(rows().empty());
    // The row ahead was sent as the ordinary edit it was; only the master's row became a series
    // end.
    EXPECT_EQ(calendars.event("primary", "other")->value("summary", ""), "Other edit");
    EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"}));
    EXPECT_EQ(calendars.event("primary", instance(10))->value("status", ""), "cancelled");
}

// A master moved in time while the end of its series is still queued: the
// move's row goes on ending the series, and the master keeps its new times.
TEST_F(CalendarRepositoryTrimTest, AMasterMovedInTimeWhileItsSeriesEndIsQueuedStillEndsTheSeries) {
    putTimedSeries();
    putException(10, false);
    loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));
    repository->crashHookForTesting = [this](const QString& point) {
        if (point == "trim.afterSave") repository->simulateCrashForTesting();
    };
    // After the quit the end of the series exists only as a journal row, which is the state the
    // move has to deal with.
    repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
    settleWrites();
    makeRepository();

    const auto master = stored("primary__standup");
    ASSERT_NE(master, nullptr);
    const Date oldStart = master->startDate();
    const Date oldEnd = master->endDate();
    // The event is changed first and the old times are handed over, just as a drag in the grid
    // does it.
    master->setStartDate(oldStart.addingSeconds(1800));
    master->setEndDate(oldEnd.addingSeconds(1800));
    repository->moveEvent(master, oldStart, oldEnd, "none");
    // Selected by event ID, as the row that cancels an exception could be in the journal as well.
    // Exactly one row may belong to the master.
    const auto row = mainContext->fetch<PendingSyncMutation>(
        FetchDescriptor{Predicate::field("eventID") == QStringLiteral("primary__standup")});
    ASSERT_EQ(row.size(), 1u);
    // Recording the move must not drop the cut from the row. Without it the replay would send only
    // new times and the series would go on.
    EXPECT_TRUE(row[0]->payload().trimFrom.has_value());
    settleWrites();
    drive(repository->replayPendingMutations());
    settleWrites();

    EXPECT_TRUE(rows().empty());
    // The end stays at one second before the original cut. Moving the master by half an hour does
    // not shift it.
    EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"}));
    EXPECT_EQ(calendars.event("primary", instance(10))->value("status", ""), "cancelled");
    const std::string movedStart = calendars.event("primary", kSeries)->at("start").value("dateTime", "");
    // The series began at 10:00, and 1800 seconds later is 10:30.
    EXPECT_NE(movedStart.find("10:30:00"), std::string::npos) << movedStart;
    EXPECT_EQ(stored("primary__standup")->syncState(), SyncState::synced);
}

// An edit of the master still queued (a new title and a calendar move) when
// the series is cut: the series ends at the cut and the edit reaches Google;
// when Google keeps the series whole, the edit alone stays queued and is sent.
class CalendarRepositoryTrimOfEditedMasterTest : public CalendarRepositoryTrimTest {
protected:
    // What happens to the trim's own update: Google accepts it, Google refuses it once, or the app
    // stops after journaling it and a replay sends it.
    enum class Trim { taken, refused, replayedAfterQuit };
    void cutWithQueuedEdit(Trim trim) {
        const bool trimRefused = trim == Trim::refused;
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
        const auto team = insertCalendar("team", "a@x", "Team");
        mainContext->save();
        putTimedSeries();
        loadSeries(QStringLiteral("primary__standup_20260106T100000Z"));
        std::atomic<bool> down{true};
        // At first all updates fail with a 503, so the edit below stays in the journal until
        // `down` is cleared.
        google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest&) {
            if (!down) return std::optional<Reply>();
            return std::optional<Reply>(FakeGoogle::googleError(503, "backendError", "Backend Error"));
        });
        const auto master = stored("primary__standup");
        ASSERT_NE(master, nullptr);
        // Taken before the title changes, as the state the edit started from.
        const auto before = EventSnapshot::capture(*master);
        master->setTitle("Daily sync");
        // One edit with two parts, a new title and a move to the `team` calendar. Both wait in the
        // same row when the series is cut.
        repository->updateEvent(master, "none", before, team);
        settleWrites();
        ASSERT_EQ(rows().size(), 1u);
        ASSERT_EQ(rows()[0]->state(), "queued");
        down = false;
        // This reply is used up by one request, the trim's update. The replay further down then
        // meets a server that accepts again.
        if (trimRefused)
            google.server()
                .route("PATCH", FakeGoogleCalendar::kEventPath)
                .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid"));

        if (trim == Trim::replayedAfterQuit) {
            repository->crashHookForTesting = [this](const QString& point) {
                if (point == "trim.afterSave") repository->simulateCrashForTesting();
            };
        }
        repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
        settleWrites();
        if (trim == Trim::replayedAfterQuit) {
            makeRepository();
            clock->advance(std::chrono::minutes(5));
            drive(repository->replayPendingMutations());
            settleWrites();
        }
        // Google kept the series whole, so the row must shrink back to the edit it was: the target
        // calendar is still there and the cut is gone. Had `trimFrom` stayed, the replay would end
        // the series after all.
        if (trimRefused) {
            EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;COUNT=6;INTERVAL=1"}));
            ASSERT_EQ(rows().size(), 1u);
            const PendingMutationPayload kept = rows()[0]->payload();
            EXPECT_EQ(kept.targetCalendarRowID, std::optional<QString>(team->id()));
            EXPECT_FALSE(kept.trimFrom.has_value());
            clock->advance(std::chrono::minutes(5));
            drive(repository->replayPendingMutations());
            settleWrites();
        }

        EXPECT_TRUE(rows().empty());
        // Looked up on the `team` calendar, so this also shows that the queued calendar move was
        // carried out.
        const auto onGoogle = calendars.event("team", kSeries);
        ASSERT_TRUE(onGoogle.has_value());
        EXPECT_EQ(onGoogle->value("summary", ""), "Daily sync");
        // The refused round keeps the six-day rule; the two others end one second before the cut
        // on January 8.
        const Json rule = trimRefused ? Json::array({"RRULE:FREQ=DAILY;COUNT=6;INTERVAL=1"})
                                      : Json::array({"RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260108T095959Z"});
        EXPECT_EQ(onGoogle->value("recurrence", Json::array()), rule);
        const auto moved = stored("team__standup");
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->title(), "Daily sync");
        EXPECT_EQ(moved->syncState(), SyncState::synced);
        // The guard refers to the local `down`, so it is taken off before the helper returns.
        google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard({});
    }
};

TEST_F(CalendarRepositoryTrimOfEditedMasterTest, TheSeriesEndsAtTheCutAndKeepsTheQueuedEdit) {
    cutWithQueuedEdit(Trim::taken);
}

TEST_F(CalendarRepositoryTrimOfEditedMasterTest, AfterAQuitTheReplayedSeriesEndKeepsTheQueuedEdit) {
    cutWithQueuedEdit(Trim::replayedAfterQuit);
}

// The only one of the three in which the cut itself comes to nothing and two sends are needed: the
// refused trim, then the edit alone.
TEST_F(CalendarRepositoryTrimOfEditedMasterTest, ASeriesGoogleKeepsWholeStillGetsTheQueuedEdit) {
    cutWithQueuedEdit(Trim::refused);
}

// The master's row recorded again by an edit while the trim still reads the
// master: when the trim gives up, the edit stays queued and reaches Google.
TEST_F(CalendarRepositoryTrimTest, AnEditRecordedWhileTheTrimReadsTheMasterOutlivesTheTrimGivingUp) {
    putTimedSeries();
    // The master is left out of the store, so the trim has to read it from Google, and that read
    // can be held.
    loadSeries(QStringLiteral("primary__standup_20260106T100000Z"), false);
    std::atomic<bool> hold{true};
    std::atomic<int> arrived{0};
    google.server().route("GET", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest& request) {
        // Reads of the series' instances also arrive at this guard and are let through, so that
        // only a read of the master counts as an arrival.
        if (request.path.find("/instances") != std::string::npos) return std::optional<Reply>();
        // Only the first read of the master is held and then failed. Later ones are answered
        // normally.
        if (++arrived != 1) return std::optional<Reply>();
        while (hold) std::this_thread::yield();  // Google holds the master's read, then fails it
        return std::optional<Reply>(FakeGoogle::googleError(404, "notFound", "Not Found"));
    });

    const auto first = storedOccurrence(6);
    ASSERT_NE(first, nullptr);
    repository->deleteRecurringEvent(storedOccurrence(8), RecurrentScope::thisAndFuture);
    // From here the trim is waiting for Google, so the edit below is certain to fall into the
    // middle of its read.
    ASSERT_TRUE(spinUntil([&] { return arrived == 1; }));
    // Meanwhile the master arrived by another read, and the user edits it.
    Event::Init init;
    // The same ID a fetched master would get, so the edit meets the row the trim has journaled for
    // the series. The times come from the 6th, the day on which the series starts.
    init.id = Event::compoundID("primary", kSeries);
    init.googleEventID = kSeries;
    init.calendarID = "primary";
    init.title = "Daily sync";
    init.startDate = first->startDate();
    init.endDate = first->endDate();
    init.eventType = "default";
    auto master = std::make_shared<Event>(init);
    master->setRecurrenceLines(QStringList{"RRULE:FREQ=DAILY;COUNT=6;INTERVAL=1"});
    master->setCalendar(first->calendar());
    mainContext->insert(master);
    repository->updateEvent(master, "none");
    // Only now does the read fail, when the edit has already been recorded.
    hold = false;
    settleWrites();

    ASSERT_TRUE(repository->lastSyncError().has_value());
    EXPECT_EQ(repository->lastSyncError()->message(), "Couldn't trim series — master event unavailable.");
    // Giving up takes back the cut and not the edit: one row stays, for the master, without
    // `trimFrom`.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->eventID(), master->id());
    EXPECT_FALSE(rows()[0]->payload().trimFrom.has_value());
    clock->advance(std::chrono::minutes(5));
    drive(repository->replayPendingMutations());
    settleWrites();
    EXPECT_TRUE(rows().empty());
    // The edit reached Google, and the rule still has its COUNT, so nothing of the abandoned cut
    // went with it.
    EXPECT_EQ(calendars.event("primary", kSeries)->value("summary", ""), "Daily sync");
    EXPECT_EQ(fakeRecurrence(), Json::array({"RRULE:FREQ=DAILY;COUNT=6;INTERVAL=1"}));
}

}  // namespace
}  // namespace orvu::test
