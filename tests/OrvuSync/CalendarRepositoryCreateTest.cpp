/*
 * Tests how CalendarRepository creates an event, from the row stored at once and its queued
 * mutation to the insert sent to a fake Google server and what follows it: undo, replay after a
 * restart, refusals, fallbacks, meetings and late answers. The fixture sets up two calendars of
 * one account in both the fake Google and the local store, and collects the notices posted along
 * the way. A typical test builds an event with a temporary id, calls createEvent, checks the state
 * left before any answer, then calls settleWrites and compares the event, the queue and the
 * recorded requests. The clock is a fake that tests move by hand, so waits between a failure and
 * its retry take no real time. The temporary id matters throughout: the id sent to Google is
 * derived from it, so repeated sends name the same Google event.
 */
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/NewEventValues.h"
#include "OrvuSync/SyncDelegate.h"
#include "OrvuSync/TeamsMeetingProvider.h"
#include "OrvuSync/ZoomMeetingProvider.h"
#include "RepositoryTest.h"
#include "Support/HeldAnswers.h"
#include "Support/WaitLimits.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// A Zoom or Teams account as the application's provider would report it.
template <typename Interface, typename Result>
class FakeMeetings : public Interface {
public:
    // The account argument is ignored: one flag answers for whichever account is asked about.
    QCoro::Task<bool> isConnected(QString) override { co_return connected; }
    // The payload is recorded before the refusal is thrown, so a refused attempt appears in
    // payloads as well.
    QCoro::Task<Result> createMeeting(QString, ZoomMeetingPayload payload) override {
        payloads.push_back(payload);
        if (refusal) throw AppError::api(503, *refusal);
        co_return result;
    }
    // Answers with the same result as a create, so an update never looks like a meeting that has
    // gone.
    QCoro::Task<std::optional<Result>> updateMeeting(QString, QString, ZoomMeetingPayload) override {
        co_return result;
    }
    QCoro::Task<void> deleteMeeting(QString, QString) override { co_return; }

    bool connected = true;
    // When set, createMeeting throws an API error 503 with this text; when empty, it returns
    // result.
    std::optional<QString> refusal;
    Result result;
    // Grows over the whole test and is not cleared between the cases of a loop, so index 0 stays
    // the first meeting asked for.
    std::vector<ZoomMeetingPayload> payloads;
};
using FakeZoom = FakeMeetings<ZoomMeetingProvider, ZoomMeetingResult>;
using FakeTeams = FakeMeetings<TeamsMeetingProvider, TeamsMeetingResult>;

// A sync delegate that does nothing but count. Both overloads of rescheduleNotifications raise the
// same counter, so a test sees one total whichever of them the repository calls.
class CountingDelegate : public SyncDelegate {
public:
    void syncDidStart() override {}
    void syncDidFinish() override {}
    void syncDidComplete(std::shared_ptr<ModelContainer>, const CalendarRepositorySyncSummary&) override {}
    QCoro::Task<QSet<QString>> invitationSnapshot(std::shared_ptr<ModelContainer>) override {
        co_return QSet<QString>();
    }
    QCoro::Task<void> processInvitations(std::shared_ptr<ModelContainer>, QSet<QString>) override {
        co_return;
    }
    QCoro::Task<void> rescheduleNotifications(ModelContext*) override {
        ++reschedules;
        co_return;
    }
    QCoro::Task<void> rescheduleNotifications(ModelContext*, bool) override {
        ++reschedules;
        co_return;
    }
    QCoro::Task<void> removeNotifications(QStringList) override { co_return; }
    int reschedules = 0;
};

// Fixture shared by the create tests. It relies on RepositoryTest for the store, the fake clock,
// the fake Google and the repository, and adds two calendars, the meeting fakes and the notice
// recorders.
class CalendarRepositoryCreateTest : public RepositoryTest {
protected:
    void SetUp() override {
        // The base must be set up first: the lines below already use its fake calendars and its
        // mainContext.
        RepositoryTest::SetUp();
        // Both calendars are entered twice, here on the fake Google and below in the local store,
        // so that an insert finds its calendar on either side.
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "a@x", "Me");
        // Status events are accepted only in the primary calendar. "team" gets no such mark here,
        // which makes it the calendar that focus time and out of office are refused in.
        primary->setIsPrimary(true);
        insertCalendar("team", "a@x", "Team");
        mainContext->save();
        watchNotices();
    }

    // Both observers sit on the notification center, not on the repository, so they keep recording
    // when a test replaces the repository with another one over the same center.
    void watchNotices() {
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
        fellBackToken = center.addObserver(FocusLinkStore::focusBlockFellBackToBusy,
                                           [this](const Notification& n) { fellBack.push_back(n.userInfo); });
    }

    // A repository over the same store that also manages Zoom and Teams meetings.
    void useMeetingProviders() {
        // The old repository is destroyed before the next one is built. A plain assignment would
        // construct the new one first, and for a moment two repositories would work on the same
        // context and store.
        repository.reset();
        repository = std::make_unique<CalendarRepository>(
            mainContext, store, tokens, accounts, zoom, teams,
            fakeGoogleEnvironment(google, clock, m_defaults, center, transport, limiter));
    }

    // A new event as the editor hands it over: a temporary Google id, not stored yet.
    std::shared_ptr<Event> newEvent(const QString& title,
                                    const QString& calendarID = QStringLiteral("primary"),
                                    std::optional<QString> eventType = QStringLiteral("default"),
                                    double hoursFromNow = 24, double hours = 1) {
        // The compound id is made from the calendar and the temporary Google id, so both change
        // together once Google answers. Times come from the fake clock: by default the start is 24
        // * 3600 = 86400 seconds ahead and the end 3600 seconds later.
        Event::Init init;
        init.googleEventID = Event::makeTemporaryGoogleID();
        init.id = Event::compoundID(calendarID, *init.googleEventID);
        init.calendarID = calendarID;
        init.title = title;
        init.startDate = clock->now().addingSeconds(hoursFromNow * 3600);
        init.endDate = init.startDate.addingSeconds(hours * 3600);
        // Passing nullopt leaves the type unset, which tests use to see that the create fills in
        // "default".
        init.eventType = std::move(eventType);
        return std::make_shared<Event>(init);
    }

    // The whole queue, not just the mutations of one event, so an expected count also covers what
    // earlier cases of a loop left behind.
    std::vector<std::shared_ptr<PendingSyncMutation>> rows() {
        return mainContext->fetch<PendingSyncMutation>();
    }
    // Looks in the store by compound id and returns null when there is none. After Google's answer
    // the event has a new id, so a lookup under the temporary one then finds nothing.
    std::shared_ptr<Event> stored(const QString& id) {
        auto events = mainContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        return events.empty() ? nullptr : events.front();
    }
    // Counts attempts rather than created events: refused and repeated inserts are included, back
    // to the last clearRequests.
    std::vector<RecordedRequest> inserts(const std::string& calendarID = "primary") {
        return google.server().requests("POST", "/calendar/v3/calendars/" + calendarID + "/events");
    }
    // Every insert of a Google event answers `reply` until the test ends.
    void refuseInserts(Reply reply) {
        // A guard that returns a reply answers in place of the fake calendar, which then stores
        // nothing. A later guard on the route replaces this one, and tests lift it with an empty
        // guard.
        google.server()
            .route("POST", FakeGoogleCalendar::kEventsPath)
            .guard([reply](const RecordedRequest&) -> std::optional<Reply> { return reply; });
    }

    // The stored calendar object, kept to check that a created event is linked to it.
    std::shared_ptr<Calendar> primary;
    std::shared_ptr<FakeZoom> zoom = std::make_shared<FakeZoom>();
    std::shared_ptr<FakeTeams> teams = std::make_shared<FakeTeams>();
    NotificationCenter::Token failureToken, fellBackToken;
    // Filled by the observers in watchNotices. Tests that loop over cases clear them first, so
    // that a count belongs to one case.
    std::vector<QVariantMap> failures, fellBack;
};

