// The tray panel's "Quit orvu" beside the real main window: the quit passes
// the window's quit guard, as the application menu's Quit does, so a
// question the inspector is waiting on is asked before anything quits.

#include <QtTest/QSignalSpy>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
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

    // Clicks the panel's "Quit orvu" row as the pointer does.
    void clickQuit() {
        panel->open();
        MenuBarActionItem* quit = nullptr;
        for (MenuBarRowItem* item : panel->items())
            if (auto* action = qobject_cast<MenuBarActionItem*>(item);
                action && action->title() == QStringLiteral("Quit orvu"))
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

    clickQuit();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_TRUE(window->quitGuard().isQuitPending()) << "the tray's quit went past the quit guard";
    EXPECT_EQ(shownBox(), box) << "the waiting question is still the user's to answer";
    EXPECT_TRUE(window->isVisible());

    ASSERT_NE(button(box, QStringLiteral("Cancel")), nullptr);
    button(box, QStringLiteral("Cancel"))->click();
    pump();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(window->isVisible()) << "Cancel keeps Orvu open";
    EXPECT_FALSE(window->quitGuard().isQuitPending());
    EXPECT_EQ(onDisk(occurrence->id())->title(), occurrence->title()) << "nothing was saved for the user";
}

}  // namespace
}  // namespace orvu::test
