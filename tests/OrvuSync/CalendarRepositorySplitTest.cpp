/*
 * Splits a recurring series at one occurrence ("this and following") against a fake Google
 * Calendar and a local store, and compares both sides afterwards. A full split reads the
 * instances, ends the master with an UNTIL rule, posts a new series, deletes later customised
 * occurrences and refreshes. One pending "create" row journals this work, so a replay can finish
 * or undo it after a crash. Most tests start with splitOneHourLater(), let the work run out with
 * settleWrites(), then look at the request log, the stored rows and the failure notices.
 */
#include <QtCore/QDateTime>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/RecurringSeriesChange.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// Tests compare the master's rule with this text exactly, so a rule that was ended and put back
// must return with COUNT=10 and without UNTIL.
constexpr const char* kRule = "RRULE:FREQ=DAILY;COUNT=10";

// A daily series of ten one-hour occurrences in Google and in the store (its
// master loaded, its occurrences fetched), with customised occurrences at
// indexes 1, 4 and 6.
class CalendarRepositorySplitTest : public RepositoryTest {
protected:
    // The order matters: the customised occurrences must be in Google before the sync fetches the
    // series, and the request log is cleared last, so that index 0 in a test is the first request
    // of its split.
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        insertCalendar("primary", "a@x", "Me");
        mainContext->save();
        // A day ahead of the clock, so the whole series lies in the future: index 0 starts one day
        // from now, index 2 three days from now.
        seriesStart = clock->now().addingSeconds(86400);
        calendars.putEvent(
            "primary",
            {{"id", "series"},
             {"summary", "Standup"},
             {"eventType", "default"},
             {"recurrence", {kRule}},
             {"start", {{"dateTime", FakeGoogle::rfc3339(seriesStart)}, {"timeZone", "UTC"}}},
             {"end",
              {{"dateTime", FakeGoogle::rfc3339(seriesStart.addingSeconds(3600))}, {"timeZone", "UTC"}}}});
        // Index 1 lies before the usual split at index 2 and must survive it; 4 and 6 lie after it
        // and must be cancelled.
        for (int index : {1, 4, 6}) customise(index);
        installRepository();
        drive(repository->syncDateRange(clock->now(), "a@x", "primary"));
        ASSERT_EQ(occurrences().size(), 10u);
        ASSERT_NE(drive(repository->loadSeriesMaster(occurrences()[2])), nullptr);
        google.server().clearRequests();
    }

    // The network check belongs to one repository object, so this has to run again for each new
    // one. The check reads `online` at the time of the call, which lets a test cut the connection
    // midway.
    void installRepository() {
        repository->isNetworkAvailable = [this] { return online; };
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }
    // Plays an app restart. A crash hook set on the earlier repository does not come along, so the
    // replay that follows runs through the same points without stopping.
    void reopen() {
        makeRepository();
        installRepository();
    }

    Date occurrenceStart(int index) const { return seriesStart.addingSeconds(86400.0 * index); }
    // Google names an instance by series id and original UTC start, as in
    // "series_20260105T100000Z". Rounding keeps a start held as a floating-point number from
    // losing a second to truncation.
    std::string instanceID(int index) const {
        const auto unix = static_cast<qint64>(std::llround(occurrenceStart(index).unixSeconds()));
        return "series_" + QDateTime::fromSecsSinceEpoch(unix, Qt::UTC)
                               .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                               .toStdString();
    }
    Date startOf(const Json& event) {
        return FakeGoogle::parseRfc3339(event["start"]["dateTime"].get<std::string>()).value_or(Date());
    }
    // Only the title differs from the plain occurrence. Start and original start stay equal, so
    // expectSeriesAsBefore() can hold customised and plain rows to the same daily grid.
    void customise(int index) {
        const std::string start = FakeGoogle::rfc3339(occurrenceStart(index));
        calendars.putEvent("primary",
                           {{"id", instanceID(index)},
                            {"recurringEventId", "series"},
                            {"summary", "Standup (moved room)"},
                            {"eventType", "default"},
                            {"originalStartTime", {{"dateTime", start}, {"timeZone", "UTC"}}},
                            {"start", {{"dateTime", start}, {"timeZone", "UTC"}}},
                            {"end",
                             {{"dateTime", FakeGoogle::rfc3339(occurrenceStart(index).addingSeconds(3600))},
                              {"timeZone", "UTC"}}}});
    }

    // The stored occurrences of the series, by start.
    std::vector<std::shared_ptr<Event>> occurrences() {
        // Matches on the series id, which leaves out the master. Sorting uses the original start,
        // not the current one, so index 2 is still the third occurrence after a split has moved it
        // by an hour. Comparing the JSON as text gives time order as long as the rows share one
        // layout and time zone.
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("recurringEventID") == QStringLiteral("series");
        auto rows = mainContext->fetch<Event>(descriptor);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a->originalStartTimeJSON() < b->originalStartTimeJSON();
        });
        return rows;
    }
    std::shared_ptr<Event> storedEvent(const QString& id) {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("id") == id;
        const auto rows = mainContext->fetch<Event>(descriptor);
        return rows.empty() ? nullptr : rows.front();
    }
    std::vector<std::shared_ptr<PendingSyncMutation>> pendingRows() {
        return mainContext->fetch<PendingSyncMutation>(FetchDescriptor{});
    }
    // Method and path only; tests read query items such as sendUpdates from the recorded requests
    // themselves.
    std::vector<std::string> requestLines() {
        std::vector<std::string> lines;
        for (const RecordedRequest& r : google.server().requests()) lines.push_back(r.method + " " + r.path);
        return lines;
    }
    // A missing master gives an empty string, which fails the comparison with kRule as well as the
    // search for UNTIL.
    std::string masterRule() {
        const auto master = calendars.event("primary", "series");
        return master ? (*master)["recurrence"][0].get<std::string>() : std::string();
    }
    // Google's live events whose id starts with "orvu" (series the split created).
    std::vector<Json> createdSeries() {
        // Takes the ids from the recorded POST bodies, so after clearRequests() it knows only the
        // series posted since. A POST that was refused has no event behind its id and is left out,
        // and one sent twice with the same id counts once.
        std::vector<Json> found;
        const auto list = google.server().requests("POST", "/calendar/v3/calendars/primary/events");
        for (const auto& request : list) {
            const std::string id = Json::parse(request.body).value("id", "");
            const auto event = calendars.event("primary", id);
            if (event && event->value("status", "") != "cancelled" &&
                std::none_of(found.begin(), found.end(), [&](const Json& e) { return e["id"] == id; }))
                found.push_back(*event);
        }
        return found;
    }

    // Moves the occurrence at `index` one hour later, as the grid does, and
    // applies that to it and the following occurrences.
    std::shared_ptr<Event> splitOneHourLater(int index) {
        // The event is changed before the split is asked for, as an edit in the grid would do, so
        // the old start and end are read first and passed along: they mark the split point and the
        // times to go back to. "all" becomes the sendUpdates value of the request that ends the
        // master.
        auto event = occurrences()[index];
        const Date start = event->startDate(), end = event->endDate();
        event->setStartDate(start.addingSeconds(3600));
        event->setEndDate(end.addingSeconds(3600));
        repository->splitRecurringSeries(
            event, start, end,
            RecurringSeriesChange::time(start.addingSeconds(3600), end.addingSeconds(3600)),
            QStringLiteral("all"));
        return event;
    }

    // Covers Google's rule, leftover series, stored times and the journal. A failed ASSERT leaves
    // only this helper, so the calling test goes on.
    void expectSeriesAsBefore() {
        EXPECT_EQ(masterRule(), kRule);
        EXPECT_TRUE(createdSeries().empty());
        const auto stored = occurrences();
        ASSERT_EQ(stored.size(), 10u);
        for (int index = 0; index < 10; ++index)
            EXPECT_EQ(stored[index]->startDate(), occurrenceStart(index));
        // Reports each leftover row by its operation, which says more in a failed run than a wrong
        // count.
        for (const auto& row : pendingRows()) ADD_FAILURE() << "row left: " << row->operation().toStdString();
        EXPECT_EQ(mainContext->fetchCount<Event>(Predicate::field("syncState") == QStringLiteral("pending")),
                  0);
    }

    // Splits at the third occurrence while Google refuses the new series and
    // then, the master once ended, also its way back: the series ends early
    // and the split stays journaled.
    void splitEndingTheSeriesOnly() {
        // Queued for one request only: a later replay's POST gets through, and the tests that use
        // this helper rely on that.
        google.server()
            .route("POST", FakeGoogleCalendar::kEventsPath)
            .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid recurrence"));
        int ended = 0;
        // The point is reached first after the instances are read and then after the master is
        // ended. Queuing the 403 at the second time makes it hit the PATCH that would restore the
        // rule; queued earlier, it would refuse the end itself and the split would simply be
        // undone.
        repository->crashHookForTesting = [this, ended](const QString& point) mutable {
            // Once the master is ended, Google stops taking changes of it for a while.
            if (point == "split.afterGoogle" && ++ended == 2)
                google.server()
                    .route("PATCH", FakeGoogleCalendar::kEventPath)
                    .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
        };
        splitOneHourLater(2);
        settleWrites();
        // Removed so that a replay passing the same point does not run the hook again.
        repository->crashHookForTesting = nullptr;
    }

    // Edits the master's title while Google holds the split's end of the
    // series, then lets Google take or refuse that end.
    void editMasterWhileTheEndIsSent(bool refused) {
        // Atomic because the server waits in the guard while this thread goes on with the edit and
        // then releases it.
        std::atomic<bool> hold{true};
        std::atomic<int> arrived{0};
        google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard([&](const RecordedRequest&) {
            // Only the first PATCH, the one that ends the series, is held and perhaps refused.
            // Later ones, such as the title edit, pass straight through.
            const bool first = ++arrived == 1;
            while (first && hold) std::this_thread::yield();  // Google holds the end of the series
            if (first && refused)
                return std::optional<Reply>(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
            // An empty optional leaves the answer to the fake calendar.
            return std::optional<Reply>();
        });
        splitOneHourLater(2);
        // The edit must come after the PATCH has reached Google; made earlier, it would test an
        // ordinary edit before a split.
        ASSERT_TRUE(spinUntil([&] { return arrived == 1; }));
        const auto master = storedEvent("primary__series");
        ASSERT_NE(master, nullptr);
        master->setTitle("Daily sync");
        repository->updateEvent(master, "none");
        hold = false;
        settleWrites();
        // Sends whatever is still queued after the split has ended, so the checks below see the
        // final state in either case.
        drive(repository->replayPendingMutations());
        settleWrites();
        // The guard refers to local variables of this function, so it is taken off before they go.
        google.server().route("PATCH", FakeGoogleCalendar::kEventPath).guard({});

        EXPECT_TRUE(pendingRows().empty());
        EXPECT_EQ(calendars.event("primary", "series")->value("summary", ""), "Daily sync");
        EXPECT_EQ(storedEvent("primary__series")->title(), "Daily sync");
        EXPECT_EQ(storedEvent("primary__series")->syncState(), SyncState::synced);
    }

    bool online = true;
    Date seriesStart;
    NotificationCenter::Token failureToken;
    // The userInfo of each failure notice in order of arrival; its "message" is the text the user
    // would read.
    std::vector<QVariantMap> failures;
};

