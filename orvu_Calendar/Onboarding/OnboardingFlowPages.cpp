#include "orvu_Calendar/Onboarding/OnboardingFlowPages.h"

#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Onboarding/FirstRunPreferencesSheet.h"
#include "orvu_Calendar/Onboarding/OnboardingAdapters.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "orvu_Calendar/Onboarding/OnboardingPermissionSettings.h"
#include "orvu_Calendar/Onboarding/OnboardingSyncView.h"
#include "orvu_Calendar/Onboarding/OnboardingWelcomeView.h"
#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"

namespace orvu {

namespace {

constexpr int kContentHeight = 460;

// The role objects the pages talk to, alive as long as any page factory.
struct PageRoles {
    OnboardingFlowPageServices services;
    std::unique_ptr<AuthenticationOnboardingAccounts> accounts;
    DesktopNotificationAuthorizer notifications;
    std::unique_ptr<SyncManagerOnboardingSynchronizer> synchronizer;

    OnboardingPageEnvironment environment() const {
        OnboardingPageEnvironment environment;
        environment.theme = services.theme ? services.theme() : AppTheme::fallback();
        environment.dark = environment.theme.scheme == ColorScheme::dark;
        environment.defaults = services.defaults;
        environment.clock = services.clock;
        return environment;
    }
};

// A page that shows the download's counts follows the repository's progress.
template <typename Page>
void followSyncProgress(Page* page, SyncManager* manager,
                        const OnboardingCalendarSynchronizing& synchronizer) {
    page->setProgress(synchronizer.syncProgress());
    if (!manager || !manager->repository()) return;
    const CalendarRepository* repository = manager->repository().get();
    QObject::connect(repository, &CalendarRepository::syncProgressChanged, page,
                     [page, repository] { page->setProgress(repository->syncProgress()); });
}

}  // namespace

OnboardingFlowView::Pages makeOnboardingFlowPages(OnboardingFlowPageServices services) {
    auto roles = std::make_shared<PageRoles>();
    roles->services = std::move(services);
    roles->accounts = std::make_unique<AuthenticationOnboardingAccounts>(roles->services.authentication);
    // The push registration is brought up to date by the push channels
    // themselves once they start; the first sync has nothing more to ask.
    roles->synchronizer = std::make_unique<SyncManagerOnboardingSynchronizer>(
        roles->services.syncManager, roles->services.clock, roles->services.analytics,
        roles->services.diagnostics, std::function<void()>());

    OnboardingFlowView::Pages pages;
    pages.welcome = [roles](const OnboardingFlowView::Actions& actions, QWidget* parent) -> QWidget* {
        return new OnboardingWelcomeView(OnboardingWelcomeView::defaultSubtitle(),
                                         OnboardingWelcomeView::defaultJourney(), actions.begin,
                                         roles->environment(), parent);
    };
    pages.connect = [roles](const OnboardingFlowView::Actions& actions, QWidget* parent) -> QWidget* {
        OnboardingConnectView::Inputs inputs;
        inputs.accountService = roles->accounts.get();
        inputs.notifications = &roles->notifications;
        inputs.synchronizer = roles->synchronizer.get();
        inputs.permissionSettings = OnboardingPermissionSettings::system();
        inputs.signInMode = roles->services.model->googleSignInMode();
        inputs.reusesConnectedAccount = true;
        inputs.autoStart = false;
        inputs.showsPermissionSettings = false;
        inputs.accountNotice =
            QCoreApplication::translate("Onboarding", "Google sign-in tokens are stored on your device.");
        inputs.calendarSubtitle =
            QCoreApplication::translate("Onboarding", "Your Google Calendar, at home on your desktop.");
        inputs.onSyncStarted = actions.syncStarted;
        inputs.onContinueWithoutLogin = actions.continueWithoutLogin;
        const std::function<void()> complete = actions.complete;
        inputs.onComplete = [complete](const OnboardingImportResult&) { complete(); };
        if (roles->services.store) inputs.store = roles->services.store();
        inputs.consents = roles->services.consents;
        auto* page = new OnboardingConnectView(std::move(inputs), roles->environment(), parent);
        followSyncProgress(page, roles->services.syncManager, *roles->synchronizer);
        return page;
    };
    pages.syncing = [roles](const OnboardingFlowView::Actions& actions, QWidget* parent) -> QWidget* {
        SyncManagerOnboardingSynchronizer* synchronizer = roles->synchronizer.get();
        // The roles stay alive as long as a run: the run holds them.
        std::function<QCoro::Task<void>()> run = [roles, synchronizer] {
            return synchronizer->performFirstSync();
        };
        auto* page = new OnboardingSyncView(std::move(run), actions.complete, roles->environment(), parent);
        followSyncProgress(page, roles->services.syncManager, *synchronizer);
        return page;
    };
    pages.ready = [roles](const OnboardingFlowView::Actions& actions, QWidget* parent) -> QWidget* {
        // After "Skip for now" (also when the page shows again after a
        // restart) no account is connected, and the page says so.
        return new FirstRunPreferencesSheet(&roles->notifications, OnboardingPermissionSettings::system(),
                                            roles->services.consents, actions.finish, roles->environment(),
                                            parent, {}, roles->accounts->hasConnectedAccount());
    };
    pages.scene = [roles](QWidget* page, QWidget* parent) -> QWidget* {
        return new OrvuOnboardingScene(kContentHeight, page, roles->environment(), parent);
    };
    return pages;
}

}  // namespace orvu
