/*
 * Runs the week and day pages on demo data and checks how their timed grids deal with revealed
 * events, task chips, focus blocks, cards and the passing of time. Most tests share a fixture that
 * opens a demo window: they change its store, save, post a notification on its center, and then
 * spin the event loop until the page shows the change, since the pages load their chips later.
 * Clicks are stood in for by calling the grid's actions directly. The last test builds bare pages
 * without a window and moves a manual clock by hand.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/GridEventClickOpener.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// The demo week in a main window, with the helpers to add focus blocks of a
// demo task to its store and to wait for the pages' chip loads.
class TimedGridDemoPages : public ::testing::Test {
protected:
    // The time zone is set before the window is built, so that the pages already lay out their
    // days in the demo zone. Today comes from the window's own clock, not the system's, and every
    // time in the tests is counted from it.
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
        calendar = demo::demoCalendar();
        today = calendar.startOfDay(shown->clock->now());
    }
    // The window goes before the time zone override is lifted, so it never runs in the machine's
    // own zone.
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    MainWindow& window() { return *shown->window; }
    WeekView* week() { return window().contentHost()->weekView(); }
    DayView* day() { return window().contentHost()->dayView(); }
    // Builds the compound id the store uses from the short demo id; it fits only tasks of the one
    // demo list and the work account named here.
    static QString taskID(const char* googleID) {
        return TaskItem::makeID(QString::fromLatin1(googleID), QStringLiteral("demo-tasks-my"),
                                demo::workEmail());
    }
    // Fetches from the store on every call, so a caller can read the state after a change instead
    // of trusting a pointer it got earlier.
    std::shared_ptr<TaskItem> task(const char* googleID) {
        return TaskChipActions::fetchTaskItem(taskID(googleID), *shown->context);
    }
    // A focus block of the demo task on the work account's primary calendar,
    // `fromHours` after the start of today; the pages load their chips again.
    QString addFocusBlock(const char* googleID, double fromHours) {
        std::shared_ptr<Calendar> primary;
        for (const auto& candidate : shown->context->fetch<Calendar>(FetchDescriptor{}))
            if (candidate->accountEmail() == demo::workEmail() && candidate->isPrimary()) primary = candidate;
        // ASSERT_NE works only in functions returning void and this one returns the block's id,
        // hence EXPECT. The demo store must have a primary calendar for the work account, as the
        // lines below dereference it.
        EXPECT_NE(primary, nullptr);
        Event::Init init;
        // The id is derived from the task's id alone, so a test can add one block per task; a
        // second call for the same task would produce the same id again.
        init.id =
            Event::compoundID(primary->googleID(), QStringLiteral("focus-") + QString::fromLatin1(googleID));
        init.googleEventID = init.id;
        init.calendarID = primary->googleID();
        init.title = QStringLiteral("Focus");
        // Hours are counted from midnight of today and may pass 24: 16 gives 16:00 to 17:00 today,
        // 34 gives 10:00 to 11:00 tomorrow.
        init.startDate = today.addingSeconds(fromHours * 3600);
        init.endDate = today.addingSeconds((fromHours + 1) * 3600);
        init.eventType = QStringLiteral("default");
        auto event = std::make_shared<Event>(init);
        shown->context->insert(event);
        event->setCalendar(primary);
        // This link is what makes the plain event a focus block: it pairs the event's id with the
        // task's short id and list. The event itself has an ordinary type and says nothing of the
        // task.
        shown->context->insert(std::make_shared<FocusLink>(
            event->id(), demo::workEmail(), primary->googleID(), QStringLiteral("focus"),
            QString::fromLatin1(googleID), QStringLiteral("demo-tasks-my"), today));
        // Saved before the notification goes out, so that a reload it sets off finds both the
        // event and its link.
        shown->context->save();
        shown->center.post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
        return event->id();
    }
    // Keeps the order of the chips, so comparing two such lists also compares their sorting.
    static QStringList ids(const QList<TaskChip>& chips) {
        QStringList out;
        for (const TaskChip& chip : chips) out << chip.id;
        return out;
    }
    // The week grid's block of the task, once the page shows it.
    std::optional<GridElement> weekTaskBlock(const QString& id) {
        // Task blocks carry a selection key in the scene, not the bare task id, so the id is
        // converted before comparing. The element is returned as a copy and stays usable when the
        // scene is rebuilt.
        const QString key = GridTaskInput::selectionID(id);
        for (const GridElement& element : week()->timedGrid()->scene().elements)
            if (element.kind == GridElementKind::taskBlock && element.id == key) return element;
        return std::nullopt;
    }
    QStringList weekChipIDs() {
        // A day without an entry gives an empty list, so a missing chip may also mean that nothing
        // is loaded yet; tests wait for a chip to appear before they check that it is gone.
        const auto found = week()->taskChipsByDay().find(today);
        return found == week()->taskChipsByDay().end() ? QStringList() : ids(found->second);
    }

    std::unique_ptr<test::DemoWindow> shown;
    GregorianCalendar calendar = GregorianCalendar::current();
    Date today;
};

TEST_F(TimedGridDemoPages, ARevealedRequestOpensItsEventsCardOnceWithTheInspectorOff) {
    ASSERT_NE(week(), nullptr);
    MainWindowPopovers& popovers = *window().popovers();
    WeekTimedGridView& grid = *week()->timedGrid();
    // One event can have several tiles, so ids are collected without repeats: the test needs two
    // different events, one for each setting of the inspector.
    QStringList revealable;
    for (const GridElement& element : grid.scene().elements)
        if (element.kind == GridElementKind::timedTile && !revealable.contains(element.id))
            revealable << element.id;
    ASSERT_GE(revealable.size(), 2);

    shown->center.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, revealable[0]}});
    ASSERT_TRUE(test::settleEvents());
    PopoverHost* card = popovers.eventCard();
    ASSERT_NE(card, nullptr) << "the revealed event's card";
    EXPECT_EQ(popovers.eventCardController()->source().id(), revealable[0]);
    EXPECT_EQ(week()->selectedEventID(), std::optional<QString>(revealable[0]));
    // The request is used up once the card opens. If it stayed set, the render data passed in
    // again below could open the card a second time.
    EXPECT_EQ(week()->requestedFocusID(), std::nullopt);

    // Later updates of the page open nothing again.
    week()->setRenderData(window().contentHost()->data());
    shown->clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(popovers.eventCard(), card);
    // Comparing with a list of exactly this card also rules out a second popover opened beside it.
    EXPECT_EQ(popovers.registry().openPopovers(), std::vector<PopoverHost*>{card});

    // With the inspector setting on the revealed event opens no card.
    card->closeAs(PopoverCloseReason::program);
    // Flushes the closed card's deferred deletion, so that the null check below speaks of the
    // second reveal and not of a leftover from the first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shown->defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    // The second event is revealed rather than the first again, because the first is already
    // selected and the selection check would then pass without any reveal.
    shown->center.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, revealable[1]}});
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(popovers.eventCard(), nullptr);
    EXPECT_EQ(week()->selectedEventID(), std::optional<QString>(revealable[1]));
}

// "Review the launch brief" is due today and sits in a focus block today: the
// block draws it there, on the week page and on the day page alike.
TEST_F(TimedGridDemoPages, TheDayPageShowsTheWeekPagesChipsOfTheSameDay) {
    ASSERT_NE(week(), nullptr);
    const QString brief = taskID("demo-task-brief");
    // Seeing the chip first gives the later absence its meaning: it was loaded and then left the
    // list because of the block.
    ASSERT_TRUE(test::spinUntil([&] { return weekChipIDs().contains(brief); }));
    const QString block = addFocusBlock("demo-task-brief", 16);
    ASSERT_TRUE(test::spinUntil([&] { return week()->focusTasks().itemsByEventID.contains(block); }));
    // Taken while the week page is showing and its focus tasks are loaded, as the reference for
    // the day page.
    const QStringList weekChips = weekChipIDs();
    EXPECT_FALSE(weekChips.contains(brief));

    // The date is set before the mode, so the day page opens on today; only after the switch is
    // the page asked for.
    window().model().setSelectedDate(today);
    window().model().setViewMode(CalendarViewMode::day);
    ASSERT_NE(day(), nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return day()->focusTasks().itemsByEventID.contains(block); }));
    // The day host hands out another chip type than the week page's map, so the two are compared
    // by id and order only.
    QStringList dayChips;
    for (const TaskCalendarChip& chip : day()->host().taskChips(today)) dayChips << chip.id;
    EXPECT_EQ(dayChips, weekChips);
}

// The page's cards are the window's popovers, which the Escape key closes.
TEST_F(TimedGridDemoPages, ATaskCardIsAmongTheWindowsPopovers) {
    ASSERT_NE(week(), nullptr);
    const auto brief = task("demo-task-brief");
    ASSERT_NE(brief, nullptr);
    // 14 * 3600 seconds after midnight places the task at 14:00 today, which turns it into a block
    // on the timed grid.
    TaskScheduleStore::setSchedule(*brief, today.addingSeconds(14 * 3600), 60, *shown->context,
                                   shown->clock->now());
    shown->center.post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    ASSERT_TRUE(test::spinUntil([&] { return weekTaskBlock(brief->id()).has_value(); }));
    // The block is looked up again and dereferenced directly: no events run between the wait and
    // this line, so the scene still has it.
    week()->timedGrid()->actions().open(*weekTaskBlock(brief->id()), 1);
    PopoverHost* card = week()->popoverPresenter().popover();
    ASSERT_NE(card, nullptr);
    // The page's presenter and the window's registry must name the same object, for that registry
    // is where the window finds the popovers to close.
    EXPECT_EQ(window().popovers()->registry().openPopovers(), std::vector<PopoverHost*>{card});
}

// Completing a placed task that has an upcoming focus block asks about the
// block through the window's task operations; reopening it asks nothing.
TEST_F(TimedGridDemoPages, CompletingATaskWithFocusBlocksPostsThePromptReopeningDoesNot) {
    ASSERT_NE(week(), nullptr);
    // Done tasks stay on the calendar, so the done chip can be reopened.
    shown->defaults->set(
        QString::fromLatin1(TaskDisplayPreferences::completedVisibilityKey),
        TaskDisplayPreferences::rawValue(TaskDisplayPreferences::CompletedVisibility::always));
    const auto brief = task("demo-task-brief");
    ASSERT_NE(brief, nullptr);
    TaskScheduleStore::setSchedule(*brief, today.addingSeconds(14 * 3600), 60, *shown->context,
                                   shown->clock->now());
    // Lying on the next day, the block is still upcoming whatever hour the demo clock shows today.
    const QString block = addFocusBlock("demo-task-brief", 24 + 10);  // tomorrow 10:00
    // Declared before the observer, which writes to it by reference, so the list outlives the
    // observer at the end of the test.
    std::vector<QVariantMap> prompts;
    const auto observer =
        shown->center.addObserver(QString::fromLatin1(TaskBlockPrompts::kNotification),
                                  [&prompts](const Notification& note) { prompts.push_back(note.userInfo); });
    WeekTimedGridView& grid = *week()->timedGrid();
    // A lookup and not a stored tile, because each reload rebuilds the scene and the second tick
    // needs the tile as it is then.
    auto blockTile = [&] { return weekTaskBlock(brief->id()); };
    ASSERT_TRUE(test::spinUntil([&] { return blockTile().has_value(); }));

    grid.actions().tick(*blockTile());
    // Checked with no wait in between: the prompt is posted during the tick itself.
    ASSERT_EQ(prompts.size(), 1u);
    const QVariantMap& info = prompts.front();
    // QVariantMap keeps its keys sorted, so the expected list is alphabetical; an added or dropped
    // key fails here.
    EXPECT_EQ(info.keys(), (QStringList{"eventIDs", "kind", "starts", "taskTitle"}));
    EXPECT_EQ(info.value("kind").toString(), QStringLiteral("completed"));
    EXPECT_EQ(info.value("taskTitle").toString(), brief->title());
    EXPECT_EQ(info.value("eventIDs").toStringList(), QStringList{block});
    ASSERT_EQ(info.value("starts").toList().size(), 1);
    // 34 hours after midnight is the 24 + 10 the block was added with, so the prompt carries the
    // block's start and not the task's own 14:00.
    EXPECT_EQ(info.value("starts").toList().front().value<Date>(), today.addingSeconds(34 * 3600));

    // The page reloads the chip as done; its tick reopens it, unasked.
    ASSERT_TRUE(test::spinUntil([&] {
        // The second tick has to start from a chip that reads as done. Until the reload the map
        // may still have the open chip or no entry for the day, and both count as not ready.
        const auto chips = week()->taskChipsByDay().find(today);
        if (chips == week()->taskChipsByDay().end()) return false;
        for (const TaskChip& chip : chips->second)
            if (chip.id == brief->id()) return chip.isCompleted;
        return false;
    }));
    // The chip map and the grid's scene are separate, so the block is awaited too before it is
    // dereferenced.
    ASSERT_TRUE(test::spinUntil([&] { return blockTile().has_value(); }));
    grid.actions().tick(*blockTile());
    // Fetched anew, so the check reads what the store holds after the tick.
    EXPECT_FALSE(task("demo-task-brief")->isCompleted());
    // Still the one prompt from completing the task: reopening added none.
    EXPECT_EQ(prompts.size(), 1u);
}

// The grid of a running page places its now line by the clock, looking again
// every 15 seconds; in demo mode the clock stands still and no timer runs.
TEST(TimedGridPageNow, TheRunningPagesGridFollowsTheClockAndTheDemoPagesStands) {
    // There is no fixture here, so the test sets the time zone itself and lifts it again at its
    // end.
    TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
    for (const bool demoMode : {false, true}) {
        for (const bool dayPage : {false, true}) {
            SCOPED_TRACE(std::string(demoMode ? "demo " : "running ") + (dayPage ? "day" : "week"));
            // Each of the four combinations gets its own clock, defaults and center. They are
            // declared before the page, so the page, which keeps a pointer to the center, is
            // destroyed first.
            auto clock = std::make_shared<ManualClock>(demo::demoAnchor());
            const std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
            NotificationCenter center;
            std::unique_ptr<QWidget> page;
            WeekTimedGridView* grid = nullptr;
            if (dayPage) {
                DayView::Dependencies dependencies;
                dependencies.clock = clock;
                dependencies.defaults = defaults;
                dependencies.calendar = demo::demoCalendar();
                dependencies.center = &center;
                dependencies.demoMode = demoMode;
                auto* view = new DayView(std::move(dependencies));
                // The grid is borrowed: it belongs to the view, which the unique pointer takes
                // over on the next line, and is valid as long as the page lives.
                grid = view->timedGrid();
                page.reset(view);
            } else {
                WeekView::Environment environment;
                environment.clock = clock;
                environment.defaults = defaults;
                environment.notifications = &center;
                environment.demoMode = demoMode;
                auto* view = new WeekView(std::move(environment), demo::demoCalendar(), demo::demoAnchor());
                grid = view->timedGrid();
                page.reset(view);
            }
            page->resize(900, 700);
            page->show();
            const Date shownAt = clock->now();
            // One second short of the first look at the clock, so even the running page must still
            // show the time it was opened with.
            clock->advance(std::chrono::seconds(14));
            EXPECT_EQ(grid->now(), shownAt);
            // 14 + 106 = 120 seconds, exactly 8 * 15. The advance has to end on a tick for the
            // grid and the clock to agree; at 119 seconds the grid would still be at 105.
            clock->advance(std::chrono::seconds(106));  // the eighth tick, two minutes on
            EXPECT_EQ(grid->now(), demoMode ? shownAt : clock->now());
        }
    }
    TimeZone::setCurrentForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu
