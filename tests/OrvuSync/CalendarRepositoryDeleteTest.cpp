/*
 * Drives CalendarRepository::deleteEvent against a fake Google server and a local store, and
 * checks what each ending leaves behind: the stored event, the queued mutation row, the tombstone,
 * the last sync error and the fake's own copy. The fixture seeds a primary calendar and one event,
 * e1, that exists on both sides. A typical test first sets how Google answers, then deletes, lets
 * the background writes finish with settleWrites, and for a deletion that stays queued advances
 * the manual clock before driving a replay. The parameterized suites vary the answer to the first
 * send, the answer to a replay and the point of a crash, while the single tests take on temporary
 * ids, tombstone expiry, meetings and undo.
 */
#include <atomic>
#include <mutex>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/DeleteRejection.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "OrvuSync/TeamsMeetingProvider.h"
#include "OrvuSync/ZoomMeetingProvider.h"
#include "RepositoryTest.h"
#include "SyncStoreSeeds.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// A meeting service in the test's process: records what it was asked to
// delete, and refuses when told to.
template <typename Provider, typename Result>
class FakeMeetings : public Provider {
public:
    // Reads the flag when it is called, so a test can disconnect the service between two deletions
    // just by setting `connected`.
    QCoro::Task<bool> isConnected(QString) override { co_return connected; }
    QCoro::Task<Result> createMeeting(QString, ZoomMeetingPayload) override { co_return Result{}; }
    QCoro::Task<std::optional<Result>> updateMeeting(QString, QString, ZoomMeetingPayload) override {
        co_return Result{};
    }
    // Records the request before it throws, so `deleted` lists attempts and not successes: a
    // refusing service asked for meeting z1 of account a@x still holds "z1/a@x".
    QCoro::Task<void> deleteMeeting(QString meetingID, QString accountEmail) override {
        deleted.append(meetingID + "/" + accountEmail);
        if (refuses) throw AppError::sync(QStringLiteral("meeting service down"));
        co_return;
    }
    bool connected = true;
    bool refuses = false;
    QStringList deleted;
};
using FakeZoom = FakeMeetings<ZoomMeetingProvider, ZoomMeetingResult>;
using FakeTeams = FakeMeetings<TeamsMeetingProvider, TeamsMeetingResult>;

// The write side's log lines while alive (main thread only).
class WriteLogCapture {
public:
    // The handler is installed by the first member's initializer, before the mutex and the list
    // exist. current() is set only in the body, so a message that arrives in between finds null
    // and never touches the unbuilt members.
    WriteLogCapture() : m_previous(qInstallMessageHandler(&WriteLogCapture::handle)) { current() = this; }
    // Takes the constructor's steps back in reverse: the pointer goes first, so a message handled
    // before the old handler returns finds no capture to append to.
    ~WriteLogCapture() {
        current() = nullptr;
        qInstallMessageHandler(m_previous);
    }
    // Returns a copy made under the lock, so the caller can walk the lines while further messages
    // are still being appended.
    QStringList lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    // A Qt message handler is a plain function pointer without user data, so it finds the live
    // object through this static. There is room for one capture at a time; a second one would take
    // the first one's place.
    static std::atomic<WriteLogCapture*>& current() {
        static std::atomic<WriteLogCapture*> capture{nullptr};
        return capture;
    }
    // While a capture is alive the previous handler is not called, so messages of other categories
    // are dropped rather than printed. The category can be null, hence the test before it is
    // turned into a string.
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        WriteLogCapture* capture = current();
        if (!capture || !context.category ||
            std::string(context.category) != "app.quillet.orvu.CalendarRepository.CRUD")
            return;
        std::lock_guard lock(capture->m_mutex);
        capture->m_lines.append(message);
    }
    QtMessageHandler m_previous;
    // Mutable so that the const lines() can take the lock.
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

class CalendarRepositoryDeleteTest : public RepositoryTest {
protected:
    // A new half-hour event two hours from now whose create Google has not answered.
    std::shared_ptr<Event> temporaryDraft(const QString& temporaryID) {
        Event::Init init;
        // The store id is built from the calendar and the Google id. An event therefore changes
        // its store id as well once a real Google id replaces the temporary one, and a lookup by
        // the old id no longer finds it.
        init.id = Event::compoundID("primary", temporaryID);
        init.googleEventID = temporaryID;
        init.calendarID = "primary";
        init.title = "Draft";
        init.startDate = clock->now().addingSeconds(7200);
        init.endDate = init.startDate.addingSeconds(1800);
        return std::make_shared<Event>(init);
    }

    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "a@x", "Me");
        event = putEvent("e1", "Lunch");
        mainContext->save();
        // Starts the request log empty, so that requestCount and deletesOf count only what the
        // test itself causes.
        google.server().clearRequests();
        // Collects the payload of every failure notice. Notices and lastSyncError() are separate
        // channels, and several tests check that an outcome uses one and leaves the other alone.
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }

    // The event on the fake and in the store, tomorrow for an hour.
    std::shared_ptr<Event> putEvent(const QString& googleID, const QString& title,
                                    std::optional<QString> type = QStringLiteral("default")) {
        // The fake and the store get the same start and end, 86400 s ahead and one hour long, so
        // the two sides agree about the event before the test begins.
        const Date start = clock->now().addingSeconds(86400);
        Json body{{"id", googleID.toStdString()},
                  {"summary", title.toStdString()},
                  {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                  {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}};
        // Without a type the key is left out of the JSON instead of being sent as null, and the
        // stored event keeps an unset type too.
        if (type) body["eventType"] = type->toStdString();
        calendars.putEvent("primary", body);
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.eventType = type;
        auto stored = std::make_shared<Event>(init);
        // Inserted but not saved: callers often set further fields on the returned event and then
        // save the context themselves, before they delete.
        mainContext->insert(stored);
        return stored;
    }

    // Asks the context each time instead of trusting a held pointer, so null means the row is
    // gone. It returns the first match, so a test that must rule out duplicates counts the fetched
    // rows instead.
    std::shared_ptr<Event> stored(const QString& id) {
        const auto rows = mainContext->fetch<Event>({Predicate::field("id") == id});
        return rows.empty() ? nullptr : rows.front();
    }
    std::vector<std::shared_ptr<PendingSyncMutation>> rows() {
        return mainContext->fetch<PendingSyncMutation>();
    }
    // Built anew on every call from the fixture's defaults and clock, so the answer rests on what
    // was recorded there and not on state held by the repository. It looks only in the calendar
    // "primary".
    bool tombstoned(const QString& googleID) {
        return PendingDeletionTombstones(m_defaults, clock).hasPendingDeletionTombstone(googleID, "primary");
    }
    std::vector<RecordedRequest> deletesOf(const std::string& googleID) {
        return google.server().requests("DELETE", "/calendar/v3/calendars/primary/events/" + googleID);
    }
    // Counts over all paths and calendars, each match adding one. A result of 0 for "DELETE"
    // therefore says more than an empty deletesOf("e1"): no event at all was asked to go.
    size_t requestCount(const std::string& method) {
        size_t count = 0;
        for (const RecordedRequest& r : google.server().requests()) count += r.method == method;
        return count;
    }
    // Every DELETE of an event answers `status` (0: as Google would).
    void answerDeletes(int status) {
        // A later call replaces the answer set by an earlier one. Tests rely on this to queue a
        // deletion with 503 first and then let the retry meet 403 or 0.
        google.server()
            .route("DELETE", FakeGoogleCalendar::kEventPath)
            .guard([status](const RecordedRequest&) {
                // An empty optional hands the request on to the fake, which then cancels the
                // event. A reply is sent in place of that handling, so after a 503 the fake still
                // holds the event as confirmed.
                return status == 0
                           ? std::optional<Reply>()
                           : std::optional<Reply>(FakeGoogle::googleError(status, "refused", "Refused"));
            });
    }
    std::optional<QString> errorText() {
        const auto& error = repository->lastSyncError();
        return error ? std::optional<QString>(error->message()) : std::nullopt;
    }

    std::shared_ptr<Calendar> primary;
    // Tests go on using this pointer after the deletion has removed the row, for example to ask
    // for its id or its original start.
    std::shared_ptr<Event> event;
    NotificationCenter::Token failureToken;
    // Grows over the whole test; a test that loops over cases has to clear it before each
    // deletion.
    std::vector<QVariantMap> failures;
};

