// A task row's Start Now and focus toggle as the user reaches them: the row's
// buttons book the free time as a focus block for the task and hand it to
// the block's session, or run a plain timer of the free minutes.
#include <QtGui/QAccessible>
#include <QtTest/QTest>

#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "TasksFixture.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu::test {
namespace {

class TaskFocusActionsTest : public TasksTest {
protected:
    void SetUp() override {
        TasksTest::SetUp();
        PomodoroService::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.center = &center;
        focusLog = std::make_unique<FocusSessionLog>(m_defaults, clock);
        pomodoro = std::make_unique<PomodoroService>(environment, *focusLog);
        actions.setRepository(shared);
    }
    void TearDown() override {
        widgetHolder.reset();
        pomodoro.reset();
        focusLog.reset();
        TasksTest::TearDown();
    }

    // The widget with the timer and a recorder of started blocks, over the
    // repository of the sidebar's environment (none: no repository).
    TasksWidget& focusWidget(bool withRepository = true) {
        TasksWidget::Dependencies dependencies = widgetDependencies();
        dependencies.pomodoro = pomodoro.get();
        dependencies.demoMode = demoMode;
        dependencies.startFocusBlock = [this](const Event& block, const std::optional<QString>& task,
                                              const std::optional<QString>& list) {
            started.push_back({block.id(), block.startDate(), block.endDate(), task, list});
        };
        widgetHolder = std::make_unique<TasksWidget>(std::move(dependencies));
        RightSidebarEnvironment environment;
        environment.actions = withRepository ? &actions : nullptr;
        environment.modelContext = mainContext;
        widgetHolder->setEnvironment(environment);
        widgetHolder->resize(300, 420);
        widgetHolder->show();
        widgetHolder->reload();
        return *widgetHolder;
    }
    TaskRowView* row(TasksWidget& shown, const char* googleID) {
        TaskRowView* found = shown.shownRow(
            TaskItem::makeID(QString::fromLatin1(googleID), QStringLiteral("L1"), QStringLiteral("a@x")));
        if (found) found->setHovering(true);
        return found;
    }
    std::vector<std::shared_ptr<Event>> storedBlocks() {
        FetchDescriptor descriptor;
        descriptor.predicate =
            Predicate::field(QStringLiteral("id")).beginsWith(QStringLiteral("orvu-temp-"));
        return mainContext->fetch<Event>(descriptor);
    }
    void storeBusy(const char* id, Date start, Date end) {
        Event::Init init;
        init.googleEventID = QString::fromLatin1(id);
        init.id = Event::compoundID(QStringLiteral("primary"), init.googleEventID.value());
        init.calendarID = QStringLiteral("primary");
        init.title = QString::fromLatin1(id);
        init.startDate = start;
        init.endDate = end;
        auto event = std::make_shared<Event>(init);
        event->setCalendar(primary);
        mainContext->insert(event);
        mainContext->save();
    }

    struct Started {
        QString eventID;
        Date start;
        Date end;
        std::optional<QString> task;
        std::optional<QString> list;
    };
    std::unique_ptr<FocusSessionLog> focusLog;
    std::unique_ptr<PomodoroService> pomodoro;
    EventActionHandler actions;
    std::vector<Started> started;
    bool demoMode = false;
};

TEST_F(TaskFocusActionsTest, StartNowBooksTheFreeTimeAsTheTasksBlockAndStartsIt) {
    clock->setNow(warsaw("2026-03-02T10:07:30"));
    addTask(QStringLiteral("t1"), QStringLiteral("Write the report"), dueDay("2026-03-02"));
    mainContext->save();
    TasksWidget& shown = focusWidget();
    TaskRowView* open = row(shown, "t1");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->startNowButton(), nullptr) << "offered while the timer is idle";
    open->startNowButton()->click();

    const auto blocks = storedBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks.front()->startDate(), warsaw("2026-03-02T10:07:00"));
    EXPECT_EQ(blocks.front()->endDate(), warsaw("2026-03-02T10:32:00"));
    EXPECT_EQ(blocks.front()->calendarID(), QStringLiteral("primary"));
    EXPECT_EQ(blocks.front()->visibility(), QStringLiteral("private"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started.front().eventID, blocks.front()->id());
    EXPECT_EQ(started.front().task, QStringLiteral("t1"));
    EXPECT_EQ(started.front().list, QStringLiteral("L1"));
    EXPECT_TRUE(pomodoro->clock().isIdle()) << "the block's session starts the timer, not a reset";
}

