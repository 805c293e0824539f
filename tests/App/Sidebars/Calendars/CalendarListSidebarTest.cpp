// The left sidebar over the app's real store, a real repository and the fake
// Google: the mode, the connect state in the list's place, the mini
// calendar's day, and the delete confirmation.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/RepositoryTest.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/Sidebars/CalendarSidebarArea.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListContent.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"

namespace orvu {
namespace {

using namespace test;

class CalendarListSidebarTest : public RepositoryTest {
protected:
    // "team" is set up twice, on the fake server and in the local store, because the delete test
    // expects the record to go here and a DELETE request to arrive there.
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
        team = insertCalendar("team", "a@x", "Team");
        mainContext->save();
        // From here on the base's `repository` is empty; tests have to go through `shared`.
        shared = std::shared_ptr<CalendarRepository>(std::move(repository));
        model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{.defaults = m_defaults, .clock = clock});
        model->setRepository(shared);
    }
    // The sidebar goes first, since it holds a raw pointer to the model and callbacks into this
    // fixture. Writes still in flight are then settled while the repository is alive, and after
    // that the model, the repository and the base follow.
    void TearDown() override {
        sidebar.reset();
        settle();
        model.reset();
        shared.reset();
        RepositoryTest::TearDown();
    }
    // Not called from SetUp, so that a test can change the signed-in accounts or the stored
    // calendar before the sidebar first reads them.
    void makeSidebar() {
        CalendarListSidebar::Dependencies dependencies;
        dependencies.model = model.get();
        dependencies.defaults = m_defaults;
        dependencies.clock = clock;
        dependencies.notifications = &center;
        dependencies.container = m_container;
        dependencies.mainContext = mainContext;
        dependencies.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
        dependencies.accounts = [this] { return signedIn; };
        dependencies.onDropEventOnCalendar = [this](const QString& id, const std::shared_ptr<Calendar>& calendar) {
            dropped.append(id + " -> " + calendar->googleID());
        };
        sidebar = std::make_unique<CalendarListSidebar>(std::move(dependencies));
        sidebar->resize(260, 600);
        sidebar->show();
    }
    // Drives the sync actor until the repository has no background write in flight. Without a
    // repository there is nothing to wait for, as when SetUp stopped early.
    void settle() {
        if (!shared) return;
        SyncDriver driver(clock, transport, shared->syncActor());
        driver.settle([&] { return shared->backgroundWritesInFlight() == 0; });
    }

    std::shared_ptr<Calendar> team;
    std::shared_ptr<CalendarRepository> shared;
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<CalendarListSidebar> sidebar;
    QStringList signedIn{"a@x"};
    QStringList dropped;
};

TEST_F(CalendarListSidebarTest, FollowsTheModeAndShowsTheGivenInvitationsPane) {
    makeSidebar();
    EXPECT_EQ(sidebar->upperPane(), sidebar->calendarArea());
    EXPECT_FALSE(sidebar->calendarArea()->isShowingConnectState());
    model->setSidebarMode(LeftSidebarMode::invitations);
    // Until a pane is given, invitations mode shows a placeholder. Setting the pane while that
    // mode is active swaps it in at once, with no second mode change.
    EXPECT_EQ(sidebar->upperPane()->objectName(), "invitationsPlaceholder");
    auto* pane = new QLabel("pane");
    sidebar->setInvitationsPane(pane);
    EXPECT_EQ(sidebar->upperPane(), pane);
    model->setSidebarMode(LeftSidebarMode::calendars);
    EXPECT_EQ(sidebar->upperPane(), sidebar->calendarArea());
    EXPECT_TRUE(sidebar->miniCalendar()->isVisible());
}

// Walks through three states with nobody signed in: a visible calendar without an account keeps
// the list, hiding it brings the connect state, and showing it again brings the list back. The
// last step proves that the switch works in both directions on one sidebar.
TEST_F(CalendarListSidebarTest, TheConnectStateTakesTheListsPlaceOnlyWhenNothingIsListed) {
    signedIn.clear();
    team->setAccountEmail("");  // a calendar without an account is still listed
    mainContext->save();
    makeSidebar();
    EXPECT_FALSE(sidebar->calendarArea()->isShowingConnectState());
    team->setIsVisible(false);
    mainContext->save();
    sidebar->reload();
    EXPECT_TRUE(sidebar->calendarArea()->isShowingConnectState());
    team->setIsVisible(true);
    mainContext->save();
    sidebar->reload();
    EXPECT_FALSE(sidebar->calendarArea()->isShowingConnectState());
}

TEST_F(CalendarListSidebarTest, TheMiniCalendarsDaySelectsTheWindowsDate) {
    makeSidebar();
    sidebar->miniCalendar()->selectDay(20);
    EXPECT_EQ(model->selectedDate(), sidebar->miniCalendar()->selectedDate());
    // Checks the other direction, from window to mini calendar. Forty days is longer than any
    // month, so the new date always lies outside the month shown before.
    const Date later = model->selectedDate().addingSeconds(40 * 86400.0);
    model->setSelectedDate(later);
    EXPECT_EQ(sidebar->miniCalendar()->selectedDate(), later);
}

TEST_F(CalendarListSidebarTest, APlainTextDropOnACalendarReachesTheDropHandler) {
    makeSidebar();
    CalendarOutlineView* outline = sidebar->outline();
    const QString node = CalendarListContent::rowID("a@x|owned", "team");
    const QRect rect = outline->rectForNode(node);
    ASSERT_TRUE(rect.isValid());
    QMimeData text;
    text.setText("primary__evt");
    // The `false` says that the drag did not start in the outline, and plain text is accepted from
    // there. The center of the row is used because its edges count as the gap between rows.
    EXPECT_TRUE(outline->performDrop(text, false, rect.center()));
    EXPECT_EQ(dropped, QStringList({"primary__evt -> team"}));
}

TEST_F(CalendarListSidebarTest, DeletingAsksFirstAndCancelDeletesNothing) {
    makeSidebar();
    // `remove` points into these entries, so they are kept in a variable until perform() has run.
    auto entries = sidebar->content().calendarMenu(team);
    const auto* remove = SidebarMenuEntry::findTitled(entries, "Delete Calendar\u2026");
    ASSERT_TRUE(remove);
    remove->perform();
    QMessageBox* box = sidebar->deleteConfirmation();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Delete \u201CTeam\u201D?");
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    box->button(QMessageBox::Cancel)->click();
    // Lets the box finish closing, and then settle() would carry through a delete started by
    // mistake. Only after both does a count of 1 prove that Cancel deleted nothing.
    QApplication::processEvents();
    settle();
    EXPECT_EQ(mainContext->fetchCount<Calendar>(), 1);

    // Here the entries are a temporary, which lives to the end of the full expression and so
    // outlasts the perform() call.
    SidebarMenuEntry::findTitled(sidebar->content().calendarMenu(team), "Delete Calendar\u2026")->perform();
    // Fetched afresh, because the earlier pointer belongs to the box that was cancelled.
    box = sidebar->deleteConfirmation();
    ASSERT_TRUE(box);
    box->findChild<QPushButton*>("deleteCalendarButton")->click();
    settle();
    EXPECT_EQ(mainContext->fetchCount<Calendar>(), 0);
    bool deletedOnGoogle = false;
    // Looks for one matching request among those the fake server received, since other requests
    // may come before or after it.
    for (const auto& request : google.server().requests())
        deletedOnGoogle = deletedOnGoogle || (request.method == "DELETE" && request.path.find("team") != std::string::npos);
    EXPECT_TRUE(deletedOnGoogle);
}

}  // namespace
}  // namespace orvu