TEST_F(CalendarRepositoryDeleteTest, TheEventLeavesAtOnceAndItsClaimedRowKeepsAReplayPassFromSendingItAgain) {
    // Nothing is driven between this call and the checks below, so the removal, the tombstone, the
    // undo step and the queued row must all be in place when deleteEvent returns.
    repository->deleteEvent(event, "all");

    EXPECT_EQ(stored("primary__e1"), nullptr);
    EXPECT_TRUE(tombstoned("e1"));
    EXPECT_EQ(repository->undoManager().undoActionName(), "Delete Event");
    auto queued = rows();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->operation(), "delete");
    EXPECT_EQ(queued[0]->eventID(), "primary__e1");
    EXPECT_EQ(queued[0]->payload().remoteEventID, "e1");
    EXPECT_EQ(queued[0]->payload().sendUpdates, "all");
    // The first send holds the row while its request is out.
    EXPECT_TRUE(repository->pendingMutationClaims().isClaimed(queued[0]->id()));
    // This pass runs while the first request is still out. If it ignored the claim it would send
    // the same row again, and the count of one DELETE below would fail.
    drive(repository->replayPendingMutations());
    settleWrites();

    const auto deletes = deletesOf("e1");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].queryItem("sendUpdates"), "all");
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
    EXPECT_TRUE(tombstoned("e1")) << "a tombstone is left to expire";
    EXPECT_EQ(errorText(), std::nullopt);
    EXPECT_TRUE(failures.empty());
}

// The outcome names what is left at the end. With `deleted` the event and the row are gone and the
// tombstone stays; with `putBack` the event returns and the tombstone goes; with `queued` the
// event stays away and its row waits for a retry.
struct FirstSendCase {
    const char* rule;
    int status;
    enum Outcome { deleted, putBack, queued } outcome;
};
// Cases print as their rule, so test listings stay readable and stable.
void PrintTo(const FirstSendCase& c, std::ostream* out) {
    *out << c.rule;
}

class DeleteFirstSendTest : public CalendarRepositoryDeleteTest,
                            public ::testing::WithParamInterface<FirstSendCase> {};

TEST_P(DeleteFirstSendTest, GooglesAnswerDecidesWhetherTheEventComesBackOrWaitsInTheQueue) {
    const FirstSendCase& c = GetParam();
    // The travel block is a store row of its own, tied to the event by an id derived from the
    // event's id and by its source id. It has to leave with the event and, after a refusal, return
    // with it.
    auto travel = putEvent("travel", "Drive");
    travel->setId(Event::travelBlockID(event->id()));
    travel->setTravelSourceEventID(event->id());
    mainContext->insert(std::make_shared<FocusLink>(event->id(), "a@x", "primary", "focus",
                                                    QStringLiteral("task"), QStringLiteral("list"),
                                                    clock->now()));
    mainContext->save();
    // Must come before the deletion, whose first send would otherwise reach the fake's normal
    // handling.
    answerDeletes(c.status);
    WriteLogCapture log;

    repository->deleteEvent(event);
    EXPECT_EQ(stored(event->id()), nullptr) << c.rule;
    EXPECT_EQ(stored(travel->id()), nullptr) << c.rule;
    settleWrites();

    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains("Lunch")) << "titles are logged masked: " << line.toStdString();
    const auto queued = rows();
    switch (c.outcome) {
        case FirstSendCase::deleted:
            EXPECT_EQ(stored("primary__e1"), nullptr) << c.rule;
            EXPECT_TRUE(queued.empty()) << c.rule;
            EXPECT_TRUE(tombstoned("e1")) << c.rule;
            EXPECT_EQ(errorText(), std::nullopt) << c.rule;
            break;
        case FirstSendCase::putBack: {
            const auto back = stored("primary__e1");
            ASSERT_NE(back, nullptr) << c.rule;
            EXPECT_EQ(back->title(), "Lunch");
            EXPECT_EQ(back->syncState(), SyncState::synced);
            EXPECT_NE(stored(Event::travelBlockID("primary__e1")), nullptr)
                << "the travel block comes back too";
            EXPECT_EQ(mainContext->fetchCount<FocusLink>(), 0)
                << "the focus link comes back only through undo";
            EXPECT_TRUE(queued.empty()) << c.rule;
            // The tombstone has to go along with the refusal, because fetches leave out an event
            // whose tombstone is still live and the restored event would be at odds with it.
            EXPECT_FALSE(tombstoned("e1")) << c.rule;
            ASSERT_TRUE(errorText().has_value()) << c.rule;
            EXPECT_TRUE(errorText()->startsWith("Failed to delete event: ")) << errorText()->toStdString();
            EXPECT_TRUE(failures.empty()) << "a refusal is not a notice";
            break;
        }
        case FirstSendCase::queued:
            EXPECT_EQ(stored("primary__e1"), nullptr) << c.rule;
            ASSERT_EQ(queued.size(), 1u) << c.rule;
            EXPECT_EQ(queued[0]->state(), "queued");
            // The failed first send already counts as an attempt, so the row starts its life in
            // the queue at 1 and not at 0.
            EXPECT_EQ(queued[0]->retryCount(), 1);
            EXPECT_TRUE(tombstoned("e1")) << c.rule;
            ASSERT_TRUE(errorText().has_value()) << c.rule;
            EXPECT_TRUE(errorText()->startsWith("Failed to delete event: ")) << errorText()->toStdString();
            // Once Google takes deletions again, the queue sends it after its back-off.
            answerDeletes(0);
            clock->advance(1min);
            drive(repository->replayPendingMutations());
            EXPECT_TRUE(rows().empty()) << c.rule;
            EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled") << c.rule;
            break;
    }
}

