// The calendar list in the composed main window over the demo store: it is
// the window's left pane, lists the demo accounts' calendars, its mini
// calendar picks the window's day, and it follows the sidebar mode.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/Sidebars/CalendarSidebarArea.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

class CalendarListInWindow : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
    std::shared_ptr<ModelContext> context{container->makeContext()};
    std::unique_ptr<MainWindow> window;

    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override {
        window.reset();
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }
    MainWindow& makeWindow() {
        window = std::make_unique<MainWindow>(test::demoWindowEnvironment(clock, defaults, center, delegate, clipboard));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        store.makeRepository = [this] { return test::offlineRepository(context, container, clock, defaults, center); };
        window->attachStore(std::move(store));
        window->resize(1440, 864);
        window->show();
        window->showCalendar();
        QApplication::processEvents();
        return *window;
    }
};

TEST_F(CalendarListInWindow, TheLeftPaneListsTheDemoCalendarsAndPicksTheWindowsDay) {
    MainWindow& main = makeWindow();
    CalendarListSidebar* list = main.calendarListSidebar();
    ASSERT_TRUE(list);
    EXPECT_TRUE(main.splitView()->sidebarPane()->isAncestorOf(list));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(main.calendarSidebarArea(), list->calendarArea());
    EXPECT_FALSE(main.calendarSidebarArea()->isShowingConnectState());
    CalendarOutlineModel* outline = list->outline()->outlineModel();
    ASSERT_GT(outline->rowCount(), 1);
    int rows = 0;
    for (int g = 0; g < outline->rowCount(); ++g) rows += outline->rowCount(outline->index(g, 0));
    EXPECT_GT(rows, 2);
    // Several demo accounts: their headers can be dragged.
    EXPECT_TRUE(outline->group(outline->index(0, 0))->accountID);

    list->miniCalendar()->selectDay(24);
    EXPECT_EQ(main.model().selectedDate(), list->miniCalendar()->selectedDate());

    // The invitations mode shows the window's invitations pane.
    main.model().setSidebarMode(LeftSidebarMode::invitations);
    ASSERT_NE(main.invitationsPane(), nullptr);
    EXPECT_EQ(list->upperPane(), static_cast<QWidget*>(main.invitationsPane()));
    EXPECT_TRUE(main.invitationsPane()->isVisible());
    main.model().setSidebarMode(LeftSidebarMode::calendars);
    EXPECT_EQ(list->upperPane(), list->calendarArea());
}

}  // namespace
}  // namespace orvu
