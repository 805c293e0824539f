// The focus-block coordinator's commands over the real store, the fake
// Google, the real pomodoro engine and its focus log, on a manual clock.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../OrvuSync/RepositoryTest.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "orvu_Calendar/Focus/FocusBlockAutoStart.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusBlockEndedStore.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu::test {
namespace {

const QString kStart = QString::fromLatin1(FocusBlockCoordinator::kActionStart);
const QString kMarkDone = QString::fromLatin1(FocusBlockCoordinator::kActionMarkDone);
const QString kExtend = QString::fromLatin1(FocusBlockCoordinator::kActionExtend);

// Focus blocks of a@x's primary calendar, on the fake and in the store, a
// visible "work" calendar for meetings, the engine with its focus log and
// the coordinator over all of it. The auto-start preference is off, so the
// coordinator's own evaluations never start or offer a block: whatever
// runs was started by the command under test.
class FocusBlockActionsTest : public RepositoryTest {
protected:
    FocusBlockActionsTest() : RepositoryTest("actions.store") {}

    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "a@x", "Me");
        // SetUp() adds this calendar to the store and not to the fake, and meeting() likewise
        // writes its events to the store alone.
        insertCalendar("work", "a@x", "Work");
        mainContext->save();
        m_defaults->set(QString::fromLatin1(FocusBlockAutoStart::kAutoStartKey), false);
        // A whole hour of elapsed time, so the minute rounding of each case is
        // the one it names.
        clock->setNow(Date::fromUnixSeconds(std::floor(clock->now().unixSeconds() / 3600.0) * 3600.0));
        now = clock->now();

        log = std::make_unique<FocusSessionLog>(m_defaults, clock);
        PomodoroService::Environment engine;
        engine.clock = clock;
        engine.defaults = m_defaults;
        engine.center = &center;
        pomodoro = std::make_unique<PomodoroService>(std::move(engine), *log);
        pomodoro->setModelContext(mainContext.get());

