// The event search as a user reaches it: "/" (the search command) in a demo
// main window opens the right pane's search; a typed query lists a stored
// event and Return announces it to the window, which moves to its day.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "../MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

class SearchViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }
    std::unique_ptr<test::DemoWindow> shown;
};

TEST_F(SearchViewWindowTest, TheSearchCommandOpensTheSearchAndReturnTakesTheWindowToTheEventsDay) {
    shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
    MainWindow* window = shown->window.get();
    NotificationCenter& center = shown->center;
    ModelContext* context = shown->context.get();
    // One more event of a shown calendar in the demo store.
    QString calendarID;
    for (const auto& calendar : context->fetch<Calendar>())
        if (calendar->isVisible() && calendar->showEvents()) calendarID = calendar->googleID();
    ASSERT_FALSE(calendarID.isEmpty());
    const Date start = demo::demoAnchor().addingSeconds(3 * 86400.0);
    Event::Init init;
    init.id = QStringLiteral("zebra");
    init.googleEventID = QStringLiteral("zebra");
    init.calendarID = calendarID;
    init.title = QStringLiteral("Zebra crossing survey");
    init.startDate = start;
    init.endDate = start.addingSeconds(3600);
    init.lastModified = start;
    init.eventType = QStringLiteral("default");
    context->insert(std::make_shared<Event>(init));
    context->save();

    QList<QVariantMap> announced;
    const auto token =
        center.addObserver(AppNotificationNames::openEventInApp,
                           [&](const Notification& posted) { announced.append(posted.userInfo); });
    center.post(AppCommandNames::searchEvents);
    ASSERT_TRUE(window->model().rightSidebar().isSearching());
    RightPaneController* pane = window->splitView()->inspectorController();
    ASSERT_NE(pane, nullptr);
    auto* search = qobject_cast<SearchPaneView*>(pane->island());
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(test::spinUntil([search] { return search->state().isLoaded(); }));

    QTest::keyClicks(search->field(), QStringLiteral("zebra"));
    ASSERT_EQ(search->pane(), SearchPaneView::Pane::results);
    EXPECT_EQ(window->model().rightSidebar().search->selectedID(), QStringLiteral("zebra"));
    QTest::keyClick(search->field(), Qt::Key_Return);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front().value(AppNotificationNames::eventIDKey).toString(), QStringLiteral("zebra"));
    EXPECT_TRUE(demo::demoCalendar().isDateInSameDay(window->model().selectedDate(), start));
    EXPECT_EQ(search->recentQueries(), QStringList{QStringLiteral("zebra")});
}

}  // namespace
}  // namespace orvu