TEST_F(TaskFocusActionsTest, StartNowRunsOnlyTheTimerWhenNoBlockFitsOrNoneCanBeWritten) {
    struct Case {
        const char* what;
        PomodoroMode mode;
        std::optional<const char*> busyAt;  // a meeting from then for an hour
        bool withRepository;
        int sessionSeconds;
    };
    const Case cases[] = {
        {"a meeting at 10:15:20 leaves 8 minutes", PomodoroMode::standard, "2026-03-02T10:15:20", true, 480},
        {"a meeting within the minute leaves one", PomodoroMode::standard, "2026-03-02T10:07:50", true, 60},
        {"quick mode never books a block", PomodoroMode::quick, std::nullopt, true, 300},
        {"without a repository", PomodoroMode::standard, std::nullopt, false, 1500},
    };
    clock->setNow(warsaw("2026-03-02T10:07:30"));
    addTask(QStringLiteral("t1"), QStringLiteral("Write the report"), dueDay("2026-03-02"));
    mainContext->save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& event : mainContext->fetch<Event>()) mainContext->remove(event);
        mainContext->save();
        if (c.busyAt) storeBusy("meeting", warsaw(*c.busyAt), warsaw(*c.busyAt).addingSeconds(3600));
        pomodoro->stop();
        ASSERT_TRUE(pomodoro->setMode(c.mode));
        started.clear();
        TasksWidget& shown = focusWidget(c.withRepository);
        TaskRowView* open = row(shown, "t1");
        ASSERT_NE(open, nullptr);
        ASSERT_NE(open->startNowButton(), nullptr);
        open->startNowButton()->click();
        EXPECT_TRUE(storedBlocks().empty());
        EXPECT_TRUE(started.empty());
        EXPECT_TRUE(pomodoro->isRunning());
        EXPECT_EQ(pomodoro->timeRemaining(), c.sessionSeconds);
    }
}

TEST_F(TaskFocusActionsTest, InDemoModeStartNowKeepsItsBlockInTheStoreAndRunsThePlainTimer) {
    clock->setNow(warsaw("2026-03-02T10:07:30"));
    addTask(QStringLiteral("t1"), QStringLiteral("Write the report"), dueDay("2026-03-02"));
    mainContext->save();
    demoMode = true;
    TasksWidget& shown = focusWidget();
    TaskRowView* open = row(shown, "t1");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->startNowButton(), nullptr);
    open->startNowButton()->click();

    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("id")).beginsWith(QStringLiteral("demo-focus-"));
    const auto blocks = mainContext->fetch<Event>(descriptor);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks.front()->title(), QStringLiteral("Write the report"));
    EXPECT_EQ(blocks.front()->startDate(), warsaw("2026-03-02T10:07:00"));
    EXPECT_EQ(blocks.front()->endDate(), warsaw("2026-03-02T10:32:00"));
    EXPECT_EQ(blocks.front()->syncState(), SyncState::synced);
    EXPECT_TRUE(storedBlocks().empty()) << "nothing waits for Google";
    EXPECT_TRUE(shared->pendingChangeEventIDs(false).isEmpty());
    EXPECT_TRUE(started.empty()) << "demo mode runs no block session";
    EXPECT_TRUE(pomodoro->isRunning());
    EXPECT_EQ(pomodoro->timeRemaining(), 1500);
}

TEST_F(TaskFocusActionsTest, StartNowOnTheSpringChangeNightCountsElapsedMinutes) {
    // 01:50 + 25 minutes of the clock's own time is 03:15 summer time.
    clock->setNow(warsaw("2026-03-29T01:50:00"));
    addTask(QStringLiteral("t1"), QStringLiteral("Night shift notes"), dueDay("2026-03-29"));
    mainContext->save();
    TasksWidget& shown = focusWidget();
    TaskRowView* open = row(shown, "t1");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->startNowButton(), nullptr);
    open->startNowButton()->click();
    const auto blocks = storedBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks.front()->endDate(), warsaw("2026-03-29T03:15:00"));
    EXPECT_EQ(blocks.front()->endDate().secondsSince(blocks.front()->startDate()), 1500);
}