// 404 and 410 both say that the event no longer exists, so they end like an accepted deletion. In
// those two cases the guard answers instead of the fake, whose copy stays uncancelled; that is why
// the `deleted` branch checks only the local side.
INSTANTIATE_TEST_SUITE_P(
    Statuses, DeleteFirstSendTest,
    ::testing::Values(FirstSendCase{"accepted", 0, FirstSendCase::deleted},
                      FirstSendCase{"already gone counts as deleted", 404, FirstSendCase::deleted},
                      FirstSendCase{"gone for good counts as deleted", 410, FirstSendCase::deleted},
                      FirstSendCase{"forbidden is permanent", 403, FirstSendCase::putBack},
                      FirstSendCase{"bad request is permanent", 400, FirstSendCase::putBack},
                      FirstSendCase{"rate limit is transient", 429, FirstSendCase::queued},
                      FirstSendCase{"server error is transient", 503, FirstSendCase::queued}));

// The two flags tell three endings apart: row gone and tombstone kept means Google settled the
// deletion, both gone means it refused, both kept means the deletion is still waiting.
struct ReplayCase {
    const char* rule;
    int status;
    bool rowStays;
    bool tombstoneStays;
};
void PrintTo(const ReplayCase& c, std::ostream* out) {
    *out << c.rule;
}