TEST_F(CalendarRepositorySplitTest, ASplitEndsTheSeriesCreatesTheNewOneCancelsLaterExceptionsAndRefreshes) {
    // The checks before settleWrites() cover what the call itself does to the store, without
    // waiting for Google's answers.
    splitOneHourLater(2);
    // At once: the following occurrences moved, and the new series journalled.
    const auto moved = occurrences();
    EXPECT_EQ(moved[2]->startDate(), occurrenceStart(2).addingSeconds(3600));
    EXPECT_EQ(moved[9]->startDate(), occurrenceStart(9).addingSeconds(3600));
    EXPECT_EQ(moved[1]->startDate(), occurrenceStart(1));
    auto rows = pendingRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->operation(), "create");
    const auto payload = PendingMutationPayload::fromJsonText(rows[0]->payloadJSON());
    EXPECT_EQ(payload.splitMasterEventID, "series");
    // The journal keeps the original start of the split occurrence, not the moved one, since that
    // is where the old series has to end.
    EXPECT_EQ(payload.splitStart, occurrenceStart(2).iso8601());
    const QString journalEventID = rows[0]->eventID();
    EXPECT_TRUE(journalEventID.startsWith("primary__orvu-temp-"));

    settleWrites();
    const auto lines = requestLines();
    // A lower bound, because the refresh that begins at index 5 may take more than one request.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "GET /calendar/v3/calendars/primary/events/series/instances");
    // The master is ended before the new series is posted, otherwise Google would show both series
    // on the later dates for a while. Only indexes 4 and 6 are deleted: index 1 lies before the
    // split, and the plain occurrences go with the shortened rule.
    EXPECT_EQ(lines[1], "PATCH /calendar/v3/calendars/primary/events/series");
    EXPECT_EQ(lines[2], "POST /calendar/v3/calendars/primary/events");
    EXPECT_EQ(lines[3], "DELETE /calendar/v3/calendars/primary/events/" + instanceID(4));
    EXPECT_EQ(lines[4], "DELETE /calendar/v3/calendars/primary/events/" + instanceID(6));
    EXPECT_EQ(lines[5], "GET /calendar/v3/calendars/primary/events");
    const auto requests = google.server().requests();
    EXPECT_EQ(requests[0].queryItem("maxResults"), "250");
    EXPECT_EQ(requests[0].queryItem("showDeleted"), "true");
    EXPECT_EQ(requests[1].queryItem("sendUpdates"), "all");
    EXPECT_NE(masterRule().find("UNTIL="), std::string::npos) << masterRule();
    const std::string newID = Json::parse(requests[2].body).value("id", "");
    // The id is part of the request, so it is known before Google answers and a resend can name
    // the same series instead of making a second one.
    EXPECT_EQ(newID.rfind("orvu", 0), 0u) << newID;

    // Google: the old series ends before the split, the new one starts an hour later.
    const auto created = createdSeries();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(startOf(created[0]), occurrenceStart(2).addingSeconds(3600));
    EXPECT_EQ(calendars.event("primary", instanceID(4))->value("status", ""), "cancelled");
    EXPECT_EQ(calendars.event("primary", instanceID(1))->value("status", ""), "confirmed");
    // Store: the journal's event took Google's id, the row is gone.
    EXPECT_TRUE(pendingRows().empty());
    // The temporary id is gone from the store and the new series is found under its Google id.
    EXPECT_EQ(storedEvent(journalEventID), nullptr);
    const auto newSeries = storedEvent(Event::compoundID("primary", QString::fromStdString(newID)));
    ASSERT_NE(newSeries, nullptr);
    EXPECT_EQ(newSeries->syncState(), SyncState::synced);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(repository->undoManager().undoActionName(), "Edit This and Following");
}

