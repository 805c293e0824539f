/*
 * Checks what the operations on a task chip do to the stored task, its local time, the
 * notifications and Google. The first tests need only chip values and date arithmetic; the others
 * share a fixture that joins a store file, a manual clock and a fake Google server to the actions
 * under test. An operation changes the store, and a write meant for Google passes through a queue
 * row and the sender to the fake. Results are read through new contexts, so a test sees what was
 * saved and not what one context holds in memory. Google writes end later than the call that
 * caused them, so the helpers that read requests or remote tasks first wait for them to settle.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QStringList>
#include <functional>

#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "OrvuGoogleAPI/GoogleTasksRateLimiter.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuSync/PendingChangeQueueClaims.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/SyncStoreTest.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipMenu.h"

namespace orvu {
namespace {

using test::CountingTokenProvider;
using test::FakeGoogle;
using test::FakeGoogleTasks;
using test::RecordedRequest;
using test::RecordingTransport;

const QString kAda = QStringLiteral("ada@example.com");
const QString kList = QStringLiteral("L1");
const QString kTasksDidChange = QStringLiteral("orvu.tasksDidChange");
const QString kExplainer = QStringLiteral("orvu.showTaskTimeExplainer");

// The text must be an instant that Date can parse, since the result is dereferenced without a
// check.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// A fixed offset has no daylight saving, so every day in these calendars lasts 24 hours and
// expected instants can be worked out by hand.
GregorianCalendar zoneCalendar(int secondsFromGMT) {
    return GregorianCalendar(*TimeZone::fixedOffset(secondsFromGMT));
}

// Only a title of length zero gets the placeholder. Three spaces are neither trimmed nor replaced,
// so they are shown as they are.
TEST(TaskChip, ShowsNoTitleOnlyForTheEmptyTitle) {
    struct Case {
        QString title, shown;
    };
    const Case cases[] = {{"", "(No title)"}, {"   ", "   "}, {"Milk", "Milk"}};
    for (const Case& c : cases) {
        TaskChip chip;
        chip.title = c.title;
        EXPECT_EQ(chip.displayTitle(), c.shown) << "'" << c.title.toStdString() << "'";
    }
}

TEST(TaskChip, EqualityIgnoresTheGoogleIdentifiersAndTheAccount) {
    const TaskChip chip{"tasks.item.a", "g1", "L1", "ada@example.com", "Milk", false, std::nullopt};
    // The copy keeps its id and changes only the account and the two Google identifiers, which
    // together must not make the chips differ.
    TaskChip otherAccount = chip;
    otherAccount.accountEmail = QStringLiteral("bob@example.com");
    otherAccount.googleID = QStringLiteral("g2");
    otherAccount.listGoogleID = QStringLiteral("L2");
    EXPECT_EQ(chip, otherAccount);

    TaskChip completed = chip;
    completed.isCompleted = true;
    TaskChip placed = chip;
    placed.placement = TaskScheduleStore::Placement{at("2026-03-02T10:00:00Z"), at("2026-03-02T10:30:00Z")};
    TaskChip renamed = chip;
    renamed.title = QStringLiteral("Eggs");
    // Each copy differs from the chip in a single field, so leaving any one of the three out of
    // the comparison fails here.
    for (const TaskChip& differing : {completed, placed, renamed}) EXPECT_NE(chip, differing);
}

// A placed chip takes its length from the placement, cut to whole minutes and raised to five: 60
// seconds are 1 minute and give 5, while 359 seconds are cut to 5 and not rounded to 6. A chip
// without a placement takes the stored default, where a missing value and 0 both give 30.
TEST(TaskChip, CurrentLengthIsWholePlacedMinutesOfAtLeastFiveElseTheDefaultBlock) {
    struct Case {
        std::optional<double> placedSeconds;
        std::optional<qint64> defaultMinutes;
        qint64 expected;
    };
    const Case cases[] = {
        {60, std::nullopt, 5},     // a stored length of 0 minutes places one minute
        {359, std::nullopt, 5},    // shorter than six minutes
        {2759, std::nullopt, 45},  // 45 minutes 59 seconds: truncated
        {5400, std::nullopt, 90}, {std::nullopt, std::nullopt, 30},
        {std::nullopt, 0, 30},    {std::nullopt, 50, 50},
    };
    for (const Case& c : cases) {
        // Each case gets its own empty defaults, so a block length set by one case can't reach the
        // next.
        const auto defaults = UserDefaults::inMemory();
        if (c.defaultMinutes) defaults->set(QStringLiteral("tasksDefaultBlockMinutes"), *c.defaultMinutes);
        TaskChip chip;
        const Date start = at("2026-03-02T10:00:00Z");
        if (c.placedSeconds)
            chip.placement = TaskScheduleStore::Placement{start, start.addingSeconds(*c.placedSeconds)};
        // In the failure message -1 marks a value the case leaves out.
        EXPECT_EQ(chip.currentLengthMinutes(*defaults), c.expected)
            << c.placedSeconds.value_or(-1) << " " << c.defaultMinutes.value_or(-1);
    }
}

// The due date keeps the year, month and day the user sees and writes them as midnight UTC. 23:30
// UTC on the 15th is 08:30 on the 16th at UTC+09:00, so the due date is the 16th.
TEST(TaskChipActions, GoogleDueDateIsTheLocalDayAtMidnightUtc) {
    struct Case {
        const char* instant;
        int offsetSeconds;
        const char* due;
    };
    const Case cases[] = {
        {"2026-03-15T22:30:00Z", 3600, "2026-03-15T00:00:00Z"},       // 23:30 at UTC+01:00
        {"2026-03-15T08:30:00Z", -8 * 3600, "2026-03-15T00:00:00Z"},  // 00:30 at UTC-08:00
        {"2026-03-15T23:30:00Z", 9 * 3600, "2026-03-16T00:00:00Z"},
    };
    for (const Case& c : cases) {
        const GregorianCalendar calendar = zoneCalendar(c.offsetSeconds);
        const auto due = TaskChipActions::googleTasksDueDate(at(c.instant), calendar);
        ASSERT_TRUE(due) << c.instant;
        EXPECT_EQ(*due, at(c.due)) << c.instant << " at " << c.offsetSeconds;
        // The way back has to read the day in UTC. At UTC-08:00 the instant 2026-03-15T00:00:00Z
        // is 16:00 on the 14th, so taking its local day directly would land one day early.
        EXPECT_EQ(TaskDueLabel::localDay(*due, calendar), calendar.startOfDay(at(c.instant)))
            << "the local day of the due date is the day it was made from";
    }
}

// The operations over a real store file, the fake Google Tasks on 127.0.0.1
// and a manual clock, in a calendar at UTC+09:00 that is also the process's
// zone (Google's client writes due days in the process's zone). Google's
// writes go through the queue of pending changes and its sender, at once.
class TaskChipActionsTest : public test::SyncStoreTest {
protected:
    TaskChipActionsTest()
        : SyncStoreTest("chips.store"),
          m_fakeTasks(m_google),
          m_clock(std::make_shared<ManualClock>()),
          m_transport(std::make_shared<RecordingTransport>(makeNetworkTransport(&m_manager, m_clock))),
          m_tokens(std::make_shared<CountingTokenProvider>()),
          m_limiter(std::make_shared<GoogleTasksRateLimiter>(m_clock)),
          m_calendar(zoneCalendar(9 * 3600)) {
        // The fake and the client share one clock, which stands still until a test sets or
        // advances it.
        m_google.useClock(m_clock);
    }

    // The base class goes first, because the sender made below is handed the address of context().
    void SetUp() override {
        SyncStoreTest::SetUp();
        // This override holds for the whole process, so TearDown has to lift it again.
        TimeZone::setCurrentForTesting(m_calendar.timeZone());
        // In the fixture's calendar this is 09:00 on Sunday 1 March, the day before the Monday
        // most tests work with.
        m_clock->setNow(at("2026-03-01T00:00:00Z"));
        m_fakeTasks.addList(kList.toStdString(), "Inbox");
        // The counters only grow during a test unless the test resets them, so tests that loop
        // compare with a count taken just before the operation.
        m_changes = m_center.addObserver(kTasksDidChange, [this](const Notification&) { ++m_changeCount; });
        m_explained = m_center.addObserver(kExplainer, [this](const Notification&) { ++m_explainerCount; });
        m_failures = m_center.addObserver(QString::fromLatin1(TaskChipActions::kActionFailedNotification),
                                          [this](const Notification& notice) {
                                              m_failureMessages
                                                  << notice.userInfo.value("message").toString();
                                          });
        // The sender and settleGoogle share the same claims object, which is how the fixture can
        // tell that a queue row is still being worked on.
        m_sender = std::make_shared<PendingTaskChangeSender>(PendingTaskChangeSender::Dependencies{
            .context = &context(),
            .claims = m_claims,
            .tasksService =
                [this](const QString& account) {
                    // The service is built for the account asked for and pointed at the fake's
                    // origin. Its calls pass through the recording transport, whose counts
                    // settleGoogle relies on.
                    return std::make_shared<GoogleTasksService>(
                        account, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                        GoogleRestRequester::Environment{m_clock, m_limiter, m_google.origin(), true});
                },
            .clock = m_clock,
            .notificationCenter = &m_center,
        });
        m_actions = makeActions();
    }
    void TearDown() override {
        // A call still on its way when the network manager goes would never
        // end: its coroutines would stay suspended, holding all they own.
        settleGoogle();
        // Both go before the base class tears the store down, because the sender holds a pointer
        // to the context. The actions go first, as they were given the sender.
        m_actions.reset();
        m_sender.reset();
        // Without this the UTC+09:00 override would leak into whichever test runs next in the
        // process.
        TimeZone::setCurrentForTesting(std::nullopt);
        SyncStoreTest::TearDown();
    }

    // Each call gives new actions over the same defaults, sender and notification center. That
    // lets a test play a relaunch, or set demo mode beside the signed-in mode with nothing else
    // different.
    std::unique_ptr<TaskChipActions> makeActions(bool demoMode = false) {
        return std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
            .clock = m_clock,
            .notificationCenter = &m_center,
            .defaults = m_defaults,
            .taskChanges = m_sender,
            .postBlockPrompt =
                [this](TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
                       const std::optional<QString>& excluded, ModelContext&, Date now) {
                    // A prompt is recorded as one line of kind, Google identifier, excluded
                    // identifier or "none", and the instant, for example "deleted kept none"
                    // followed by the clock's time.
                    m_prompts << QStringLiteral("%1 %2 %3 %4")
                                     .arg(kind == TaskChipActions::BlockPromptKind::completed ? "completed"
                                                                                              : "deleted",
                                          chip.googleID, excluded.value_or("none"), now.iso8601());
                },
            .openUrl =
                [this](const QUrl& url) {
                    // The address is recorded and reported as opened, so no browser is started.
                    m_opened << url.toString();
                    return true;
                },
            .demoMode = demoMode,
        });
    }

    // A task held alike by Google and by the store.
    std::shared_ptr<TaskItem> addTask(const QString& googleID, std::optional<Date> due,
                                      const char* status = "needsAction",
                                      std::optional<QString> webViewLink = std::nullopt) {
        nlohmann::json remote{{"id", googleID.toStdString()}, {"title", "Draft slides"}, {"status", status}};
        // A task without a due date has no such field at all on the fake, which remoteField then
        // reports as "<absent>".
        if (due) remote["due"] = due->iso8601(true).toStdString();
        // The fake is filled directly and not over HTTP, so adding a task leaves the list of
        // requests empty.
        m_fakeTasks.addTask(kList.toStdString(), remote);
        auto task = std::make_shared<TaskItem>(googleID, kList, kAda, "Draft slides", std::nullopt,
                                               QString::fromLatin1(status), due, std::nullopt, false, false,
                                               std::nullopt, std::nullopt, webViewLink, std::nullopt);
        context().insert(task);
        context().save();
        return task;
    }
    // Only the time of day of the start matters once a chip is placed; the day comes from the
    // task's due date.
    void addSchedule(const TaskItem& task, const char* start, qint64 minutes) {
        TaskScheduleStore::setSchedule(task, at(start), minutes, context(), m_clock->now());
    }

    // Reads through a new context, so changes not yet saved don't show. A task that isn't stored
    // still gives a chip with the right identifiers but no placement, so storedPlacement answers
    // nullopt for it instead of failing.
    TaskChip chipOf(const QString& googleID) {
        ModelContext fresh(m_container);
        const auto task = TaskChipActions::fetchTaskItem(TaskItem::makeID(googleID, kList, kAda), fresh);
        if (task) return TaskChip::make(*task, fresh, m_calendar);
        return TaskChip{TaskItem::makeID(googleID, kList, kAda), googleID, kList, kAda, "Gone", false, {}};
    }
    // The stored task as another context reads it.
    std::shared_ptr<TaskItem> stored(const QString& googleID) {
        // The context lives in a member so that it lasts while the caller reads the returned task.
        // The next call replaces it, so finish with one result before asking for another.
        m_fresh = std::make_unique<ModelContext>(m_container);
        return TaskChipActions::fetchTaskItem(TaskItem::makeID(googleID, kList, kAda), *m_fresh);
    }
    std::optional<TaskScheduleStore::Placement> storedPlacement(const QString& googleID) {
        return chipOf(googleID).placement;
    }
    // Counts the rows of all tasks together, so a row left behind by a deleted task would show up
    // too.
    qint64 storedScheduleRows() {
        ModelContext fresh(m_container);
        return fresh.fetchCount<TaskSchedule>();
    }

    // Lets every Google write started so far reach the fake and end.
    void settleGoogle() {
        // An idle transport is not enough: a claimed row means the sender still has a write in
        // hand, and the server must have recorded at least as many requests as were started. When
        // the wait runs out, the assertion leaves only this helper, so the calling test is marked
        // failed but carries on.
        ASSERT_TRUE(test::spinUntil([&] {
            return m_transport->inFlight() == 0 && m_claims->claimedRowIDs().isEmpty() &&
                   m_google.server().requests().size() >= m_transport->started();
        })) << "a Google call never ended";
    }
    // This doesn't wait for anything. After a write that should have been sent, call it once a
    // helper such as taskRequests has settled Google, or the row may still be waiting there.
    qint64 pendingTaskWrites() {
        ModelContext fresh(m_container);
        return fresh.fetchCount<PendingSyncMutation>(PendingTaskChanges::isTaskRow());
    }
    std::vector<RecordedRequest> taskRequests() {
        settleGoogle();
        std::vector<RecordedRequest> found;
        // Searching backwards from position 0 can match only at the start of the path, so this
        // keeps the requests to the Tasks interface and leaves out any others.
        for (const RecordedRequest& r : m_google.server().requests())
            if (r.path.rfind("/tasks/v1/", 0) == 0) found.push_back(r);
        return found;
    }
    // The field must hold a string. A task the fake doesn't know and a task without the field both
    // give "<absent>".
    std::string remoteField(const QString& googleID, const char* field) {
        settleGoogle();
        const auto task = m_fakeTasks.task(kList.toStdString(), googleID.toStdString());
        if (!task || !task->contains(field)) return "<absent>";
        return (*task)[field].get<std::string>();
    }
    // The fake keeps a deleted task and flags it, so a task it never knew gives false here, not
    // true.
    bool remoteDeleted(const QString& googleID) {
        settleGoogle();
        const auto task = m_fakeTasks.task(kList.toStdString(), googleID.toStdString());
        return task && task->value("deleted", false);
    }

    // Members are built in this order and destroyed in the reverse one. The fake tasks need the
    // fake Google, and the transport needs the network manager and the clock, so each has to stand
    // after what it uses.
    FakeGoogle m_google;
    FakeGoogleTasks m_fakeTasks;
    QNetworkAccessManager m_manager;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<RecordingTransport> m_transport;
    std::shared_ptr<CountingTokenProvider> m_tokens;
    std::shared_ptr<GoogleTasksRateLimiter> m_limiter;
    GregorianCalendar m_calendar;
    NotificationCenter m_center;
    NotificationCenter::Token m_changes;
    NotificationCenter::Token m_explained;
    int m_changeCount = 0;
    int m_explainerCount = 0;
    QStringList m_prompts;
    QStringList m_opened;
    NotificationCenter::Token m_failures;
    QStringList m_failureMessages;
    std::unique_ptr<ModelContext> m_fresh;
    // Made here and not in the constructor's list; SetUp passes it to the sender, and settleGoogle
    // watches it.
    std::shared_ptr<PendingChangeQueueClaims> m_claims = std::make_shared<PendingChangeQueueClaims>();
    std::shared_ptr<PendingTaskChangeSender> m_sender;
    std::unique_ptr<TaskChipActions> m_actions;
};

TEST_F(TaskChipActionsTest, ChipOfAStoredTaskIsPlacedOnItsDueDayAtTheScheduledTime) {
    const auto zeroLength = addTask("t1", at("2026-03-02T00:00:00Z"));
    addSchedule(*zeroLength, "2026-02-20T01:15:00Z", 0);  // 10:15 at UTC+09:00; the stored date is ignored
    const auto undated = addTask("t2", std::nullopt);
    addSchedule(*undated, "2026-03-02T01:00:00Z", 30);

    const TaskChip placed = chipOf("t1");
    ASSERT_TRUE(placed.placement);
    // The row says 10:15 on 20 February in local time and the due date says 2 March, so the chip
    // starts at 10:15 on 2 March, which is 01:15 UTC.
    EXPECT_EQ(placed.placement->start, at("2026-03-02T01:15:00Z"));
    EXPECT_EQ(placed.placement->end, at("2026-03-02T01:16:00Z")) << "a stored length of 0 lasts one minute";
    // The placement lasts one minute, but the length used for editing is never below five.
    EXPECT_EQ(placed.currentLengthMinutes(*m_defaults), 5);
    EXPECT_EQ(placed.listGoogleID, kList);
    EXPECT_EQ(placed.accountEmail, kAda);
    EXPECT_FALSE(chipOf("t2").placement) << "a schedule row without a due date places nothing";
}

TEST_F(TaskChipActionsTest, MoveAcrossDaysStoresDueAndTimeAndUndoRedoRestoreBoth) {
    // Monday 2026-03-02 10:00 to Wednesday 2026-03-04 14:00 at UTC+09:00.
    const auto task = addTask("t1", at("2026-03-02T00:00:00Z"));
    addSchedule(*task, "2026-03-02T01:00:00Z", 45);
    const TaskChip chip = chipOf("t1");
    ASSERT_TRUE(chip.placement);
    const Date monday = m_calendar.startOfDay(chip.placement->start);
    const Date wednesday = *m_calendar.adding(CalendarComponent::Day, 2, monday);
    // The row holds 45 minutes, so both ends of the move carry 45 and the move changes the day and
    // the time but not the length.
    const qint64 length = chip.currentLengthMinutes(*m_defaults);
    const TaskChipActions::GridTime from{chip.placement->start, length, monday};
    // 14:00 on Wednesday at UTC+09:00 is 05:00 UTC, and 45 minutes later is 05:45, the placement
    // expected below.
    const TaskChipActions::GridTime to{*m_calendar.dateBySettingHour(14, 0, 0, wednesday), length, wednesday};
    UndoManager undo;

    m_actions->move(chip, to, from, context(), &undo, m_calendar);

    EXPECT_EQ(stored("t1")->due(), at("2026-03-04T00:00:00Z"));
    const std::vector<RecordedRequest> sent = taskRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PATCH");
    // The whole body is compared, so a time of day or any other field added to the request would
    // fail here.
    EXPECT_EQ(nlohmann::json::parse(sent[0].body), nlohmann::json({{"due", "2026-03-04T00:00:00Z"}}))
        << "Google hears the day alone";
    EXPECT_EQ(remoteField("t1", "due"), "2026-03-04T00:00:00.000Z");
    EXPECT_EQ(pendingTaskWrites(), 0) << "the write Google took leaves the queue";
    EXPECT_EQ(storedPlacement("t1"),
              (TaskScheduleStore::Placement{at("2026-03-04T05:00:00Z"), at("2026-03-04T05:45:00Z")}));
    // A move that changes both the day and the time is announced twice; one that changes only the
    // time is announced once.
    EXPECT_EQ(m_changeCount, 2);
    EXPECT_EQ(m_explainerCount, 1);
    EXPECT_EQ(undo.undoActionName(), "Move Task");

    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(stored("t1")->due(), at("2026-03-02T00:00:00Z"));
    // Undo is a write like any other: the old day is sent to Google and not just put back in the
    // store.
    EXPECT_EQ(remoteField("t1", "due"), "2026-03-02T00:00:00.000Z");
    EXPECT_EQ(storedPlacement("t1"),
              (TaskScheduleStore::Placement{at("2026-03-02T01:00:00Z"), at("2026-03-02T01:45:00Z")}));
    EXPECT_EQ(undo.redoActionName(), "Move Task");

    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(stored("t1")->due(), at("2026-03-04T00:00:00Z"));
    EXPECT_EQ(remoteField("t1", "due"), "2026-03-04T00:00:00.000Z");
    EXPECT_EQ(storedPlacement("t1")->start, at("2026-03-04T05:00:00Z"));

    // A second undo works only if redo has registered a step of its own, so this checks that each
    // step leaves its opposite behind.
    ASSERT_TRUE(undo.undo()) << "undo and redo alternate without limit";
    EXPECT_EQ(stored("t1")->due(), at("2026-03-02T00:00:00Z"));
    EXPECT_EQ(storedPlacement("t1")->start, at("2026-03-02T01:00:00Z"));
    EXPECT_EQ(m_explainerCount, 1) << "the explainer is announced once";
}

TEST_F(TaskChipActionsTest, UndoRestoresTheDueDateTheTaskHadNotTheDayItWasShownOn) {
    // An overdue task shown on today (rolled over) and an undated one, each
    // dropped on Tuesday 09:00; the view passes the day each was shown on.
    struct Case {
        QString googleID;
        std::optional<Date> due;
        std::string remoteDueAfterUndo;
    };
    // The first task must return to 23 February and not to today, the day it was shown on. The
    // second must lose its due date again, in the store and on Google.
    const Case cases[] = {
        {"overdue", at("2026-02-23T00:00:00Z"), "2026-02-23T00:00:00.000Z"},
        {"undated", std::nullopt, "<absent>"},
    };
    // 03:00 UTC is noon on 2 March in this calendar, so today starts at 15:00 UTC on 1 March.
    const Date today = m_calendar.startOfDay(at("2026-03-02T03:00:00Z"));
    const Date tuesday = *m_calendar.adding(CalendarComponent::Day, 1, today);
    for (const Case& c : cases) {
        addTask(c.googleID, c.due);
        const TaskChip chip = chipOf(c.googleID);
        UndoManager undo;

        // The origin carries today as its day and no start. Undo therefore can't get the old due
        // date from these arguments; it has to come from the task as it was stored before the
        // move.
        m_actions->move(chip, {*m_calendar.dateBySettingHour(9, 0, 0, tuesday), 30, tuesday},
                        {std::nullopt, 30, today}, context(), &undo, m_calendar);
        ASSERT_EQ(stored(c.googleID)->due(), at("2026-03-03T00:00:00Z")) << c.googleID.toStdString();
        ASSERT_TRUE(undo.undo());

        EXPECT_EQ(stored(c.googleID)->due(), c.due) << c.googleID.toStdString();
        EXPECT_EQ(remoteField(c.googleID, "due"), c.remoteDueAfterUndo) << c.googleID.toStdString();
        EXPECT_FALSE(storedPlacement(c.googleID)) << c.googleID.toStdString();

        ASSERT_TRUE(undo.redo());
        EXPECT_EQ(stored(c.googleID)->due(), at("2026-03-03T00:00:00Z")) << c.googleID.toStdString();
        // The same instant as the due date above, but with another meaning: 09:00 on Tuesday at
        // UTC+09:00 happens to be midnight UTC.
        EXPECT_EQ(storedPlacement(c.googleID)->start, at("2026-03-03T00:00:00Z")) << c.googleID.toStdString();
    }
}

TEST_F(TaskChipActionsTest, GoogleWritesOfOneTaskGoOutInTheOrderTheyWereMadeTheNewestReplacingUnsentOnes) {
    // A move, its undo and its redo made at once, then a completion and a
    // deletion: the first write is on its way, each later one replaces the
    // unsent one before it, so Google hears the first and then the last,
    // never an older write after a newer.
    addTask("t1", at("2026-03-02T00:00:00Z"));
    const TaskChip chip = chipOf("t1");
    const Date monday = m_calendar.startOfDay(at("2026-03-02T03:00:00Z"));
    const Date friday = *m_calendar.adding(CalendarComponent::Day, 4, monday);
    UndoManager undo;

    // Nothing between here and the deletion waits for Google, so all five writes are made while
    // the first is still on its way. Friday is the 6th, four days after Monday the 2nd.
    m_actions->move(chip, {std::nullopt, 30, friday}, {std::nullopt, 30, monday}, context(), &undo,
                    m_calendar);
    undo.undo();
    undo.redo();
    m_actions->toggleTaskChipCompletion(chip, context());
    m_actions->deleteTaskChip(chip, context());

    std::vector<std::string> sent;
    for (const RecordedRequest& request : taskRequests()) {
        // A DELETE has no body, and an empty string isn't valid JSON, so it is read as an empty
        // object.
        const auto body = nlohmann::json::parse(request.body.empty() ? "{}" : request.body);
        sent.push_back(request.method + " " + body.dump());
    }
    // The undo, the redo and the completion never leave the queue: each is replaced while it
    // waits, and the deletion replaces the last of them.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(PATCH {"due":"2026-03-06T00:00:00Z"})",
                        "DELETE {}",
                    }));
    EXPECT_TRUE(remoteDeleted("t1"));
    EXPECT_EQ(pendingTaskWrites(), 0);

    // Made one after the other, every write is heard in turn.
    addTask("t2", at("2026-03-02T00:00:00Z"));
    const TaskChip second = chipOf("t2");
    // Both tasks write to the same fake, so the requests already made are counted and skipped
    // further down.
    const size_t before = taskRequests().size();
    m_actions->move(second, {std::nullopt, 30, friday}, {std::nullopt, 30, monday}, context(), &undo,
                    m_calendar);
    // Waiting here leaves no unsent write for the undo to replace, which is why all three writes
    // go out this time.
    settleGoogle();
    // The undo manager still holds the first task's move, but the newest step is the second
    // task's, and that is the one undone.
    undo.undo();
    settleGoogle();
    m_actions->toggleTaskChipCompletion(second, context());
    sent.clear();
    const std::vector<RecordedRequest> all = taskRequests();
    for (size_t i = before; i < all.size(); ++i) sent.push_back(all[i].method + " " + all[i].body);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(PATCH {"due":"2026-03-06T00:00:00Z"})",
                        R"(PATCH {"due":"2026-03-02T00:00:00Z"})",
                        R"(PATCH {"status":"completed"})",
                    }));
}

TEST_F(TaskChipActionsTest, AGoogleWriteRefusedForGoodIsDroppedAndDoesNotHoldBackTheNext) {
    // Stored here but unknown to Google: every write answers 404.
    context().insert(std::make_shared<TaskItem>(
        "local", kList, kAda, "Local only", std::nullopt, "needsAction", at("2026-03-02T00:00:00Z"),
        std::nullopt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    context().save();
    const TaskChip chip = chipOf("local");

    m_actions->toggleTaskChipCompletion(chip, context());
    // The completion has to end before the move is made. Otherwise the move would wait unsent and
    // the deletion would replace it, leaving one PATCH and the DELETE.
    settleGoogle();
    m_actions->move(chip, {std::nullopt, 30, at("2026-03-05T00:00:00Z")}, {std::nullopt, 30, std::nullopt},
                    context(), nullptr, m_calendar);
    // The move's request is already on its way, so the deletion can't replace it and follows it
    // instead.
    m_actions->deleteTaskChip(chip, context());

    std::vector<std::string> methods;
    for (const RecordedRequest& request : taskRequests()) methods.push_back(request.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"PATCH", "PATCH", "DELETE"}));
    // The local deletion stands although Google answers that it doesn't know the task.
    EXPECT_FALSE(stored("local"));
    EXPECT_EQ(pendingTaskWrites(), 0) << "a 404 is final: the writes are not retried";
}

TEST_F(TaskChipActionsTest, MoveWithoutDayChangesOnlyTheScheduleAndLeavesGoogleAlone) {
    const auto task = addTask("t1", at("2026-03-02T00:00:00Z"));
    addSchedule(*task, "2026-03-02T01:00:00Z", 30);
    const TaskChip chip = chipOf("t1");
    UndoManager undo;

    // Without a day in either argument the due date is left alone. The new start is 12:30 local
    // time, and 60 minutes take it to 04:30 UTC.
    m_actions->move(chip, {at("2026-03-02T03:30:00Z"), 60, std::nullopt},
                    {chip.placement->start, 30, std::nullopt}, context(), &undo, m_calendar);

    EXPECT_EQ(storedPlacement("t1"),
              (TaskScheduleStore::Placement{at("2026-03-02T03:30:00Z"), at("2026-03-02T04:30:00Z")}));
    EXPECT_EQ(stored("t1")->due(), at("2026-03-02T00:00:00Z"));
    EXPECT_EQ(m_changeCount, 1);
    ASSERT_TRUE(undo.undo());
    // Undo brings back the 30 minutes as well as the start, both taken from the origin passed to
    // the move.
    EXPECT_EQ(storedPlacement("t1"),
              (TaskScheduleStore::Placement{at("2026-03-02T01:00:00Z"), at("2026-03-02T01:30:00Z")}));
    EXPECT_TRUE(taskRequests().empty()) << "Google keeps no time of day";
}

TEST_F(TaskChipActionsTest, MoveToNoTimeDropsTheScheduleAndUndoPutsItBack) {
    const auto task = addTask("t1", at("2026-03-02T00:00:00Z"));
    addSchedule(*task, "2026-03-02T01:00:00Z", 30);
    const TaskChip chip = chipOf("t1");
    UndoManager undo;

    // A target without a start means no time of day: the schedule row is deleted, not kept empty.
    // The origin still carries the old start, which undo uses to write the row again.
    m_actions->move(chip, {std::nullopt, 30, std::nullopt}, {chip.placement->start, 30, std::nullopt},
                    context(), &undo, m_calendar);
    EXPECT_EQ(storedScheduleRows(), 0);
    EXPECT_EQ(m_changeCount, 1);

    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(storedPlacement("t1")->start, at("2026-03-02T01:00:00Z"));
}

TEST_F(TaskChipActionsTest, MoveOfATaskNoLongerStoredChangesNothingButLeavesItsUndoStep) {
    const TaskChip gone{
        TaskItem::makeID("gone", kList, kAda), "gone", kList, kAda, "Gone", false, std::nullopt};
    UndoManager undo;

    // The first move would change both the day and the time, the second only the time and without
    // an undo manager. Neither finds the task, so neither may write a schedule row for it.
    m_actions->move(gone, {at("2026-03-02T01:00:00Z"), 30, at("2026-03-02T00:00:00Z")},
                    {std::nullopt, 30, std::nullopt}, context(), &undo, m_calendar);
    m_actions->move(gone, {at("2026-03-02T01:00:00Z"), 30, std::nullopt}, {std::nullopt, 30, std::nullopt},
                    context(), nullptr, m_calendar);

    EXPECT_EQ(m_changeCount, 0);
    EXPECT_EQ(storedScheduleRows(), 0);
    EXPECT_EQ(undo.undoActionName(), "Move Task");
    // The step exists and runs, so undo reports success, yet it finds no task to change and sends
    // nothing.
    EXPECT_TRUE(undo.undo());
    EXPECT_TRUE(taskRequests().empty());
}

TEST_F(TaskChipActionsTest, UndoStepThatOutlivesTheActionsDoesNothing) {
    const auto task = addTask("t1", at("2026-03-02T00:00:00Z"));
    addSchedule(*task, "2026-03-02T01:00:00Z", 30);
    const TaskChip chip = chipOf("t1");
    UndoManager undo;
    m_actions->move(chip, {at("2026-03-02T05:00:00Z"), 30, std::nullopt},
                    {chip.placement->start, 30, std::nullopt}, context(), &undo, m_calendar);
    const int changes = m_changeCount;

    // The undo manager still holds the step while the actions it belongs to are destroyed. The
    // step has to notice this and do nothing, so the time stays at 05:00 UTC and nothing is
    // announced.
    m_actions.reset();
    undo.undo();

    EXPECT_EQ(storedPlacement("t1")->start, at("2026-03-02T05:00:00Z"));
    EXPECT_EQ(m_changeCount, changes);
}

TEST_F(TaskChipActionsTest, AChangeTheStoreRefusesIsReportedAndNeitherKeptAnnouncedNorSent) {
    // Each operation against a store that refuses its write: nothing of it
    // stays (not even for a later save), nothing is announced or queued and
    // Google hears nothing; the user is told.
    struct Case {
        const char* name;
        const char* trigger;
        std::function<void(TaskChipActions&, const TaskChip&, ModelContext&)> act;
    };
    // The case functions take the calendar by copy, so they depend only on it and on their
    // arguments.
    const GregorianCalendar calendar = m_calendar;
    const Case cases[] = {
        {"completion", "BEFORE UPDATE ON TaskItem",
         [](TaskChipActions& actions, const TaskChip& chip, ModelContext& context) {
             actions.toggleTaskChipCompletion(chip, context);
         }},
        {"due day", "BEFORE UPDATE ON TaskItem",
         [calendar](TaskChipActions& actions, const TaskChip& chip, ModelContext& context) {
             // A day without a time touches only the task, so the trigger on its table is the one
             // that refuses. The next case gives a time without a day and touches only the
             // schedule.
             actions.move(chip, {std::nullopt, 30, at("2026-03-04T00:00:00Z")},
                          {std::nullopt, 30, std::nullopt}, context, nullptr, calendar);
         }},
        {"local time", "BEFORE INSERT ON TaskSchedule",
         [calendar](TaskChipActions& actions, const TaskChip& chip, ModelContext& context) {
             actions.move(chip, {at("2026-03-02T01:00:00Z"), 30, std::nullopt},
                          {std::nullopt, 30, std::nullopt}, context, nullptr, calendar);
         }},
        {"deletion", "BEFORE DELETE ON TaskItem",
         [](TaskChipActions& actions, const TaskChip& chip, ModelContext& context) {
             actions.deleteTaskChip(chip, context);
         }},
    };
    // One task serves all the cases, because a refused change must leave it as it was, even in the
    // case that deletes it.
    addTask("t1", at("2026-03-02T00:00:00Z"));
    const TaskChip chip = chipOf("t1");
    for (const Case& c : cases) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        // A second connection adds a trigger to the store's file that aborts the chosen kind of
        // write. The trigger is part of the file's schema, so the store's own connection obeys it
        // as well.
        const std::string create =
            std::string("CREATE TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END;";
        ASSERT_EQ(sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << c.name;
        m_changeCount = 0;
        m_failureMessages.clear();
        m_prompts.clear();

        c.act(*m_actions, chip, context());

        EXPECT_EQ(m_changeCount, 0) << c.name;
        EXPECT_EQ(m_prompts, QStringList{}) << c.name;
        // The message names the task by its title, which addTask always sets to "Draft slides".
        EXPECT_EQ(m_failureMessages, QStringList{QStringLiteral(
                                         "\u201CDraft slides\u201D could not be saved, so nothing was sent "
                                         "to Google.")})
            << c.name;
        EXPECT_FALSE(context().hasChanges()) << c.name << ": a later save would write it";
        // The trigger must go before the next case creates one of the same name, and before the
        // save below, which has to be free to write anything left over.
        ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // With nothing in the way now, a change still held by the context would reach the file
        // here and fail the checks that follow.
        context().save();
        const auto task = stored("t1");
        ASSERT_TRUE(task) << c.name;
        EXPECT_EQ(task->status(), "needsAction") << c.name;
        EXPECT_EQ(task->due(), at("2026-03-02T00:00:00Z")) << c.name;
        EXPECT_FALSE(storedPlacement("t1")) << c.name;
        EXPECT_EQ(pendingTaskWrites(), 0) << c.name;
        EXPECT_TRUE(taskRequests().empty()) << c.name;
    }
    // The case that sets a time was refused, so it must not count as the first placing and use up
    // the explainer.
    EXPECT_EQ(m_explainerCount, 0);
}

TEST_F(TaskChipActionsTest, ExplainerIsAnnouncedAfterTheFirstPlacingOnlyAlsoAfterRelaunch) {
    const auto task = addTask("t1", at("2026-03-02T00:00:00Z"));
    const TaskChip chip = chipOf("t1");
    m_actions->move(chip, {at("2026-03-02T01:00:00Z"), 30, std::nullopt}, {std::nullopt, 30, std::nullopt},
                    context(), nullptr, m_calendar);
    EXPECT_EQ(m_explainerCount, 1);
    EXPECT_TRUE(m_defaults->boolValue(QStringLiteral("tasks.localTimeExplainerShown")));

    // New actions over the same defaults stand for a relaunch. What has been shown must therefore
    // be remembered in the defaults and not in the object.
    m_actions = makeActions();
    m_actions->move(chip, {at("2026-03-02T02:00:00Z"), 30, std::nullopt}, {std::nullopt, 30, std::nullopt},
                    context(), nullptr, m_calendar);
    // Asking directly is held back by the same stored flag as placing a task.
    m_actions->showTaskTimeExplainerOnce();
    EXPECT_EQ(m_explainerCount, 1);
}

TEST_F(TaskChipActionsTest, ToggleFollowsTheChipNotTheStoreAndOnlyCompletionPrompts) {
    struct Case {
        QString googleID;
        bool chipShowsCompleted;
        std::string status;
        bool stampsCompletion;
        bool prompts;
    };
    // Both tasks are stored as completed and only the chip differs. The first chip looks open, so
    // the toggle completes it again with a new stamp; the second looks completed, so the toggle
    // reopens it and clears the stamp.
    const Case cases[] = {
        {"stale", false, "completed", true, true},  // stored completed, chip still open
        {"reopen", true, "needsAction", false, false},
    };
    for (const Case& c : cases) {
        addTask(c.googleID, at("2026-03-02T00:00:00Z"), "completed");
        // Moving the clock gives each case its own instant, 00:05 and then 00:10 UTC, so a stamp
        // or prompt with an older time would be noticed.
        m_clock->advance(std::chrono::minutes(5));
        TaskChip chip = chipOf(c.googleID);
        // Replaces the state just read from the store, as if the chip had been drawn before the
        // task changed.
        chip.isCompleted = c.chipShowsCompleted;
        m_prompts.clear();
        const int changesBefore = m_changeCount;

        m_actions->toggleTaskChipCompletion(chip, context(), QStringLiteral("focus-1"));

        const auto task = stored(c.googleID);
        EXPECT_EQ(task->status().toStdString(), c.status) << c.googleID.toStdString();
        EXPECT_EQ(task->completedAt(), c.stampsCompletion ? std::optional(m_clock->now()) : std::nullopt)
            << c.googleID.toStdString();
        EXPECT_EQ(m_changeCount, changesBefore + 1);
        // The identifier given to the toggle must reach the prompt unchanged as the excluded one.
        // Reopening leaves the list empty.
        EXPECT_EQ(m_prompts,
                  c.prompts ? QStringList{"completed " + c.googleID + " focus-1 " + m_clock->now().iso8601()}
                            : QStringList{})
            << c.googleID.toStdString();
        EXPECT_EQ(remoteField(c.googleID, "status"), c.status) << c.googleID.toStdString();
    }
}

// A demo task is made up: completing and reopening it stays in the store,
// announced, with nothing queued for Google or sent there.
TEST_F(TaskChipActionsTest, InDemoModeACompletionAndReopeningStayInTheStore) {
    // These actions share the sender, store and notification center with the signed-in ones, so
    // only the demo flag can keep their writes from Google.
    const std::unique_ptr<TaskChipActions> demo = makeActions(true);
    addTask("made-up", at("2026-03-02T00:00:00Z"));
    for (const bool completing : {true, false}) {
        SCOPED_TRACE(completing ? "completing" : "reopening");
        TaskChip chip = chipOf("made-up");
        // The toggle turns the chip's state around, so a chip shown as open is needed to complete
        // the task and a completed one to reopen it.
        chip.isCompleted = !completing;
        const int changesBefore = m_changeCount;
        demo->toggleTaskChipCompletion(chip, context());
        EXPECT_EQ(stored("made-up")->isCompleted(), completing);
        EXPECT_EQ(m_changeCount, changesBefore + 1);
        EXPECT_EQ(pendingTaskWrites(), 0);
        EXPECT_TRUE(taskRequests().empty());
    }
}

// Every task write of a chip goes the same way: in demo mode it changes the
// store alone, with nothing queued for Google or sent there; signed in, the
// same write reaches Google.
TEST_F(TaskChipActionsTest, EveryChipWriteStaysInTheStoreInDemoModeAndReachesGoogleSignedIn) {
    struct Case {
        const char* name;
        std::function<void(TaskChipActions&, const TaskChip&)> act;
        std::function<bool()> storeChanged;
    };
    const Case cases[] = {
        {"completion",
         [this](TaskChipActions& actions, const TaskChip& chip) {
             actions.toggleTaskChipCompletion(chip, context());
         },
         [this] { return stored("t1") && stored("t1")->isCompleted(); }},
        {"a new due day",
         [this](TaskChipActions& actions, const TaskChip& chip) {
             // The chip must be placed, as its start is read without a check; the loop below adds
             // a schedule before it makes the chip.
             const Date monday = m_calendar.startOfDay(chip.placement->start);
             const Date wednesday = *m_calendar.adding(CalendarComponent::Day, 2, monday);
             const qint64 length = chip.currentLengthMinutes(*m_defaults);
             actions.move(chip, {*m_calendar.dateBySettingHour(14, 0, 0, wednesday), length, wednesday},
                          {chip.placement->start, length, monday}, context(), nullptr, m_calendar);
         },
         [this] { return stored("t1") && stored("t1")->due() == at("2026-03-04T00:00:00Z"); }},
        {"deletion",
         [this](TaskChipActions& actions, const TaskChip& chip) { actions.deleteTaskChip(chip, context()); },
         [this] { return !stored("t1"); }},
    };
    const std::unique_ptr<TaskChipActions> demo = makeActions(true);
    for (const Case& c : cases) {
        for (TaskChipActions* actions : {demo.get(), m_actions.get()}) {
            const bool demoMode = actions == demo.get();
            SCOPED_TRACE(std::string(c.name) + (demoMode ? " in demo mode" : " signed in"));
            // Each run starts from the same task, so the one left by the run before is removed
            // first. After a deletion there is none to remove.
            if (const auto old =
                    TaskChipActions::fetchTaskItem(TaskItem::makeID("t1", kList, kAda), context())) {
                context().remove(old);
                context().save();
            }
            const auto task = addTask("t1", at("2026-03-02T00:00:00Z"));
            addSchedule(*task, "2026-03-02T01:00:00Z", 45);
            // Counting waits for Google first, so a late request from the run before can't be
            // taken for one of this run.
            const size_t requestsBefore = taskRequests().size();
            const int changesBefore = m_changeCount;

            c.act(*actions, chipOf("t1"));

            EXPECT_TRUE(c.storeChanged());
            // Compared as greater and not as an exact count, because a completion is announced
            // once and a move of day and time twice.
            EXPECT_GT(m_changeCount, changesBefore) << "the views hear of it";
            if (demoMode) {
                // Read before anything waits for Google, so a row queued by mistake would still be
                // found here.
                EXPECT_EQ(pendingTaskWrites(), 0) << "nothing is queued for Google";
                EXPECT_EQ(taskRequests().size(), requestsBefore) << "nothing is sent to Google";
            } else {
                // Exactly one request, even for the move, which changes both the day and the time:
                // the time stays local.
                EXPECT_EQ(taskRequests().size(), requestsBefore + 1) << "the write reaches Google";
                // This must follow the line above, which waits for Google; until the write has
                // ended its row may still be queued.
                EXPECT_EQ(pendingTaskWrites(), 0) << "the write Google took leaves the queue";
            }
        }
    }
}

TEST_F(TaskChipActionsTest, DeleteRemovesTaskAndTimeLocallyAndOnGoogleAlsoWhenNoLongerStored) {
    const auto task = addTask("kept", at("2026-03-02T00:00:00Z"));
    addSchedule(*task, "2026-03-02T01:00:00Z", 30);
    addTask("gone", at("2026-03-02T00:00:00Z"));
    const TaskChip goneChip = chipOf("gone");
    // The task is removed directly from the store, so Google still has it. The chip was made
    // before that and is now the only thing that leads to the remote task.
    context().remove(TaskChipActions::fetchTaskItem(goneChip.id, context()));
    context().save();

    for (const QString googleID : {"kept", "gone"}) {
        const int changesBefore = m_changeCount;
        // For the second task there is nothing left to delete locally, yet Google must still hear
        // of it, and the views and the prompt must still follow.
        m_actions->deleteTaskChip(googleID == "kept" ? chipOf("kept") : goneChip, context());
        EXPECT_FALSE(stored(googleID)) << googleID.toStdString();
        EXPECT_EQ(m_changeCount, changesBefore + 1) << googleID.toStdString();
        EXPECT_TRUE(remoteDeleted(googleID)) << googleID.toStdString();
    }
    // The schedule row of the first task has to go with it, or it would stay in the store without
    // a task.
    EXPECT_EQ(storedScheduleRows(), 0);
    EXPECT_EQ(m_prompts, (QStringList{"deleted kept none " + m_clock->now().iso8601(),
                                      "deleted gone none " + m_clock->now().iso8601()}));
}

TEST_F(TaskChipActionsTest, RemovingTheTimeKeepsTheDueDateAndGoogleUntouched) {
    const auto task = addTask("placed", at("2026-03-02T00:00:00Z"));
    addSchedule(*task, "2026-03-02T01:00:00Z", 30);
    addTask("unplaced", at("2026-03-02T00:00:00Z"));

    // Removing a time that was never set is still announced once, as long as the task is stored.
    for (const QString googleID : {"placed", "unplaced"}) {
        const int changesBefore = m_changeCount;
        m_actions->removeTaskChipTime(chipOf(googleID), context());
        EXPECT_FALSE(storedPlacement(googleID)) << googleID.toStdString();
        EXPECT_EQ(stored(googleID)->due(), at("2026-03-02T00:00:00Z"));
        EXPECT_EQ(m_changeCount, changesBefore + 1) << googleID.toStdString();
    }
    // This task was never stored, so the total stays at the two announcements made in the loop.
    m_actions->removeTaskChipTime(
        TaskChip{TaskItem::makeID("none", kList, kAda), "none", kList, kAda, "", false, {}}, context());
    EXPECT_EQ(m_changeCount, 2) << "a task not stored is not announced";
    EXPECT_EQ(storedScheduleRows(), 0);
    EXPECT_TRUE(taskRequests().empty());
}

TEST_F(TaskChipActionsTest, OpensOnlyAnHttpsTaskPage) {
    struct Case {
        QString googleID;
        std::optional<QString> link;
        bool opens;
    };
    // Only a link with the https scheme and something behind it opens. The last case has the right
    // scheme but no host, so checking the scheme alone would let it through.
    const Case cases[] = {
        {"web", "https://tasks.google.com/task/abc?sa=6", true},
        {"none", std::nullopt, false},
        {"file", "file:///etc/passwd", false},
        {"script", "javascript:alert(1)", false},
        {"plain", "http://tasks.google.com/task/abc", false},
        {"garbage", "https://", false},
    };
    for (const Case& c : cases) {
        addTask(c.googleID, std::nullopt, "needsAction", c.link);
        m_opened.clear();
        EXPECT_EQ(m_actions->openTaskChipInGoogleTasks(chipOf(c.googleID), context()), c.opens)
            << c.googleID.toStdString();
        // The link must be opened exactly as it was stored, query included, and a refused one must
        // not reach the opener at all.
        EXPECT_EQ(m_opened, c.opens ? QStringList{*c.link} : QStringList{}) << c.googleID.toStdString();
        // The chip's menu offers it only where it opens, else says why.
        bool offered = false;
        for (const MenuEntry& entry :
             TaskChipMenuContent{chipOf(c.googleID), m_actions.get(), &context(), {}}.entries()) {
            // The other commands in the menu are not checked here; the one sought is found by its
            // exact title.
            if (entry.title != u"Open in Google Tasks") continue;
            offered = true;
            EXPECT_EQ(entry.isEnabled, c.opens) << c.googleID.toStdString();
            EXPECT_EQ(entry.disabledReason.isEmpty(), c.opens) << c.googleID.toStdString();
        }
        // Without this a menu lacking the command would pass, since the checks inside the loop
        // would never run.
        EXPECT_TRUE(offered) << c.googleID.toStdString();
    }
    // With no stored task there is no link to read, so the answer is false.
    EXPECT_FALSE(m_actions->openTaskChipInGoogleTasks(
        TaskChip{TaskItem::makeID("missing", kList, kAda), "missing", kList, kAda, "", false, {}},
        context()));
}

// A demo task is made up: no task opens in Google Tasks, and the chip's
// menu shows the command disabled with the reason; signed in it acts.
TEST_F(TaskChipActionsTest, InDemoModeNoTaskOpensInGoogleTasksAndTheMenuSaysWhy) {
    addTask("web", std::nullopt, "needsAction", QStringLiteral("https://tasks.google.com/task/abc"));
    const std::unique_ptr<TaskChipActions> demo = makeActions(true);
    // The task has a link that opens when signed in, so a refusal in the second round can only
    // come from demo mode.
    for (TaskChipActions* actions : {m_actions.get(), demo.get()}) {
        const bool demoMode = actions == demo.get();
        SCOPED_TRACE(demoMode ? "demo" : "signed in");
        m_opened.clear();
        EXPECT_EQ(actions->openTaskChipInGoogleTasks(chipOf("web"), context()), !demoMode);
        EXPECT_EQ(m_opened.isEmpty(), demoMode);
        // The refusal is asked of the actions without naming a task: it depends on the mode, not
        // on the link.
        const std::optional<QString> refusal = actions->openInGoogleTasksRefusal();
        EXPECT_EQ(refusal.has_value(), demoMode);
        for (const MenuEntry& entry : TaskChipMenuContent{chipOf("web"), actions, &context(), {}}.entries()) {
            if (entry.title != u"Open in Google Tasks") continue;
            EXPECT_EQ(entry.isEnabled, !demoMode);
            // The menu must show the very text the actions give as their refusal. Signed in there
            // is none, and the reason is empty.
            EXPECT_EQ(entry.disabledReason, refusal.value_or(QString()));
        }
    }
    EXPECT_EQ(demo->openInGoogleTasksRefusal(),
              QStringLiteral("Demo mode shows made-up tasks: they can’t be opened in Google Tasks."));
}

}  // namespace
}  // namespace orvu