        FocusBlockCoordinator::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.center = &center;
        environment.reader = reader;
        environment.focusLog = log.get();
        coordinator = std::make_unique<FocusBlockCoordinator>(std::move(environment), *pomodoro);
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp(): the coordinator was given the engine and a
        // raw pointer to the log, and the engine was given the log. All three go before the base
        // class cleans up, since the engine also holds a raw pointer to mainContext.
        coordinator.reset();
        pomodoro.reset();
        log.reset();
        RepositoryTest::TearDown();
    }

    // Kept apart from SetUp() so that a test can send commands before the coordinator has a
    // configuration. On return the work started by configuring has settled.
    void configure() {
        FocusBlockCoordinator::Configuration configuration;
        configuration.context = mainContext.get();
        // The fixture owns the repository; the coordinator only borrows it.
        configuration.repository = std::shared_ptr<CalendarRepository>(repository.get(), [](auto*) {});
        configuration.connectedAccounts = [] { return QSet<QString>{QStringLiteral("a@x")}; };
        configuration.schedulesNotifications = false;
        configuration.completeTask = [this](const FocusBlockSnapshot& block) { completed.push_back(block); };
        coordinator->configure(std::move(configuration));
        // Waits for the trigger raised by configuring to be applied, then for the reads it queued.
        // Otherwise that evaluation could overlap with the blocks and prompts a test sets up next.
        ASSERT_TRUE(spinUntil([&] { return !coordinator->unappliedTrigger(); }));
        settleReader();
    }

    // Every read queued so far has run and its result was handed back.
    void settleReader() {
        // The queue is serial, so this empty read runs after the ones already waiting. Results
        // posted to this thread as events are then delivered by sendPostedEvents(), without
        // returning to an event loop.
        run(reader->run([] { return true; }));
        QCoreApplication::sendPostedEvents();
    }

    // Counts from the fixture's fixed `now`, not from the clock: after clock->setNow(at(5)),
    // at(10) still means ten minutes after `now`. Negative minutes lie in the past.
    Date at(double minutes) const { return now.addingSeconds(60.0 * minutes); }

    // A focus-time block from `from` to `to` minutes after now, optionally
    // linked to the task t1 of list l1.
    FocusBlockSnapshot block(const QString& googleID, double from, double to, bool withTask = false) {
        // The event goes to the fake as well as to the store under the same Google ID, so a PATCH
        // sent for the stored event has something to change and googleTime() can read the outcome.
        calendars.putEvent("primary", {{"id", googleID.toStdString()},
                                       {"summary", "Focus"},
                                       {"eventType", "focusTime"},
                                       {"start", {{"dateTime", FakeGoogle::rfc3339(at(from))}}},
                                       {"end", {{"dateTime", FakeGoogle::rfc3339(at(to))}}}});
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = "Focus " + googleID;
        init.startDate = at(from);
        init.endDate = at(to);
        init.eventType = QStringLiteral("focusTime");
        auto event = std::make_shared<Event>(init);
        mainContext->insert(event);
        event->setCalendar(primary);
        // Built by hand to equal what the coordinator makes of the stored event, since tests
        // compare whole snapshots. The title is therefore the stored "Focus " plus the ID, not the
        // plain "Focus" given to the fake.
        FocusBlockSnapshot snapshot{init.id, "a@x", init.title, at(from), at(to), std::nullopt, std::nullopt};
        if (withTask) {
            // The link is how the coordinator finds the task when it is given nothing but an event
            // ID. The snapshot gets the same task and list below so that both ways agree.
            mainContext->insert(std::make_shared<FocusLink>(init.id, "a@x", "primary", FocusLink::kFocusKind,
                                                            QString("t1"), QString("l1"), now));
            snapshot.taskGoogleID = QStringLiteral("t1");
            snapshot.taskListGoogleID = QStringLiteral("l1");
        }
        mainContext->save();
        // Drops the requests recorded so far, so that patches() counts what the command under test
        // sends. A test that calls block() again halfway loses the earlier requests, which lets a
        // loop expect one PATCH per round.
        google.server().clearRequests();
        return snapshot;
    }
    // A 30-minute meeting of "work" starting `minutes` after now.
    void meeting(const QString& title, double minutes) {
        Event::Init init;
        init.id = Event::compoundID("work", title);
        init.googleEventID = title;
        init.calendarID = "work";
        init.title = title;
        init.startDate = at(minutes);
        init.endDate = at(minutes + 30);
        mainContext->insert(std::make_shared<Event>(init));
        mainContext->save();
    }

    std::shared_ptr<Event> stored(const FocusBlockSnapshot& snapshot) {
        return FocusBlockEvents::storedEvent(*mainContext, snapshot.eventID);
    }
    std::vector<RecordedRequest> patches() {
        std::vector<RecordedRequest> found;
        // Requests with other methods are left out, so reads sent to the fake do not disturb the
        // counts.
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == "PATCH") found.push_back(r);
        return found;
    }
    std::string googleTime(const QString& googleID, const char* field) {
        std::string text =
            calendars.event("primary", googleID.toStdString())->at(field).value("dateTime", std::string());
        // Removes a zero fraction, as wire() does, so that "10:25:00.000Z" and "10:25:00Z" compare
        // equal. A fraction other than .000 stays and still shows as a difference. The event must
        // exist on the fake, because the lookup is dereferenced unchecked.
        if (const auto millis = text.find(".000"); millis != std::string::npos) text.erase(millis, 4);
        return text;
    }
    static std::string wire(Date date) {
        std::string text = FakeGoogle::rfc3339(date);
        if (const auto millis = text.find(".000"); millis != std::string::npos) text.erase(millis, 4);
        return text;
    }

    // A plain pomodoro that is no block.
    void runFreePomodoro() {
        // Leaves the engine with a deadline and no block. Tests later check the deadline to see
        // that this session was not stopped, and the block ID to see that it was not replaced.
        pomodoro->start();
        ASSERT_TRUE(pomodoro->clock().deadline.has_value());
        ASSERT_FALSE(pomodoro->clock().block.has_value());
    }
    void runBlock(const FocusBlockSnapshot& snapshot) {
        // Starts the engine directly instead of through handle(), so the block is running on
        // return and no settleReader() is needed. It takes the clock's current time, so move the
        // clock first to start partway into a block.
        pomodoro->startBlock(coordinator->makeSession(snapshot, {}), clock->now());
        ASSERT_EQ(runningBlockID(), snapshot.eventID);
    }
    std::optional<QString> runningBlockID() const {
        const auto& running = pomodoro->clock().block;
        return running ? std::optional<QString>(running->eventID) : std::nullopt;
    }
    bool isEnded(const FocusBlockSnapshot& snapshot) const {
        // A new store object over the same defaults sees what the coordinator recorded, because
        // the records live in the defaults and not in the object.
        return FocusBlockEndedStore(m_defaults).contains(snapshot);
    }

    // Shared with the coordinator, which is what lets settleReader() queue behind the
    // coordinator's own reads.
    std::shared_ptr<SerialQueue> reader =
        std::make_shared<SerialQueue>(QStringLiteral("test.FocusBlockReader"));
    std::shared_ptr<Calendar> primary;
    Date now;
    std::unique_ptr<FocusSessionLog> log;
    std::unique_ptr<PomodoroService> pomodoro;
    std::unique_ptr<FocusBlockCoordinator> coordinator;
    // Filled by the completeTask callback set in configure(), one entry per call, so its size
    // shows whether a task was completed twice.
    std::vector<FocusBlockSnapshot> completed;
};

