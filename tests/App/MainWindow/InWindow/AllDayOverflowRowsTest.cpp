// The overflow list's rows beyond plain events, through the band's routes
// over the real store: a focus block serving a task acts as that task, the
// day's tasks follow the events as task pills, and an event row's card is
// the card factory the band was given.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include "App/Grids/StripFixtures.h"
#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/TaskItem.h"
#include "orvu_Calendar/Grids/AllDayOverflowList.h"
#include "orvu_Calendar/Grids/AllDayTaskPill.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/MainWindow/AllDayBandRoutes.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

const QString kList = QStringLiteral("l1");
const QString kAccount = QStringLiteral("a@x");

// Separators are left out, so a test can compare the entries without depending on how the menu is
// grouped.
QStringList entryTitles(const QMenu& menu) {
    QStringList titles;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) titles << action->text();
    return titles;
}

// Monday holds four all-day events, then the all-day focus block "f1"
// serving the stored task "Write report" and one more event, and the task
// "Call the printer" without a time: the list shows the block, the last
// event and the task.
class AllDayOverflowRows : public test::MainWindowStoreTest {
protected:
    // A click's card shows once no double click can follow.
    void waitOutDoubleClick() {
        // The interval comes from the platform's own setting, and the test clock jumps by it, so
        // nothing really waits.
        clock->advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    }

    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // Set before anything is stored, since both the events and the helper that stores tasks
        // use it.
        monday = calendar.startOfDay(at("2027-03-29T12:00:00+02:00"));
        const Date tuesday = *calendar.adding(CalendarComponent::Day, 1, monday);
        // These four fill the lines a day has. The block and the late event come after them in the
        // input, so those two are what overflows.
        for (int i = 0; i < 4; ++i)
            shown.push_back(storeEvent(QStringLiteral("a%1").arg(i), QStringLiteral("work"),
                                       QStringLiteral("Day %1").arg(i), monday, tuesday, true));
        block = storeEvent(QStringLiteral("f1"), QStringLiteral("work"), QStringLiteral("Focus"), monday,
                           tuesday, true);
        last = storeEvent(QStringLiteral("a9"), QStringLiteral("work"), QStringLiteral("Late"), monday,
                          tuesday, true);
        focusTask = storeTask(QStringLiteral("t1"), QStringLiteral("Write report"));
        plainTask = storeTask(QStringLiteral("t2"), QStringLiteral("Call the printer"));
        // Ties the block's event id to the task it serves, with the task's title. The row shows
        // "Write report" from here and not the event's own "Focus".
        item = FocusTaskMerge::Item{
            block->id(), focusTask->id(), focusTask->googleID(), kList, kAccount, focusTask->title(), false};
        chip = TaskChip{plainTask->id(), plainTask->googleID(), kList, kAccount, plainTask->title(),
                        false,           std::nullopt};

