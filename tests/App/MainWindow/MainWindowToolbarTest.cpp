/*
 * Drives the toolbar directly with hand-made states and checks its controls, and records the
 * actions that its clicks call. An update is only queued; the helper that applies a state also
 * processes events, after which the controls and the applied state can be read. Clicks append to
 * one shared list, so the tests can check the order of calls as well as their number. The toolbar
 * compares a new state with the last applied state, not with what the controls show, and several
 * tests rest on that.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolButton>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"

namespace orvu {
namespace {

class MainWindowToolbarTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotificationCenter center;
    QMainWindow window;
    MainWindowToolbar* toolbar = nullptr;
    QStringList calls;
    MainWindowToolbarActions actions;

    void SetUp() override {
        // The fixture never deletes the toolbar; it belongs to the window passed here.
        toolbar = new MainWindowToolbar(center, clock, &window);
        window.addToolBar(toolbar);
        // A QToolBar can move items that do not fit behind its extension button, so the width
        // leaves room for the visibility checks.
        window.resize(1200, 700);
        // isVisible() is true only for a widget whose window is shown, which the spinner check
        // needs.
        window.show();
        actions.selectViewMode = [this](CalendarViewMode mode) {
            // Modes are logged as their enum numbers: month gives "viewMode 2".
            calls << QStringLiteral("viewMode %1").arg(static_cast<int>(mode));
        };
        actions.selectSidebarMode = [this](LeftSidebarMode mode) {
            calls << QStringLiteral("sidebarMode %1").arg(static_cast<int>(mode));
        };
        actions.newEvent = [this] { calls << "newEvent"; };
        // The bool is formatted as a number, so on is "focus 1" and off is "focus 0".
        actions.setFocus = [this](bool on) { calls << QStringLiteral("focus %1").arg(on); };
        actions.search = [this] { calls << "search"; };
        actions.sync = [this] { calls << "sync"; };
        actions.toggleInspector = [this] { calls << "inspector"; };
    }

    void apply(const MainWindowToolbarState& state) {
        toolbar->update(state, actions);
        QCoreApplication::processEvents();
    }
};

// Clicks put the controls at odds with the applied state on purpose: if the toolbar wrote an equal
// state again, week would be checked and focus would be off once more.
TEST_F(MainWindowToolbarTest, AnEqualStateTouchesNoControl) {
    MainWindowToolbarState state;
    state.canSync = true;
    apply(state);
    // Week is the default view mode, so the later click on day is a real change.
    ASSERT_TRUE(toolbar->viewModeSegment(CalendarViewMode::week)->isChecked());

    // The user's clicks move the controls; no new state arrives for them.
    toolbar->viewModeSegment(CalendarViewMode::day)->click();
    toolbar->focusButton()->click();
    apply(state);
    EXPECT_TRUE(toolbar->viewModeSegment(CalendarViewMode::day)->isChecked());
    EXPECT_TRUE(toolbar->focusButton()->isChecked());

    // A state that changes one field touches only that field's control.
    state.canSync = false;
    apply(state);
    // The state still says week and focus off. Only canSync differs from the last applied state,
    // so the clicked controls must keep their positions.
    EXPECT_TRUE(toolbar->viewModeSegment(CalendarViewMode::day)->isChecked());
    EXPECT_TRUE(toolbar->focusButton()->isChecked());
    EXPECT_FALSE(toolbar->syncButton()->isEnabled());
    EXPECT_EQ(toolbar->appliedState(), state);
}

TEST_F(MainWindowToolbarTest, UpdatesInOneTurnApplyOnceTheLastState) {
    MainWindowToolbarState state;
    state.viewMode = CalendarViewMode::day;
    toolbar->update(state, actions);
    state.viewMode = CalendarViewMode::month;
    toolbar->update(state, actions);
    // Neither call may apply its state at once. When the queued update runs, month must win and
    // day must leave no trace.
    EXPECT_FALSE(toolbar->appliedState().has_value());
    QCoreApplication::processEvents();
    EXPECT_EQ(toolbar->appliedState(), state);
    EXPECT_TRUE(toolbar->viewModeSegment(CalendarViewMode::month)->isChecked());
}

TEST_F(MainWindowToolbarTest, MonthDisablesTheFocusButton) {
    // Month comes first, so the day case also proves that the button is enabled again after having
    // been disabled.
    const std::pair<CalendarViewMode, bool> cases[] = {
        {CalendarViewMode::month, false}, {CalendarViewMode::day, true}, {CalendarViewMode::week, true}};
    for (const auto& [mode, enabled] : cases) {
        MainWindowToolbarState state;
        state.viewMode = mode;
        apply(state);
        EXPECT_EQ(toolbar->focusButton()->isEnabled(), enabled) << static_cast<int>(mode);
        EXPECT_TRUE(toolbar->viewModeSegment(mode)->isChecked());
    }
}

TEST_F(MainWindowToolbarTest, PendingInvitationsShowInTheTooltipAndTheBadgeOfBothSwitches) {
    struct Case {
        qint64 count;
        QString tooltip;
        bool badgeShown;
    };
    // The second zero checks the way back: after 3, the count must leave the tooltip and the badge
    // must hide again.
    const Case cases[] = {{0, "Invitations", false}, {3, "Invitations (3)", true}, {0, "Invitations", false}};
    for (const auto& c : cases) {
        MainWindowToolbarState state;
        state.invitationCount = c.count;
        apply(state);
        for (int copy = 0; copy < 2; ++copy) {
            EXPECT_EQ(toolbar->sidebarModeSegment(copy, LeftSidebarMode::invitations)->toolTip(), c.tooltip);
            // isHidden() reads the badge's own hidden flag. isVisible() would not do, because one
            // of the two switches is itself hidden at any time and its badge would then never
            // count as visible.
            EXPECT_EQ(!toolbar->invitationBadge(copy)->isHidden(), c.badgeShown) << c.count;
            if (c.badgeShown) {
                EXPECT_EQ(toolbar->invitationBadge(copy)->text(), "3");
            }
        }
    }
}

TEST_F(MainWindowToolbarTest, RefreshShowsOnlyTheSpinnerWhileSyncingAndFollowsCanSync) {
    MainWindowToolbarState state;
    state.canSync = true;
    apply(state);
    EXPECT_FALSE(toolbar->syncButton()->icon().isNull());
    EXPECT_FALSE(toolbar->syncSpinner()->isSpinning());

    state.isSyncing = true;
    apply(state);
    // The icon is taken off the button while the spinner runs, so the two are never drawn over
    // each other.
    EXPECT_TRUE(toolbar->syncButton()->icon().isNull());
    EXPECT_TRUE(toolbar->syncSpinner()->isSpinning());
    EXPECT_TRUE(toolbar->syncSpinner()->isVisible());

    state.isSyncing = false;
    apply(state);
    EXPECT_FALSE(toolbar->syncButton()->icon().isNull());
    EXPECT_FALSE(toolbar->syncSpinner()->isSpinning());
    EXPECT_FALSE(toolbar->syncSpinner()->isVisible());

    // canSync alone must disable the button: without it, both the idle and the syncing state leave
    // the button disabled.
    for (const bool syncing : {false, true}) {
        state.isSyncing = syncing;
        state.canSync = false;
        apply(state);
        EXPECT_FALSE(toolbar->syncButton()->isEnabled()) << syncing;
    }
}

TEST_F(MainWindowToolbarTest, ExactlyOneSidebarSwitchShowsBesideOrAfterTheSidebar) {
    MainWindowToolbarState state;
    state.sidebarMode = LeftSidebarMode::invitations;
    // The last step shows the sidebar again, so the swap is checked in both directions.
    for (const bool hidden : {false, true, false}) {
        state.sidebarHidden = hidden;
        apply(state);
        EXPECT_EQ(toolbar->sidebarModeItem(0)->isVisible(), !hidden);
        EXPECT_EQ(toolbar->sidebarModeItem(1)->isVisible(), hidden);
        // Both copies follow the mode, including the hidden one, so the selection is already right
        // when the switches swap.
        for (int copy = 0; copy < 2; ++copy)
            EXPECT_TRUE(toolbar->sidebarModeSegment(copy, LeftSidebarMode::invitations)->isChecked());
    }
}

TEST_F(MainWindowToolbarTest, ClicksCallOneActionAndTheViewModeSwitchAnnouncesItselfFirst) {
    // Before any state, clicks call nothing (the announcement still goes out).
    int announcements = 0;
    auto token =
        center.addObserver(MainWindowToolbar::kViewModePickerClickedNotification, [&](const Notification&) {
            ++announcements;
            calls << "announced";
        });
    // The actions travel with the state, and none has been applied yet, so this click leaves just
    // the announcement and the new-event trigger leaves nothing.
    toolbar->viewModeSegment(CalendarViewMode::day)->click();
    toolbar->newEventAction()->trigger();
    EXPECT_EQ(calls, QStringList({"announced"}));
    // The list starts afresh here but the counter does not, which is why the total at the end is
    // 2.
    calls.clear();

    MainWindowToolbarState state;
    state.canSync = true;
    apply(state);
    toolbar->viewModeSegment(CalendarViewMode::month)->click();
    toolbar->sidebarModeSegment(0, LeftSidebarMode::invitations)->click();
    toolbar->newEventAction()->trigger();
    // Focus still answers after the click on month, because the button is disabled by an applied
    // state and the applied one still says week. Two clicks give on, then off.
    toolbar->focusButton()->click();
    toolbar->focusButton()->click();
    toolbar->searchAction()->trigger();
    toolbar->syncButton()->click();
    toolbar->inspectorAction()->trigger();
    // "announced" must stand before "viewMode 2": observers hear of the click before the mode is
    // selected.
    EXPECT_EQ(calls, QStringList({"announced", "viewMode 2", "sidebarMode 1", "newEvent", "focus 1",
                                  "focus 0", "search", "sync", "inspector"}));
    EXPECT_EQ(announcements, 2);
}

}  // namespace
}  // namespace orvu
