/*
 * Checks how a timed grid's callbacks behave when a calendar block serves a task, and which blocks
 * a prompt names after a task is completed or deleted. The first fixture holds a merge, a task
 * chip and the routes; update() marks the grid data with the merge and gives the view the routes'
 * callbacks, so a test drives view.actions() and then reads the card, the store or the recorded
 * strings. Delayed effects wait on the test clock, which tests advance by hand. The second fixture
 * has no grid: it stores blocks around the clock's time, posts, and reads the notification's
 * payload.
 */
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "App/Grids/StripFixtures.h"
#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/TaskItem.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"
#include "orvu_Calendar/MainWindow/TimedGridFocusTasks.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

// With 40 per hour the view is 960 tall and, gutter included, 256 wide. The focus block then
// starts at y = 400 and the task block at y = 560.
constexpr double kHour = 40;
constexpr double kGutter = 56;
constexpr double kColumn = 200;
const QString kList = QStringLiteral("l1");
const QString kAccount = QStringLiteral("a@x");

// One shown day over the real store: the focus block "work__f1" 10:00 to
// 11:30 serving the stored task "t1" ("Write report"), and the task block of
// "t2" 14:00 to 15:00, with the page's routes: the merge's item, a real
// presenter and real task operations.
class TimedGridFocusTask : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        // The base goes first because it sets the user's zone, which the current calendar read
        // next depends on, and because the store helpers below need its context.
        MainWindowStoreTest::SetUp();
        const GregorianCalendar calendar = GregorianCalendar::current();
        day = calendar.startOfDay(at("2027-04-01T12:00:00+02:00"));
        block = storeEvent(QStringLiteral("f1"), QStringLiteral("work"), QStringLiteral("Focus"),
                           at("2027-04-01T10:00:00+02:00"), at("2027-04-01T11:30:00+02:00"));
        task = storeTask(QStringLiteral("t1"), QStringLiteral("Write report"));
        other = storeTask(QStringLiteral("t2"), QStringLiteral("Call the printer"));
        item = FocusTaskMerge::Item{block->id(),   task->id(), task->googleID(), kList, kAccount,
                                    task->title(), false};
        // Keyed by the event's id, since both the marking in update() and the focusTask route look
        // the block up that way. The entry is a copy of item, so a test that wants another state
        // has to change the entry in the map.
        merge.itemsByEventID[block->id()] = item;
        // A snapshot of "t2", not a view of it: completing the stored task leaves chip.isCompleted
        // as it is. The placement counts seconds from midnight, so 14 * 3600 is 14:00.
        chip = TaskChip{
            other->id(),
            other->googleID(),
            kList,
            kAccount,
            other->title(),
            false,
            TaskScheduleStore::Placement{day.addingSeconds(14 * 3600), day.addingSeconds(15 * 3600)}};

        // The prompt callback is replaced by a recorder. A tick on a focus block leaves "<task id>
        // without <block id>", and a tick on a plain task block ends in "without none", which is
        // how tests tell whether a block was left out.
        taskActions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
            .clock = clock,
            .notificationCenter = &center,
            .defaults = defaults,
            .postBlockPrompt =
                [this](TaskChipActions::BlockPromptKind, const TaskChip& shown,
                       const std::optional<QString>& excluded, ModelContext&, Date) {
                    prompts << shown.id + QStringLiteral(" without ") +
                                   excluded.value_or(QStringLiteral("none"));
                },
        });
        view.setCalendar(calendar);
        view.resize(static_cast<int>(kGutter + kColumn), static_cast<int>(24 * kHour));
        view.show();
        // A fatal failure here ends SetUp early and GoogleTest then skips the test body, so no
        // test runs with half-filled routes. TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

        routes.view = &view;
        routes.handler = &actions;
        routes.modelContext = mainContext.get();
        routes.taskActions = taskActions.get();
        routes.defaults = defaults;
        routes.clock = clock;
        routes.notifications = &center;
        routes.menuFactory = [this] {
            GridMenuFactory factory;
            factory.actions = &actions;
            factory.modelContext = mainContext.get();
            return factory;
        };
        // Looked up at the time of the call and returned by value, so a test can change chip and
        // see the effect on the next call without another host update. An id other than the chip's
        // stands for a task the page no longer has.
        routes.taskChip = [this](const QString& taskID) -> std::optional<TaskChip> {
            if (taskID == chip.id) return chip;
            return std::nullopt;
        };
        routes.focusTask = [this](const QString& eventID) {
            return TimedGridFocusTasks::item(merge, eventID);
        };
        routes.presenter = [this] { return &presenter; };
        routes.select = [this](const QString& key) { selected = key; };
        // The flag is written into the string, so one list shows both which task went to the
        // inspector and whether it was for editing or just for showing.
        routes.inspectTask = [this](const QString& taskID, bool edit) {
            inspected << taskID + (edit ? QStringLiteral(" edit") : QStringLiteral(" show"));
        };
        routes.openTaskEditor = [this](const QString& taskID) { edited << taskID; };
        // Comes last because it builds the view's callbacks from routes, which must be filled in
        // by then.
        update();
    }
    void TearDown() override {
        // The popover goes before the base takes the store down. Closing may leave objects queued
        // with deleteLater, and those are not destroyed until the event loop runs, so the next
        // line delivers the deferred deletes by hand.
        presenter.closeSilently();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowStoreTest::TearDown();
    }

    std::shared_ptr<TaskItem> storeTask(const QString& googleID, const QString& title) {
        auto stored = std::make_shared<TaskItem>(
            googleID, kList, kAccount, title, std::nullopt, QStringLiteral("needsAction"), day, std::nullopt,
            false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        mainContext->insert(stored);
        // Saved at once so that a separate context, such as the one storedCompleted() opens, can
        // find the task.
        mainContext->save();
        return stored;
    }

    // The page's host update: the day's columns marked with the merge.
    void update() {
        WeekTimedGridData data;
        data.inputs.days.append(GridTimedDay{day, {}, {}, {}, {}, {}});
        data.inputs.days[0].events = {GridEventInput{
            test::presentation(block->id(), block->title(), block->startDate(), block->endDate()),
            QColor(30, 100, 200), block->title(), std::nullopt}};
        data.inputs.days[0].tasks = {GridTaskInput{chip.id, chip.title, chip.isCompleted, QColor(60, 80, 180),
                                                   chip.placement->start, chip.placement->end}};
        data.inputs.gutterWidth = kGutter;
        data.inputs.hourHeight = kHour;
        data.inputs.now = day.addingSeconds(8 * 3600);
        data.inputs.selectedDate = day;
        // Has to run before the data is moved into the view: it changes the inputs in place, and
        // it is what turns the plain event given above into the focus tile the tests look for.
        TimedGridFocusTasks::mark(data.inputs, merge, defaults.get());
        view.hostUpdate(routes.actions(), style, std::move(data));
    }
    // Elements that are not interactive are passed over even when they carry the same id. An id
    // that is not in the scene gives a default element rather than a failure, so callers check the
    // kind or the card that follows.
    GridElement tile(const QString& id) const {
        for (const GridElement& e : view.scene().elements)
            if (e.isInteractive && e.id == id) return e;
        return {};
    }
    GridElement focusTile() const { return tile(block->id()); }
    // A task block's element carries the task's selection id, not the bare task id, while a focus
    // block keeps its event id. The prefix keeps the two kinds of id apart in one scene.
    GridElement taskBlock() const { return tile(GridTaskInput::selectionID(chip.id)); }
    TaskChipPopover* shownCard() const {
        PopoverHost* host = presenter.popover();
        // A host that has been closed but not yet deleted counts as no card, so tests can check
        // right after a close without flushing deferred deletes.
        return host && host->isOpen() ? host->findChild<TaskChipPopover*>() : nullptr;
    }
    bool storedCompleted(const QString& id) {
        // Reads through a context of its own, so the answer comes from what was saved and not from
        // the objects the main context holds.
        ModelContext reader(m_container);
        const auto found = TaskChipActions::fetchTaskItem(id, reader);
        return found && found->isCompleted();
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<const GridStyle> style = test::stripStyle();
    Date day;
    std::shared_ptr<Event> block;
    std::shared_ptr<TaskItem> task, other;
    FocusTaskMerge::Item item;
    FocusTaskMerge merge;
    TaskChip chip;
    // Members are destroyed in reverse order, so routes, which holds raw pointers to the view, the
    // handler and these task actions, goes before them, and the presenter goes before the view.
    std::unique_ptr<TaskChipActions> taskActions;
    EventActionHandler actions;
    WeekTimedGridView view;
    GridPopoverPresenter presenter{clock, nullptr};
    TimedGridActionRoutes routes;
    std::optional<QString> selected;
    QStringList inspected, edited, prompts;
};

TEST_F(TimedGridFocusTask, AFocusBlockServingATaskActsAsThatTask) {
    const GridElement focus = focusTile();
    ASSERT_EQ(focus.kind, GridElementKind::focusTile) << "the merge makes the block the task's tile";
    // The second argument is the click count: 1 shows the card, 2 edits.
    view.actions().open(focus, 1);
    TaskChipPopover* card = shownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(presenter.presented(), GridPopoverPresenter::Presented::focusTask(block->id()));
    EXPECT_EQ(card->shown().title, task->title());
    EXPECT_TRUE(card->shown().focusBlock.has_value()) << "the block's times";
    EXPECT_TRUE(card->shown().setTimeLabel.isEmpty()) << "no set time for a block's task";
    EXPECT_EQ(selected, GridTaskInput::selectionID(task->id())) << "the task and its block are selected";

    // Its menu is the task's.
    QMenu* menu = view.actions().menu(*view.menuTarget(focus.frame.center()));
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) titles << action->text();
    delete menu;
    EXPECT_EQ(titles, (QStringList{"Mark Done", "Open Task", "Open Block", "Remove Block"}));

    // Its tick completes the task, leaving this block out of the prompt.
    view.actions().tick(focus);
    EXPECT_TRUE(storedCompleted(task->id()));
    EXPECT_EQ(prompts, QStringList{task->id() + " without " + block->id()});

    // With the inspector setting on, a click hands the task over and shows nothing.
    presenter.closeSilently();
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    view.actions().open(focus, 1);
    EXPECT_EQ(shownCard(), nullptr);
    EXPECT_EQ(inspected, QStringList{task->id() + " show"});
}

