/*
 * Brings the services up around an open store and takes them down again. startServices() builds
 * the main context and repository, wires them into the sync manager and the hooks, then leaves two
 * things behind: a delayed settling step and a connection to the application's activation signal.
 * The container, context, repository and settling token belong to the current store, and starting
 * another store or stopping cancels the token and drops the connection. A quiet launch still gets
 * a repository and an attached sync manager, but neither the focus and push services nor the work
 * of the settling step.
 */
#include "orvu_Calendar/Runtime/ServiceStartup.h"

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <utility>

#include "OrvuCore/Preferences/CalendarSidebarOrder.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RefreshSource.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/Runtime/AppKeepAlive.h"
#include "orvu_Calendar/Runtime/RepositoryFactory.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {

ServiceStartup::ServiceStartup(ServiceStartupEnvironment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    // Later steps dereference the defaults and the clock without checking them, so missing ones
    // are filled in here.
    if (!m_environment.defaults) m_environment.defaults = UserDefaults::standard();
    if (!m_environment.clock) m_environment.clock = makeSystemClock();
}

ServiceStartup::~ServiceStartup() {
    m_settleCancellation.cancel();
    QObject::disconnect(m_activation);
}

bool ServiceStartup::isRestricted() const {
    return isQuietLaunch(m_environment.demoModeEnabled, m_environment.unitTestRun, m_environment.storePath);
}

bool ServiceStartup::deferUIRefreshWhileInactive(bool externalChange, bool applicationActive) {
    return externalChange && !applicationActive;
}

void ServiceStartup::step(const char* name) {
    // The step is traced before its hook is looked at, so the trace shows the order even where a
    // hook is empty.
    if (m_environment.trace) m_environment.trace(QString::fromLatin1(name));
}

void ServiceStartup::attachContainerConsumers(const std::shared_ptr<ModelContainer>& container) {
    // With both modes passed as false, this asks only whether the file name is the large debug
    // store's. What follows gives an ordinary or demo run both consumers, a demo run under unit
    // tests the tray only, and a plain unit-test run neither.
    const bool largeStore = isQuietLaunch(false, false, m_environment.storePath);
    if (largeStore) return;
    // A demo run's tray follows its store in a test run too; its widget
    // files, as every store's, only outside one.
    if (m_environment.unitTestRun && !m_environment.demoModeEnabled) return;
    step("menuBar");
    if (m_environment.hooks.configureMenuBar) m_environment.hooks.configureMenuBar(container);
    if (m_environment.unitTestRun) return;
    step("widgets");
    if (m_environment.hooks.exportWidgets) m_environment.hooks.exportWidgets(container);
}

bool ServiceStartup::holdsLargeDebugStart() const {
    return !m_largeDebugStartReleased && QFileInfo(m_environment.storePath).fileName() ==
                                             QLatin1String(LargeDatasetSeeder::kLargeStoreFileName);
}

void ServiceStartup::releaseLargeDebugStart() {
    // The flag is set first, since startServices() would otherwise hold the same container again.
    // The exchange empties the held pointer, so a second release starts nothing.
    m_largeDebugStartReleased = true;
    if (std::shared_ptr<ModelContainer> held = std::exchange(m_heldContainer, nullptr)) startServices(held);
}