// ---- notification buttons ----

TEST_F(FocusBlockActionsTest, StartRunsTheBlockOverAnotherSessionButNeverOneThatEnded) {
    configure();
    // One block ended 30 minutes ago; the other is ten minutes in and has 50 left. The same
    // command must refuse the first and run the second.
    const auto over = block("over", -90, -30);
    const auto current = block("current", -10, 50);
    // The user chose it: an earlier stop of the same block does not count.
    FocusBlockEndedStore(m_defaults).record(current.eventID, current.start, current.end, now);
    runFreePomodoro();

    coordinator->handle(kStart, over.eventID);
    settleReader();
    EXPECT_EQ(runningBlockID(), std::nullopt) << "a block that has ended";
    EXPECT_TRUE(pomodoro->clock().deadline.has_value()) << "the free pomodoro runs on";

    coordinator->handle(kStart, current.eventID);
    settleReader();
    EXPECT_EQ(runningBlockID(), current.eventID);
    // The session ends with the event, 50 minutes from now, rather than a full hour after the late
    // start.
    EXPECT_EQ(pomodoro->clock().block->end, current.end);
}

TEST_F(FocusBlockActionsTest, ExtendOnTheRunningBlockAsksTheEngineForFifteenMinutes) {
    configure();
    const auto running = block("run", -50, 10);  // its last focus phase ends with it
    runBlock(running);
    // Phase and block end together at minute 10, so the extension has to move both, to 10 + 15 =
    // 25.
    ASSERT_EQ(pomodoro->clock().deadline, running.end);

    coordinator->handle(kExtend, running.eventID);
    // Checked without settleReader(): for the running block the engine and the stored event change
    // before handle() returns. The request to Google follows later, hence settleWrites() before
    // looking at the patches.
    EXPECT_EQ(pomodoro->clock().block->end, at(25));
    EXPECT_EQ(pomodoro->clock().deadline, at(25));
    EXPECT_EQ(stored(running)->endDate(), at(25));
    settleWrites();
    const auto sent = patches();
    ASSERT_EQ(sent.size(), 1u);
    // With this value Google Calendar sends guests no mail about the change.
    EXPECT_EQ(sent[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(googleTime("run", "end"), wire(at(25)));
    EXPECT_EQ(googleTime("run", "start"), wire(running.start));
}

TEST_F(FocusBlockActionsTest, ExtendOnAnotherBlockMovesOnlyItsEventToTheWholeMinuteAfterAQuarterHour) {
    configure();
    struct Case {
        const char* name;
        const char* id;
        double from, to;
        double nowSeconds;  // after the fixture's now
        Date expectedEnd;
    };
    const std::vector<Case> cases = {
        // max(now, end) is the end: 60 + 15.
        {"a later block", "later", 30, 60, 0, at(75)},
        // max(now, end) is now, 10:00:30 + 15 min rounded up to 10:16.
        {"a block that ended", "ended", -40, -10, 30, at(16)},
    };
    runFreePomodoro();
    for (const Case& c : cases) {
        // Puts the clock back to the fixture's `now`, since the case before may have left it 30
        // seconds ahead.
        clock->setNow(now);
        const auto other = block(c.id, c.from, c.to);
        clock->setNow(now.addingSeconds(c.nowSeconds));
        coordinator->handle(kExtend, other.eventID);
        settleReader();
        EXPECT_EQ(stored(other)->endDate(), c.expectedEnd) << c.name;
        EXPECT_EQ(stored(other)->startDate(), other.start) << c.name;
        settleWrites();
        const auto sent = patches();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].queryItem("sendUpdates"), "none") << c.name;
        EXPECT_EQ(googleTime(c.id, "end"), wire(c.expectedEnd)) << c.name;
        EXPECT_EQ(runningBlockID(), std::nullopt) << c.name << ": the engine is not touched";
        EXPECT_TRUE(pomodoro->clock().deadline.has_value()) << c.name;
    }
}

