#pragma once

#include <QtCore/QObject>

#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"

namespace orvu {

class MainWindowCommands;
class MainWindowModel;

// The toolbar's actions as the window's commands: each control calls the
// matching command. `commands` must outlive every use of the actions.
MainWindowToolbarActions toolbarActions(MainWindowCommands& commands);

// Keeps the toolbar in step with the window: builds a MainWindowToolbarState
// from the model (view mode, sidebar mode, the left sidebar's visibility,
// focus selection), the theme's typography, the sync state and the count of
// invitations waiting for a reply, and hands it with the window's actions to
// the toolbar whenever any of them changes. The count starts at 0 and is
// whatever the invitation counter last wrote; the sync state is the window's
// data-maintenance state (false, false until told). Main thread only.
class MainWindowToolbarBridge : public QObject {
    Q_OBJECT
public:
    MainWindowToolbarBridge(MainWindowModel& model, MainWindowToolbar& toolbar,
                            MainWindowToolbarActions actions, AppTypography typography = {},
                            QObject* parent = nullptr);

    MainWindowToolbarState state() const;
    qint64 invitationCount() const { return m_invitationCount; }

    void setInvitationCount(qint64 count);
    void setTypography(const AppTypography& typography);
    // `unavailableReason`: why no sync can run now (the Refresh tooltip).
    void setSyncState(bool isSyncing, bool canSync, const QString& unavailableReason = {});

private:
    void push();

    MainWindowModel& m_model;
    MainWindowToolbar& m_toolbar;
    MainWindowToolbarActions m_actions;
    AppTypography m_typography;
    qint64 m_invitationCount = 0;
    bool m_isSyncing = false;
    bool m_canSync = false;
    QString m_syncUnavailableReason;
};

}  // namespace orvu