class DeleteReplayTest : public CalendarRepositoryDeleteTest,
                         public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(DeleteReplayTest, AQueuedDeletionIsDroppedOnlyWhenGoogleSettledIt) {
    const ReplayCase& c = GetParam();
    // The 503 only serves to get the deletion into the queue with one attempt behind it. The
    // case's own status is met by the second send, in the replay.
    answerDeletes(503);
    repository->deleteEvent(event);
    settleWrites();
    ASSERT_EQ(rows().size(), 1u);
    // The failed first send left an error. Clearing it makes the check at the end speak of the
    // replay alone.
    repository->setLastSyncError(std::nullopt);

    answerDeletes(c.status);
    clock->advance(1min);
    drive(repository->replayPendingMutations());

    const auto queued = rows();
    EXPECT_EQ(queued.size(), c.rowStays ? 1u : 0u) << c.rule;
    if (c.rowStays) {
        // One attempt from the first send and one from this replay.
        EXPECT_EQ(queued[0]->retryCount(), 2) << c.rule;
    }
    EXPECT_EQ(tombstoned("e1"), c.tombstoneStays) << c.rule;
    // For the 403 case rowStays and tombstoneStays are both false, which gives true. The accepted
    // and already gone cases keep the tombstone and the 429 case keeps both, which gives false.
    const bool refused = !c.rowStays && !c.tombstoneStays;
    EXPECT_EQ(stored("primary__e1") != nullptr, refused)
        << c.rule << ": only an event Google keeps comes back, read from Google";
    // A transient failure is silent here: a replay that meets 429 sets no error, whereas the same
    // status on the first send does.
    EXPECT_EQ(errorText().has_value(), refused) << c.rule;
    if (refused) {
        EXPECT_TRUE(errorText()->startsWith("Failed to delete event: "));
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, DeleteReplayTest,
                         ::testing::Values(ReplayCase{"accepted", 0, false, true},
                                           ReplayCase{"already gone", 404, false, true},
                                           ReplayCase{"forbidden", 403, false, false},
                                           ReplayCase{"rate limited", 429, true, true}));

TEST_F(CalendarRepositoryDeleteTest, ARefusedQueuedDeletionThatCannotBeReadBackMakesTheNextFetchFull) {
    // A full sync has to come first, so that the next sync of this calendar would ordinarily ask
    // only for changes. Without it the last step would prove nothing, as a first sync lists
    // everything anyway.
    drive(repository->fullSyncCalendar("primary", "a@x"));
    answerDeletes(503);
    repository->deleteEvent(event);
    settleWrites();
    ASSERT_EQ(rows().size(), 1u);

    answerDeletes(403);
    // One canned refusal for the read that follows the refused deletion. The event can then be
    // neither deleted nor brought back, and the store lacks it although Google still has it.
    google.server()
        .route("GET", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    clock->advance(1min);
    drive(repository->replayPendingMutations());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(stored("primary__e1"), nullptr);
    ASSERT_TRUE(errorText().has_value());
    EXPECT_TRUE(errorText()->startsWith("Failed to delete event: "));

    // A change fetch would never name the unchanged event.
    drive(repository->syncCalendar("primary", "a@x"));
    // The event did not change on Google, so its return shows that the sync listed the calendar in
    // full.
    EXPECT_NE(stored("primary__e1"), nullptr);
}

TEST_F(CalendarRepositoryDeleteTest, AQueuedDeletionThatLostItsGoogleIdIsDroppedWithoutARequest) {
    // The payload carries no remoteEventID, the field that names the event on Google in the other
    // deletion rows. There is nothing a request could address, and a row that was kept would wait
    // for ever.
    mainContext->insert(std::make_shared<PendingSyncMutation>(
        "d1", "primary", "a@x", "primary__gone", "delete", R"({"version":1,"sendUpdates":"none"})",
        std::nullopt, "queued", 0, clock->now(), clock->now()));
    mainContext->save();
    drive(repository->replayPendingMutations());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(requestCount("DELETE"), 0u);
}

TEST_F(CalendarRepositoryDeleteTest, ABirthdayGoogleKeepsInItsSeriesComesBackWithANotice) {
    // In all three cases the fake accepts the DELETE itself. What decides is the status read back
    // afterwards, and anything other than "cancelled", a missing status included, counts as kept.
    struct Case {
        const char* rule;
        std::optional<std::string> statusAfterDelete;  // none: as the fake answers (cancelled)
        bool kept;
    };
    const Case cases[] = {{"cancelled after the delete", std::nullopt, false},
                          {"still confirmed", "confirmed", true},
                          {"without a status", "", true}};
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QStringLiteral("bday%1").arg(++n);
        auto birthday = putEvent(id, "Ada's birthday", QStringLiteral("birthday"));
        birthday->setRecurringEventID(QStringLiteral("births"));
        mainContext->save();
        if (c.statusAfterDelete) {
            Json kept{{"id", id.toStdString()}, {"eventType", "birthday"}};
            // An unset optional and an empty string differ: the first queues no canned answer at
            // all, the second queues one whose JSON has no status key.
            if (!c.statusAfterDelete->empty()) kept["status"] = *c.statusAfterDelete;
            google.server()
                .route("GET", FakeGoogleCalendar::kEventPath)
                .enqueue(Reply::json(200, kept.dump()));
        }
        failures.clear();

        repository->deleteEvent(birthday);
        settleWrites();

        EXPECT_EQ(stored(Event::compoundID("primary", id)) != nullptr, c.kept) << c.rule;
        EXPECT_TRUE(rows().empty()) << c.rule;
        // Tombstone and event exclude each other here: a birthday that comes back must not keep a
        // mark that would hide it from later fetches.
        EXPECT_EQ(tombstoned(id), !c.kept) << c.rule;
        ASSERT_EQ(failures.size(), c.kept ? 1u : 0u) << c.rule;
        if (c.kept) {
            EXPECT_EQ(failures[0]["title"], "Ada's birthday");
            EXPECT_EQ(failures[0]["message"], QString::fromUtf8(DeleteRejection().what()));
        }
    }
    EXPECT_EQ(errorText(), std::nullopt) << "a kept birthday is told by a notice only";
}

TEST_F(CalendarRepositoryDeleteTest, ADeletionWhoseCreateNeverResolvesStandsLocallyWithNothingQueued) {
    // Gives the stored event a temporary id without ever calling createEvent, so nothing will
    // replace that id and the deletion has to run into its time limit.
    const QString temporaryID = Event::makeTemporaryGoogleID();
    event->setGoogleEventID(temporaryID);
    event->setId(Event::compoundID("primary", temporaryID));
    event->setSyncState(SyncState::pending);
    mainContext->save();
    const Date deletedAt = clock->now();
    WriteLogCapture log;

    repository->deleteEvent(event);
    EXPECT_EQ(stored(event->id()), nullptr);
    // With no Google id yet there is nothing a row could tell a replay to delete, so none is
    // written, neither here nor after the wait.
    EXPECT_TRUE(rows().empty());
    settleWrites();

    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 2) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("waitForRealGoogleEventID timeout still tempID="));
    EXPECT_EQ(lines[1], "deleteEvent aborting API call — create never resolved; local delete stands");

    // Measured on the manual clock: the deletion waits at least ten seconds for a real id before
    // it gives up.
    EXPECT_GE(clock->now().unixSeconds() - deletedAt.unixSeconds(), 10.0);
    EXPECT_EQ(event->googleEventID(), temporaryID);
    EXPECT_EQ(stored(event->id()), nullptr);
    EXPECT_TRUE(rows().empty());
    // Only the id the insert would have given the event on Google is held back.
    const auto tombstones =
        PendingDeletionTombstones(m_defaults, clock).loadPendingDeletionTombstones(clock->now());
    EXPECT_EQ(tombstones.keys(),
              QStringList{Event::compoundID("primary", *Event::durableGoogleInsertID(temporaryID))});
    EXPECT_EQ(requestCount("DELETE"), 0u);
}

// Google stored the insert but its answer was lost, and the create's replay
// waits out a back-off: a fetch that meets the event under the id the insert
// proposed leaves it deleted, and the replay then removes it from Google.
TEST_F(CalendarRepositoryDeleteTest, ADeletedTemporaryEventStaysDeletedThroughAFetchWithinTheCreatesBackOff) {
    const QString temporaryID = Event::makeTemporaryGoogleID();
    // The id an insert proposes to Google is derived from the temporary id, so the test can name
    // the event on Google although the create's answer never arrives.
    const QString insertID = *Event::durableGoogleInsertID(temporaryID);
    // Stops the repository after Google has stored the insert and before the answer is recorded.
    // The store is left with the temporary id and the create's row.
    repository->crashHookForTesting = [this](const QString& reached) {
        if (reached == "create.afterGoogle") repository->simulateCrashForTesting();
    };
    const auto created = temporaryDraft(temporaryID);
    const Date start = created->startDate();
    repository->createEvent(created);
    settleWrites();
    ASSERT_TRUE(calendars.event("primary", insertID.toStdString()).has_value());

    // A new repository over the same store stands for the restart, and it no longer has the crash
    // hook. The refused POST then fails its first replay once, which puts the create's row into
    // back-off.
    makeRepository();
    google.server()
        .route("POST", FakeGoogleCalendar::kEventsPath)
        .enqueue(FakeGoogle::googleError(400, "badRequest", "Bad Request"));
    drive(repository->replayPendingMutations());
    ASSERT_EQ(rows().size(), 1u);
    ASSERT_EQ(rows()[0]->retryCount(), 1);
    const auto draft = stored(Event::compoundID("primary", temporaryID));
    ASSERT_NE(draft, nullptr);
    // The draft is deleted while the create's row is still waiting, so Google holds a live event
    // under the insert id and the store knows only the temporary one.
    repository->deleteEvent(draft);
    settleWrites();

    drive(repository->syncDateRange(start, "a@x", "primary"));
    EXPECT_EQ(stored(Event::compoundID("primary", insertID)), nullptr);
    // Searched by title, so a copy brought in under any other id would be found as well.
    EXPECT_TRUE(mainContext->fetch<Event>({Predicate::field("title") == QStringLiteral("Draft")}).empty());

    clock->advance(std::chrono::minutes(1));
    drive(repository->replayPendingMutations());
    EXPECT_EQ(calendars.event("primary", insertID.toStdString())->value("status", ""), "cancelled");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(mainContext->fetch<Event>({Predicate::field("title") == QStringLiteral("Draft")}).empty());
}

