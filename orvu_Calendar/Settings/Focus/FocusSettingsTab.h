#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Settings/SettingsForm.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QSpinBox;

namespace orvu {

class FocusSessionLog;
class FocusSyncRunner;
class FocusSyncSetupDialog;
class Keychain;
class PomodoroService;
class SettingsAdvanced;
class SettingsSection;
class ShortcutsHelpPopover;
class SystemFocusSwitch;
class UserDefaults;

// The settings window's Focus pane: the timer's rhythm and the daily goal,
// the exact-time display and clearing the focus history (in "Advanced"), the
// focus sync through a synced folder, the desktop's Focus through the user's
// two hooks, and the Raycast mirroring.
//
// It keeps no model: every control shows a preference or a service's state
// and writes its one key (or calls its service) only when the user changes
// it, so opening the pane writes nothing. The rhythm follows the timer and is
// offered only while the timer is at rest (neither counting down nor paused
// part-way through a phase, no focus block). A focus sync set up or left
// here takes effect at once (the runner makes the sync again), and the
// sessions header follows the sync of the moment. The system Focus section
// shows only while the switch has its hooks runner (it appears when the
// runner arrives); the Raycast section only while Raycast is installed,
// decided when the pane is built. Nothing is run from the pane: the hooks
// folder is only opened.
//
// Main thread only. The session log must outlive the pane; the pane lets go
// of the other services when they go.
class FocusSettingsTab : public SettingsForm {
    Q_OBJECT
public:
    static constexpr const char* kGoalKey = "focusDailyGoalMinutes";
    static constexpr const char* kShowsExactTimeKey = "pomodoroShowsExactTime";
    static constexpr int kDefaultGoalMinutes = 120;
    static constexpr int kMinimumGoalMinutes = 15;
    static constexpr int kMaximumGoalMinutes = 720;
    static constexpr int kGoalStepMinutes = 15;

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // The timer (absent: the rhythm row is disabled and shows no choice).
        QPointer<PomodoroService> pomodoro;
        // The session log whose history "Clear History" clears (absent: the
        // clear reports 0 sessions, as with no store yet).
        FocusSessionLog* focusLog = nullptr;
        // Asks the focus widget for a new export; called once per goal change.
        std::function<void()> requestWidgetExport;
        // The running focus sync, for the sessions header's state (absent:
        // no state shown).
        QPointer<FocusSyncRunner> focusSync;
        // Where folder keys are kept (absent: no sync section).
        std::shared_ptr<Keychain> keychain;
        // Asks the user for a folder (empty: cancelled); absent: a folder dialog.
        std::function<QString(QWidget* parent)> chooseFolder;
        // The desktop Focus switch (absent, or without runner: no section).
        QPointer<SystemFocusSwitch> systemFocus;
        // The hooks folder (empty: <XdgPaths::orvuConfigDir()>/hooks).
        QString hooksFolder;
        // Opens a local folder in the file manager; absent: QDesktopServices.
        std::function<bool(const QUrl&)> openUrl;
        // Whether Raycast is installed; absent: RaycastFocusBridge's answer.
        std::function<bool()> isRaycastInstalled;
    };

    explicit FocusSettingsTab(Environment environment, QWidget* parent = nullptr);
    ~FocusSettingsTab() override;

    // The folder the hooks live in.
    QString hooksFolder() const { return m_hooksFolder; }

    // Sessions.
    // The rhythm's four choices, in PomodoroModes::all order.
    QAbstractButton* rhythmButton(int index) const { return m_rhythm[static_cast<size_t>(index)]; }
    QWidget* rhythmPicker() const { return m_rhythmPicker; }
    QSpinBox* goalStepper() const { return m_goal; }
    QLabel* goalText() const { return m_goalText; }
    // The sessions header's sync state ("Synced"/"Sync unavailable"); empty when none is shown.
    QString syncStateText() const;

    // Advanced.
    SettingsAdvanced* advanced() const { return m_advanced; }
    QCheckBox* showsExactTimeSwitch() const { return m_exactTime; }
    QPushButton* clearHistoryButton() const { return m_clear; }
    // The confirmation while it is open; null otherwise.
    QMessageBox* clearConfirmation() const;
    // The clear's failure alert while it is open; null otherwise.
    QMessageBox* clearFailedAlert() const;
    // "Cleared N sessions." once a clear has run; empty before.
    QString clearedText() const;
    // Opens the confirmation; its "Clear History" calls clearHistory().
    void confirmClearHistory();
    void clearHistory();