TEST_F(CalendarRepositorySplitTest, AFailedCreateSendsTheMasterBackQuietlyAndRestoresTheRows) {
    // The POST comes after the master has been ended, so this refusal forces a way back on Google
    // too, not just in the store.
    google.server()
        .route("POST", FakeGoogleCalendar::kEventsPath)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid recurrence"));
    const auto event = splitOneHourLater(2);
    settleWrites();
    const auto lines = requestLines();
    // Instances read, master ended, POST refused, master restored. There is no refresh after a
    // split that failed.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "PATCH /calendar/v3/calendars/primary/events/series");
    // The split went out with "all", but putting the rule back must not send guests a second round
    // of mail.
    EXPECT_EQ(google.server().requests()[3].queryItem("sendUpdates"), "none");
    expectSeriesAsBefore();
    EXPECT_EQ(event->startDate(), occurrenceStart(2));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"], "Couldn't update \"Standup\": Google didn't accept the change.");
    // A split that was rolled back leaves no undo step, as there is nothing to take back.
    EXPECT_FALSE(repository->undoManager().canUndo());
}

TEST_F(CalendarRepositorySplitTest, ARefusedMasterChangeSendsNothingMoreAndRestoresTheRows) {
    struct Case {
        const char* message;
        const char* expected;
    };
    // Both cases run on one fixture. This works because each refusal must restore the series
    // completely, which expectSeriesAsBefore() checks before the next round.
    for (const Case& c :
         {Case{"Forbidden",
               "Couldn't update \"Standup\": Google refused the change: your account may not have permission "
               "for it."},
          Case{"cannotChangeOrganizer", "Can't change \"Standup\" — you're not the organizer."}}) {
        SCOPED_TRACE(c.message);
        google.server().clearRequests();
        failures.clear();
        google.server()
            .route("PATCH", FakeGoogleCalendar::kEventPath)
            .enqueue(FakeGoogle::googleError(403, "forbidden", c.message));
        splitOneHourLater(2);
        settleWrites();
        const auto lines = requestLines();
        // The instances read and the refused PATCH. As the master did not change, there is no rule
        // to send back and no new series to post.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "PATCH /calendar/v3/calendars/primary/events/series");
        expectSeriesAsBefore();
        // The stored master must lose the UNTIL rule as well, not only Google's copy.
        EXPECT_EQ(storedEvent("primary__series")->recurrenceRule(), QString::fromLatin1(kRule));
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0]["message"], c.expected);
    }
}