// A create whose insert Google holds: the local deletion stands with no row
// for as long as the wait allows, and once the insert lands after all, the
// event it made is deleted there too instead of outliving its deletion.
TEST_F(CalendarRepositoryDeleteTest, ADeletionOutlastsAHeldCreateAndRemovesTheEventItLeftOnGoogle) {
    // Keeps the insert open until release() is called, so the create stays undecided for as long
    // as the test wants.
    HeldRoute insert(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    const QString temporaryID = Event::makeTemporaryGoogleID();
    auto draft = temporaryDraft(temporaryID);
    repository->createEvent(draft);
    repository->deleteEvent(draft);
    EXPECT_EQ(stored(draft->id()), nullptr);

    SyncDriver driver(clock, transport, repository->syncActor());
    // Tells the driver how many open requests are held on purpose. It may move the clock on past
    // those, while for other requests it waits for the answer first.
    driver.heldRequests = [&] { return insert.held(); };
    ASSERT_TRUE(insert.waitFor(1)) << "the insert never reached Google";
    // Twelve seconds takes the clock beyond the ten-second wait for a real id, so the deletion has
    // given up by the time the insert is released.
    const Date until = clock->now().addingSeconds(12);
    driver.settle([&] { return !(clock->now() < until); });
    for (const auto& row : rows()) EXPECT_NE(row->operation(), "delete");
    EXPECT_EQ(draft->googleEventID(), temporaryID);
    EXPECT_EQ(stored(draft->id()), nullptr) << "the local deletion stands";
    EXPECT_EQ(requestCount("DELETE"), 0u);

    // Released, the insert is no longer held on purpose: the clock waits
    // for Google's answer to come back instead of running past the insert's
    // own time limit while the server is still waking.
    insert.release();
    settleWrites();
    // The same derivation the insert used for its proposed id, hence the id to look for in the
    // DELETE and in the fake.
    const std::string googleID = Event::durableGoogleInsertID(temporaryID)->toStdString();
    ASSERT_EQ(deletesOf(googleID).size(), 1u);
    EXPECT_EQ(calendars.event("primary", googleID)->value("status", ""), "cancelled");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(mainContext->fetch<Event>({Predicate::field("title") == QStringLiteral("Draft")}).empty());
}

// Plays the part of a create whose answer arrives 350 ms later, well inside the ten seconds a
// deletion waits. The arguments are taken by value so that the coroutine's frame owns them across
// the suspension.
QCoro::Task<void> answerCreateAfter(std::shared_ptr<ManualClock> clock, std::shared_ptr<Event> event,
                                    QString googleID) {
    auto wait = clock->sleep(350ms);
    co_await std::move(wait);
    // Both ids change together, since the store id contains the Google id.
    event->setGoogleEventID(googleID);
    event->setId(Event::compoundID(event->calendarID(), googleID));
}

TEST_F(CalendarRepositoryDeleteTest, ADeletionWhoseCreateResolvesMeanwhileDeletesTheRealGoogleEvent) {
    const QString temporaryID = Event::makeTemporaryGoogleID();
    event->setGoogleEventID(temporaryID);
    event->setId(Event::compoundID("primary", temporaryID));
    mainContext->save();

    // The deletion has to start while the id is still temporary; only then does it wait and pick
    // up the real id that is set afterwards.
    repository->deleteEvent(event);
    answerCreateAfter(clock, event, QStringLiteral("e1"));
    settleWrites();

    EXPECT_EQ(deletesOf("e1").size(), 1u);
    EXPECT_TRUE(tombstoned("e1"));
    EXPECT_FALSE(tombstoned(temporaryID));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
}

TEST_F(CalendarRepositoryDeleteTest, AFetchThatStillSeesTheDeletedEventLeavesItOutForFifteenMinutes) {
    answerDeletes(503);  // Google keeps the event for now
    const Date deletedAt = clock->now();
    repository->deleteEvent(event);
    settleWrites();
    const auto fetch = [&] { drive(repository->syncDateRange(deletedAt, "a@x", "primary")); };

    fetch();
    EXPECT_EQ(stored("primary__e1"), nullptr);
    // Lands the clock exactly 900 s after the deletion, whatever time settling has used. If
    // settling took 3 s, this advances by 897 s, that is 897000 ms.
    clock->advance(std::chrono::milliseconds(
        qint64((deletedAt.unixSeconds() + 900.0 - clock->now().unixSeconds()) * 1000.0)));
    makeRepository();  // a restart keeps the tombstone
    fetch();
    EXPECT_EQ(stored("primary__e1"), nullptr) << "still live at 900 s";

    // One millisecond past the limit: at 900 s the tombstone still counts, at 900.001 s it no
    // longer does.
    clock->advance(1ms);
    fetch();
    EXPECT_NE(stored("primary__e1"), nullptr) << "expired just after";
}

TEST_F(CalendarRepositoryDeleteTest, AFailedLocalSaveStopsTheDeletion) {
    // Makes the store refuse to remove Event rows, so the save of the deletion fails as a whole.
    // Row, tombstone, undo step and request must then all be absent, or Google would lose an event
    // that the store still shows.
    refuseWrites(storePath(), "Event", {"DELETE"});
    repository->deleteEvent(event);
    settleWrites();
    // Writes are allowed again before the checks read the store.
    allowWrites(storePath());

    EXPECT_NE(stored("primary__e1"), nullptr);
    EXPECT_FALSE(event->isDeleted());
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(tombstoned("e1"));
    EXPECT_FALSE(repository->undoManager().canUndo());
    EXPECT_EQ(requestCount("DELETE"), 0u);
    EXPECT_EQ(errorText(), QString::fromLatin1(CalendarRepository::kSaveFailedMessage));
}

TEST_F(CalendarRepositoryDeleteTest, ADeletionAlreadyOnItsWayAndADemoDeletionChangeTheStoreOnly) {
    struct Case {
        const char* rule;
        bool tombstoneFirst;
        bool localCommit;
    };
    const Case cases[] = {{"a queued deletion", true, false}, {"local commits", false, true}};
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QStringLiteral("x%1").arg(++n);
        auto target = putEvent(id, "Call");
        mainContext->save();
        // A tombstone and a delete row together mark a deletion as already under way. Both are
        // needed here, since a tombstone by itself does not stop a new deletion.
        if (c.tombstoneFirst) {
            PendingDeletionTombstones(m_defaults, clock).recordPendingDeletionTombstone(id, "primary");
            mainContext->insert(std::make_shared<PendingSyncMutation>(
                "d" + id, "primary", "a@x", target->id(), "delete",
                QStringLiteral(R"({"version":1,"sendUpdates":"none","remoteEventID":"%1"})").arg(id),
                std::nullopt, "queued", 0, clock->now(), clock->now()));
            mainContext->save();
        }
        if (c.localCommit) repository->localCommitDate = [this] { return clock->now(); };
        // Empties the undo stack, so canUndo() below speaks of this case's deletion and not of the
        // previous one.
        repository->undoManager().removeAllActions();

        repository->deleteEvent(target);
        settleWrites();
        repository->localCommitDate = nullptr;

        EXPECT_EQ(stored(target->id()), nullptr) << c.rule;
        const auto rowsOfTarget =
            mainContext->fetch<PendingSyncMutation>({Predicate::field("eventID") == target->id()});
        // The single row of the first case is the one inserted above; the deletion has added none
        // of its own.
        EXPECT_EQ(rowsOfTarget.size(), c.tombstoneFirst ? 1u : 0u) << c.rule << ": nothing more is recorded";
        EXPECT_EQ(tombstoned(id), c.tombstoneFirst) << c.rule;
        // A demo deletion undoes in the store alone: the event is back as it was.
        EXPECT_EQ(repository->undoManager().canUndo(), c.localCommit) << c.rule;
        if (c.localCommit) {
            // The undo is a commit too and needs the hook set again. Otherwise it would take the
            // ordinary path and record a create for Google.
            repository->localCommitDate = [this] { return clock->now(); };
            ASSERT_TRUE(repository->undoManager().undo());
            repository->localCommitDate = nullptr;
            const auto back = stored(target->id());
            ASSERT_NE(back, nullptr) << c.rule;
            EXPECT_EQ(back->title(), QStringLiteral("Call"));
            EXPECT_EQ(back->startDate(), target->startDate());
            EXPECT_EQ(back->syncState(), SyncState::synced);
            EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>({Predicate::field("eventID") == target->id()})
                            .empty())
                << c.rule << ": the undo records nothing";
        }
    }
    settleWrites();
    EXPECT_EQ(requestCount("DELETE"), 0u);
    EXPECT_EQ(requestCount("POST"), 0u);
}

