#include "orvu_Calendar/MainWindow/MainWindowToolbarBridge.h"

#include "orvu_Calendar/MainWindow/MainWindowCommands.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

MainWindowToolbarActions toolbarActions(MainWindowCommands& commands) {
    MainWindowToolbarActions actions;
    actions.selectViewMode = [&commands](CalendarViewMode mode) { commands.selectViewMode(mode); };
    actions.selectSidebarMode = [&commands](LeftSidebarMode mode) { commands.selectSidebarMode(mode); };
    actions.newEvent = [&commands] { commands.newEventFromToolbar(); };
    actions.setFocus = [&commands](bool on) { commands.setFocusSelection(on); };
    actions.search = [&commands] { commands.toggleSearch(); };
    actions.sync = [&commands] { commands.sync(); };
    actions.toggleInspector = [&commands] { commands.toggleInspector(); };
    return actions;
}

MainWindowToolbarBridge::MainWindowToolbarBridge(MainWindowModel& model, MainWindowToolbar& toolbar,
                                                 MainWindowToolbarActions actions, AppTypography typography,
                                                 QObject* parent)
    : QObject(parent),
      m_model(model),
      m_toolbar(toolbar),
      m_actions(std::move(actions)),
      m_typography(typography) {
    connect(&m_model, &MainWindowModel::viewModeChanged, this, &MainWindowToolbarBridge::push);
    connect(&m_model, &MainWindowModel::sidebarModeChanged, this, &MainWindowToolbarBridge::push);
    connect(&m_model, &MainWindowModel::showsLeftSidebarChanged, this, &MainWindowToolbarBridge::push);
    connect(&m_model, &MainWindowModel::isFocusSelectionModeChanged, this, &MainWindowToolbarBridge::push);
    push();
}

MainWindowToolbarState MainWindowToolbarBridge::state() const {
    MainWindowToolbarState state;
    state.viewMode = m_model.viewMode();
    state.sidebarMode = m_model.sidebarMode();
    state.invitationCount = m_invitationCount;
    state.sidebarHidden = !m_model.showsLeftSidebar();
    state.isFocusOn = m_model.isFocusSelectionMode();
    state.isSyncing = m_isSyncing;
    state.canSync = m_canSync;
    state.syncUnavailableReason = m_syncUnavailableReason;
    state.typography = m_typography;
    return state;
}

void MainWindowToolbarBridge::setInvitationCount(qint64 count) {
    m_invitationCount = count;
    push();
}

void MainWindowToolbarBridge::setTypography(const AppTypography& typography) {
    m_typography = typography;
    push();
}

void MainWindowToolbarBridge::setSyncState(bool isSyncing, bool canSync, const QString& unavailableReason) {
    m_isSyncing = isSyncing;
    m_canSync = canSync;
    m_syncUnavailableReason = unavailableReason;
    push();
}

void MainWindowToolbarBridge::push() {
    m_toolbar.update(state(), m_actions);
}

}  // namespace orvu