TEST_F(TaskFocusActionsTest, StartNowIsOfferedOnlyWhileTheTimerIsIdle) {
    addTask(QStringLiteral("t1"), QStringLiteral("Write the report"), dueDay("2026-03-02"));
    mainContext->save();
    TasksWidget& shown = focusWidget();
    ASSERT_NE(row(shown, "t1")->startNowButton(), nullptr);
    pomodoro->start();
    EXPECT_EQ(row(shown, "t1")->startNowButton(), nullptr);
    pomodoro->stop();
    EXPECT_NE(row(shown, "t1")->startNowButton(), nullptr);
}

TEST_F(TaskFocusActionsTest, TheFocusToggleBooksThePlacementAndRemovesTheDaysBlocks) {
    auto placed = addTask(QStringLiteral("t2"), QStringLiteral("Placed"), dueDay("2026-03-03"));
    mainContext->save();
    TaskScheduleStore::setSchedule(*placed, warsaw("2026-03-03T14:00:00"), 5, *mainContext, clock->now());
    TasksWidget& shown = focusWidget();
    TaskRowView* placedRow = row(shown, "t2");
    ASSERT_NE(placedRow, nullptr);
    ASSERT_NE(placedRow->focusActionButton(), nullptr);
    ASSERT_TRUE(placedRow->focusActionButton()->isEnabled());
    placedRow->focusActionButton()->click();
    auto blocks = storedBlocks();
    ASSERT_EQ(blocks.size(), 1u) << "a 5-minute placement books the shortest block";
    EXPECT_EQ(blocks.front()->startDate(), warsaw("2026-03-03T14:00:00"));
    EXPECT_EQ(blocks.front()->endDate(), warsaw("2026-03-03T14:10:00"));
    EXPECT_TRUE(started.empty()) << "booking a placed task starts no session";
    EXPECT_TRUE(pomodoro->clock().isIdle());

    // That day's earlier block is over by 09:30; switching focus off removes it too.
    const auto over = addFocusBlock(QStringLiteral("early"), QStringLiteral("t2"),
                                    warsaw("2026-03-03T08:00:00"), warsaw("2026-03-03T09:00:00"));
    mainContext->save();
    clock->setNow(warsaw("2026-03-03T09:30:00"));
    shown.reload();
    placedRow = row(shown, "t2");
    ASSERT_NE(placedRow, nullptr);
    ASSERT_EQ(placedRow->row().focusDayBlockIDs.size(), 2);
    placedRow->focusActionButton()->click();
    for (const auto& block : storedBlocks()) EXPECT_TRUE(block->isDeleted()) << block->id().toStdString();
    EXPECT_TRUE(over->isDeleted()) << "the block already over went too";
    shown.reload();
    ASSERT_NE(row(shown, "t2"), nullptr);
    EXPECT_TRUE(row(shown, "t2")->row().focusDayBlockIDs.isEmpty());
    EXPECT_EQ(row(shown, "t2")->focusActionButton()->toolTip(), QStringLiteral("Focus on This Task"))
        << "the row's Focus button reads off";
}

