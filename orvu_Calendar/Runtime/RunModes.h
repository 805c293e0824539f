#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

namespace orvu {

class CalendarRepository;
class SyncManager;

// The push channel as the start-up and the hand-over use it; the push-channel
// service implements it. Main thread only.
class PushChannel {
public:
    virtual ~PushChannel() = default;

    // Switched on only with the user's consent and outside demo mode.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Held strongly: the repository the service resets checkpoints through.
    virtual void setRepository(std::shared_ptr<CalendarRepository> repository) = 0;
    // Held weakly: asked for a sync on a push, told whether push is active.
    virtual void setSyncCoordinator(SyncManager* coordinator) = 0;
    // Sends pending device unregistrations, then, only when enabled, brings
    // the device's and the watch channels' registration up to date. Never throws.
    virtual QCoro::Task<void> catchUpRegistrations() = 0;
    // When enabled: registers and (re)starts the periodic refresh.
    virtual void start() = 0;
    // Whether a push relay endpoint is configured.
    virtual bool hasRelayEndpoint() const = 0;
};

// Gives the push channel its repository and sync coordinator once the store
// is open and starts its registration catch-up without waiting for it. The
// consent is not looked at here: it decides whether the channel is enabled.
void handOverToPushChannel(PushChannel& channel, std::shared_ptr<CalendarRepository> repository,
                           SyncManager* syncCoordinator);

// The run-mode checks of the start-up path. Both read only process state and
// may be called from any thread.

// A unit-test host runs this process: the environment has ORVU_UNIT_TESTING
// equal to exactly "1", or has XCTestConfigurationFilePath, XCTestBundlePath or
// XCInjectBundleInto (any value, even empty), or an argument contains "xctest"
// ignoring case. Pure.
bool isRunningUnitTests(const QProcessEnvironment& environment, const QStringList& arguments);
// The same over this process's environment and arguments, read afresh on
// every call.
bool isRunningUnitTests();

// A run whose telemetry stays off: ORVU_UNIT_TESTING equal to exactly "1",
// XCTestConfigurationFilePath, XCTestBundlePath or XCInjectBundleInto present
// (any value), or an argument exactly "-uiTesting", "--uitesting" or
// "--disable-telemetry-for-testing" (OAuthConfiguration's
// isTelemetryDisabledForTesting, the one rule). Pure.
bool isAutomatedTestRun(const QProcessEnvironment& environment, const QStringList& arguments);
// The same over this process's environment and arguments, read afresh on
// every call.
bool isAutomatedTestRun();

// A launch that keeps background services quiet: demo mode, a unit-test run,
// or the large debug store ("large-debug.store" as the store file's name).
// Pure.
bool isQuietLaunch(bool demoModeEnabled, bool unitTestRun, const QString& storePath);
// The same for this process: DemoMode::isEnabled(), isRunningUnitTests() and
// LargeDatasetSeeder::storeURL().
bool isQuietLaunch();

}  // namespace orvu
