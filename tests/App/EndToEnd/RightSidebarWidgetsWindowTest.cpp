// The widgets column as the user reaches it in a demo main window: the right
// pane's container with the window's own builders, switching between the
// widgets, the search and the inspector; the shortcuts card's toggle; hiding
// a widget from its header menu and undoing it with the window's undo.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskAddRow.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetPlaceholderView.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;
constexpr auto kAgenda = RightSidebarWidget::agenda;
constexpr auto kTasks = RightSidebarWidget::tasks;
constexpr auto kFocus = RightSidebarWidget::pomodoro;

class WidgetsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
        window = shown->window.get();
        pane = window->splitView()->inspectorController();
    }
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    RightSidebarWidgetsView* widgets() const {
        return qobject_cast<RightSidebarWidgetsView*>(pane->widgetsView());
    }
    void show(RightSidebarContent content) {
        window->model().updateRightSidebar([&](RightSidebarState& s) { s.content = content; });
        QApplication::processEvents();
        // A replaced pane goes away once the event loop is back from its handler.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<test::DemoWindow> shown;
    MainWindow* window = nullptr;
    RightPaneController* pane = nullptr;
};

TEST_F(WidgetsWindowTest, TheWindowShowsItsWidgetsInTheStackWithTheWindowsTheme) {
    RightSidebarWidgetsView* view = widgets();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    RightSidebarWidgetStackView* stack = view->stack();
    ASSERT_EQ(stack->layoutValue().visibleWidgets(),
              (std::vector<RightSidebarWidget>{kAgenda, kTasks, kFocus}));
    auto* agenda = qobject_cast<AgendaWidget*>(stack->slotFor(kAgenda)->content());
    ASSERT_NE(agenda, nullptr);
    auto* tasks = qobject_cast<TasksWidget*>(stack->slotFor(kTasks)->content());
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(stack->slotFor(kFocus)->content(), nullptr);  // until the focus timer's widget exists
    EXPECT_EQ(agenda->theme().scheme, ColorScheme::light);
    EXPECT_EQ(tasks->theme().scheme, ColorScheme::light);

    // A new theme reaches the hosted widgets on the next render.
    window->setTheme(AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system,
                                       AppTextScale::standard));
    EXPECT_EQ(agenda->theme().scheme, ColorScheme::dark);
    EXPECT_EQ(tasks->theme().scheme, ColorScheme::dark);
    EXPECT_EQ(widgets(), view);
}

// "Add a task" in the demo window: the typed task goes into the demo store
// and shows in the widget's list at once, with no failure shown; one given
// a time is stored with its slot too.
TEST_F(WidgetsWindowTest, AddingATaskInDemoModeShowsItInTheList) {
    auto* tasks = qobject_cast<TasksWidget*>(widgets()->stack()->slotFor(kTasks)->content());
    ASSERT_NE(tasks, nullptr);
    TaskAddRow* row = tasks->addRow();
    const auto listed = [tasks](const QString& title) {
        const auto& rows = tasks->model().rows();
        return std::any_of(rows.begin(), rows.end(), [&](const auto& shown) { return shown.title == title; });
    };
    struct Case {
        const char* title;
        bool timed;
    };
    for (const Case& c : {Case{"Water the plants", false}, Case{"Call the bakery", true}}) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromLatin1(c.title);
        row->field()->setFocus();
        QTest::keyClicks(row->field(), title);
        if (c.timed) row->toggleTime();
        QTest::keyClick(row->field(), Qt::Key_Return);
        ASSERT_TRUE(test::spinUntil([&] { return !row->isAdding(); }));
        EXPECT_EQ(row->failureMessage(), QString());
        EXPECT_TRUE(row->field()->text().isEmpty());
        EXPECT_TRUE(test::spinUntil([&] { return listed(title); }));
        const auto stored =
            shown->context->fetch<TaskItem>({.predicate = Predicate::field("title") == title});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(TaskScheduleStore::schedule(*stored.front(), *shown->context) != nullptr, c.timed);
    }
}