    // Focus sync (null without a keychain).
    SettingsSection* syncSection() const { return m_syncSection; }
    QLabel* syncStatusText() const { return m_syncStatus; }
    QPushButton* syncSetUpButton() const { return m_syncSetUp; }
    QPushButton* syncLeaveButton() const { return m_syncLeave; }
    // The set-up dialog while it is open; null otherwise.
    FocusSyncSetupDialog* syncSetupDialog() const;
    void openSyncSetup();
    // The leave confirmation while it is open; null otherwise.
    QMessageBox* leaveConfirmation() const;
    void confirmLeaveSync();
    // Re-reads the folder's state (done on show and after every change).
    void refreshSyncStatus();

    // System Focus (null without the switch; hidden while it has no runner).
    SettingsSection* systemFocusSection() const { return m_systemSection; }
    QCheckBox* systemFocusSwitch() const { return m_systemSwitch; }
    // The header's status label ("Hooks found"/"Hooks missing"); empty when none.
    QString systemFocusStatusText() const;
    // The row under the switch: the warning and "Open Hooks Folder".
    QWidget* systemFocusStatusRow() const { return m_statusRow; }
    QLabel* systemFocusWarning() const { return m_statusWarning; }
    QPushButton* openHooksFolderButton() const { return m_openHooks; }
    QAbstractButton* hooksHelpButton() const { return m_helpButton; }
    ShortcutsHelpPopover* hooksHelp() const;
    void showHooksHelp();
    // Makes the hooks folder (0700) when missing and opens it; false, with a
    // message shown, when it cannot be made.
    bool openHooksFolder();

    // Raycast (null while the section is absent).
    SettingsSection* raycastSection() const { return m_raycastSection; }
    QCheckBox* raycastSwitch() const { return m_raycastSwitch; }
    QLineEdit* raycastCategoriesField() const { return m_raycastCategories; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSessions();
    void buildAdvanced();
    void buildSync();
    void buildSystemFocus();
    void buildRaycast();
    void followTimer();
    void showGoal(int minutes);
    void followDefaults(const QString& key);
    void followSyncAvailability();
    void followSync();
    void followSystemFocus();
    void refreshSystemFocusStatus();
    void setSyncStatus(const QString& text, bool setUp);
    void leaveSync();
    static QCoro::Task<void> readSyncStatus(QPointer<FocusSettingsTab> pane,
                                            std::shared_ptr<Keychain> keychain, QString folder,
                                            quint64 generation);
    static QCoro::Task<void> runLeave(QPointer<FocusSettingsTab> pane, std::shared_ptr<Keychain> keychain,
                                      QString folder);
    QString storedSyncFolder() const;
    void openUrl(const QUrl& url);

    Environment m_env;
    QString m_hooksFolder;
    std::optional<qint64> m_cleared;

    QWidget* m_rhythmPicker = nullptr;
    std::array<QAbstractButton*, 4> m_rhythm{};
    QSpinBox* m_goal = nullptr;
    QLabel* m_goalText = nullptr;
    QLabel* m_syncState = nullptr;
    QLabel* m_syncStateIcon = nullptr;
    QMetaObject::Connection m_syncAvailability;

    SettingsAdvanced* m_advanced = nullptr;
    QCheckBox* m_exactTime = nullptr;
    QPushButton* m_clear = nullptr;
    QLabel* m_clearedText = nullptr;
    SettingsSection* m_historySection = nullptr;
    QPointer<QMessageBox> m_confirmation;
    QPointer<QMessageBox> m_failure;

    SettingsSection* m_syncSection = nullptr;
    QLabel* m_syncStatus = nullptr;
    QPushButton* m_syncSetUp = nullptr;
    QPushButton* m_syncLeave = nullptr;
    QPointer<FocusSyncSetupDialog> m_setup;
    QPointer<QMessageBox> m_leaveConfirmation;
    quint64 m_syncGeneration = 0;
    bool m_leaving = false;

    SettingsSection* m_systemSection = nullptr;
    QCheckBox* m_systemSwitch = nullptr;
    QLabel* m_statusIcon = nullptr;
    QLabel* m_statusLabel = nullptr;
    QWidget* m_statusRow = nullptr;
    QLabel* m_statusWarning = nullptr;
    QPushButton* m_openHooks = nullptr;
    QAbstractButton* m_helpButton = nullptr;
    QPointer<ShortcutsHelpPopover> m_help;

    SettingsSection* m_raycastSection = nullptr;
    QCheckBox* m_raycastSwitch = nullptr;
    QLineEdit* m_raycastCategories = nullptr;
    QWidget* m_raycastCategoriesRow = nullptr;
};

}  // namespace orvu