TEST_F(CalendarRepositoryDeleteTest, ATombstoneWithoutARecordedDeletionDoesNotStopTheDeletion) {
    // What a death before the deletion's save leaves behind: the tombstone,
    // and neither the row nor the removal.
    PendingDeletionTombstones(m_defaults, clock).recordPendingDeletionTombstone("e1", "primary");

    // Only the tombstone exists and no row, so the deletion must run in full. Taking the tombstone
    // as proof of an earlier deletion would leave the event on Google with nothing queued to
    // remove it.
    repository->deleteEvent(event);
    settleWrites();

    EXPECT_EQ(stored("primary__e1"), nullptr);
    EXPECT_EQ(deletesOf("e1").size(), 1u);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
}

TEST_F(CalendarRepositoryDeleteTest, OnlyDeletionsOfKnownTypesCanBeUndone) {
    struct Case {
        std::optional<QString> type;
        bool hydrated;
        bool undoable;
    };
    // focusTime is listed twice because its status properties decide: hydrated, the deletion can
    // be undone, otherwise not. default and birthday need no hydration, and an unset type is
    // treated like an unknown one.
    const Case cases[] = {
        {QStringLiteral("default"), false, true},      {QStringLiteral("birthday"), false, true},
        {QStringLiteral("focusTime"), true, true},     {QStringLiteral("focusTime"), false, false},
        {QStringLiteral("outOfOffice"), false, false}, {std::nullopt, false, false},
        {QStringLiteral("fromGmail"), false, false}};
    int n = 0;
    for (const Case& c : cases) {
        auto target = putEvent(QStringLiteral("t%1").arg(++n), "Typed", c.type);
        if (c.hydrated) target->setGoogleStatusPropertiesHydrated(true);
        mainContext->save();
        repository->undoManager().removeAllActions();
        repository->deleteEvent(target);
        // Checked before anything settles, so the undo step must be registered by the time
        // deleteEvent returns.
        EXPECT_EQ(repository->undoManager().canUndo(), c.undoable) << c.type.value_or("none").toStdString();
    }
    settleWrites();
}