// "Remove Block" deletes the block through the handler's repository, and
// does nothing while the handler has none.
TEST_F(TimedGridFocusTask, RemoveBlockDeletesTheBlockOnlyThroughTheRepository) {
    // Builds a new menu on each call, so the second run sees the repository set in between. The
    // ASSERT leaves just the lambda, not the test.
    const auto removeBlock = [&] {
        QMenu* menu = view.actions().menu(*view.menuTarget(focusTile().frame.center()));
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Remove Block")) action->trigger();
        delete menu;
    };
    removeBlock();
    EXPECT_NE(stored(block->id()), nullptr) << "no repository, nothing removed";

    actions.setRepository(sharedRepository());
    removeBlock();
    // The block is gone from the store before settleWrites() is called; waiting is needed for the
    // request to the server, not for the local delete. The path takes "work__f1" apart into the
    // calendar "work" and the event "f1".
    EXPECT_EQ(stored(block->id()), nullptr);
    settleWrites();
    const auto deletes = google.server().requests("DELETE", "/calendar/v3/calendars/work/events/f1");
    ASSERT_EQ(deletes.size(), 1u) << "the Google delete went out";
    EXPECT_EQ(deletes.front().queryItem("sendUpdates"), "none");
}

TEST_F(TimedGridFocusTask, ASecondCardClosesTheFirstWithoutItsDismissal) {
    view.actions().open(taskBlock(), 1);
    ASSERT_NE(shownCard(), nullptr);
    EXPECT_EQ(presenter.presented(), GridPopoverPresenter::Presented::task(chip.id));
    // The guarded pointer turns null if the host is deleted, so the check below can accept either
    // a closed or a destroyed first popover without touching freed memory.
    const QPointer<PopoverHost> first = presenter.popover();
    int dismissed = 0;
    // Set once the first card is up, so it belongs to that card. A count of 0 after the second
    // open shows that replacing a card does not report a dismissal.
    presenter.setOnDismiss([&dismissed] { ++dismissed; });

    view.actions().open(focusTile(), 1);
    EXPECT_EQ(presenter.presented(), GridPopoverPresenter::Presented::focusTask(block->id()));
    EXPECT_TRUE(first.isNull() || !first->isOpen());
    // If the first host is already deleted, data() is null and this shows that there is a popover
    // at all; otherwise it shows that the popover is a different one.
    EXPECT_NE(presenter.popover(), first.data());
    EXPECT_EQ(dismissed, 0);
}