TEST_F(CalendarRepositorySplitTest, RefusalsBeforeAnySendPutTheTimesBackAndSendNothing) {
    struct Case {
        const char* name;
        std::function<void(Event&)> prepare;
        const char* message;
    };
    // Each prepare step breaks one condition that a split needs before it may send anything.
    const std::vector<Case> cases = {
        {"offline", [this](Event&) { online = false; },
         "You're offline. Changing this and following events needs a connection, so nothing was changed."},
        {"birthday", [](Event& e) { e.setEventType(QStringLiteral("birthday")); },
         "This event's series is managed by Google and can't be split."},
        {"no series", [](Event& e) { e.setRecurringEventID(QString()); },
         "Couldn't load the recurring series. Nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        online = true;
        auto event = occurrences()[2];
        // Taken before prepare changes the event, so that the snapshot holds the untouched
        // occurrence.
        const auto before = EventSnapshot::capture(*event);
        c.prepare(*event);
        const Date start = event->startDate(), end = event->endDate();
        event->setStartDate(start.addingSeconds(3600));
        repository->splitRecurringSeries(event, start, end,
                                         RecurringSeriesChange::time(start.addingSeconds(3600), end),
                                         QStringLiteral("none"));
        settleWrites();
        EXPECT_EQ(event->startDate(), start);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0]["message"], c.message);
        // The cases share one occurrence, so prepare's edits are taken back here. A birthday type
        // left over from the second case could otherwise stop the third one for the wrong reason.
        mainContext->rollback();
        before.apply(*event);
        event->setRecurringEventID(before.recurringEventID);
    }
    // The log is not cleared between the cases, so this covers all three.
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(pendingRows().empty());
}