TEST_F(FocusBlockActionsTest, ExtendOverAMeetingStartingInsideMovesNothing) {
    configure();
    const auto later = block("later", 30, 60);
    // The extension would reach from minute 60 to 75, and this meeting starts at 70. The block is
    // not shortened to fit up to 70; it keeps its end.
    meeting("Review", 70);
    coordinator->handle(kExtend, later.eventID);
    settleReader();
    EXPECT_EQ(stored(later)->endDate(), later.end);
    // Without waiting for writes first, an empty list would prove nothing, as a request could
    // still be on its way.
    settleWrites();
    EXPECT_TRUE(patches().empty());
}

TEST_F(FocusBlockActionsTest, MarkDoneWithATaskCountsItCompletesItOnceAndStopsTheEngine) {
    configure();
    const auto plain = block("plain", -10, 50);
    runBlock(plain);
    coordinator->handle(kMarkDone, plain.eventID);
    settleReader();
    EXPECT_TRUE(completed.empty()) << "a block without a task is left alone";
    EXPECT_EQ(runningBlockID(), plain.eventID);

    const auto tasked = block("tasked", -10, 50, true);
    // Replaces the plain block, which the command before left running.
    runBlock(tasked);
    // Lets the block run for a while, so that the session recorded for it has a length.
    clock->advance(std::chrono::minutes(2));
    coordinator->handle(kMarkDone, tasked.eventID);
    settleReader();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], tasked);
    EXPECT_EQ(runningBlockID(), std::nullopt);
    EXPECT_TRUE(isEnded(tasked));

    qint64 tasks = 0;
    bool found = false;
    // Goes through a new context rather than mainContext. The tasks are summed over all rows of
    // the block, so a task counted twice would give 2 even if it was spread over two rows, and
    // `found` tells a missing row from one that counted no task.
    for (const auto& row : m_container->makeContext()->fetch<FocusSession>()) {
        const FocusSessionRecord record = row->record();
        if (record.blockEventID != tasked.eventID) continue;
        found = true;
        tasks += record.tasksCompleted;
    }
    EXPECT_TRUE(found) << "the block's session was recorded";
    EXPECT_EQ(tasks, 1);
}