// A double click on a task block opens its editor 0.3 s after closing the
// open card, at once when none was open, and not at all once the grid is gone.
TEST_F(TimedGridFocusTask, ADoubleClickEditsOnceTheCardHasGone) {
    const GridElement blockTile = taskBlock();
    view.actions().open(blockTile, 1);
    ASSERT_NE(shownCard(), nullptr);
    view.actions().open(blockTile, 2);
    EXPECT_EQ(shownCard(), nullptr);
    QCoreApplication::processEvents();
    // Stops one millisecond short to pin the delay from below; the single millisecond after it
    // brings the total to 300 and the editor opens.
    clock->advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(edited.isEmpty());
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(edited, QStringList{chip.id});
    EXPECT_EQ(selected, GridTaskInput::selectionID(chip.id));

    edited.clear();
    view.actions().open(blockTile, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(edited, QStringList{chip.id}) << "no card was open: no wait";

    edited.clear();
    auto gone = std::make_unique<WeekTimedGridView>();
    // The copied routes still record into this fixture's lists, so an editor opened after the view
    // is gone would show up in edited. Only the view pointer differs.
    TimedGridActionRoutes elsewhere = routes;
    elsewhere.view = gone.get();
    // A card must be open before editTask(), or the editor would open at once and there would be
    // no wait during which the view could go.
    elsewhere.showTaskChip(chip, QRectF(0, 0, 40, 40));
    ASSERT_NE(shownCard(), nullptr);
    elsewhere.editTask(chip.id);
    gone.reset();
    clock->advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(edited.isEmpty());

    // With the inspector setting on the editor is the inspector's.
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    view.actions().open(blockTile, 2);
    // The full delay is run out before checking, so a late call to the page's own editor would be
    // caught too.
    clock->advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_EQ(inspected, QStringList{chip.id + " edit"});
}

// The edit command opens the editor of the task whose card shows, as a
// double click does; over a focus block's task card it does nothing.
TEST_F(TimedGridFocusTask, TheEditCommandEditsTheTaskWhoseCardShows) {
    // Called with no card on screen first: it must have no effect, which the empty edited list
    // below covers together with the focus card's case.
    routes.editPresentedTask();
    view.actions().open(focusTile(), 1);
    routes.editPresentedTask();
    clock->advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_NE(shownCard(), nullptr);

    view.actions().open(taskBlock(), 1);
    routes.editPresentedTask();
    EXPECT_EQ(shownCard(), nullptr);
    clock->advance(std::chrono::milliseconds(300));
    EXPECT_EQ(edited, QStringList{chip.id});
}

TEST_F(TimedGridFocusTask, TicksAndTheirTooltipsFollowTheTask) {
    // Three altered copies of real tiles reach the fallbacks: a task id the chip route does not
    // know, a block id missing from the merge, and the focus block seen as an ordinary event tile.
    GridElement unknown = taskBlock();
    unknown.id = GridTaskInput::selectionID(QStringLiteral("gone"));
    GridElement plainFocus = focusTile();
    plainFocus.id = QStringLiteral("work__plain");
    GridElement timed = focusTile();
    timed.kind = GridElementKind::timedTile;
    struct Case {
        const char* name;
        GridElement tile;
        bool onTick;
        bool completed;  // the chip's and the item's state
        std::optional<QString> toolTip;
    };
    // Off its tick a task block gives its accessibility label, while a focus block gives nothing.
    // A tile whose task cannot be found reads as open: "work__plain" runs with completed set to
    // true and still offers "Mark completed", because the state comes from the lookup and not from
    // the tile.
    const Case cases[] = {
        {"open task on its tick", taskBlock(), true, false, QStringLiteral("Mark completed")},
        {"done task on its tick", taskBlock(), true, true, QStringLiteral("Mark as not done")},
        {"task the page lost, on its tick", unknown, true, false, QStringLiteral("Mark completed")},
        {"task block off its tick", taskBlock(), false, false, taskBlock().accessibilityLabel},
        {"block of an open task, on its tick", focusTile(), true, false, QStringLiteral("Mark completed")},
        {"block of a done task, on its tick", focusTile(), true, true, QStringLiteral("Mark as not done")},
        {"block without a known task, on its tick", plainFocus, true, true, QStringLiteral("Mark completed")},
        {"block off its tick", focusTile(), false, true, std::nullopt},
        {"event tile", timed, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sources are set because task blocks read the chip and focus blocks read the merge
        // entry. The routes look them up on each call, so no host update is needed between cases.
        chip.isCompleted = c.completed;
        merge.itemsByEventID[block->id()].isCompleted = c.completed;
        EXPECT_EQ(routes.toolTip(c.tile, c.onTick), c.toolTip);
    }

    // A task block's tick completes its own task, with no block left out.
    chip.isCompleted = false;
    view.actions().tick(taskBlock());
    EXPECT_TRUE(storedCompleted(other->id()));
    EXPECT_EQ(prompts, QStringList{other->id() + " without none"});
}

// The prompt about a completed or deleted task's upcoming focus blocks, over
// the real store: the blocks of task "t1" on the work calendar of "a@x".
class TaskBlockPromptPost : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        now = clock->now();  // 09:41
        observer = center.addObserver(QString::fromLatin1(TaskBlockPrompts::kNotification),
                                      [this](const Notification& note) { posted.push_back(note.userInfo); });
        // Hours are relative to 09:41, so "ended" ran 06:41 to 07:41, "running" goes from 09:11 to
        // 10:41 and "later" from 12:41 to 13:41. "other-task" is upcoming as well and differs just
        // in the task its link names.
        addBlock("ended", -3, -2);
        addBlock("running", -0.5, 1);
        addBlock("later", 3, 4);
        addBlock("tomorrow", 24, 25);
        addBlock("other-task", 5, 6, QStringLiteral("t9"));
        mainContext->save();
    }

    void addBlock(const char* name, double fromHours, double toHours, const QString& taskID = "t1") {
        auto event = storeEvent(QString::fromLatin1(name), QStringLiteral("work"), QStringLiteral("Focus"),
                                now.addingSeconds(fromHours * 3600), now.addingSeconds(toHours * 3600));
        event->setCalendar(work);
        // The link, not the event, says which task a block serves. Nothing is saved here; SetUp
        // saves once after the last block.
        mainContext->insert(std::make_shared<FocusLink>(event->id(), kAccount, QStringLiteral("work"),
                                                        QStringLiteral("focus"), taskID, kList, now));
    }
    void post(TaskBlockPrompts::Kind kind, std::optional<QString> excluding = std::nullopt) {
        TaskBlockPrompts::post(kind, QStringLiteral("t1"), kList, QStringLiteral("Write report"), excluding,
                               *mainContext, now, {kAccount}, center);
    }
    static QString id(const char* name) {
        return Event::compoundID(QStringLiteral("work"), QString::fromLatin1(name));
    }

    Date now;
    NotificationCenter::Token observer;
    std::vector<QVariantMap> posted;
};