TEST_F(CalendarRepositoryDeleteTest,
       MeetingsOfADefaultEventGoBeforeTheGoogleDeleteAndTheirFailureDoesNotStopIt) {
    auto zoom = std::make_shared<FakeZoom>();
    auto teams = std::make_shared<FakeTeams>();
    zoom->refuses = true;
    // Replaces the fixture's repository with one that uses the two fake services, over the same
    // store and the same fake Google.
    repository = std::make_unique<CalendarRepository>(
        mainContext, store, tokens, accounts, zoom, teams,
        fakeGoogleEnvironment(google, clock, m_defaults, center, transport, limiter));
    event->setZoomMeetingID(QStringLiteral("z1"));
    event->setTeamsMeetingID(QStringLiteral("t1"));
    auto birthday = putEvent("b1", "Birthday", QStringLiteral("birthday"));
    birthday->setZoomMeetingID(QStringLiteral("z2"));
    auto offline = putEvent("o1", "Offline", QStringLiteral("default"));
    offline->setZoomMeetingID(QStringLiteral("z3"));
    mainContext->save();

    repository->deleteEvent(event);
    settleWrites();
    // Zoom lists the attempt although it refused, and Teams was still asked after it. Neither the
    // refusal nor its order keeps the DELETE from reaching Google.
    EXPECT_EQ(zoom->deleted, QStringList{"z1/a@x"});
    EXPECT_EQ(teams->deleted, QStringList{"t1/a@x"});
    EXPECT_EQ(deletesOf("e1").size(), 1u);
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(errorText().has_value());
    // The error shows a general text in place of the service's own "meeting service down".
    EXPECT_TRUE(errorText()->contains("Zoom delete failed: Something went wrong. Try again."));

    repository->deleteEvent(birthday);  // not a default event: meetings stay
    zoom->connected = false;
    repository->deleteEvent(offline);  // not connected: skipped silently
    settleWrites();
    // Still only z1: neither z2 of the birthday nor z3 of the offline event was requested, though
    // both events were deleted on Google.
    EXPECT_EQ(zoom->deleted, QStringList{"z1/a@x"});
    EXPECT_EQ(deletesOf("b1").size(), 1u);
    EXPECT_EQ(deletesOf("o1").size(), 1u);
}

TEST_F(CalendarRepositoryDeleteTest, UndoCreatesTheEventAnewAndRedoDeletesThatOne) {
    auto travel = putEvent("travel", "Drive");
    travel->setId(Event::travelBlockID(event->id()));
    travel->setTravelSourceEventID(event->id());
    mainContext->insert(std::make_shared<FocusLink>(event->id(), "a@x", "primary", "focus",
                                                    QStringLiteral("task"), QStringLiteral("list"),
                                                    clock->now()));
    mainContext->save();
    repository->deleteEvent(event);
    settleWrites();
    ASSERT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");

    ASSERT_TRUE(repository->undoManager().undo());
    // Looks the event up by title, because the undo gives it another Google id and with it another
    // store id.
    const auto lunches = [&] {
        return mainContext->fetch<Event>({Predicate::field("title") == QStringLiteral("Lunch")});
    };
    ASSERT_EQ(lunches().size(), 1u);
    // The undo lifts the tombstone of e1 at once, before anything has been sent to Google.
    EXPECT_FALSE(tombstoned("e1"));
    EXPECT_NE(stored(Event::travelBlockID("primary__e1")), nullptr);
    EXPECT_EQ(repository->undoManager().redoActionName(), "Delete Event");  // the step it takes back
    settleWrites();

    // A new Google event: the old one stays deleted.
    const auto restored = lunches();
    ASSERT_EQ(restored.size(), 1u);
    // Read only after settling: until the create is answered, the restored event does not have its
    // final id.
    const QString newID = restored[0]->googleEventID();
    EXPECT_NE(newID, "e1");
    EXPECT_FALSE(Event::isTemporaryGoogleID(newID));
    EXPECT_EQ(restored[0]->syncState(), SyncState::synced);
    EXPECT_EQ(restored[0]->startDate(), event->startDate());
    EXPECT_EQ(calendars.event("primary", newID.toStdString())->value("summary", ""), "Lunch");
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
    const auto links = mainContext->fetch<FocusLink>();
    ASSERT_EQ(links.size(), 1u) << "the focus link comes back with the undo";
    // The link must follow the event to its new id; one that still named primary__e1 would point
    // to nothing.
    EXPECT_EQ(links[0]->eventID(), restored[0]->id());
    EXPECT_EQ(links[0]->taskGoogleID(), "task");
    EXPECT_TRUE(rows().empty());

    ASSERT_TRUE(repository->undoManager().redo());
    settleWrites();
    EXPECT_TRUE(lunches().empty());
    // The redo has to aim at the event the undo created. A DELETE for e1 would hit an event that
    // is already cancelled and leave the new one standing.
    const auto deletes = deletesOf(newID.toStdString());
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(repository->undoManager().undoActionName(), "Delete Event");
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryDeleteTest, UndoOfADeletionGoogleWasNotSentYetCallsItOffAndKeepsTheEvent) {
    answerDeletes(503);
    repository->deleteEvent(event);
    settleWrites();
    ASSERT_EQ(rows().size(), 1u);
    ASSERT_TRUE(tombstoned("e1"));

    // The deletion has not been carried out, so the undo only drops the row and the tombstone and
    // puts the event back. There is no need for a new Google event, unlike after an accepted
    // deletion.
    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    // The event is back as it was, under its own Google id, and nothing waits.
    const auto back = stored("primary__e1");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(tombstoned("e1"));
    EXPECT_EQ(repository->undoManager().redoActionName(), "Delete Event");  // the step it takes back

    // Google answers again: nothing is deleted or created there.
    answerDeletes(0);
    // Two hours goes far past the back-off, so any row left behind would be due and would show up
    // as a DELETE or a POST.
    clock->advance(std::chrono::hours(2));
    drive(repository->replayPendingMutations());
    settleWrites();
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", "confirmed"), "confirmed");
    EXPECT_EQ(requestCount("POST"), 0u);
    EXPECT_EQ(mainContext->fetch<Event>({Predicate::field("title") == QStringLiteral("Lunch")}).size(), 1u);

    // Redone, the deletion goes to Google.
    ASSERT_TRUE(repository->undoManager().redo());
    settleWrites();
    EXPECT_EQ(stored("primary__e1"), nullptr);
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
}