TEST_F(FocusBlockActionsTest, CommandsBeforeConfigurationReplayInTheirOrder) {
    const auto first = block("first", -10, 50);
    const auto second = block("second", -5, 55);
    coordinator->handle(kStart, first.eventID);
    coordinator->handle(kStart, second.eventID);
    // An action the coordinator does not know is dropped on arrival instead of being queued, so
    // the count below stays at 2.
    coordinator->handle(QStringLiteral("FOCUS_BLOCK_SNOOZE"), first.eventID);
    EXPECT_EQ(coordinator->pendingActionCount(), 2);
    // Even with the reader drained, a queued start has no effect until the coordinator is
    // configured.
    settleReader();
    EXPECT_EQ(runningBlockID(), std::nullopt);

    // Both blocks cover the present moment, so either could run. The second one running at the end
    // shows that the queue was replayed first in, first out.
    configure();
    EXPECT_EQ(coordinator->pendingActionCount(), 0);
    EXPECT_EQ(runningBlockID(), second.eventID) << "the second start replaced the first";
}

TEST_F(FocusBlockActionsTest, AnIdentifierWeNeverPostedDoesNothing) {
    configure();
    // Under way and linked to a task, so start, extend and mark-done would each have an effect on
    // it. That nothing happens below is due to the identifiers alone.
    const auto current = block("current", -10, 50, true);
    runFreePomodoro();
    // Known actions with an unknown event come first, then the reverse: an unknown and an empty
    // action with a real event.
    for (const QString& action : {kStart, kMarkDone, kExtend})
        coordinator->handle(action, QStringLiteral("primary__never-posted"));
    coordinator->handle(QStringLiteral("FOCUS_BLOCK_SNOOZE"), current.eventID);
    coordinator->handle(QString(), current.eventID);
    settleReader();
    EXPECT_EQ(runningBlockID(), std::nullopt);
    EXPECT_TRUE(pomodoro->clock().deadline.has_value());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(stored(current)->endDate(), current.end);
    settleWrites();
    EXPECT_TRUE(patches().empty());
}

// ---- ending early and freeing the rest ----

TEST_F(FocusBlockActionsTest, EndingEarlyOffersTheRestFromTenMinutesInAndNothingNearTheEnd) {
    configure();
    struct Case {
        const char* name;
        double minutesIn;
        std::optional<PomodoroPrompt> expected;
    };
    const auto early = block("early", 0, 60);
    const auto late = block("late", 120, 180);
    const std::vector<std::pair<FocusBlockSnapshot, Case>> cases = {
        {early, {"5 minutes in", 5, PomodoroPrompt::freeRest(early.eventID, at(10), at(60))}},
        {late, {"9 minutes before the end", 51, std::nullopt}},
    };
    for (const auto& [snapshot, c] : cases) {
        // Measured from the block's own start, so the second case runs at 120 + 51 = 171 minutes
        // after `now`.
        clock->setNow(snapshot.start.addingSeconds(60.0 * c.minutesIn));
        runBlock(snapshot);
        coordinator->endBlockEarly();
        EXPECT_EQ(pomodoro->prompt(), c.expected) << c.name;
        EXPECT_EQ(runningBlockID(), std::nullopt) << c.name;
        EXPECT_TRUE(isEnded(snapshot)) << c.name;
    }
    // Without a block it only stops, offering nothing.
    runFreePomodoro();
    coordinator->endBlockEarly();
    EXPECT_FALSE(pomodoro->clock().deadline.has_value());
    EXPECT_EQ(pomodoro->prompt(), std::nullopt);
}