TEST_F(CalendarRepositorySplitTest, UndoSendsTheMasterBackThenDeletesTheNewSeries) {
    splitOneHourLater(2);
    settleWrites();
    // Read before the log is cleared, because createdSeries() finds the id in the recorded POST.
    const std::string newID = createdSeries().at(0)["id"];
    google.server().clearRequests();
    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    const auto lines = requestLines();
    ASSERT_GE(lines.size(), 3u);
    // The old rule returns before the new series is deleted. Should the undo stop between the two,
    // the later dates are there twice rather than not at all.
    EXPECT_EQ(lines[0], "PATCH /calendar/v3/calendars/primary/events/series");
    EXPECT_EQ(google.server().requests()[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(lines[1], "DELETE /calendar/v3/calendars/primary/events/" + newID);
    EXPECT_EQ(lines[2], "GET /calendar/v3/calendars/primary/events");
    EXPECT_EQ(masterRule(), kRule);
    EXPECT_TRUE(createdSeries().empty());
    // The new series' stored rows went with it; the old series is whole again.
    EXPECT_EQ(
        mainContext->fetchCount<Event>(Predicate::field("recurringEventID") == QString::fromStdString(newID)),
        0);
    EXPECT_EQ(storedEvent(Event::compoundID("primary", QString::fromStdString(newID))), nullptr);
    // The old series is whole again, but for the customised occurrences the
    // split cancelled: an undo does not bring those back.
    EXPECT_EQ(occurrences().size(), 8u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositorySplitTest, UndoOfflineIsRefusedAndUsesTheStepUp) {
    splitOneHourLater(2);
    settleWrites();
    google.server().clearRequests();
    online = false;
    // undo() still reports true, since the step was taken. The refusal comes as a failure notice,
    // and the step is then offered neither as undo nor as redo.
    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    EXPECT_TRUE(google.server().requests().empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"],
              "You're offline. Undoing changes to this and following events needs a connection.");
    EXPECT_FALSE(repository->undoManager().canUndo());
    EXPECT_FALSE(repository->undoManager().canRedo());
}

TEST_F(CalendarRepositorySplitTest, TheFirstOccurrenceChangesTheWholeSeriesAndItsUndoDeletesNothing) {
    // Nothing comes before index 0, so there is no part of the series to end: the master is
    // changed in place, with no journal row, no reading of instances and no new series.
    splitOneHourLater(0);
    EXPECT_TRUE(pendingRows().empty());
    settleWrites();
    auto lines = requestLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "PATCH /calendar/v3/calendars/primary/events/series");
    EXPECT_EQ(lines[1], "GET /calendar/v3/calendars/primary/events");
    EXPECT_EQ(startOf(*calendars.event("primary", "series")), seriesStart.addingSeconds(3600));
    EXPECT_TRUE(pendingRows().empty());
    EXPECT_TRUE(createdSeries().empty());
    google.server().clearRequests();
    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    lines = requestLines();
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0], "PATCH /calendar/v3/calendars/primary/events/series");
    // The split created no series, so its undo may only PATCH the master; a DELETE here could
    // remove the user's own series.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.rfind("DELETE", 0) == 0; }),
        0);
    EXPECT_EQ(startOf(*calendars.event("primary", "series")), seriesStart);
    EXPECT_EQ(masterRule(), kRule);
}

TEST_F(CalendarRepositorySplitTest, ExceptionsThatCannotBeCancelledAreCountedOnceAndTheSplitStands) {
    // One refusal for each customised occurrence after the split, indexes 4 and 6.
    for (int i = 0; i < 2; ++i)
        google.server()
            .route("DELETE", FakeGoogleCalendar::kEventPath)
            .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    splitOneHourLater(2);
    settleWrites();
    // Two refused deletions give one notice with the count 2. By then the master is ended and the
    // new series exists, so the split is kept, its journal row goes and undo is still offered.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"],
              "The series was updated, but 2 customised occurrence(s) couldn't be removed.");
    EXPECT_EQ(createdSeries().size(), 1u);
    EXPECT_NE(masterRule().find("UNTIL="), std::string::npos);
    EXPECT_TRUE(pendingRows().empty());
    EXPECT_EQ(repository->undoManager().undoActionName(), "Edit This and Following");
}

