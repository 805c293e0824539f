#pragma once

#include <QtCore/QString>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/MainWindow/BusyIndicator.h"
#include "orvu_Calendar/ViewData/MainWindowItems.h"

class QAction;
class QButtonGroup;
class QToolButton;

namespace orvu {

class NotificationCenter;

// What the toolbar shows; equal states show the same.
struct MainWindowToolbarState {
    CalendarViewMode viewMode = CalendarViewMode::week;
    LeftSidebarMode sidebarMode = LeftSidebarMode::calendars;
    qint64 invitationCount = 0;
    bool sidebarHidden = false;
    // The focus-time selection mode is on.
    bool isFocusOn = false;
    // A sync started from the window runs: Refresh shows the spinner.
    bool isSyncing = false;
    bool canSync = false;
    // Why Refresh is unavailable, for its tooltip (empty: no reason given).
    QString syncUnavailableReason;
    AppTypography typography;

    friend bool operator==(const MainWindowToolbarState&, const MainWindowToolbarState&) = default;
};

// What the toolbar's controls do; an empty callback does nothing.
struct MainWindowToolbarActions {
    std::function<void(CalendarViewMode)> selectViewMode;
    std::function<void(LeftSidebarMode)> selectSidebarMode;
    std::function<void()> newEvent;
    // The focus button's new on/off state.
    std::function<void(bool)> setFocus;
    std::function<void()> search;
    std::function<void()> sync;
    std::function<void()> toggleInspector;
};

// The count of invitations waiting for a reply, painted as a red pill over
// the invitations segment; hidden at zero. Main thread only.
class ToolbarCountBadge : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarCountBadge(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

// The main window's toolbar, left to right: the switch between the calendar
// list and the invitations (with the pending-invitation badge; one copy
// beside the open sidebar, one after it while the sidebar is collapsed),
// "New event" with the focus-time toggle, the Day/Week/Month switch in the
// centre, then Search, Refresh and the right-sidebar toggle.
//
// The controls follow the states handed to update() and nothing else: a
// state is applied on the next turn of the event loop (several updates in
// one turn apply once), and only the controls whose field differs from the
// state last applied are touched. A click calls one action; the view-mode
// switch first posts "orvu.viewModePickerClicked". Clicks before the first
// update call nothing. The left sidebar's width limits are the split view's
// own business here, so the toolbar sizes no sidebar. Main thread only.
class MainWindowToolbar : public QToolBar {
    Q_OBJECT
public:
    static constexpr const char* kViewModePickerClickedNotification = "orvu.viewModePickerClicked";

    MainWindowToolbar(NotificationCenter& center, std::shared_ptr<Clock> clock, QWidget* parent = nullptr);
    ~MainWindowToolbar() override;

    // Keeps the actions; an equal state schedules nothing.
    void update(const MainWindowToolbarState& state, const MainWindowToolbarActions& actions);
    // The state last applied to the controls; none before the first apply.
    const std::optional<MainWindowToolbarState>& appliedState() const { return m_applied; }

    // The controls, for the window and for tests. `copy` 0 is the switch
    // beside the open sidebar, 1 the one after the collapsed sidebar.
    QToolButton* sidebarModeSegment(int copy, LeftSidebarMode mode) const;
    QAction* sidebarModeItem(int copy) const { return m_sidebarModeItems.at(copy); }
    ToolbarCountBadge* invitationBadge(int copy) const { return m_badges.at(copy); }
    QToolButton* viewModeSegment(CalendarViewMode mode) const;
    QWidget* viewModeSwitch() const { return m_viewModeSwitch; }
    QAction* newEventAction() const { return m_newEvent; }
    QToolButton* focusButton() const { return m_focusButton; }
    QAction* searchAction() const { return m_search; }
    QToolButton* syncButton() const { return m_syncButton; }
    BusyIndicator* syncSpinner() const { return m_syncSpinner; }
    QAction* inspectorAction() const { return m_inspector; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyState();
    void placeBadge(int copy);
    void applyTypography(const AppTypography& typography);
    void applyInvitationCount(qint64 count);
    void viewModeClicked(int segment);
    void sidebarModeClicked(int segment);

    NotificationCenter& m_center;
    std::optional<MainWindowToolbarState> m_state;
    std::optional<MainWindowToolbarActions> m_actions;
    std::optional<MainWindowToolbarState> m_applied;
    bool m_applyScheduled = false;

    std::array<QWidget*, 2> m_sidebarModeSwitches{};
    std::array<QButtonGroup*, 2> m_sidebarModeGroups{};
    std::array<QAction*, 2> m_sidebarModeItems{};
    std::array<ToolbarCountBadge*, 2> m_badges{};
    QWidget* m_viewModeSwitch = nullptr;
    QButtonGroup* m_viewModeGroup = nullptr;
    QAction* m_newEvent = nullptr;
    QToolButton* m_focusButton = nullptr;
    QAction* m_search = nullptr;
    QToolButton* m_syncButton = nullptr;
    BusyIndicator* m_syncSpinner = nullptr;
    QAction* m_inspector = nullptr;
};

}  // namespace orvu
