#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceOperation.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceServicing.h"
#include "orvu_Calendar/Settings/DataMaintenance/LauncherSyncController.h"

namespace orvu {

class Clock;

// The one owner of the four data operations (sync now, reload the event
// history, rebuild the local calendar cache, force a full resync) and of the
// sync diagnostics switch, for the settings sections, the main menu, the
// launcher menu and the toolbar. It decides from five snapshots of the
// application's state and from its engine whether an operation may run now
// (availability(), with the sentence that tells the user why not), runs one
// at a time and publishes which one runs, how far it got, when the data were
// last synced and the text of a refusal or failure. It keeps nothing on
// disk.
//
// Every field has its own change signal, emitted only when a write changes
// the value; stateChanged() follows each of them and every change of the
// engine's flags the application forwards through engineStateDidChange(), so
// a view that shows availability() can follow that one signal.
//
// Owned by the application; main thread only. perform() suspends only while
// the engine works; a progress report that arrives after its operation ended
// changes nothing.
//
//   DataMaintenanceController controller({clock, [&] { return monitor.isConnected(); }});
//   controller.setService(std::make_shared<SyncManagerMaintenanceService>(&syncManager));
//   co_await controller.perform(DataMaintenanceOperation::syncNow);
class DataMaintenanceController : public QObject, public LauncherSyncController {
    Q_OBJECT

public:
    enum class Availability { available, notReady, offline, noAccounts, restrictedRuntime, onboarding, busy };

    struct Environment {
        std::shared_ptr<Clock> clock;  // the time of a success the engine did not date
        // Whether the network is reachable now (absent: it is).
        std::function<bool()> connectivity;
    };

    explicit DataMaintenanceController(Environment environment, QObject* parent = nullptr);
    ~DataMaintenanceController() override;

    // The user-facing sentence of a reason; empty for `available`.
    static QString message(Availability availability);

    // ---- Engine ----
    const std::shared_ptr<DataMaintenanceServicing>& service() const { return m_service; }
    void setService(std::shared_ptr<DataMaintenanceServicing> service);
    // The engine's flags changed (the application forwards its signals).
    void engineStateDidChange();

    // ---- Snapshots of the application's state ----
    bool isBootstrapReady() const { return m_isBootstrapReady; }
    void setIsBootstrapReady(bool value);
    bool hasAccountsSnapshot() const { return m_hasAccountsSnapshot; }
    void setHasAccountsSnapshot(bool value);
    // Demo mode, an automated test run or the large debug store.
    bool isRestrictedRuntime() const { return m_isRestrictedRuntime; }
    void setIsRestrictedRuntime(bool value);
    bool isOnboarding() const { return m_isOnboarding; }
    void setIsOnboarding(bool value);
    bool isOnlineSnapshot() const { return m_isOnlineSnapshot; }
    void setIsOnlineSnapshot(bool value);

    // The sync diagnostics sheet is to be shown over the main window.
    bool showsSyncDiagnostics() const { return m_showsSyncDiagnostics; }
    void setShowsSyncDiagnostics(bool value);

    // ---- Published state ----
    std::optional<DataMaintenanceOperation> activeOperation() const override { return m_activeOperation; }
    // 0...1 while an operation runs (1 after a success); none without a fraction.
    std::optional<double> progress() const { return m_progress; }
    std::optional<Date> lastSuccessfulSync() const { return m_lastSuccessfulSync; }
    // Moves the date forward only: an earlier or equal date changes nothing.
    void setLastSuccessfulSync(std::optional<Date> date);
    std::optional<DataMaintenanceOperation> lastSuccessfulOperation() const {
        return m_lastSuccessfulOperation;
    }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    // Computed on every read: busy first, then not ready (no bootstrap, no
    // engine, an unconfigured engine), restricted runtime, onboarding, no
    // accounts, offline.
    Availability availability() const;
    // An operation runs here or the engine works on its own.
    bool isBusy() const;

    // Reads the network, the engine's accounts and its last sync date (which
    // only ever moves lastSuccessfulSync forward).
    void refreshSnapshots();

    // Runs `operation` unless one runs already (then nothing changes at all).
    // A refusal or failure ends in errorMessage(); never throws.
    QCoro::Task<void> perform(DataMaintenanceOperation operation);

    // ---- LauncherSyncController ----
    bool isSyncServiceBusy() const override;
    bool isAvailable() const override;
    void performSyncNow(std::function<void(const QString& errorMessage)> finished) override;

Q_SIGNALS:
    void serviceChanged();
    void isBootstrapReadyChanged();
    void hasAccountsSnapshotChanged();
    void isRestrictedRuntimeChanged();
    void isOnboardingChanged();
    void isOnlineSnapshotChanged();
    void showsSyncDiagnosticsChanged();
    void activeOperationChanged();
    void progressChanged();
    void lastSuccessfulSyncChanged();
    void lastSuccessfulOperationChanged();
    void errorMessageChanged();
    // After any of the above and after engineStateDidChange().
    void stateChanged();

private:
    // The text this call published (refusal or failure); none when it
    // started nothing or succeeded.
    static QCoro::Task<std::optional<QString>> run(QPointer<DataMaintenanceController> self,
                                                   DataMaintenanceOperation operation);
    static QString failureText(std::exception_ptr error);
    void reportProgress(quint64 token, double fraction);

    void setActiveOperation(std::optional<DataMaintenanceOperation> value);
    void setProgress(std::optional<double> value);
    void setLastSuccessfulOperation(std::optional<DataMaintenanceOperation> value);
    void setErrorMessage(std::optional<QString> value);

    Environment m_environment;
    std::shared_ptr<DataMaintenanceServicing> m_service;
    bool m_isBootstrapReady = false;
    bool m_hasAccountsSnapshot = false;
    bool m_isRestrictedRuntime = false;
    bool m_isOnboarding = false;
    bool m_isOnlineSnapshot = true;
    bool m_showsSyncDiagnostics = false;
    std::optional<DataMaintenanceOperation> m_activeOperation;
    std::optional<double> m_progress;
    std::optional<Date> m_lastSuccessfulSync;
    std::optional<DataMaintenanceOperation> m_lastSuccessfulOperation;
    std::optional<QString> m_errorMessage;
    // Each started operation's number; a progress report carries its own.
    quint64 m_operationToken = 0;
};

}  // namespace orvu
