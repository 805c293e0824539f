// The tray panel's "Quit Orvu" beside the real main window: the quit passes
// the window's quit guard, as the application menu's Quit does, so a
// question the inspector is waiting on is asked before anything quits, and
// a save of a whole series still on its way ends before the quit.

#include <QtTest/QSignalSpy>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/HeldRoute.h"
#include "orvu_Calendar/Inspector/QuitGuard.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarActionItem.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"

namespace orvu::test {
namespace {

class TrayPanelQuit : public InspectorWindowTest {
protected:
    void TearDown() override {
        panel.reset();
        InspectorWindowTest::TearDown();
    }

    // The panel with the hooks the application gives it.
    MenuBarMenu& makePanel() {
        MenuBarMenu::Environment environment;
        environment.clock = clock;
        environment.notifications = &center;
        environment.bringMainWindowToFront = [this] { delegate.bringMainWindowToFront(); };
        environment.quit = [this] { delegate.requestQuit(); };
        panel = std::make_unique<MenuBarMenu>([this] { return m_container; }, std::move(environment));
        return *panel;
    }

    // Clicks the panel's "Quit Orvu" row as the pointer does.
    void clickQuit() {
        panel->open();
        MenuBarActionItem* quit = nullptr;
        for (MenuBarRowItem* item : panel->items())
            if (auto* action = qobject_cast<MenuBarActionItem*>(item);
                action && action->title() == QStringLiteral("Quit Orvu"))
                quit = action;
        ASSERT_NE(quit, nullptr);
        QWidget* row = quit->rowView();
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        pump();
    }

    std::unique_ptr<MenuBarMenu> panel;
};

TEST_F(TrayPanelQuit, QuittingWhileTheScopeQuestionWaitsAsksItAndCancelKeepsOrvuOpen) {
    auto occurrence = storeWeeklyOccurrence();
    makeWindow();
    makePanel();
    inspect(occurrence);
    typeTitle(QStringLiteral(" moved"));
    controllerOf().commitNow();
    pump();
    QMessageBox* box = shownBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->text(), QStringLiteral("This is a recurring event"));
    QSignalSpy cancelled(&window->quitGuard(), &QuitGuard::quitCancelled);

    // The window closed to the tray, as it is when the tray's panel is used.
    window->hide();
    clickQuit();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_TRUE(window->quitGuard().isQuitPending()) << "the tray's quit went past the quit guard";
    EXPECT_EQ(shownBox(), box) << "the waiting question shows, still the user's to answer";

    ASSERT_NE(button(box, QStringLiteral("Cancel")), nullptr);
    button(box, QStringLiteral("Cancel"))->click();
    pump();
    EXPECT_EQ(cancelled.count(), 1) << "Cancel keeps Orvu open";
    EXPECT_FALSE(window->quitGuard().isQuitPending());
    EXPECT_EQ(onDisk(occurrence->id())->title(), occurrence->title()) << "nothing was saved for the user";
}

TEST_F(TrayPanelQuit, QuittingWhileAWholeSeriesSaveRunsWaitsForItToEnd) {
    auto occurrence = storeWeeklyOccurrence();
    makeWindow();
    makePanel();
    inspect(occurrence);
    typeTitle(QStringLiteral(" renamed"));
    controllerOf().commitNow();
    pump();
    QMessageBox* box = shownBox();
    ASSERT_NE(box, nullptr);
    QAbstractButton* series = button(box, QStringLiteral("All events in the series"));
    ASSERT_NE(series, nullptr);
    {
        // The series' master is on its way from Google while the user quits.
        HeldRoute held(google.server(), "GET", FakeGoogleCalendar::kEventPath);
        series->click();
        ASSERT_TRUE(controllerOf().model().isResolvingRecurringMaster());
        clickQuit();
        EXPECT_TRUE(window->quitGuard().isQuitPending()) << "the tray's quit did not wait for the series save";
    }
    settleSeriesLoad(controllerOf().model());
    pump();
    EXPECT_FALSE(window->quitGuard().isQuitPending()) << "the quit goes on once the series is saved";
    EXPECT_EQ(onDisk(Event::compoundID(QStringLiteral("primary"), QStringLiteral("s1")))->title(),
              QStringLiteral("Review renamed"));
}

}  // namespace
}  // namespace orvu::test