// A calendar whose account is no longer connected (its data still stored):
// its new event could never be sent, so it is refused at once with the
// reason, and nothing is stored or queued; the address counts whatever its
// letter case.
TEST_F(CalendarRepositoryCreateTest, AnEventOfAnAccountNoLongerConnectedIsRefusedAndQueuesNothing) {
    // The calendar belongs to a@x. The first case has no account connected at all, the second has
    // one, but not the calendar's own.
    for (const QStringList& connected : {QStringList(), QStringList{QStringLiteral("b@x")}}) {
        SCOPED_TRACE(connected.join(u',').toStdString());
        failures.clear();
        accounts->list = connected;
        auto event = newEvent("Lunch");
        repository->createEvent(event);
        // Checked without settling anything first: the refusal happens inside createEvent itself.
        EXPECT_EQ(stored(event->id()), nullptr);
        EXPECT_TRUE(rows().empty());
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].value(QStringLiteral("message")).toString(),
                  QString::fromLatin1(CalendarRepository::kNoAccountMessage));

        // The batch write of an import refuses the same way, storing none of it.
        NewEventValues values;
        values.init = Event::Init{.id = QStringLiteral("batch-1"),
                                  .calendarID = QStringLiteral("primary"),
                                  .title = QStringLiteral("Imported"),
                                  .startDate = clock->now(),
                                  .endDate = clock->now()};
        // createEvents tells its caller by throwing, where createEvent returns normally and posts
        // a notice.
        try {
            run(repository->createEvents({values}));
            // Without this line a batch that was accepted would skip the catch block and its check
            // would go unnoticed.
            ADD_FAILURE() << "the batch was written";
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(CalendarRepository::kNoAccountMessage));
        }
        EXPECT_EQ(stored(QStringLiteral("batch-1")), nullptr);
        EXPECT_TRUE(rows().empty());
    }
    // Background work is given its chance to run before the count, otherwise an insert still on
    // its way would be missed.
    settleWrites();
    EXPECT_TRUE(inserts().empty());

    // The calendar's account is stored as a@x, so this list matches only if letter case is
    // ignored.
    accounts->list = {QStringLiteral("A@X")};
    auto event = newEvent("Lunch");
    repository->createEvent(event);
    EXPECT_NE(stored(event->id()), nullptr);
    settleWrites();
    EXPECT_EQ(inserts().size(), 1u);
}

// Follows one create through both of its stages: the checks before settleWrites see what
// createEvent leaves behind on return, those after it see what Google's answer changed.
TEST_F(CalendarRepositoryCreateTest,
       ANewEventIsStoredPendingAtOnceAndTakesItsGoogleIdentityWhenGoogleAnswers) {
    CountingDelegate delegate;
    repository->syncDelegate = &delegate;
    auto event = newEvent("Lunch", "primary", std::nullopt);
    // Derived before the create, because the answer replaces the temporary id this is computed
    // from.
    const QString durableID = *Event::durableGoogleInsertID(event->googleEventID());
    repository->createEvent(event);

    EXPECT_EQ(event->syncState(), SyncState::pending);
    EXPECT_EQ(event->eventType(), std::optional<QString>("default"));
    ASSERT_NE(stored(event->id()), nullptr);
    auto queued = rows();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->operation(), "create");
    // The mutation is already marked as being sent when createEvent returns; it is not left
    // waiting for a replay pass.
    EXPECT_EQ(queued[0]->state(), "inFlight");
    EXPECT_EQ(queued[0]->accountEmail(), "a@x");
    EXPECT_EQ(repository->undoManager().undoActionName(), "Create Event");

    settleWrites();
    // Google's event carries the id proposed by the insert, so the identity could be known before
    // the answer came. The compound id is rebuilt from it, as "primary__" followed by the durable
    // id.
    EXPECT_EQ(event->googleEventID(), durableID);
    EXPECT_EQ(event->id(), "primary__" + durableID);
    EXPECT_TRUE(event->id().startsWith("primary__orvu"));
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(event->eventType(), std::optional<QString>("default"));
    // The queue row lives as long as the create is unanswered; if it stayed, a later replay would
    // send the insert again.
    EXPECT_TRUE(rows().empty());
    ASSERT_EQ(inserts().size(), 1u);
    EXPECT_EQ(Json::parse(inserts()[0].body).value("id", ""), durableID.toStdString());
    EXPECT_TRUE(calendars.event("primary", durableID.toStdString()).has_value());
    EXPECT_EQ(delegate.reschedules, 1);
    EXPECT_TRUE(failures.empty());
    // The delegate is a local of this test while the repository belongs to the fixture and
    // outlives it, so the pointer must not stay behind.
    repository->syncDelegate = nullptr;
}

// The create is settled before the undo, so the undo has a real Google event to delete and not a
// create still waiting.
TEST_F(CalendarRepositoryCreateTest, UndoingACreateDeletesTheEventOnGoogleWithoutNotifyingGuests) {
    auto event = newEvent("Lunch");
    repository->createEvent(event);
    settleWrites();
    // Read after settling, when it is the durable id the DELETE request names.
    const QString googleID = event->googleEventID();
    ASSERT_TRUE(repository->undoManager().undo());
    settleWrites();
    const auto deletes =
        google.server().requests("DELETE", "/calendar/v3/calendars/primary/events/" + googleID.toStdString());
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(stored(event->id()), nullptr);
}

