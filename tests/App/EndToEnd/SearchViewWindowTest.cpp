// The event search as a user reaches it: "/" (the search command) in a demo
// main window opens the right pane's search; a typed query lists a stored
// event and Return announces it to the window, which moves to its day.
#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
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
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// The window sits in the fixture, not in the test body, so that TearDown decides when it goes,
// even after a failed assertion has left the test early.
class SearchViewWindowTest : public ::testing::Test {
protected:
    // Set before a test builds its window, so that the window and the day comparison share the
    // demo calendar's zone whatever the machine's own.
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override {
        // The window goes first, while the demo zone still holds; only then is the process-wide
        // zone reset for the tests that follow.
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
    // The loop runs on past a match, so the last shown calendar wins. With none the ID stays empty
    // and the test stops below.
    for (const auto& calendar : context->fetch<Calendar>())
        if (calendar->isVisible() && calendar->showEvents()) calendarID = calendar->googleID();
    ASSERT_FALSE(calendarID.isEmpty());
    // 3 * 86400 is 259200 seconds, three days on: a different day from the anchor's.
    const Date start = demo::demoAnchor().addingSeconds(3 * 86400.0);
    Event::Init init;
    // Both IDs are "zebra", so the checks on the selected and the announced ID compare with one
    // value.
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
    // Registered before the search opens, so no announcement is missed. The list is declared ahead
    // of the token and outlives it.
    const auto token =
        center.addObserver(AppNotificationNames::openEventInApp,
                           [&](const Notification& posted) { announced.append(posted.userInfo); });
    // The state is asserted with no event loop run in between, so the command has to take effect
    // within the post itself.
    center.post(AppCommandNames::searchEvents);
    ASSERT_TRUE(window->model().rightSidebar().isSearching());
    RightPaneController* pane = window->splitView()->inspectorController();
    ASSERT_NE(pane, nullptr);
    auto* search = qobject_cast<SearchPaneView*>(pane->island());
    ASSERT_NE(search, nullptr);
    // Loading may end after the pane appears; typing waits for it, since the results are asserted
    // straight after the keys.
    ASSERT_TRUE(test::spinUntil([search] { return search->state().isLoaded(); }));

    QTest::keyClicks(search->field(), QStringLiteral("zebra"));
    ASSERT_EQ(search->pane(), SearchPaneView::Pane::results);
    // No arrow key was pressed: typing alone selects the match, which gives Return its target.
    EXPECT_EQ(window->model().rightSidebar().search->selectedID(), QStringLiteral("zebra"));
    QTest::keyClick(search->field(), Qt::Key_Return);
    // Exactly one: a repeated announcement fails too, and front() below needs a non-empty list.
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front().value(AppNotificationNames::eventIDKey).toString(), QStringLiteral("zebra"));
    EXPECT_TRUE(demo::demoCalendar().isDateInSameDay(window->model().selectedDate(), start));
    // The whole word alone is kept, not the steps "z", "ze", "zeb" typed on the way.
    EXPECT_EQ(search->recentQueries(), QStringList{QStringLiteral("zebra")});
}

// "/" as the desktop delivers it, through the application's key monitor:
// the search opens with its field focused, and the letters typed next are
// the query, not shortcuts ("w" week, "a" five days, "c" new event).
TEST_F(SearchViewWindowTest, SlashOpensTheSearchAndTheNextLettersGoToItsField) {
    shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
    MainWindow* window = shown->window.get();
    ShortcutKeyMonitor monitor(shown->center);
    qApp->installEventFilter(&monitor);
    // Runs on every way out, a failed assertion included, and before the monitor declared above it
    // is destroyed.
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    // Starting from the day view makes a leaked "w" visible as a change of mode.
    window->model().setViewMode(CalendarViewMode::day);
    QApplication::processEvents();
    const auto typeKey = [](const QString& text) {
        // The receiver is picked once per call, so all of "wac" goes to the widget focused at its
        // start.
        QWidget* first =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(first, nullptr);
        QTest::keyClicks(first, text);
        // Lets a focus change caused by the key land before the next call picks its receiver.
        ASSERT_TRUE(test::settleEvents());
    };

    // Opening the search, and again while it shows but the calendar has the keys.
    for (const char* when : {"closed", "open, the focus on the calendar"}) {
        typeKey(QStringLiteral("/"));
        ASSERT_TRUE(window->model().rightSidebar().isSearching()) << when;
        auto* search = qobject_cast<SearchPaneView*>(window->splitView()->inspectorController()->island());
        ASSERT_NE(search, nullptr) << when;
        EXPECT_EQ(QApplication::focusWidget(), search->field()) << when << ": the field takes the keys";
        typeKey(QStringLiteral("wac"));
        EXPECT_EQ(search->field()->text(), QStringLiteral("wac")) << when;
        EXPECT_EQ(window->model().viewMode(), CalendarViewMode::day)
            << when << ": \"w\" switched to the week";
        EXPECT_FALSE(window->model().editorItem()) << when << ": \"c\" began a new event";
        // Emptied so that the second pass reads "wac" again and not "wacwac".
        search->field()->clear();
        window->contentHost()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // The second pass needs the focus off the field, or its "/" would not start from the
        // calendar.
        ASSERT_NE(QApplication::focusWidget(), search->field());
    }
}

}  // namespace
}  // namespace orvu
