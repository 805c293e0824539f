#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class AccountProvider;
class CalendarRepository;
class Clock;
class ModelContainer;
class ModelContext;
class PushChannel;
class RepositoryFactory;
class SyncDelegate;
class SyncManager;
class TokenProvider;
class UserDefaults;

// The steps of the start-up whose services live elsewhere. An empty hook is a
// step whose service is not built yet: the step is traced and skipped.
struct ServiceStartupHooks {
    // Container consumers: the tray menu's model and the widget files.
    std::function<void(const std::shared_ptr<ModelContainer>&)> configureMenuBar;
    std::function<void(const std::shared_ptr<ModelContainer>&)> exportWidgets;
    // Task A: the notification service's delegate and categories.
    std::function<void()> startNotificationService;
    // The automation commands' sync manager and container.
    std::function<void(SyncManager*, const std::shared_ptr<ModelContainer>&)> configureScripting;
    // Data maintenance gets the sync manager and its last successful sync.
    std::function<void(SyncManager*)> connectDataMaintenance;
    std::function<void()> refreshMaintenanceSnapshot;
    std::function<void(ModelContext*)> setPomodoroContext;
    // The sync delegate's weak notification scheduler.
    std::function<void()> connectNotificationScheduler;
    // The focus services of an ordinary launch, in order.
    std::function<void(ModelContext*, const std::shared_ptr<CalendarRepository>&)> configureFocusBlocks;
    std::function<void()> scheduleFocusWidgetExport;
    std::function<void(ModelContext*)> startFocusCloudSync;
    std::function<void()> startPresencePublisher;
    std::function<void()> installShortcutsRunner;
    // Task B: settings sync (started once per process by its service).
    std::function<void()> startSettingsSync;
    std::function<void()> registerForRemoteNotifications;
    // Task C: settings sync on activation.
    std::function<void()> syncSettingsNow;
};

struct ServiceStartupEnvironment {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;
    SyncManager* syncManager = nullptr;  // required; outlives the start-up
    PushChannel* push = nullptr;         // absent: no push channel in this build
    std::weak_ptr<SyncDelegate> syncDelegate;
    // The repository for a main context; absent: `repositoryFactory`'s.
    std::function<std::shared_ptr<CalendarRepository>(std::shared_ptr<ModelContext>,
                                                      std::shared_ptr<ModelContainer>)>
        makeRepository;
    // Builds the repository over the authentication it holds weakly; absent:
    // a factory over `tokens` and `accounts` with `clock` and `defaults`.
    // When it refuses (no authentication), the services do not start.
    std::shared_ptr<const RepositoryFactory> repositoryFactory;
    std::shared_ptr<TokenProvider> tokens;
    std::shared_ptr<AccountProvider> accounts;
    // The run's modes: a quiet launch leaves the background services off.
    bool demoModeEnabled = false;
    bool unitTestRun = false;
    QString storePath;
    // Whether the application is the active one (absent: always active).
    std::function<bool()> isApplicationActive;
    // One line per step, for the start-up trace.
    std::function<void(const QString&)> trace;
    ServiceStartupHooks hooks;
};

// Connects the services to an open store, in a fixed order: the repository
// and its hooks, the sync manager, maintenance, pomodoro and notifications,
// and, unless the launch is quiet, the focus services, presence, the
// Shortcuts runner and the push channel; then task B (after 100 ms on the
// clock: sidebar seed, settings sync, and with accounts the sync loop and
// push) and task C (on every activation: sidebar seed, settings sync, the
// deferred UI refresh).
//
// With the large debug store ("large-debug.store") the start waits for
// releaseLargeDebugStart(): the window first shows that store's counts, so a
// profiler can be attached to a quiet process before anything runs.
//
// Idempotent per container: starting again with the container already
// started does nothing, so there is one repository and one activation loop
// per store; a different container first stops the previous activation loop
// and its pending task B. Main thread only.
class ServiceStartup : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSettleDelay{100};

    explicit ServiceStartup(ServiceStartupEnvironment environment, QObject* parent = nullptr);
    ~ServiceStartup() override;

    void startServices(const std::shared_ptr<ModelContainer>& container);
    // Whether the store path names the large debug store, whose start waits.
    bool holdsLargeDebugStart() const;
    // Lets the large debug store's start go: a start that waited runs now,
    // later ones at once. Nothing for any other store.
    void releaseLargeDebugStart();
    // Lets the store go (it was found damaged): the sync loop stops, the sync
    // manager lets the repository go, task B and the activation loop end, the
    // pomodoro and a started focus sync are handed a null context, and the
    // repository, main context and container are released. A later
    // startServices() starts afresh.
    void stopServices();
    // The tray menu's model and the widget files (none in a quiet launch;
    // demo mode gets the tray menu only, the large debug store neither).
    void attachContainerConsumers(const std::shared_ptr<ModelContainer>& container);

    bool isRestricted() const;
    const QString& storePath() const { return m_environment.storePath; }
    const std::shared_ptr<CalendarRepository>& repository() const { return m_repository; }
    const std::shared_ptr<ModelContext>& mainContext() const { return m_mainContext; }
    const std::shared_ptr<ModelContainer>& container() const { return m_container; }

    // The repository's refresh hook: defer a refresh of a change that did not
    // come from this application while it is not the active one.
    static bool deferUIRefreshWhileInactive(bool externalChange, bool applicationActive);

public Q_SLOTS:
    // The application became the active one: task C's body.
    void applicationDidBecomeActive();

private:
    static QCoro::Task<void> runSettledStart(QPointer<ServiceStartup> self, std::shared_ptr<Clock> clock,
                                             CancellationToken cancellation, bool restricted);
    void settledStart(bool restricted);
    void step(const char* name);

    ServiceStartupEnvironment m_environment;
    std::shared_ptr<ModelContainer> m_container;
    // The large debug store's container while its start waits.
    std::shared_ptr<ModelContainer> m_heldContainer;
    bool m_largeDebugStartReleased = false;
    std::shared_ptr<ModelContext> m_mainContext;
    std::shared_ptr<CalendarRepository> m_repository;
    CancellationToken m_settleCancellation;
    QMetaObject::Connection m_activation;
    bool m_focusSyncStarted = false;
};

}  // namespace orvu