TEST_F(FocusBlockActionsTest, AcceptingTheFreeRestShortensTheEventAndAlwaysClearsTheQuestion) {
    configure();
    const auto freed = block("freed", 0, 60);
    clock->setNow(at(5));
    runBlock(freed);
    coordinator->endBlockEarly();
    ASSERT_TRUE(pomodoro->prompt() && pomodoro->prompt()->asFreeRest());

    // The event's new end is the start of the offered rest, minute 10, although the clock stands
    // at minute 5. Prompt and stored event are already changed on return, and the request to
    // Google goes out afterwards.
    coordinator->acceptFreeRest();
    EXPECT_EQ(pomodoro->prompt(), std::nullopt);
    EXPECT_EQ(stored(freed)->endDate(), at(10));
    EXPECT_EQ(stored(freed)->startDate(), freed.start);
    settleWrites();
    const auto sent = patches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(googleTime("freed", "end"), wire(at(10)));
    google.server().clearRequests();

    // The event went meanwhile: only the question goes.
    pomodoro->setPrompt(PomodoroPrompt::freeRest(QStringLiteral("primary__gone"), at(20), at(60)));
    // No event with this ID was stored, so there is nothing to shorten, yet the prompt must not
    // stay up.
    coordinator->acceptFreeRest();
    EXPECT_EQ(pomodoro->prompt(), std::nullopt);
    // "Keep" clears it too; neither answer touches another question.
    pomodoro->setPrompt(PomodoroPrompt::freeRest(freed.eventID, at(20), at(60)));
    coordinator->dismissFreeRest();
    EXPECT_EQ(pomodoro->prompt(), std::nullopt);
    const auto note = PomodoroPrompt::note(QStringLiteral("Block moved"));
    // A prompt of another kind: both answers have to look at what is being asked before they clear
    // it.
    pomodoro->setPrompt(note);
    coordinator->acceptFreeRest();
    coordinator->dismissFreeRest();
    EXPECT_EQ(pomodoro->prompt(), note);
    settleWrites();
    EXPECT_TRUE(patches().empty());
    EXPECT_EQ(stored(freed)->endDate(), at(10));
}

// ---- the switch question ----

TEST_F(FocusBlockActionsTest, ConfirmingTheSwitchStartsTheBlockUnlessTheQuestionWasWithdrawnMeanwhile) {
    configure();
    // A linked task, so making the session waits for the reader.
    const auto current = block("current", -10, 50, true);
    runFreePomodoro();

    // Confirming does not start the block at once: the linked task is read on the reader queue
    // first, and the question can be withdrawn in that gap. The prompt is therefore looked at
    // again when the session is ready.
    pomodoro->setPrompt(PomodoroPrompt::switchToBlock(current));
    coordinator->confirmSwitch();
    pomodoro->setPrompt(std::nullopt);  // as an evaluation would, before the session is ready
    settleReader();
    EXPECT_EQ(runningBlockID(), std::nullopt);
    EXPECT_TRUE(pomodoro->clock().deadline.has_value()) << "the free pomodoro runs on";

    // The same steps as before, except that the question is left standing until the reader is
    // done. Now the block starts with its task and the prompt is cleared.
    pomodoro->setPrompt(PomodoroPrompt::switchToBlock(current));
    coordinator->confirmSwitch();
    settleReader();
    EXPECT_EQ(runningBlockID(), current.eventID);
    EXPECT_EQ(pomodoro->clock().block->taskGoogleID, QString("t1"));
    EXPECT_EQ(pomodoro->prompt(), std::nullopt);
}

TEST_F(FocusBlockActionsTest, DecliningTheSwitchKeepsTheSessionAndRecordsTheBlockAsEnded) {
    configure();
    const auto current = block("current", -10, 50);
    runFreePomodoro();
    pomodoro->setPrompt(PomodoroPrompt::switchToBlock(current));
    coordinator->declineSwitch();
    EXPECT_EQ(pomodoro->prompt(), std::nullopt);
    // Declining leaves the same record in the defaults as ending a running block early does.
    EXPECT_TRUE(isEnded(current));
    EXPECT_TRUE(pomodoro->clock().deadline.has_value());
    // Neither answer of the switch touches another question.
    const auto offer = PomodoroPrompt::freeRest(current.eventID, at(0), at(50));
    // The offer carries the event ID of the block just declined, and that block is still under
    // way. It is the kind of question alone that keeps confirmSwitch() from starting it.
    pomodoro->setPrompt(offer);
    coordinator->declineSwitch();
    coordinator->confirmSwitch();
    settleReader();
    EXPECT_EQ(pomodoro->prompt(), offer);
    EXPECT_EQ(runningBlockID(), std::nullopt);
}