// A crash at any point of a create, then a restart and one replay pass: the
// event exists once on Google, under the id its first attempt named.
TEST_F(CalendarRepositoryCreateTest, AReplayAfterACrashSendsTheSameIDAndGoogleKeepsOneEvent) {
    struct Case {
        const char* point;
        bool stored;         // the event survived the crash
        bool reachedGoogle;  // the first insert had arrived
    };
    // The points are in the order a create passes them. Before the save nothing survives; after it
    // the stored event and its mutation are enough to send the insert again; at the last point
    // Google already has the event and only the answer is lost.
    for (const Case c : {Case{"create.beforeSave", false, false}, Case{"create.afterSave", true, false},
                         Case{"create.beforeGoogle", true, false}, Case{"create.afterGoogle", true, true}}) {
        SCOPED_TRACE(c.point);
        const QString point = QString::fromLatin1(c.point);
        // The hook is told of the points as the create reaches them and ends the repository's work
        // at the chosen one. The name is captured by value, since the hook outlives this scope's
        // use of it.
        repository->crashHookForTesting = [this, point](const QString& reached) {
            if (reached == point) repository->simulateCrashForTesting();
        };
        auto event = newEvent(point);
        const QString temporaryID = event->id();
        const std::string durableID = Event::durableGoogleInsertID(event->googleEventID())->toStdString();
        repository->createEvent(event);
        settleWrites();
        EXPECT_EQ(calendars.event("primary", durableID).has_value(), c.reachedGoogle);
        // Drops what was sent before the crash, so the counts below hold the replay's requests
        // alone.
        google.server().clearRequests();

        // Stands for the restart: a new repository over what was saved. The event object from
        // before is not used again; the checks read from the store.
        makeRepository();
        drive(repository->replayPendingMutations());
        EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
        // Holds in all four cases: either the event was never saved, or the replay moved its row
        // to the durable id.
        EXPECT_EQ(stored(temporaryID), nullptr);
        const auto adopted = stored(QString::fromStdString("primary__" + durableID));
        // With nothing saved there is no mutation to replay, so Google must not be contacted at
        // all and the event is simply gone.
        if (!c.stored) {
            EXPECT_EQ(adopted, nullptr);
            EXPECT_TRUE(google.server().requests().empty());
            EXPECT_FALSE(calendars.event("primary", durableID).has_value());
            continue;
        }
        ASSERT_NE(adopted, nullptr);
        EXPECT_EQ(adopted->syncState(), SyncState::synced);
        EXPECT_EQ(adopted->title(), point);
        // Exactly one insert from the replay, also where the first had arrived: the replay can't
        // know that and has to ask again.
        ASSERT_EQ(inserts().size(), 1u);
        EXPECT_EQ(Json::parse(inserts()[0].body).value("id", ""), durableID);
        // A repeated insert is answered 409 and resolved by reading the event.
        EXPECT_EQ(
            google.server().requests("GET", "/calendar/v3/calendars/primary/events/" + durableID).size(),
            c.reachedGoogle ? 1u : 0u);
        EXPECT_TRUE(calendars.event("primary", durableID).has_value());
    }
}

// The insert reached Google but its answer was lost; after the restart a
// full read meets the event before the replay does.
TEST_F(CalendarRepositoryCreateTest, AReadBeforeTheReplayOfAnUnansweredInsertKeepsTheEventOnce) {
    repository->crashHookForTesting = [this](const QString& reached) {
        if (reached == "create.afterGoogle") repository->simulateCrashForTesting();
    };
    auto event = newEvent("Lunch");
    const std::string durableID = Event::durableGoogleInsertID(event->googleEventID())->toStdString();
    repository->createEvent(event);
    settleWrites();
    // The premise of the test: without Google's copy in place the full read below would have
    // nothing to meet.
    ASSERT_TRUE(calendars.event("primary", durableID).has_value());

    makeRepository();
    // The read has to come before the replay. It finds the event under its durable id while the
    // local row still has the temporary one, which is where a duplicate could arise.
    drive(repository->forceResyncAllCalendars());
    drive(repository->replayPendingMutations());

    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
    // Searches by title rather than by id, so that a second row under the temporary id would be
    // found too.
    const auto rows = mainContext->fetch<Event>({.predicate = Predicate::field("title") == "Lunch"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->id(), QString::fromStdString("primary__" + durableID));
    EXPECT_EQ(rows.front()->syncState(), SyncState::synced);
    EXPECT_TRUE(calendars.event("primary", durableID).has_value());
}

// An event that arrives with an ordinary Google id, such as a restored one, is given a temporary
// id before it is sent. The first send is refused and the second accepted, and both have to name
// the same Google event.
TEST_F(CalendarRepositoryCreateTest, EventsWithoutATemporaryIDGetOneSoEveryAttemptNamesOneGoogleEvent) {
    auto event = newEvent("Restored");
    event->setGoogleEventID(QStringLiteral("e1"));
    event->setId(QStringLiteral("primary__e1"));
    refuseInserts(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    repository->createEvent(event);
    EXPECT_TRUE(Event::isTemporaryGoogleID(event->googleEventID()));
    settleWrites();
    // The empty guard lets inserts through again, so the replay can succeed.
    google.server().route("POST", FakeGoogleCalendar::kEventsPath).guard({});
    // Gives a wait before the retry time to pass on the fake clock.
    clock->advance(std::chrono::minutes(1));
    drive(repository->replayPendingMutations());
    // Collects the ids of all attempts in a set: the refused insert and the replayed one collapse
    // to a single entry only if they named the same id.
    std::set<std::string> ids;
    for (const auto& insert : inserts()) ids.insert(Json::parse(insert.body).value("id", ""));
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(ids.count(event->googleEventID().toStdString()), 1u);
}

// The checks a status event (and a Gmail event) must pass before anything is
// kept; a refused event the store held already is removed again.
TEST_F(CalendarRepositoryCreateTest, RefusedNewEventsLeaveNothingBehindAndSayWhy) {
    const TimeZone berlin = *TimeZone::named("Europe/Berlin");
    const GregorianCalendar gregorian(berlin);
    // An all-day event is judged by the midnights of its own zone, so the day is computed in
    // Berlin, the zone set on the event further down.
    const Date midnight = gregorian.startOfDay(clock->now().addingSeconds(3 * 86400));
    struct Case {
        const char* name;
        // Turns an otherwise valid one-hour event into the shape under test, so the refusal has
        // one cause.
        std::function<void(Event&)> shape;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"focus time ending at its start",
         [](Event& e) {
             e.setEventType(QStringLiteral("focusTime"));
             // An empty span: the end has to lie after the start, being equal is not enough.
             e.setEndDate(e.startDate());
         },
         "Focus Time must have a start and end time."},
        {"recurring focus time without a zone",
         [](Event& e) {
             e.setEventType(QStringLiteral("focusTime"));
             e.setRecurrenceRule(QStringLiteral("FREQ=DAILY;COUNT=3"));
         },
         "Recurring Focus Time requires a valid timed range and time zone."},
        {"all-day out of office",
         [](Event& e) {
             e.setEventType(QStringLiteral("outOfOffice"));
             e.setIsAllDay(true);
         },
         "Out of Office must have a start and end time."},
        {"working location without a place",
         [](Event& e) {
             e.setEventType(QStringLiteral("workingLocation"));
             // Blanks alone count as no place chosen.
             e.setWorkingLocationType(QStringLiteral("  "));
         },
         "Choose a working location before saving."},
        {"working location over two days",
         [&](Event& e) {
             e.setEventType(QStringLiteral("workingLocation"));
             e.setWorkingLocationType(QStringLiteral("homeOffice"));
             e.setIsAllDay(true);
             e.setTimeZone(QStringLiteral("Europe/Berlin"));
             e.setStartDate(midnight);
             // One day too many: the end of an all-day event is exclusive, so midnight plus one
             // day would be a single date and midnight plus two covers two.
             e.setEndDate(*gregorian.adding(CalendarComponent::Day, 2, midnight));
         },
         "Working Location must have a valid timed range or span exactly one all-day date."},
        {"focus time outside the primary calendar",
         [](Event& e) {
             e.setEventType(QStringLiteral("focusTime"));
             // Changes the calendar but not the compound id, so the lookup by event->id() below
             // still finds the row if it was left.
             e.setCalendarID(QStringLiteral("team"));
         },
         "Focus Time requires an editable primary calendar."},
        {"out of office outside the primary calendar",
         [](Event& e) {
             e.setEventType(QStringLiteral("outOfOffice"));
             e.setCalendarID(QStringLiteral("team"));
         },
         "Out of Office requires an editable primary calendar."},
        {"an event from Gmail", [](Event& e) { e.setEventType(QStringLiteral("fromGmail")); },
         "Google Calendar doesn't support creating events from Gmail."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        auto event = newEvent("Block");
        c.shape(*event);
        // Stored before the create, so the check afterwards proves that the row was removed and
        // not just that it was never added.
        mainContext->insert(event);
        mainContext->save();
        repository->createEvent(event);
        settleWrites();
        EXPECT_EQ(stored(event->id()), nullptr);
        EXPECT_TRUE(rows().empty());
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0]["title"], "Block");
        EXPECT_EQ(failures[0]["message"], c.message);
    }
    EXPECT_TRUE(google.server().requests().empty());
    // Over all the cases: a refused event leaves no undo step either, as there is nothing to take
    // back.
    EXPECT_FALSE(repository->undoManager().canUndo());
}