        // The routes are given a plain pointer to these actions, so they must live longer than the
        // routes. Their defaults are the same object the routes get, so a setting changed in a
        // test reaches both.
        taskActions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
            .clock = clock, .notificationCenter = &notes, .defaults = defaults, .postBlockPrompt = {}});
        window.resize(760, 200);
        auto* column = new QVBoxLayout(&window);
        location = new WeekLocationView(&window);
        allDay = new WeekAllDayView(&window);
        column->addWidget(location);
        column->addWidget(allDay);
        window.show();
        // Clicks and popovers need a window that is really on screen, so the set-up stops here if
        // it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        handler.setInspectTask([this](const QString& id, bool edit) { inspected.emplace_back(id, edit); });

        AllDayBandRoutes::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &notes;
        environment.handler = &handler;
        environment.modelContext = mainContext.get();
        environment.taskActions = taskActions.get();
        routes = std::make_unique<AllDayBandRoutes>(std::move(environment), location, allDay);

        AllDayBandRoutes::Inputs inputs;
        inputs.days = {monday, tuesday};
        inputs.allDayByDay = {{}, {}};
        for (const auto& event : shown) inputs.allDayByDay[0].append(CalendarRenderEvent(*event));
        inputs.allDayByDay[0].append(CalendarRenderEvent(*block));
        inputs.allDayByDay[0].append(CalendarRenderEvent(*last));
        inputs.locationsByDay = {{}, {}};
        inputs.tasksByDay = {{chip}, {}};
        // Looked up by the event's id. Without this entry the block would be an ordinary event
        // row.
        inputs.focusTasks[block->id()] = item;
        inputs.calendars = {work, team, home};
        inputs.timeColumnWidth = 60;
        inputs.style = test::stripStyle();
        inputs.calendar = calendar;
        routes->update(std::move(inputs));
    }
    void TearDown() override {
        // An open list or card is closed first, while the routes still exist. Widgets put aside
        // for later deletion would wait for an event loop that does not run here, so they are
        // deleted by hand before the store goes away.
        routes->presenter().closeSilently();
        routes.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowStoreTest::TearDown();
    }

    std::shared_ptr<TaskItem> storeTask(const QString& googleID, const QString& title) {
        auto stored = std::make_shared<TaskItem>(
            googleID, kList, kAccount, title, std::nullopt, QStringLiteral("needsAction"), monday,
            std::nullopt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        // Saved at once, so a context opened later can see the task.
        mainContext->insert(stored);
        mainContext->save();
        return stored;
    }
    // Reads through a new context, so it sees a completion only once that has been saved. A task
    // that isn't found counts as not completed.
    bool storedCompleted(const QString& id) {
        ModelContext reader(m_container);
        const auto found = TaskChipActions::fetchTaskItem(id, reader);
        return found && found->isCompleted();
    }
    // Opens the list for Monday, the first day, and returns the one now shown. A test calls it
    // again after a card has taken the list's place, and then fetches its row anew.
    AllDayOverflowList& openList() {
        routes->showOverflow(0, QRectF(60, 90, 100, 16));
        AllDayOverflowList* list = routes->overflowList();
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // Null when no popover is open and also when the open one holds something other than a task
    // card, such as the list itself.
    TaskChipPopover* shownCard() const {
        PopoverHost* host = routes->presenter().popover();
        return host && host->isOpen() ? host->findChild<TaskChipPopover*>() : nullptr;
    }
    // The menu a right-click on `row` pops up, found by name among its children.
    QMenu* menuOf(QWidget& row, const char* name) {
        // The request is sent straight to the row, with the point given both in the row and on the
        // screen, as a real one carries both.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(40, 5), row.mapToGlobal(QPoint(40, 5)));
        QApplication::sendEvent(&row, &request);
        return row.findChild<QMenu*>(QString::fromLatin1(name));
    }

    GregorianCalendar calendar = test::warsawCalendar();
    // Belongs to this fixture and lives in memory, so switching a setting on in one test can't
    // reach another.
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter notes;
    Date monday;
    std::vector<std::shared_ptr<Event>> shown;
    std::shared_ptr<Event> block, last;
    std::shared_ptr<TaskItem> focusTask, plainTask;
    FocusTaskMerge::Item item;
    TaskChip chip;
    std::unique_ptr<TaskChipActions> taskActions;
    QWidget window;
    WeekLocationView* location = nullptr;
    WeekAllDayView* allDay = nullptr;
    EventActionHandler handler;
    std::unique_ptr<AllDayBandRoutes> routes;
    std::vector<std::pair<QString, bool>> inspected;
};

TEST_F(AllDayOverflowRows, TheHiddenEventsComeFirstWithTheFocusBlockAsItsTaskThenTheDaysTasks) {
    AllDayOverflowList& list = openList();
    ASSERT_EQ(list.rowCount(), 3);
    ASSERT_NE(list.row(0), nullptr);
    // The block stands first because it comes before the late event in the day's input. The object
    // name tells the two kinds of row apart, and the block takes its accessible name from the
    // task.
    EXPECT_EQ(list.row(0)->objectName(), "allDayOverflowFocusRow");
    EXPECT_EQ(list.row(0)->accessibleName(), "Write report");
    ASSERT_TRUE(list.pill(0));
    EXPECT_EQ(list.pill(0)->kind, GridElementKind::taskPill) << "drawn as the task, with its tick";
    EXPECT_EQ(list.row(1)->objectName(), "allDayOverflowRow");
    // The event list still includes the block, at index 0, so the late event has the same index as
    // its row.
    EXPECT_EQ(list.events()[1].id, last->id());
    // Task rows are counted on their own from 0, though this one is the third row of the list.
    auto* task = qobject_cast<AllDayTaskPill*>(list.taskRow(0));
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->chip().id, plainTask->id());
    // Two event rows of 22 and the padding at both ends would be the height without the task, so
    // the list must be taller than that.
    EXPECT_GT(list.sizeHint().height(), 2 * AllDayOverflowList::kPadding + 2 * 22) << "the task row counts";
}