// The repository goes while Google holds the cancellation of a customised
// occurrence: once Google answers, the split ends without touching it.
TEST_F(CalendarRepositorySplitTest, ARepositoryGoneWhileAnExceptionIsCancelledEndsTheSplitQuietly) {
    HeldRoute held(google.server(), "DELETE", FakeGoogleCalendar::kEventPath);
    splitOneHourLater(2);
    // Cancellations go out one after another, so the held request is the one for index 4 and the
    // one for index 6 has not been sent yet.
    ASSERT_TRUE(held.waitFor(1));
    dropRepositoryWhileGoogleHolds(held);
    EXPECT_EQ(
        google.server().requests("DELETE", "/calendar/v3/calendars/primary/events/" + instanceID(6)).size(),
        0u)
        << "nothing is sent for a repository that went";
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositorySplitTest, ARefusedUndoLeavesTheStoredMasterAsGoogleHasIt) {
    splitOneHourLater(2);
    settleWrites();
    // Remembered after the split and before the undo: a refused undo has to leave this ended rule
    // in place.
    const auto endedRule = storedEvent("primary__series")->recurrenceRule();
    ASSERT_NE(endedRule.value_or(QString()).indexOf("UNTIL="), -1);
    google.server().clearRequests();
    google.server()
        .route("PATCH", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"],
              "Couldn't undo: Google refused the change: your account may not have permission for it.");
    // The undo stops at the refused PATCH. Deleting the new series after that would lose the later
    // dates, as the old one still ends early.
    EXPECT_EQ(requestLines(), std::vector<std::string>{"PATCH /calendar/v3/calendars/primary/events/series"});
    // The next save of anything else does not write the refused undo.
    EXPECT_EQ(storedEvent("primary__series")->recurrenceRule(), endedRule);
    ASSERT_TRUE(repository->saveChanges());
    reopen();
    EXPECT_EQ(storedEvent("primary__series")->recurrenceRule(), endedRule);
}

TEST_F(CalendarRepositorySplitTest, AJournalGoogleCannotAnswerForStaysQueuedAndFinishesOnALaterPass) {
    int reached = 0;
    // Stops at the second time, when Google has ended the master but the store has not yet
    // recorded it.
    repository->crashHookForTesting = [&](const QString& point) {
        if (point == "split.afterGoogle" && ++reached == 2) repository->simulateCrashForTesting();
    };
    splitOneHourLater(2);
    settleWrites();
    reopen();
    google.server().clearRequests();
    google.server()
        .route("GET", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(400, "badRequest", "Bad Request"));
    drive(repository->replayPendingMutations());
    settleWrites();
    // The replay first asks Google for the master to learn whether it was ended. With no usable
    // answer it can neither finish nor undo, so it sends nothing else and keeps the row.
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /calendar/v3/calendars/primary/events/series"});
    auto rows = pendingRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->state(), "queued");
    EXPECT_EQ(rows[0]->retryCount(), 1);
    EXPECT_TRUE(createdSeries().empty());

    // Moves the fake clock on so that the row, put off after one failed try, is taken up again.
    clock->advance(std::chrono::seconds(61));
    drive(repository->replayPendingMutations());
    settleWrites();
    EXPECT_TRUE(pendingRows().empty());
    EXPECT_EQ(createdSeries().size(), 1u);
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarRepositorySplitTest, TheNewSeriesAsksForItsOwnMeetAndTakesNoMeetingOfTheOldOne) {
    const auto master = storedEvent("primary__series");
    // Set on the stored master only, as the split builds the new series from it.
    master->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
    master->setConferenceName(QStringLiteral("Google Meet"));
    master->setZoomMeetingID(QStringLiteral("zoom-1"));
    master->setTeamsMeetingID(QStringLiteral("teams-1"));
    mainContext->save();
    // A colour change moves nothing, so the occurrence's own start and end are passed unchanged.
    repository->splitRecurringSeries(
        occurrences()[2], occurrenceStart(2), occurrenceStart(2).addingSeconds(3600),
        RecurringSeriesChange::color(QStringLiteral("9")), QStringLiteral("none"));
    settleWrites();
    const auto posts = google.server().requests("POST", "/calendar/v3/calendars/primary/events");
    ASSERT_EQ(posts.size(), 1u);
    const Json body = Json::parse(posts[0].body);
    // A createRequest makes Google set up a new Meet; copying the old link would put two series in
    // one meeting.
    EXPECT_TRUE(body["conferenceData"].contains("createRequest"));
    EXPECT_EQ(body.value("colorId", ""), "9");
    // Searches the whole body as text, so the old link is found in whatever field it might turn
    // up.
    EXPECT_EQ(body.dump().find("meet.google.com/abc"), std::string::npos);
    // A colour split starts the new series at the split point with the master's length.
    EXPECT_EQ(startOf(body), occurrenceStart(2));
    const std::string newID = body.value("id", "");
    const auto newSeries = storedEvent(Event::compoundID("primary", QString::fromStdString(newID)));
    ASSERT_NE(newSeries, nullptr);
    EXPECT_EQ(newSeries->zoomMeetingID(), std::nullopt);
    EXPECT_EQ(newSeries->teamsMeetingID(), std::nullopt);
}