// The counterpart of the refused shapes: an all-day working location over exactly one date, and a
// recurring focus time that has a zone.
TEST_F(CalendarRepositoryCreateTest, StatusEventsInTheirValidShapesReachGoogle) {
    const GregorianCalendar gregorian(*TimeZone::named("Europe/Berlin"));
    const Date midnight = gregorian.startOfDay(clock->now().addingSeconds(3 * 86400));
    auto office = newEvent("Office", "primary", QStringLiteral("workingLocation"));
    office->setWorkingLocationType(QStringLiteral("homeOffice"));
    office->setIsAllDay(true);
    office->setTimeZone(QStringLiteral("Europe/Berlin"));
    office->setStartDate(midnight);
    // One calendar day after midnight gives the next Berlin midnight, the single date a working
    // location may span.
    office->setEndDate(*gregorian.adding(CalendarComponent::Day, 1, midnight));
    auto focus = newEvent("Deep work", "primary", QStringLiteral("focusTime"));
    focus->setRecurrenceRule(QStringLiteral("FREQ=DAILY;COUNT=2"));
    focus->setTimeZone(QStringLiteral("Europe/Berlin"));
    for (const auto& event : {office, focus}) {
        repository->createEvent(event);
        // A status event's undo step waits for Google's answer.
        EXPECT_FALSE(repository->undoManager().canUndo());
        // newEvent sets only the calendar's id; the link to the stored calendar object is made by
        // the create.
        EXPECT_EQ(event->calendar(), primary);
        EXPECT_EQ(rows().size(), 1u);
        settleWrites();
        EXPECT_EQ(event->syncState(), SyncState::synced);
        EXPECT_EQ(repository->undoManager().undoActionName(), "Create Event");
        // Emptied so that canUndo can be false again for the next event; otherwise the first
        // event's step would answer for the second.
        repository->undoManager().removeAllActions();
    }
    EXPECT_TRUE(failures.empty());
    // One insert for each event: the recurring one is sent as a single master, not as two
    // occurrences.
    EXPECT_EQ(inserts().size(), 2u);
}

// A status event is removed only when Google refuses it for good; any other
// failure keeps the user's block queued.
TEST_F(CalendarRepositoryCreateTest, AStatusEventIsRemovedOnlyOnAPermanentRefusal) {
    struct Case {
        int status;
        bool removed;
    };
    // 400 and 403 turn the request itself down. 401 and 503 may pass on a later try, so those keep
    // the event.
    for (const Case c : {Case{400, true}, Case{403, true}, Case{401, false}, Case{503, false}}) {
        SCOPED_TRACE(c.status);
        failures.clear();
        repository->setLastSyncError(std::nullopt);
        refuseInserts(FakeGoogle::googleError(c.status, "refused", "Refused"));
        auto event = newEvent("Focus", "primary", QStringLiteral("focusTime"));
        repository->createEvent(event);
        settleWrites();
        // Notices about failed status events are at least two seconds apart. Three seconds let the
        // 403 case post its own notice right after the 400 case.
        clock->advance(std::chrono::seconds(3));
        if (c.removed) {
            EXPECT_EQ(stored(event->id()), nullptr);
            EXPECT_TRUE(rows().empty());
            ASSERT_TRUE(repository->lastSyncError().has_value());
            // The two texts go to different places: the last sync error holds a prefix followed by
            // more detail, the notice a fixed sentence.
            EXPECT_TRUE(repository->lastSyncError()->message().startsWith("Failed to create Focus Time: "));
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0]["message"], "Couldn't create Focus Time in Google Calendar.");
            EXPECT_FALSE(repository->undoManager().canUndo());
        } else {
            // The event object could still look alive after its row was removed, so the store is
            // asked first.
            ASSERT_NE(stored(event->id()), nullptr);
            EXPECT_EQ(event->syncState(), SyncState::failed);
            auto queued = rows();
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0]->state(), "queued");
            // One failed send counts as one retry, and the state is back from "inFlight" to
            // "queued" for the next replay.
            EXPECT_EQ(queued[0]->retryCount(), 1);
            EXPECT_TRUE(failures.empty());
            // The kept event and its mutation are removed by hand. Otherwise the 503 case would
            // find two queue rows, the one of 401 and its own.
            mainContext->remove(queued[0]);
            mainContext->remove(event);
            mainContext->save();
        }
    }
}

// Calls the notice function directly instead of sending inserts, so the times between the failures
// are exact.
TEST_F(CalendarRepositoryCreateTest, StatusEventFailuresAreToldAtMostOnceEveryTwoSeconds) {
    auto event = newEvent("Out", "primary", QStringLiteral("outOfOffice"));
    std::vector<size_t> noticesSeen;
    // 0 s, 1.5 s and 2.5 s after the first notice.
    for (int waitMs : {0, 1500, 1000}) {
        clock->advance(std::chrono::milliseconds(waitMs));
        repository->noteStatusEventCreateFailure(*event);
        noticesSeen.push_back(failures.size());
    }
    EXPECT_EQ(noticesSeen, (std::vector<size_t>{1, 1, 2}));
    EXPECT_EQ(failures.back()["title"], "Out");
    EXPECT_EQ(failures.back()["message"], "Couldn't create Out of Office in Google Calendar.");
}