void ServiceStartup::startServices(const std::shared_ptr<ModelContainer>& container) {
    if (!container) return;
    // Asked before the same-container check, so repeated starts while waiting only replace the
    // held container, and the last one given is the one released.
    if (holdsLargeDebugStart()) {
        step("startServices.heldForLargeDebugStore");
        m_heldContainer = container;
        return;
    }
    // Containers are compared by identity: a second container object opened on the same store
    // counts as another store.
    if (container == m_container) {
        step("startServices.sameContainer");
        return;
    }
    // Another store: the previous one's activation loop and settling work end first.
    QObject::disconnect(m_activation);
    m_settleCancellation.cancel();

    const ServiceStartupHooks& hooks = m_environment.hooks;
    SyncManager* const syncManager = m_environment.syncManager;
    const bool restricted = isRestricted();
    m_container = container;

    attachContainerConsumers(container);
    if (!restricted) {
        step("taskA");
        if (hooks.startNotificationService) hooks.startNotificationService();
    }

    step("repository");
    m_mainContext = std::make_shared<ModelContext>(container);
    if (m_environment.makeRepository) {
        m_repository = m_environment.makeRepository(m_mainContext, container);
    } else {
        // The default factory is kept in the environment and serves later stores too. It holds the
        // providers weakly, but the environment owns them, so it refuses only if one was null from
        // the beginning.
        if (!m_environment.repositoryFactory) {
            CalendarRepository::Environment repositoryEnvironment;
            repositoryEnvironment.clock = m_environment.clock;
            repositoryEnvironment.defaults = m_environment.defaults;
            m_environment.repositoryFactory = std::make_shared<RepositoryFactory>(
                m_environment.tokens, m_environment.accounts, repositoryEnvironment);
        }
        try {
            m_repository = m_environment.repositoryFactory->makeRepository(m_mainContext, container);
        } catch (const RepositoryFactoryError& error) {
            qCWarning(log::category("ServiceStartup")) << error.what();
            step("repository.refused");
            // Forgetting the container lets a later start with the same one try again instead of
            // stopping at the same-container check. Returning here leaves the sync manager without
            // this store.
            m_mainContext.reset();
            m_container.reset();
            return;
        }
    }
    if (m_environment.demoModeEnabled) {
        // Demo writes commit in the store alone, stamped on the run's clock
        // (the demo's frozen morning in a demo run).
        step("localCommitDate");
        m_repository->localCommitDate = [clock = m_environment.clock] { return clock->now(); };
    }
    step("deferUIRefresh");
    // The hook copies the activity check rather than capturing this object, so it does not depend
    // on the start-up's lifetime. For example, a refresh from a source other than localMutation
    // while isActive() returns false is deferred; a local mutation never is.
    m_repository->shouldDeferUIRefresh = [isActive =
                                              m_environment.isApplicationActive](RefreshSource source) {
        return deferUIRefreshWhileInactive(source != RefreshSource::localMutation, !isActive || isActive());
    };
    step("syncDelegate");
    syncManager->setSyncDelegate(m_environment.syncDelegate);
    step("attachRepository");
    syncManager->attach(m_repository);
    step("scripting");
    if (hooks.configureScripting) hooks.configureScripting(syncManager, container);
    step("dataMaintenance");
    if (hooks.connectDataMaintenance) hooks.connectDataMaintenance(syncManager);
    step("maintenanceSnapshot");
    if (hooks.refreshMaintenanceSnapshot) hooks.refreshMaintenanceSnapshot();
    step("pomodoroContext");
    if (hooks.setPomodoroContext) hooks.setPomodoroContext(m_mainContext.get());
    step("notificationScheduler");
    if (hooks.connectNotificationScheduler) hooks.connectNotificationScheduler();

    if (!restricted) {
        step("focusBlocks");
        if (hooks.configureFocusBlocks) hooks.configureFocusBlocks(m_mainContext.get(), m_repository);
        step("focusWidgetExport");
        if (hooks.scheduleFocusWidgetExport) hooks.scheduleFocusWidgetExport();
        step("focusCloudSync");
        if (hooks.startFocusCloudSync) {
            hooks.startFocusCloudSync(m_mainContext.get());
            // Remembered so that stopServices() hands a null context only to a focus sync that was
            // given one.
            m_focusSyncStarted = true;
        }
        step("presence");
        if (hooks.startPresencePublisher) hooks.startPresencePublisher();
        step("shortcutsRunner");
        if (hooks.installShortcutsRunner) hooks.installShortcutsRunner();
        step("pushHandOver");
        if (m_environment.push) handOverToPushChannel(*m_environment.push, m_repository, syncManager);
    }

    step("taskB");
    // Each start gets its own token, so cancelling the previous store's wait cannot end this
    // one's.
    m_settleCancellation = CancellationToken::create();
    runSettledStart(QPointer<ServiceStartup>(this), m_environment.clock, m_settleCancellation, restricted);

    step("taskC");
    // Under a plain QCoreApplication the cast gives null, and no activation connection is made.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_activation = connect(application, &QGuiApplication::applicationStateChanged, this,
                               [this](Qt::ApplicationState state) {
                                   if (state == Qt::ApplicationActive) applicationDidBecomeActive();
                               });
    }
}