TEST_F(CalendarRepositorySplitTest, AFailureBeforeGoogleChangesRestoresTheRowsAndDropsTheJournal) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"instances unreadable",
         [&] {
             google.server()
                 .route("GET", FakeGoogleCalendar::kInstancesPath)
                 .enqueue(FakeGoogle::googleError(400, "badRequest", "Bad Request"));
         },
         "Couldn't read the series from Google. Nothing was changed."},
        {"master unloadable",
         [&] {
             // With the stored master removed, the split has to load it from Google, where the
             // queued 404 makes that fail.
             mainContext->remove(storedEvent("primary__series"));
             mainContext->save();
             google.server()
                 .route("GET", FakeGoogleCalendar::kEventPath)
                 .enqueue(FakeGoogle::googleError(404, "notFound", "Not Found"));
         },
         "Couldn't load the recurring series. Nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        c.prepare();
        const auto event = splitOneHourLater(2);
        settleWrites();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0]["message"], c.message);
        EXPECT_EQ(event->startDate(), occurrenceStart(2));
        expectSeriesAsBefore();
    }
    // The log spans both cases: Google was read but never written, so no change had to be sent
    // back.
    for (const auto& request : google.server().requests()) EXPECT_EQ(request.method, "GET");
}

// One point is reached several times in a split, so a case needs its count too.
// "split.afterGoogle" comes after the instances read (1), the master's end (2), the new series (3)
// and the first cancellation (4).
struct CrashCase {
    const char* point;
    int occurrence;  // which time the point is reached
    bool finished;   // whether the split ends finished (else undone)
};
// Cases print as their point, so test listings stay readable and stable.
void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.point << " #" << c.occurrence; }

class CalendarRepositorySplitCrashTest : public CalendarRepositorySplitTest,
                                         public ::testing::WithParamInterface<CrashCase> {};

// A quit at any point of a split, then a restart and the replay of its
// journal: Google ends with either the whole split or none of it, and the
// store agrees with Google.
TEST_P(CalendarRepositorySplitCrashTest, TheReplayFinishesAnEndedSeriesAndUndoesAnythingEarlier) {
    const CrashCase c = GetParam();
    int reached = 0;
    repository->crashHookForTesting = [&](const QString& point) {
        // The count rises only for the case's own point: with "split.afterSave" and 3, the
        // "split.afterGoogle" calls in between are not counted.
        if (point == c.point && ++reached == c.occurrence) repository->simulateCrashForTesting();
    };
    splitOneHourLater(2);
    settleWrites();
    // Without this, a case whose point is never reached would run as an ordinary split and test no
    // restart.
    ASSERT_TRUE(repository->hasCrashedForTesting());
    reopen();
    // The journal row must have outlived the quit, as it is what the replay works from.
    ASSERT_EQ(pendingRows().size(), 1u);
    drive(repository->replayPendingMutations());
    settleWrites();
    EXPECT_TRUE(pendingRows().empty());
    EXPECT_EQ(mainContext->fetchCount<Event>(Predicate::field("syncState") == QStringLiteral("pending")), 0);
    if (c.finished) {
        EXPECT_NE(masterRule().find("UNTIL="), std::string::npos);
        const auto created = createdSeries();
        ASSERT_EQ(created.size(), 1u);
        EXPECT_EQ(startOf(created[0]), occurrenceStart(2).addingSeconds(3600));
        EXPECT_EQ(calendars.event("primary", instanceID(4))->value("status", ""), "cancelled");
        EXPECT_EQ(calendars.event("primary", instanceID(6))->value("status", ""), "cancelled");
        EXPECT_NE(storedEvent(Event::compoundID("primary", QString::fromStdString(created[0]["id"]))),
                  nullptr);
        EXPECT_NE(storedEvent("primary__series")->recurrenceRule().value_or(QString()).indexOf("UNTIL="), -1);
        EXPECT_TRUE(failures.empty());
    } else {
        // An undone split looks as if it had never begun, but the user is told once; a finished
        // one raises no notice.
        expectSeriesAsBefore();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0]["message"],
                  "Couldn't finish changing \"Standup\" and the following events. Nothing was changed.");
    }
}