TEST_F(AllDayOverflowRows, AFocusBlocksRowActsAsItsTask) {
    // A click beside the tick shows the task's card with the block's times.
    QWidget* row = openList().row(0);
    ASSERT_NE(row, nullptr);
    // A copy, so its geometry can still be used after this list has closed. A reopened list puts
    // the block in the same first row, and the later clicks aim with these same numbers.
    const GridElement pill = *routes->overflowList()->pill(0);
    QTest::mouseClick(row, Qt::LeftButton, {},
                      QPointF(pill.frame.right() - 10, pill.frame.center().y()).toPoint());
    // The card is there right after the click, with no double-click time to wait out, unlike on
    // the event and task rows.
    TaskChipPopover* card = shownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(routes->presenter().presented(), GridPopoverPresenter::Presented::focusTask(block->id()));
    EXPECT_EQ(card->shown().title, focusTask->title());
    // The card is the task's, but it carries the block's times; this sets it apart from the card
    // of a task that has no block.
    EXPECT_TRUE(card->shown().focusBlock.has_value());
    EXPECT_FALSE(storedCompleted(focusTask->id())) << "a click beside the tick changes nothing";

    // Its menu is the focus task's.
    row = openList().row(0);
    QMenu* menu = menuOf(*row, "focusTaskContextMenu");
    ASSERT_NE(menu, nullptr);
    // Compared in full and in order, as the menu joins actions on the task with actions on the
    // block that holds it.
    EXPECT_EQ(entryTitles(*menu), (QStringList{"Mark Done", "Open Task", "Open Block", "Remove Block"}));
    menu->close();

    // The tick completes the task and opens nothing.
    routes->presenter().closeSilently();
    row = openList().row(0);
    // The tick's rectangle is worked out from the pill by the same function the week's all-day row
    // offers, so the click lands where the tick is drawn.
    QTest::mouseClick(row, Qt::LeftButton, {}, WeekAllDayView::tickRect(pill).center().toPoint());
    EXPECT_TRUE(storedCompleted(focusTask->id()));
    EXPECT_EQ(routes->presenter().presented(), GridPopoverPresenter::Presented::other()) << "the list stays";

    // With the inspector setting on, a click hands the task over.
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    QTest::mouseClick(row, Qt::LeftButton, {},
                      QPointF(pill.frame.right() - 10, pill.frame.center().y()).toPoint());
    EXPECT_EQ(shownCard(), nullptr);
    ASSERT_EQ(inspected.size(), 1u);
    // The flag is false because a single click shows the task in the inspector without starting to
    // edit it.
    EXPECT_EQ(inspected[0], std::pair(focusTask->id(), false));
}

TEST_F(AllDayOverflowRows, ATaskRowTicksOpensItsCardAndOffersItsMenu) {
    auto* row = qobject_cast<AllDayTaskPill*>(openList().taskRow(0));
    ASSERT_NE(row, nullptr);
    QMenu* menu = menuOf(*row, "taskChipContextMenu");
    ASSERT_NE(menu, nullptr);
    // One entry is enough to tell this menu from the focus task's, which has no such entry. The
    // titles are printed if it is missing.
    EXPECT_TRUE(entryTitles(*menu).contains("Set time…")) << entryTitles(*menu).join(", ").toStdString();
    menu->close();

    // The row knows where its own tick is, so no pill geometry is needed here. Ticking saves the
    // completion and leaves the list open for the next click.
    QTest::mouseClick(row, Qt::LeftButton, {}, row->checkRect().center().toPoint());
    EXPECT_TRUE(storedCompleted(plainTask->id()));
    EXPECT_EQ(shownCard(), nullptr) << "the tick opens nothing";

    // Ten points from the right edge is well away from the tick. This row holds its card back
    // until no double click can follow, so the clock has to move on before the check.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 10, row->height() / 2));
    waitOutDoubleClick();
    ASSERT_NE(shownCard(), nullptr);
    EXPECT_EQ(routes->presenter().presented(), GridPopoverPresenter::Presented::task(plainTask->id()));
}

TEST_F(AllDayOverflowRows, AnEventRowsCardIsTheGivenCardFactorys) {
    QStringList shownIDs;
    // Set before the list is opened. It notes which event it was asked for, and that record also
    // shows when the card is built.
    routes->setEventCardFactory([&](const EventPopoverContentInputs& inputs) -> QWidget* {
        shownIDs << inputs.event->id();
        return new QLabel(inputs.event->title());
    });
    // Row 0 is the focus block, which would open its task's card, so the plain event is taken from
    // row 1.
    QWidget* row = openList().row(1);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(40, row->height() / 2));
    EXPECT_TRUE(shownIDs.isEmpty()) << "a double click may still follow";
    // Once the double-click time is over the factory is called a single time, with the late event.
    waitOutDoubleClick();
    EXPECT_EQ(shownIDs, QStringList{last->id()});
}

}  // namespace
}  // namespace orvu