TEST_F(WidgetsWindowTest, TheToggleRowUnfoldsTheCardThroughTheWindowState) {
    RightSidebarWidgetsView* view = widgets();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->shortcuts()->toggleButton(), Qt::LeftButton);
    EXPECT_TRUE(window->model().rightSidebar().isShortcutsExpanded);
    EXPECT_TRUE(view->isExpanded());
    EXPECT_TRUE(view->isTransitioning());  // it fades, being in a shown window
}

TEST_F(WidgetsWindowTest, HidingFromTheHeaderMenuIsUndoneByTheWindowsUndo) {
    RightSidebarWidgetStackView* stack = widgets()->stack();
    std::unique_ptr<QMenu> menu(stack->slotFor(kTasks)->makeHeaderMenu(nullptr));
    menu->actions().last()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(stack->slotFor(kTasks), nullptr);
    shown->center.post(AppCommandNames::undo);
    QApplication::processEvents();
    EXPECT_NE(stack->slotFor(kTasks), nullptr);
}

TEST_F(WidgetsWindowTest, TheContainerSwitchesItsContentByTheTransitionTable) {
    const QUuid shared = QUuid::createUuid();
    // A stored event: the inspector of one that is not in the store closes itself.
    const auto storedEvents = shown->context->fetch<Event>();
    ASSERT_FALSE(storedEvents.empty());
    const std::shared_ptr<Event> standup = storedEvents.front();
    const auto event = [&](const QUuid& viewID) {
        return RightSidebarContent::inspector(InspectedEvent{standup, {}, viewID});
    };
    // A stored task too: the task inspector of a missing task closes itself.
    const auto storedTasks = shown->context->fetch<TaskItem>();
    ASSERT_FALSE(storedTasks.empty());
    const QString taskID = storedTasks.front()->id();
    const auto task = [&](const QUuid& viewID) {
        return RightSidebarContent::inspector(InspectedTask{taskID, {}, viewID});
    };
    const auto draft = [&](const QUuid& viewID) {
        return RightSidebarContent::inspector(InspectedDraft{demo::demoAnchor(), {}, false, {}, viewID});
    };

    QPointer<QWidget> firstWidgets = pane->widgetsView();
    ASSERT_TRUE(firstWidgets);
    pane->render();
    EXPECT_EQ(pane->widgetsView(), firstWidgets.data());  // widgets to widgets: reused

    show(RightSidebarContent::search());  // widgets to search
    EXPECT_FALSE(firstWidgets);
    EXPECT_EQ(pane->islandKey(), QStringLiteral("search"));
    auto* search = qobject_cast<SearchPaneView*>(pane->island());
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search->field(), QStringLiteral("stand"));
    pane->render();  // search to search: the same island, typed text kept
    EXPECT_EQ(pane->island(), search);
    EXPECT_EQ(search->field()->text(), QStringLiteral("stand"));

    struct Step {
        RightSidebarContent content;
        QString key;
        bool reused;
    };
    const QString id = uuidText(shared);
    const Step steps[] = {
        {event(shared), "event:" + id, false},  // search to inspector
        {event(shared), "event:" + id, true},   // the same key
        {draft(shared), "event:" + id, true},   // a draft shares the event's island
        {task(shared), "task:" + id, false},    // a task never shares one with an event
        {task(shared), "task:" + id, true},
        {event(QUuid::createUuid()), {}, false},  // another view of the same event
        {RightSidebarContent::search(), "search", false},
    };
    for (const Step& step : steps) {
        QPointer<QWidget> before = pane->island();
        show(step.content);
        if (!step.key.isEmpty()) {
            EXPECT_EQ(pane->islandKey(), step.key);
        }
        EXPECT_EQ(pane->island() == before.data(), step.reused) << step.key.toStdString();
        EXPECT_EQ(pane->widgetsView(), nullptr);
    }

    show(RightSidebarContent::widgets());  // search to widgets: a new widgets view
    EXPECT_EQ(pane->island(), nullptr);
    EXPECT_FALSE(pane->islandKey().has_value());
    ASSERT_NE(widgets(), nullptr);
    show(event(shared));
    show(RightSidebarContent::widgets());  // inspector to widgets
    ASSERT_NE(widgets(), nullptr);
    EXPECT_EQ(pane->island(), nullptr);
    // The widgets view follows the container's size.
    EXPECT_EQ(widgets()->size(), pane->container()->size());
}

}  // namespace
}  // namespace orvu