// ---- the running block's task, a task's block, the extension hint ----

TEST_F(FocusBlockActionsTest, MarkingTheRunningBlockDoneCompletesItsTaskAndEndsItEarly) {
    configure();
    const auto tasked = block("tasked", 0, 60, true);
    clock->setNow(at(5));
    runBlock(tasked);
    coordinator->markRunningBlockDone();
    // No settleReader() here: the task is completed and the engine stopped by the time the call
    // returns.
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].eventID, tasked.eventID);
    EXPECT_EQ(completed[0].taskListGoogleID, QString("l1"));
    EXPECT_EQ(completed[0].accountEmail, "a@x");
    EXPECT_EQ(runningBlockID(), std::nullopt);
    // Marking done at minute 5 follows the same rule as endBlockEarly(), so the rest from minute
    // 10 on is offered.
    EXPECT_EQ(pomodoro->prompt(), PomodoroPrompt::freeRest(tasked.eventID, at(10), at(60)));

    const auto plain = block("plain", 0, 60);
    runBlock(plain);
    coordinator->markRunningBlockDone();
    // Without a task the command does nothing at all: no further completion, and the block runs
    // on.
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(runningBlockID(), plain.eventID);
}

TEST_F(FocusBlockActionsTest, StartingATasksBlockRunsItWithTheTask) {
    configure();
    // Stored without a link, so the t9 and l9 found in the session can come from nowhere but the
    // arguments. The account is not passed in, yet the session must carry it.
    const auto booked = block("booked", -10, 50);
    runFreePomodoro();
    coordinator->startBlock(*stored(booked), QString("t9"), QString("l9"));
    settleReader();
    ASSERT_EQ(runningBlockID(), booked.eventID);
    EXPECT_EQ(pomodoro->clock().block->taskGoogleID, QString("t9"));
    EXPECT_EQ(pomodoro->clock().block->taskListGoogleID, QString("l9"));
    EXPECT_EQ(pomodoro->clock().block->accountEmail, QString("a@x"));
}

TEST_F(FocusBlockActionsTest, TheExtensionHintNamesTheFirstMeetingInTheWayAndOnlyTheLatestAnswerArrives) {
    configure();
    std::vector<std::optional<PomodoroNextEvent>> answers;
    const auto answer = [&](std::optional<PomodoroNextEvent> next) { answers.push_back(std::move(next)); };
    coordinator->extensionConflict(15, answer);
    ASSERT_EQ(answers.size(), 1u) << "without a block the answer comes at once";
    EXPECT_EQ(answers[0], std::nullopt);
    // The answers are counted from zero again, so that the size below covers the two requests made
    // while a block runs.
    answers.clear();

    const auto running = block("run", -50, 10);  // its phase ends with it
    meeting("Review", 20);
    meeting("Earlier", -20);  // under way at the block's end
    runBlock(running);
    // Five more minutes would end at 15, before Review at 20, and so give an empty answer. The
    // request for 15 minutes overtakes it, and the first callback is not called at all.
    coordinator->extensionConflict(5, answer);
    coordinator->extensionConflict(15, answer);
    settleReader();
    ASSERT_EQ(answers.size(), 1u);
    // 10 + 15 = 25 reaches past Review's start at 20. Earlier runs from -20 to 10 and so does not
    // reach into the added time; it is not named.
    EXPECT_EQ(answers[0], (PomodoroNextEvent{"Review", at(20)}));

    answers.clear();
    // 10 + 10 = 20: the block would end at the very moment Review starts, and touching does not
    // count as a conflict.
    coordinator->extensionConflict(10, answer);  // up to the meeting's start
    settleReader();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::nullopt);
}

}  // namespace
}  // namespace orvu::test