// A focus block made for a task is worth keeping even if Google won't take it as focus time. On a
// permanent refusal the create sends it again as a plain busy event; on a passing one it stays
// focus time and waits.
TEST_F(CalendarRepositoryCreateTest, ARefusedFocusBlockOfATaskFallsBackToABusyEventOnlyForGood) {
    struct Case {
        int status;
        bool fallsBack;
    };
    for (const Case c : {Case{400, true}, Case{429, false}}) {
        SCOPED_TRACE(c.status);
        fellBack.clear();
        const int status = c.status;
        google.server()
            .route("POST", FakeGoogleCalendar::kEventsPath)
            .guard([status](const RecordedRequest& request) -> std::optional<Reply> {
                // Refuses focus time alone and lets other types through, so the busy event sent in
                // its place is accepted by the same route.
                if (Json::parse(request.body).value("eventType", "") != "focusTime") return std::nullopt;
                return FakeGoogle::googleError(status, "refused", "Refused");
            });
        auto event = newEvent("Write report", "primary", QStringLiteral("focusTime"));
        event->setFocusTimeChatStatus(QStringLiteral("doNotDisturb"));
        // Taken before the create, because the event's id changes once the busy event is accepted.
        // The notice names the event by this earlier id.
        const QString localID = event->id();
        repository->createEvent(event, CalendarRepository::CreateTaskLink{"task1", QStringLiteral("list1")});
        settleWrites();
        if (c.fallsBack) {
            ASSERT_EQ(fellBack.size(), 1u);
            EXPECT_EQ(event->eventType(), std::optional<QString>("default"));
            EXPECT_EQ(event->transparency(), std::optional<QString>("opaque"));
            // The chat status belongs to focus time and is cleared with the type.
            EXPECT_EQ(event->focusTimeChatStatus(), std::nullopt);
            EXPECT_EQ(event->syncState(), SyncState::synced);
            EXPECT_EQ(fellBack[0][FocusLinkStore::eventIDKey].toString(), localID);
            EXPECT_TRUE(rows().empty());
            // The last insert is the accepted one; the refused focus time insert comes before it
            // in the list.
            const Json busy = Json::parse(inserts().back().body);
            EXPECT_EQ(busy["extendedProperties"]["private"].value("orvuTaskID", ""), "task1");
            // The link is found under the event's final id, so it has followed the change from the
            // temporary one.
            const auto link = FocusLinkStore::link(event->id(), *mainContext);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->taskGoogleID(), std::optional<QString>("task1"));
            EXPECT_EQ(link->accountEmail(), "a@x");
        } else {
            EXPECT_TRUE(fellBack.empty());
            // Rate limiting says nothing against the event, so its type is untouched and the retry
            // will ask for focus time again.
            EXPECT_TRUE(event->isFocusTime());
            EXPECT_EQ(event->syncState(), SyncState::failed);
            ASSERT_EQ(rows().size(), 1u);
            EXPECT_EQ(rows()[0]->state(), "queued");
        }
    }
}