// The outcome turns at the second "split.afterGoogle". Just before it Google still has the full
// series and the split is undone; from there on the series is ended and the split is finished,
// even if the store had no time to record it.
INSTANTIATE_TEST_SUITE_P(
    EveryPoint, CalendarRepositorySplitCrashTest,
    ::testing::Values(CrashCase{"split.afterSave", 1, false},     // the local change saved, nothing sent
                      CrashCase{"split.afterGoogle", 1, false},   // the instances read
                      CrashCase{"split.afterSave", 2, false},     // the new series' definition saved
                      CrashCase{"split.beforeGoogle", 2, false},  // the master's end about to be sent
                      CrashCase{"split.afterGoogle", 2, true},    // the master ended on Google
                      CrashCase{"split.afterSave", 3, true},      // ... and saved here
                      CrashCase{"split.afterGoogle", 3, true},    // the new series created on Google
                      CrashCase{"split.afterGoogle", 4, true}));  // one exception cancelled

TEST_F(CalendarRepositorySplitTest, WhenTheRollbackFailsTooTheJournalStaysAndALaterPassFinishesTheSplit) {
    splitEndingTheSeriesOnly();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["message"],
              "Couldn't update \"Standup\", and the series may now end early. Sync to check it.");
    EXPECT_NE(masterRule().find("UNTIL="), std::string::npos);
    auto rows = pendingRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->state(), "queued");

    // Replays this one row directly, without waiting for its next try to fall due. Google's
    // refusals have been used up by now, so the POST and the cancellations go through.
    drive(repository->replaySplitJournal(PendingChange::of(*rows[0])));
    settleWrites();
    EXPECT_TRUE(pendingRows().empty());
    ASSERT_EQ(createdSeries().size(), 1u);
    EXPECT_EQ(calendars.event("primary", instanceID(6))->value("status", ""), "cancelled");
}

// Google's series ended early and the split is still journaled when the
// user edits the master: the edit waits for the split, so it neither undoes
// the end on Google nor is lost.
TEST_F(CalendarRepositorySplitTest, AMasterEditWhileTheSplitIsJournaledWaitsForItAndKeepsTheSplit) {
    splitEndingTheSeriesOnly();
    ASSERT_EQ(pendingRows().size(), 1u);
    const auto master = storedEvent("primary__series");
    ASSERT_NE(master, nullptr);

    master->setTitle("Daily sync");
    repository->updateEvent(master, "none");
    settleWrites();
    // Checked before any replay: a title edit sent now with the old COUNT=10 rule would wipe out
    // the end of the series.
    EXPECT_NE(masterRule().find("UNTIL="), std::string::npos);
    // Leaves time for the put-off split to fall due, so that it can finish and the waiting title
    // edit can follow.
    clock->advance(std::chrono::minutes(5));
    drive(repository->replayPendingMutations());
    settleWrites();

    EXPECT_TRUE(pendingRows().empty());
    EXPECT_NE(masterRule().find("UNTIL="), std::string::npos);
    EXPECT_EQ(calendars.event("primary", "series")->value("summary", ""), "Daily sync");
    ASSERT_EQ(createdSeries().size(), 1u);
    EXPECT_EQ(storedEvent("primary__series")->syncState(), SyncState::synced);
}

TEST_F(CalendarRepositorySplitTest, AMasterEditWhileGoogleTakesTheSeriesEndFollowsTheSplit) {
    // Google takes the held PATCH, so both changes last: the series is ended and split, and the
    // master has its new title.
    editMasterWhileTheEndIsSent(false);
    EXPECT_NE(masterRule().find("UNTIL="), std::string::npos);
    EXPECT_EQ(createdSeries().size(), 1u);
}

TEST_F(CalendarRepositorySplitTest, AMasterEditWhileGoogleRefusesTheSeriesEndOutlivesTheRollback) {
    // Google refuses the held PATCH, so the split is rolled back. The rollback may restore the
    // rule but not the title typed in the meantime, which the helper checks on both sides.
    editMasterWhileTheEndIsSent(true);
    EXPECT_EQ(masterRule(), kRule);
    EXPECT_TRUE(createdSeries().empty());
}

}  // namespace
}  // namespace orvu::test
