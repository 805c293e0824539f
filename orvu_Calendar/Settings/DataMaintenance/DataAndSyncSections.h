#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceOperation.h"

class QComboBox;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;

namespace orvu {

class DataMaintenanceController;
class NotificationCenter;
class SettingsSection;
class SyncManager;
class SyncedSettings;
class UserDefaults;

// The accounts pane's data-and-sync sections: "Sync" (status, last
// successful sync, progress, the error, the sync interval or the live-updates
// text), "Settings Sync" (the keyring settings-sync rows) and "Maintenance"
// (the four data operations, two behind a confirmation, and the sync
// diagnostics), each a SettingsSection whose rows that do not apply now
// (progress, the error, the interval or live updates) are hidden. Every
// action goes to the data-maintenance controller; what it shows is the
// controller's and the sync manager's state, followed through their signals.
// Showing the sections refreshes the controller's snapshots, and so does
// every new last-sync date of the engine.
//
// The interval picker writes "syncIntervalMinutes" only when the user picks
// another value (a missing key shows 5) and then posts
// "orvu.syncIntervalChanged" once. Main thread only; the environment's
// objects outlive the widget.
class DataAndSyncSections : public QWidget {
    Q_OBJECT

public:
    struct Environment {
        DataMaintenanceController* controller = nullptr;  // required
        SyncManager* syncManager = nullptr;               // absent: no engine state is shown
        std::shared_ptr<UserDefaults> defaults;           // required
        NotificationCenter* notifications = nullptr;      // the default centre when null
        SyncedSettings* syncedSettings = nullptr;         // absent: no settings-sync section
    };

    static constexpr const char* kSyncIntervalKey = "syncIntervalMinutes";
    static constexpr int kDefaultSyncIntervalMinutes = 5;

    explicit DataAndSyncSections(Environment environment, QWidget* parent = nullptr);
    ~DataAndSyncSections() override;

    // What a host pane calls to build the sections into its content.
    static std::function<QWidget*(QWidget* parent)> factory(Environment environment);

    // The texts derived from the state.
    std::optional<QString> displayedError() const;
    QString statusText() const;
    QString progressText() const;
    // The status row's indicator: "spinner", "exclamationmark.triangle.fill",
    // "circle.fill" or "checkmark.circle.fill".
    QString indicatorSymbol() const { return m_indicatorSymbol; }

    QLabel* statusLabel() const { return m_status; }
    QLabel* lastSyncLabel() const { return m_lastSync; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* errorLabel() const { return m_error; }
    QComboBox* intervalPicker() const { return m_interval; }
    QLabel* updateModeLabel() const { return m_updateMode; }
    QPushButton* operationButton(DataMaintenanceOperation operation) const;
    QPushButton* diagnosticsButton() const { return m_diagnostics; }
    // The confirmation on screen, if any.
    QMessageBox* confirmation() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void refresh();
    void start(DataMaintenanceOperation operation);
    void confirm(DataMaintenanceOperation operation);
    void chooseInterval(int index);

    Environment m_environment;
    SettingsSection* m_syncSection = nullptr;
    QLabel* m_indicator = nullptr;
    QProgressBar* m_spinner = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_lastSync = nullptr;
    QWidget* m_progressRow = nullptr;
    QLabel* m_progressLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QWidget* m_errorRow = nullptr;
    QLabel* m_error = nullptr;
    QComboBox* m_interval = nullptr;
    QLabel* m_updateMode = nullptr;
    QPushButton* m_syncNow = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_resync = nullptr;
    QPushButton* m_rebuild = nullptr;
    QPushButton* m_diagnostics = nullptr;
    QPointer<QMessageBox> m_confirmation;
    QString m_indicatorSymbol;
};

}  // namespace orvu