void ServiceStartup::stopServices() {
    // Dropped even when nothing is started, so a later release cannot start a store that has been
    // let go.
    m_heldContainer.reset();
    if (!m_container) return;
    step("stopServices");
    QObject::disconnect(m_activation);
    m_settleCancellation.cancel();
    m_environment.syncManager->stopSyncLoop();
    m_environment.syncManager->attach(nullptr);
    // What holds the store's context lets go of it before it goes.
    const ServiceStartupHooks& hooks = m_environment.hooks;
    // The hook was handed a raw pointer to the main context, so it must be cleared before the
    // context is released below.
    if (hooks.setPomodoroContext) hooks.setPomodoroContext(nullptr);
    if (m_focusSyncStarted && hooks.startFocusCloudSync) hooks.startFocusCloudSync(nullptr);
    m_repository.reset();
    m_mainContext.reset();
    m_container.reset();
}

// Static, with its arguments taken by value, because the start-up may be destroyed during the
// sleep: the coroutine owns its share of the clock and sees the start-up only through a QPointer.
QCoro::Task<void> ServiceStartup::runSettledStart(QPointer<ServiceStartup> self, std::shared_ptr<Clock> clock,
                                                  CancellationToken cancellation, bool restricted) {
    try {
        auto settle = clock->sleep(kSettleDelay, cancellation);
        co_await std::move(settle);
    } catch (const CancelledError&) {
        // A replaced store's settling work ends here; an interrupted sleep of the
        // current store continues as if it had run out.
    }
    // A null pointer means the start-up is gone; a cancelled token means its store was replaced or
    // stopped. Either way the members must not be touched.
    if (!self || cancellation.isCancelled()) co_return;
    self->settledStart(restricted);
}

void ServiceStartup::settledStart(bool restricted) {
    if (restricted) return;
    step("taskB.seedSidebar");
    CalendarSidebarOrder::seedMissing(*m_mainContext, *m_environment.defaults);
    step("taskB.settingsSync");
    if (m_environment.hooks.startSettingsSync) m_environment.hooks.startSettingsSync();
    // Accounts are looked at once per start, after the delay. Without one, neither the sync loop
    // nor push is started from here.
    const bool hasAccounts = m_environment.accounts && !m_environment.accounts->accounts().isEmpty();
    if (!hasAccounts) return;
    step("taskB.syncLoop");
    m_environment.syncManager->startSyncLoop(false);
    if (m_environment.demoModeEnabled || pushConsentStatus(*m_environment.defaults) != ConsentStatus::granted)
        return;
    if (!m_environment.push) return;
    step("taskB.push");
    m_environment.push->start();
    // The channel starts whenever consent is granted, but registering for remote notifications
    // also needs a relay endpoint.
    if (m_environment.push->hasRelayEndpoint()) {
        step("taskB.remoteNotifications");
        if (m_environment.hooks.registerForRemoteNotifications)
            m_environment.hooks.registerForRemoteNotifications();
    }
}

void ServiceStartup::applicationDidBecomeActive() {
    // This slot is public and can be called without a started store, for instance after
    // stopServices() has released the repository.
    if (!m_repository) return;
    step("taskC.seedSidebar");
    CalendarSidebarOrder::seedMissing(*m_mainContext, *m_environment.defaults);
    step("taskC.settingsSyncNow");
    if (m_environment.hooks.syncSettingsNow) m_environment.hooks.syncSettingsNow();
    step("taskC.flushDeferred");
    m_repository->flushDeferredUIRefresh();
}

}  // namespace orvu