TEST_F(TaskFocusActionsTest, TheRowsNamedAccessibilityActionsRunWhatItsButtonsRunAndNothingOnADoneTask) {
    clock->setNow(warsaw("2026-03-02T10:07:30"));
    addTask(QStringLiteral("t1"), QStringLiteral("Write the report"), dueDay("2026-03-02"));
    auto placed = addTask(QStringLiteral("t2"), QStringLiteral("Placed"), dueDay("2026-03-03"));
    addTask(QStringLiteral("t3"), QStringLiteral("Done"), dueDay("2026-03-02"), QStringLiteral("L1"), true,
            clock->now());
    mainContext->save();
    TaskScheduleStore::setSchedule(*placed, warsaw("2026-03-03T14:00:00"), 30, *mainContext, clock->now());
    TasksWidget& shown = focusWidget();
    const auto actionsOf = [&](const char* googleID) -> QAccessibleActionInterface* {
        TaskRowView* found = row(shown, googleID);
        if (!found) return nullptr;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(found);
        return accessible ? accessible->actionInterface() : nullptr;
    };
    const QString startNow = QStringLiteral("Start Now");
    const QString schedule = QStringLiteral("Schedule…");
    const QString focus = QStringLiteral("Focus on This Task");
    struct Case {
        const char* task;
        QStringList names;
    };
    for (const Case& c : {Case{"t1", {startNow, schedule}}, Case{"t2", {startNow, focus}},
                          Case{"t3", {startNow, schedule}}}) {
        QAccessibleActionInterface* actions = actionsOf(c.task);
        ASSERT_NE(actions, nullptr) << c.task;
        for (const QString& name : c.names)
            EXPECT_TRUE(actions->actionNames().contains(name)) << c.task << " " << name.toStdString();
    }

    // A completed task, and Start Now while the timer runs: nothing happens.
    actionsOf("t3")->doAction(startNow);
    actionsOf("t3")->doAction(schedule);
    pomodoro->start();
    actionsOf("t1")->doAction(startNow);
    pomodoro->stop();
    EXPECT_TRUE(scheduleRequests.empty());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(storedBlocks().empty());

    actionsOf("t1")->doAction(schedule);
    ASSERT_EQ(scheduleRequests.size(), 1u);
    ASSERT_TRUE(scheduleRequests.front().task);
    EXPECT_EQ(scheduleRequests.front().task->googleID, QStringLiteral("t1"));

    actionsOf("t2")->doAction(focus);
    auto blocks = storedBlocks();
    ASSERT_EQ(blocks.size(), 1u) << "the focus label books the placement";
    EXPECT_EQ(blocks.front()->startDate(), warsaw("2026-03-03T14:00:00"));
    shown.reload();
    ASSERT_NE(actionsOf("t2"), nullptr);
    EXPECT_TRUE(actionsOf("t2")->actionNames().contains(QStringLiteral("Stop Focus Block")));

    actionsOf("t1")->doAction(startNow);
    ASSERT_EQ(started.size(), 1u) << "Start Now books the free time and starts it";
    EXPECT_EQ(started.front().task, QStringLiteral("t1"));
}

TEST_F(TaskFocusActionsTest, TheFocusButtonsGlyphShowsWhetherThePlacedTaskHasABlockThatDay) {
    auto placed = addTask(QStringLiteral("t2"), QStringLiteral("Placed"), dueDay("2026-03-03"));
    mainContext->save();
    TaskScheduleStore::setSchedule(*placed, warsaw("2026-03-03T14:00:00"), 30, *mainContext, clock->now());
    TasksWidget& shown = focusWidget();
    const auto button = [&]() -> SidebarActionButton* {
        TaskRowView* placedRow = row(shown, "t2");
        return placedRow ? placedRow->focusActionButton() : nullptr;
    };
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->symbol().toStdString(), "moon");

    addFocusBlock(QStringLiteral("b1"), QStringLiteral("t2"), warsaw("2026-03-03T14:00:00"),
                  warsaw("2026-03-03T14:30:00"));
    mainContext->save();
    shown.reload();
    ASSERT_NE(button(), nullptr);
    ASSERT_FALSE(row(shown, "t2")->row().focusDayBlockIDs.isEmpty());
    EXPECT_EQ(button()->symbol().toStdString(), "moon.fill");
    EXPECT_EQ(button()->toolTip(), QStringLiteral("Stop Focus Block"));
}

TEST_F(TaskFocusActionsTest, TheScheduleButtonsGlyphShowsWhetherTheTaskHasANextBlock) {
    addTask(QStringLiteral("t1"), QStringLiteral("Unplaced"), dueDay("2026-03-03"));
    mainContext->save();
    TasksWidget& shown = focusWidget();
    ASSERT_NE(row(shown, "t1")->focusActionButton(), nullptr);
    EXPECT_EQ(row(shown, "t1")->focusActionButton()->symbol().toStdString(), "calendar.badge.plus");
    addFocusBlock(QStringLiteral("b1"), QStringLiteral("t1"), warsaw("2026-03-04T09:00:00"),
                  warsaw("2026-03-04T09:45:00"));
    mainContext->save();
    shown.reload();
    ASSERT_NE(row(shown, "t1")->focusActionButton(), nullptr);
    EXPECT_EQ(row(shown, "t1")->focusActionButton()->text(), QStringLiteral("Move…"));
    EXPECT_EQ(row(shown, "t1")->focusActionButton()->symbol().toStdString(), "calendar.badge.clock");
}

}  // namespace
}  // namespace orvu::test