// Unlike a delete, a create refused with 408 is refused for good; an
// unauthorised or rate-limited insert is retried.
TEST_F(CalendarRepositoryCreateTest, OnlyRefusalsOfTheRequestItselfArePermanentForACreate) {
    struct Case {
        // Held as exception_ptr so that the table can mix AppError with errors of other types,
        // such as the runtime_error at its end.
        std::exception_ptr error;
        bool permanent;
    };
    const std::vector<Case> cases = {
        {std::make_exception_ptr(AppError::api(400, "invalid")), true},
        {std::make_exception_ptr(AppError::api(403, "forbidden")), true},
        {std::make_exception_ptr(AppError::api(408, "timeout")), true},
        {std::make_exception_ptr(AppError::api(499, "other")), true},
        {std::make_exception_ptr(AppError::api(399, "odd")), false},
        {std::make_exception_ptr(AppError::api(401, "unauthorised")), false},
        {std::make_exception_ptr(AppError::api(429, "slow down")), false},
        {std::make_exception_ptr(AppError::api(500, "backend")), false},
        {std::make_exception_ptr(AppError::api(0, "not sent")), false},
        {std::make_exception_ptr(AppError::sync("local")), false},
        {std::make_exception_ptr(std::runtime_error("network")), false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The cases mark out the range: 400 and 499 are permanent, 399 and 500 are not, and within
        // the range 401 and 429 are excepted. Errors without an API status, and status 0 for a
        // request that wasn't sent, leave the create to be retried.
        EXPECT_EQ(CalendarRepository::isPermanentCreateFailure(cases[i].error), cases[i].permanent);
    }
}

// Runs the two range checks side by side on the same events. They agree on plain timed events and
// part on recurring and all-day ones.
TEST_F(CalendarRepositoryCreateTest, StatusRangesNeedATimedSpanAndARecurringMasterAKnownZone) {
    const GregorianCalendar gregorian(*TimeZone::named("America/New_York"));
    // Midnight in New York, the zone the all-day cases set on the event; in another zone the same
    // instant would not begin a date.
    const Date midnight = gregorian.startOfDay(clock->now().addingSeconds(5 * 86400));
    const Date nextMidnight = *gregorian.adding(CalendarComponent::Day, 1, midnight);
    struct Case {
        const char* name;
        std::function<void(Event&)> shape;
        // Needs a timed span with its end after its start and, for a recurring master, a known
        // time zone. An all-day event fails whatever its dates are.
        bool timedRange;       // focus time and out of office
        // Accepts the same timed spans, doesn't ask a recurring one for a zone, and also takes one
        // all-day date from midnight to midnight.
        bool workingLocation;  // working location
    };
    const std::vector<Case> cases = {
        {"a timed hour", [](Event&) {}, true, true},
        {"ending at its start", [](Event& e) { e.setEndDate(e.startDate()); }, false, false},
        {"recurring without a zone", [](Event& e) { e.setRecurrenceRule(QStringLiteral("FREQ=WEEKLY")); },
         false, true},
        {"recurring in an unknown zone",
         [](Event& e) {
             e.setRecurrenceRule(QStringLiteral("FREQ=WEEKLY"));
             e.setTimeZone(QStringLiteral("Mars/Olympus"));
         },
         false, true},
        {"recurring in a padded known zone",
         [](Event& e) {
             e.setRecurrenceRule(QStringLiteral("FREQ=WEEKLY"));
             // The blank in front and the line break behind are ignored when the zone is looked
             // up, so this counts as America/New_York.
             e.setTimeZone(QStringLiteral(" America/New_York\n"));
         },
         true, true},
        {"an occurrence of a series",
         [](Event& e) {
             e.setRecurrenceRule(QStringLiteral("FREQ=WEEKLY"));
             // Having a parent makes the event an occurrence and not a master, so the missing zone
             // no longer matters.
             e.setRecurringEventID(QStringLiteral("master"));
         },
         true, true},
        {"one all-day date in its zone",
         [&](Event& e) {
             e.setIsAllDay(true);
             e.setTimeZone(QStringLiteral("America/New_York"));
             e.setStartDate(midnight);
             e.setEndDate(nextMidnight);
         },
         false, true},
        {"all-day not starting at midnight",
         [&](Event& e) {
             e.setIsAllDay(true);
             e.setTimeZone(QStringLiteral("America/New_York"));
             // Both ends move by one hour, so the span is still a day long but runs from 01:00 to
             // 01:00. Length alone isn't enough; the start has to be midnight.
             e.setStartDate(midnight.addingSeconds(3600));
             e.setEndDate(nextMidnight.addingSeconds(3600));
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto event = newEvent("Range");
        c.shape(*event);
        EXPECT_EQ(CalendarRepository::hasValidStatusTimedRange(*event), c.timedRange);
        EXPECT_EQ(CalendarRepository::hasValidWorkingLocationRange(*event), c.workingLocation);
    }
}

// Two kinds of event that are stored without being sent: a travel block, known by its source
// event, and any event created while localCommitDate is set.
TEST_F(CalendarRepositoryCreateTest, TravelBlocksStayLocalAndDemoModeCommitsWithoutGoogle) {
    auto travel = newEvent("Travel");
    travel->setTravelSourceEventID(QStringLiteral("primary__e1"));
    repository->createEvent(travel);
    EXPECT_NE(stored(travel->id()), nullptr);

    // A fixed instant, so the event's lastModified can be compared exactly.
    const Date demoNow = Date::fromUnixSeconds(1'700'000'000);
    // With this function set, the create is finished locally: the event becomes synced at once
    // with this date, and no mutation is queued.
    repository->localCommitDate = [demoNow] { return demoNow; };
    auto demo = newEvent("Demo", "primary", std::nullopt);
    repository->createEvent(demo, CalendarRepository::CreateTaskLink{"task1", std::nullopt});
    settleWrites();
    ASSERT_NE(stored(demo->id()), nullptr);
    EXPECT_EQ(demo->syncState(), SyncState::synced);
    EXPECT_EQ(demo->lastModified(), demoNow);
    EXPECT_EQ(demo->eventType(), std::optional<QString>("default"));
    ASSERT_NE(FocusLinkStore::link(demo->id(), *mainContext), nullptr);
    // Undone, the demo event leaves the store with its link; redone, both
    // come back as they were.
    EXPECT_EQ(repository->undoManager().undoActionName(), "Create Event");
    ASSERT_TRUE(repository->undoManager().undo());
    EXPECT_EQ(stored(demo->id()), nullptr);
    EXPECT_EQ(FocusLinkStore::link(demo->id(), *mainContext), nullptr);
    ASSERT_TRUE(repository->undoManager().redo());
    ASSERT_NE(stored(demo->id()), nullptr);
    // Read through the store instead of the demo pointer, since what counts is the row that the
    // redo put back.
    EXPECT_EQ(stored(demo->id())->title(), "Demo");
    const auto link = FocusLinkStore::link(demo->id(), *mainContext);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->taskGoogleID(), std::optional<QString>("task1"));
    settleWrites();

    // Counts the whole queue, so it covers the travel block from the start of the test as well.
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(google.server().requests().empty()) << "nothing of it reaches Google";
}

// An ordinary event treats a passing failure as a matter for the queue: the user isn't told, and
// the event shows as failed until a retry succeeds.
TEST_F(CalendarRepositoryCreateTest, AFailedInsertLeavesTheEventFailedAndQueuedWithoutANotice) {
    refuseInserts(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    auto event = newEvent("Lunch");
    repository->createEvent(event);
    settleWrites();
    EXPECT_EQ(event->syncState(), SyncState::failed);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->state(), "queued");
    EXPECT_EQ(rows()[0]->retryCount(), 1);
    EXPECT_TRUE(failures.empty());
    // Unlike a status event's, this undo step doesn't wait for Google, so it is there although the
    // insert failed.
    EXPECT_EQ(repository->undoManager().undoActionName(), "Create Event");
}

// Meetings are made once Google has the event: the link is written onto the
// event and onto the Google event; a failed meeting leaves the event created.
TEST_F(CalendarRepositoryCreateTest, ManagedMeetingsAreCreatedAfterGoogleAnswered) {
    zoom->result = ZoomMeetingResult{"z1", "https://zoom.us/j/1", "https://zoom.us/s/1", "pass"};
    teams->result = TeamsMeetingResult{"t1", "https://teams.microsoft.com/l/meetup-join/1"};
    // The fixture's first repository is replaced by one that has the two fakes. Their flags are
    // changed later through the shared pointers.
    useMeetingProviders();
    struct Case {
        const char* name;
        // Written in varying letter case on purpose: the name is matched regardless of case, and
        // the event ends up with "Zoom" or "Microsoft Teams".
        const char* conference;
        bool connected;
        std::optional<QString> refusal;
        std::optional<QString> link;       // the event's link afterwards
        // Just the beginning of the text is given here, as is the notice's, and compared with
        // startsWith; the rest comes from the provider's error.
        std::optional<QString> errorText;  // lastSyncError
        std::optional<QString> notice;
    };
    const std::vector<Case> cases = {
        {"zoom", "zoom", true, std::nullopt, QStringLiteral("https://zoom.us/j/1"), std::nullopt,
         std::nullopt},
        {"zoom not connected", "Zoom", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"zoom refused", "Zoom", true, QStringLiteral("no session"), std::nullopt,
         QStringLiteral("Zoom create failed: "), QStringLiteral("Couldn't create Zoom meeting: ")},
        {"teams", "microsoft teams", true, std::nullopt,
         QStringLiteral("https://teams.microsoft.com/l/meetup-join/1"), std::nullopt, std::nullopt},
        {"teams refused", "Microsoft Teams", true, QStringLiteral("no session"), std::nullopt,
         QStringLiteral("Teams create failed: "), QStringLiteral("Couldn't create Teams meeting: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        repository->setLastSyncError(std::nullopt);
        google.server().clearRequests();
        // Both fakes get the same state; the conference name decides which of them is asked.
        zoom->connected = teams->connected = c.connected;
        zoom->refusal = teams->refusal = c.refusal;
        auto event = newEvent("Standup");
        event->setConferenceName(QString::fromLatin1(c.conference));
        repository->createEvent(event);
        settleWrites();
        // Holds for the failed meetings too: the event's own create is complete before the meeting
        // is tried, and its outcome doesn't reach back.
        EXPECT_EQ(event->syncState(), SyncState::synced);
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(event->conferenceLink(), c.link);
        const bool isZoom = QString::fromLatin1(c.name).startsWith("zoom");
        EXPECT_EQ(
            event->conferenceName(),
            std::optional<QString>(isZoom ? QStringLiteral("Zoom") : QStringLiteral("Microsoft Teams")));
        const auto patches = google.server().requests(
            "PATCH", "/calendar/v3/calendars/primary/events/" + event->googleEventID().toStdString());
        // A link has to reach Google through one PATCH after the insert, since the insert went out
        // before the meeting existed. The link is carried in the description.
        if (c.link) {
            ASSERT_EQ(patches.size(), 1u);
            const std::string description = Json::parse(patches[0].body).value("description", "");
            EXPECT_NE(description.find(c.link->toStdString()), std::string::npos) << description;
            if (isZoom) {
                EXPECT_EQ(event->zoomMeetingID(), std::optional<QString>("z1"));
                EXPECT_EQ(event->zoomPasscode(), std::optional<QString>("pass"));
            } else {
                EXPECT_EQ(event->teamsMeetingID(), std::optional<QString>("t1"));
            }
        } else {
            // Without a link there is nothing to add, so Google's event is not touched a second
            // time.
            EXPECT_TRUE(patches.empty());
        }
        if (c.errorText) {
            ASSERT_TRUE(repository->lastSyncError().has_value());
            EXPECT_TRUE(repository->lastSyncError()->message().startsWith(*c.errorText));
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_TRUE(failures[0]["message"].toString().startsWith(*c.notice));
        } else {
            // Also the outcome for an account that isn't connected: no meeting is made, and
            // neither an error nor a notice tells of it.
            EXPECT_TRUE(failures.empty());
        }
    }
    // The meeting is made from the event's title and times.
    ASSERT_FALSE(zoom->payloads.empty());
    EXPECT_EQ(zoom->payloads[0].topic, "Standup");
}

// Inserting a series sends just its master. The occurrences are not computed locally for the store
// but read from Google once it has accepted the rule.
TEST_F(CalendarRepositoryCreateTest, ANewSeriesReadsItsOccurrencesFromGoogle) {
    auto series = newEvent("Daily");
    series->setRecurrenceRule(QStringLiteral("FREQ=DAILY;COUNT=3"));
    series->setTimeZone(QStringLiteral("UTC"));
    repository->createEvent(series);
    settleWrites();
    EXPECT_EQ(series->syncState(), SyncState::synced);
    // Asks with the series' id as it is after settling; the occurrences name the durable id as
    // their parent, not the temporary one. COUNT=3 gives the three rows expected.
    const auto occurrences = mainContext->fetch<Event>(
        FetchDescriptor{Predicate::field("recurringEventID") == series->googleEventID()});
    EXPECT_EQ(occurrences.size(), 3u);
    EXPECT_FALSE(google.server().requests("GET", "/calendar/v3/calendars/primary/events").empty());
}

// The repository goes while Google holds what a new event's send asks after
// the insert: its meeting's link (refused once it comes) or a new series'
// occurrences. Once Google answers, the send ends without touching the
// repository that went and tells nothing.
TEST_F(CalendarRepositoryCreateTest, ASendWhoseRepositoryWentBeforeGoogleAnsweredItsFollowUpEndsQuietly) {
    teams->result = TeamsMeetingResult{"t1", "https://teams.microsoft.com/l/meetup-join/1"};
    struct Case {
        const char* name;
        // Method and path pick out the follow-up request to hold; the insert uses another
        // combination and is answered normally.
        const char* method;
        const char* path;
        bool refused;
        std::function<void(Event&)> shape;
    };
    const Case cases[] = {
        {"the meeting's link", "PATCH", FakeGoogleCalendar::kEventPath, true,
         [](Event& event) { event.setConferenceName(QStringLiteral("Microsoft Teams")); }},
        {"the series' occurrences", "GET", FakeGoogleCalendar::kEventsPath, false,
         [](Event& event) {
             event.setRecurrenceRule(QStringLiteral("FREQ=DAILY;COUNT=3"));
             event.setTimeZone(QStringLiteral("UTC"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each case, because the previous one ended with its repository gone.
        useMeetingProviders();
        failures.clear();
        // Set before the create, so the follow-up can't slip through unheld.
        HeldRoute held(google.server(), c.method, c.path);
        if (c.refused)
            google.server()
                .route(c.method, c.path)
                .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
        auto event = newEvent("Standup");
        c.shape(*event);
        repository->createEvent(event);
        // Once the follow-up has arrived the insert has been answered, so the repository goes in
        // the middle of the send and not before it.
        ASSERT_TRUE(held.waitFor(1));
        dropRepositoryWhileGoogleHolds(held);
        EXPECT_TRUE(failures.empty());
    }
}

// The insert is held at the server while the event is deleted locally. The deletion can't be sent
// yet, as it isn't known whether Google has the event, so it follows the insert's answer.
TEST_F(CalendarRepositoryCreateTest,
       AnEventDeletedWhileItsInsertTravelsIsDeletedOnGoogleOnceTheInsertAnswers) {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    // Atomic because the guard raises it while the test's own loop below is reading it.
    std::atomic<int> held{0};
    google.server()
        .route("POST", FakeGoogleCalendar::kEventsPath)
        .guard([&](const RecordedRequest&) -> std::optional<Reply> {
            // Counted before blocking, so the test can tell that the insert has arrived although
            // it isn't answered.
            ++held;
            std::unique_lock lock(mutex);
            // Waiting on the flag and not just on the signal means an opening that comes before
            // the wait is not missed. Returning nullopt afterwards lets the fake calendar carry
            // out the insert.
            opened.wait(lock, [&] { return open; });
            return std::nullopt;
        });
    auto event = newEvent("Short-lived");
    repository->createEvent(event);
    // A limit in real time, scaled for slow machines, so an insert that never arrives fails the
    // test instead of hanging it.
    QDeadlineTimer guard(test::scaledMs(5000));
    while (held.load() == 0 && !guard.hasExpired()) QCoreApplication::processEvents();
    ASSERT_EQ(held.load(), 1);
    repository->deleteEvent(event);
    // The event is gone for the user at once, while Google's side is still open.
    EXPECT_TRUE(mainContext->fetch<Event>().empty());
    {
        // The flag is set under the lock the guard waits with, and the lock is released before the
        // waiting guard is woken.
        std::lock_guard lock(mutex);
        open = true;
    }
    opened.notify_all();
    settleWrites();
    // The deletion waited for the insert's answer and removed what it made.
    const QString googleID = event->googleEventID();
    // The test's own pointer keeps the deleted event alive, and it still received the id from the
    // answer; the DELETE is addressed with it.
    EXPECT_FALSE(Event::isTemporaryGoogleID(googleID));
    EXPECT_EQ(google.server()
                  .requests("DELETE", "/calendar/v3/calendars/primary/events/" + googleID.toStdString())
                  .size(),
              1u);
    // The fake calendar keeps a deleted event and marks it cancelled, so the event is still found
    // here.
    ASSERT_TRUE(calendars.event("primary", googleID.toStdString()).has_value());
    EXPECT_EQ(calendars.event("primary", googleID.toStdString())->value("status", ""), "cancelled");
    EXPECT_TRUE(mainContext->fetch<Event>().empty());
    EXPECT_TRUE(rows().empty());
}

// Google takes the insert at once but its answer comes after the client's
// own time-out, as on a slow network. Meanwhile the user renames the event
// twice, and once the client gave up a fetch of the calendar meets Google's
// copy. The store keeps one row, no second insert goes out while the first
// is unanswered, the next send (the retry, under the same id) meets the
// event with 409 and the row takes its identity, and the renames go once,
// as the latest one stands. Nobody is told of a failure.
TEST_F(CalendarRepositoryCreateTest, AnInsertAnsweredAfterTheClientGaveUpLeavesOneEventWithItsLatestEdits) {
    drive(repository->syncAll());  // the calendars' changes are read incrementally from here on
    std::atomic<bool> slow{true};
    // The fake calendar carries out the insert straight away and just the answer is kept back, for
    // as long as slow is true.
    HeldAnswers inserts(google.server(), "POST", FakeGoogleCalendar::kEventsPath,
                        [&](const RecordedRequest&) { return slow.load(); });
    SyncDriver driver(clock, transport, repository->syncActor());
    // Tells the driver how many requests are being held, so it can take them into account while it
    // moves the test forward.
    driver.heldRequests = [&] { return inserts.held(*transport); };

    auto event = newEvent("Laggard one");
    const QString temporaryID = event->id();
    const std::string insertID = Event::durableGoogleInsertID(event->googleEventID())->toStdString();
    const QString rowID = QString::fromStdString("primary__" + insertID);
    const auto startedAt = clock->monotonicNow();
    repository->createEvent(event);
    driver.settle([&] { return inserts.served() == 1; }, "Google to take the insert");
    ASSERT_TRUE(calendars.event("primary", insertID).has_value()) << "Google has it before it answers";
    // Both renames are made while the insert is unanswered. They must be kept with the event and
    // not sent now, since there is no confirmed Google event to patch.
    event->setTitle("Laggard one B");
    repository->updateEvent(event, "none");
    event->setTitle("Laggard one C");
    repository->updateEvent(event, "none");

    driver.settle([&] { return repository->backgroundWritesInFlight() == 0; }, "the create to give up");
    // Measured on the fake clock: the client waited at least 45 seconds before it gave up.
    EXPECT_GE(clock->monotonicNow() - startedAt, std::chrono::seconds(45)) << "its answer was awaited";
    EXPECT_EQ(inserts.served(), 1) << "no second insert while the first was unanswered";
    // Giving up proves nothing about Google, so the row keeps its temporary id and the create
    // stays open.
    EXPECT_EQ(event->id(), temporaryID);
    // From here on answers come at once, so the retry won't run into the same time-out.
    slow = false;

    // Google's copy arrives under the durable id, with the first title. It must neither become a
    // second row nor overwrite the newer title of the waiting one.
    driver.run(repository->syncAll());
    mainContext->processPendingChanges();
    const auto stored = [&] {
        return mainContext->fetch<Event>({.predicate = Predicate::field("calendarID") == "primary"});
    };
    ASSERT_EQ(stored().size(), 1u) << "Google's copy beside the travelling create";
    EXPECT_EQ(stored().front()->id(), temporaryID);
    EXPECT_EQ(stored().front()->title(), "Laggard one C");

    clock->advance(std::chrono::minutes(1));
    driver.run(repository->replayPendingMutations());
    driver.settle([&] { return repository->backgroundWritesInFlight() == 0; });

    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored().front()->id(), rowID);
    EXPECT_EQ(stored().front()->title(), "Laggard one C");
    EXPECT_EQ(stored().front()->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty()) << "nothing left to send, nothing left on its way";
    // The local variable of the same name hides the fixture's helper, hence the explicit this.
    for (const auto& insert : this->inserts()) EXPECT_EQ(Json::parse(insert.body).value("id", ""), insertID);
    EXPECT_EQ(this->inserts().size(), 2u) << "the first send and its retry";
    const auto patches =
        google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/" + insertID);
    // One PATCH for two renames: "Laggard one B" is never sent, because the title is taken as it
    // stands when the create is done.
    ASSERT_EQ(patches.size(), 1u) << "the renames go once";
    EXPECT_EQ(Json::parse(patches[0].body).value("summary", ""), "Laggard one C");
    EXPECT_EQ(calendars.event("primary", insertID)->value("summary", ""), "Laggard one C");
    EXPECT_EQ(calendars.liveEvents("primary").size(), 1u);
    // The message is evaluated only if the check fails, so front() isn't called on an empty list.
    EXPECT_TRUE(failures.empty()) << failures.front().value("message").toString().toStdString();
}

// A store that a fetch left holding Google's copy of a create beside the
// create's own row (an insert whose answer was lost, then read back): the
// next send of the create meets the event with 409, and its answer folds the
// copy into the row instead of failing on the copy's id. The rename made to
// the row while it waited goes once, as it stands.
TEST_F(CalendarRepositoryCreateTest, AConflictOnAnIdTheStoreHoldsFoldsTheCopyIntoTheCreatesRow) {
    // The refused insert leaves the create's row failed and queued under its temporary id, the
    // first half of the state this test needs.
    refuseInserts(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    auto event = newEvent("Slowpoke three");
    const std::string insertID = Event::durableGoogleInsertID(event->googleEventID())->toStdString();
    const QString rowID = QString::fromStdString("primary__" + insertID);
    repository->createEvent(event);
    settleWrites();
    ASSERT_EQ(event->syncState(), SyncState::failed);
    // The insert had reached Google after all, and a fetch stored its copy.
    calendars.putEvent("primary", {{"id", insertID},
                                   {"summary", "Slowpoke three"},
                                   {"eventType", "default"},
                                   {"start", {{"dateTime", FakeGoogle::rfc3339(event->startDate())}}},
                                   {"end", {{"dateTime", FakeGoogle::rfc3339(event->endDate())}}}});
    // The second half: a row under the durable id, as a fetch would store it. The create's row
    // will have to take this very id.
    Event::Init copy;
    copy.id = rowID;
    copy.googleEventID = QString::fromStdString(insertID);
    copy.calendarID = "primary";
    copy.title = "Slowpoke three";
    copy.startDate = event->startDate();
    copy.endDate = event->endDate();
    copy.syncState = SyncState::synced;
    copy.lastModified = clock->now();
    mainContext->insert(std::make_shared<Event>(copy));
    // Saved explicitly, because the repository made further down works from what the store holds.
    ASSERT_TRUE(repository->saveChanges());
    // Made on the create's row, not on the copy, so the two rows now differ in title and the fold
    // has to keep this one.
    event->setTitle("Slowpoke three B");
    repository->updateEvent(event, "none");
    settleWrites();

    // The next run over the same store file.
    google.server().route("POST", FakeGoogleCalendar::kEventsPath).guard({});
    makeRepository();
    // Moves the clock on so that a wait set by the earlier failed send is over when the replay
    // runs.
    clock->advance(std::chrono::minutes(5));
    drive(repository->replayPendingMutations());
    settleWrites();

    const auto stored = mainContext->fetch<Event>();
    ASSERT_EQ(stored.size(), 1u) << "the copy and the create's row are one event";
    // The row that remains has the durable id, and the title below shows that the create's row
    // gave its content.
    EXPECT_EQ(stored.front()->id(), rowID);
    EXPECT_EQ(stored.front()->title(), "Slowpoke three B");
    EXPECT_EQ(stored.front()->syncState(), SyncState::synced);
    EXPECT_TRUE(rows().empty());
    const auto patches =
        google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/" + insertID);
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(Json::parse(patches[0].body).value("summary", ""), "Slowpoke three B");
    EXPECT_EQ(calendars.event("primary", insertID)->value("summary", ""), "Slowpoke three B");
    // Folding the copy is part of the normal course: the conflict must not be left behind as an
    // error.
    EXPECT_EQ(repository->lastSyncError(), std::nullopt);
}

}  // namespace
}  // namespace orvu::test