// Google deleted the event but its answer was lost on the way: the deletion
// stays queued, and an undo meanwhile cannot call it off. The event comes
// back as a new Google event, the retry of the deletion finds the old one
// gone, and a fetch leaves the store and Google holding the event once.
TEST_F(CalendarRepositoryDeleteTest, UndoOfADeletionWhoseAnswerWasLostBringsTheEventBackOnGoogle) {
    drive(repository->syncAll());  // the calendar's changes are read incrementally from here on
    // The guard captures this by reference, so clearing the flag is enough to let later answers
    // through.
    std::atomic<bool> lost{true};
    google.server()
        .route("DELETE", FakeGoogleCalendar::kEventPath)
        .guard([&](const RecordedRequest&) -> std::optional<Reply> {
            // Google carries the request out and the connection is then cut, so the fake's event
            // is cancelled while the repository sees a failure and keeps the row.
            if (lost) return Reply::servedThenReset();
            return std::nullopt;
        });
    repository->deleteEvent(event);
    settleWrites();
    ASSERT_EQ(rows().size(), 1u) << "its answers lost, the deletion stays queued";
    ASSERT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled") << "Google did it";
    lost = false;

    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    // Makes the queued deletion due again. Its retry addresses e1 and must leave the event created
    // by the undo alone.
    clock->advance(std::chrono::hours(2));
    drive(repository->replayPendingMutations());
    settleWrites();
    drive(repository->syncAll());

    const auto lunches = mainContext->fetch<Event>({Predicate::field("title") == QStringLiteral("Lunch")});
    ASSERT_EQ(lunches.size(), 1u) << "the undo's event in the store";
    EXPECT_EQ(lunches[0]->syncState(), SyncState::synced);
    const auto live = calendars.liveEvents("primary");
    ASSERT_EQ(live.size(), 1u) << "the undo's event on Google";
    EXPECT_EQ(live[0].value("summary", ""), "Lunch");
    // One event on each side is not enough: both must carry the same id, or the store and Google
    // would hold two different events with one title.
    EXPECT_EQ(live[0].value("id", ""), lunches[0]->googleEventID().toStdString());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(repository->undoManager().redoActionName(), "Delete Event");
}

TEST_F(CalendarRepositoryDeleteTest, UndoBringsTheEventBackWhereTheUserMovedItBeforeGoogleHeardOfTheMove) {
    calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
    const auto team = insertCalendar("team", "a@x", "Team");
    mainContext->save();
    // Google is unavailable for the move: it waits in the queue when the event is deleted.
    bool unavailable = true;
    google.server()
        .route("PATCH", FakeGoogleCalendar::kEventPath)
        .guard([&unavailable](const RecordedRequest&) {
            return unavailable
                       ? std::optional<Reply>(FakeGoogle::googleError(503, "backendError", "Unavailable"))
                       : std::nullopt;
        });
    // The move goes out as a PATCH, which is refused with 503, so the event stays in "primary"
    // with the move waiting. DELETE is not guarded, so the deletion that follows does reach
    // Google.
    repository->updateEvent(event, "none", EventSnapshot::capture(*event), team);
    settleWrites();
    ASSERT_EQ(event->calendarID(), "primary");
    repository->deleteEvent(event);
    settleWrites();
    unavailable = false;

    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    clock->advance(std::chrono::minutes(5));
    drive(repository->replayPendingMutations());
    settleWrites();

    const auto lunches = mainContext->fetch<Event>({Predicate::field("title") == QStringLiteral("Lunch")});
    ASSERT_EQ(lunches.size(), 1u);
    // The undo creates the event in the calendar the waiting move was headed for, although Google
    // never saw it there and e1 was deleted from "primary".
    EXPECT_EQ(lunches[0]->calendarID(), "team");
    const std::string newID = lunches[0]->googleEventID().toStdString();
    ASSERT_TRUE(calendars.event("team", newID).has_value());
    EXPECT_EQ(calendars.event("team", newID)->value("summary", ""), "Lunch");
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""), "cancelled");
    EXPECT_TRUE(rows().empty());
}

TEST_F(CalendarRepositoryDeleteTest, UndoAfterTheEventWasPutBackMakesNoSecondCopy) {
    answerDeletes(403);
    repository->deleteEvent(event);
    settleWrites();
    ASSERT_NE(stored("primary__e1"), nullptr);
    ASSERT_TRUE(repository->undoManager().canUndo());

    // The refused deletion leaves its undo step in place, but the event is already back. The undo
    // must notice this: creating the event anew would give two Lunch rows and a POST.
    repository->undoManager().undo();
    settleWrites();

    EXPECT_EQ(mainContext->fetch<Event>({Predicate::field("title") == QStringLiteral("Lunch")}).size(), 1u);
    EXPECT_EQ(requestCount("POST"), 0u);
    EXPECT_TRUE(rows().empty());
}

class DeleteCrashTest : public CalendarRepositoryDeleteTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(DeleteCrashTest, ARestartAfterACrashEndsWithTheDeletionDoneOnceOrNotAtAll) {
    const QString point = QString::fromLatin1(GetParam());
    repository->crashHookForTesting = [&](const QString& reached) {
        if (reached == point) repository->simulateCrashForTesting();
    };
    repository->deleteEvent(event);
    settleWrites();
    // Without this check a point that is never reached, say through a changed name, would let the
    // case pass without any crash.
    ASSERT_TRUE(repository->hasCrashedForTesting()) << point.toStdString();

    makeRepository();
    drive(repository->replayPendingMutations());
    settleWrites();

    EXPECT_TRUE(rows().empty()) << point.toStdString();
    // Before the save nothing of the deletion is in the store, so the event survives on both
    // sides. From the save on, the row exists and the replay after the restart finishes the job.
    const bool lostBeforeSave = point == "delete.beforeSave";
    EXPECT_EQ(stored("primary__e1") != nullptr, lostBeforeSave) << point.toStdString();
    EXPECT_EQ(calendars.event("primary", "e1")->value("status", ""),
              lostBeforeSave ? "confirmed" : "cancelled")
        << point.toStdString();
    // A crash after Google's answer leaves the row in the store, so the replay sends a second
    // DELETE, which finds the event already gone. More than two would mean that the row was not
    // dropped after that.
    EXPECT_LE(deletesOf("e1").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Points, DeleteCrashTest,
                         ::testing::Values("delete.beforeSave", "delete.afterSave", "delete.beforeGoogle",
                                           "delete.afterGoogle"));

}  // namespace
}  // namespace orvu::test