// A completed task's prompt names blocks that have yet to start, a deleted task's also the one
// still running. "running" began half an hour before now, so it appears in the third case alone,
// and "ended" appears in none.
TEST_F(TaskBlockPromptPost, NamesTheUpcomingBlocksByStartUnderItsFourKeys) {
    struct Case {
        const char* name;
        TaskBlockPrompts::Kind kind;
        std::optional<QString> excluding;
        const char* rawKind;
        QStringList eventIDs;
    };
    const Case cases[] = {
        {"completed: the block under way stays",
         TaskBlockPrompts::Kind::completed,
         std::nullopt,
         "completed",
         {id("later"), id("tomorrow")}},
        {"completed from a block: that block left out",
         TaskBlockPrompts::Kind::completed,
         id("later"),
         "completed",
         {id("tomorrow")}},
        {"deleted: the block under way too",
         TaskBlockPrompts::Kind::deleted,
         std::nullopt,
         "deleted",
         {id("running"), id("later"), id("tomorrow")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posted.clear();
        post(c.kind, c.excluding);
        ASSERT_EQ(posted.size(), 1u);
        const QVariantMap& info = posted.front();
        // QVariantMap keeps its keys sorted, so the expected list must be in alphabetical order.
        EXPECT_EQ(info.keys(), (QStringList{"eventIDs", "kind", "starts", "taskTitle"}));
        EXPECT_EQ(info.value("kind").toString(), QString::fromLatin1(c.rawKind));
        EXPECT_EQ(info.value("taskTitle").toString(), QStringLiteral("Write report"));
        EXPECT_EQ(info.value("eventIDs").toStringList(), c.eventIDs);
        // The starts run parallel to eventIDs: the entry at one index is the start of the block at
        // the same index, which is why the expected list is built by walking the ids in order.
        QList<Date> starts;
        for (const QVariant& start : info.value("starts").toList()) starts << start.value<Date>();
        QList<Date> expected;
        for (const QString& eventID : c.eventIDs) expected << stored(eventID)->startDate();
        EXPECT_EQ(starts, expected);
    }

    // Nothing is asked when no block is left.
    posted.clear();
    // Leaving out "tomorrow" still leaves "later", so this call posts. Once "later" is removed,
    // the same call has no block to name and posts nothing, and the count stays at 1.
    post(TaskBlockPrompts::Kind::completed, id("tomorrow"));
    mainContext->remove(stored(id("later")));
    mainContext->save();
    post(TaskBlockPrompts::Kind::completed, id("tomorrow"));
    EXPECT_EQ(posted.size(), 1u) << "only the first still had a block";
}

}  // namespace
}  // namespace orvu
