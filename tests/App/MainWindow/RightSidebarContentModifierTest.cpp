/*
 * Posts window commands to a notification centre and checks what an object attached to the window
 * does to the model's sidebar state. Three inputs reach that object: commands from the centre,
 * changes of the inspector setting in the defaults, and whether a popup is open. Its results are
 * read from the model, apart from the focus report, which is a dialog on the window.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/RightSidebarContentModifier.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using Kind = RightSidebarContent::Kind;

// Holds a model, a bare window and the object under test, with no pane rendering the state.
class RightSidebarContentModifierTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotificationCenter center;
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<QWidget> window;
    // A child of the window, which deletes it; this pointer must not be used after the window is
    // reset.
    RightSidebarContentModifier* content = nullptr;

    void SetUp() override {
        // The setting is on before the object is built, so switching it off later is a real
        // change.
        defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
        model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{defaults, clock, false});
        window = std::make_unique<QWidget>();
        content = new RightSidebarContentModifier(*model, center, *defaults, window.get());
        window->show();
    }
    void TearDown() override {
        // Deletes the object under test as well, which has to happen while the model it refers to
        // still exists.
        window.reset();
        model.reset();
    }

    // Starts from the initial state, so nothing carries over from the case before. The expanded
    // flag is written after the search or inspector is opened, so opening cannot alter it.
    void set(bool showSidebar, bool expanded, Kind kind) {
        model->setShowRightSidebar(showSidebar);
        RightSidebarState state = RightSidebarState::initial();
        if (kind == Kind::search) state.openSearch();
        if (kind == Kind::inspector) state.inspectTask(QStringLiteral("t1"), false);
        state.isShortcutsExpanded = expanded;
        model->setRightSidebar(state);
    }
    void post(const char* name) { center.post(QString::fromLatin1(name)); }
};

// The command folds and unfolds the list where it shows ("?", Help >
// Keyboard Shortcuts and the list's own last row alike); where it does not
// it shows the list unfolded.
TEST_F(RightSidebarContentModifierTest, TheShortcutsCommandTogglesTheListWhereItShowsAndElseShowsItUnfolded) {
    // The first three values set up the sidebar; the last is the flag expected after one command.
    struct Case {
        const char* name;
        bool showSidebar, expanded;
        Kind kind;
        bool expectedExpanded;
    };
    // Only the row with the sidebar shown, the widgets in it and the list unfolded ends up folded.
    // In the other rows the list was folded or out of sight, so the command unfolds it.
    const Case cases[] = {
        {"shown, folded", true, false, Kind::widgets, true},
        {"shown, unfolded", true, true, Kind::widgets, false},
        {"hidden, folded", false, false, Kind::widgets, true},
        {"hidden, already unfolded", false, true, Kind::widgets, true},
        {"hidden, folded, searching", false, false, Kind::search, true},
        {"searching over the unfolded list", true, true, Kind::search, true},
        {"inspecting", true, false, Kind::inspector, true},
        {"inspecting over the unfolded list", true, true, Kind::inspector, true},
    };
    for (const auto& c : cases) {
        set(c.showSidebar, c.expanded, c.kind);
        post(RightSidebarContentModifier::kShowKeyboardShortcutsNotification);
        // Whatever the start, the sidebar ends up shown with the widgets in it, which replaces a
        // search or an inspector.
        EXPECT_TRUE(model->showRightSidebar()) << c.name;
        EXPECT_EQ(model->rightSidebar().isShortcutsExpanded, c.expectedExpanded) << c.name;
        EXPECT_EQ(model->rightSidebar().content.kind(), Kind::widgets) << c.name;
    }
}

TEST_F(RightSidebarContentModifierTest,
       EscapeFoldsThePanelAndClosesTheInspectorUnlessAPopoverHasTheKeyboard) {
    set(true, true, Kind::inspector);
    // With no popup open, a single command does both things.
    post(RightSidebarContentModifier::kDismissOverlayNotification);
    EXPECT_FALSE(model->rightSidebar().isShortcutsExpanded);
    EXPECT_EQ(model->rightSidebar().content.kind(), Kind::widgets);

    set(true, true, Kind::inspector);
    // A parentless popup takes the keyboard while shown. The same command then still folds the
    // list but leaves the inspector open.
    QWidget popover(nullptr, Qt::Popup);
    popover.resize(200, 100);
    popover.show();
    QCoreApplication::processEvents();
    post(RightSidebarContentModifier::kDismissOverlayNotification);
    EXPECT_FALSE(model->rightSidebar().isShortcutsExpanded);
    EXPECT_EQ(model->rightSidebar().content.kind(), Kind::inspector);
}

TEST_F(RightSidebarContentModifierTest, TurningTheInspectorEditorOffClosesTheInspectorAndOnChangesNothing) {
    set(true, false, Kind::inspector);
    // The change is noticed through the defaults themselves; no command is posted and no event
    // loop turn is needed.
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), false);
    EXPECT_EQ(model->rightSidebar().content.kind(), Kind::widgets);

    set(true, false, Kind::inspector);
    // The setting was off until here while the model held an inspector, so this is a change from
    // off to on, and it leaves the inspector alone.
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    EXPECT_EQ(model->rightSidebar().content.kind(), Kind::inspector);
}

TEST_F(RightSidebarContentModifierTest, TheFocusReportOpensOneSheetAtATime) {
    post(RightSidebarContentModifier::kShowFocusReportNotification);
    QDialog* sheet = content->focusReportSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    post(RightSidebarContentModifier::kShowFocusReportNotification);
    EXPECT_EQ(content->focusReportSheet(), sheet);
    // Counting the dialogs on the window also catches a second one that the accessor would not
    // return.
    EXPECT_EQ(window->findChildren<QDialog*>().size(), 1);

    sheet->close();
    // The report is asked about only after the event loop has had a turn to finish the closing.
    QCoreApplication::processEvents();
    EXPECT_FALSE(content->showsFocusReport());
}

}  // namespace
}  // namespace orvu
