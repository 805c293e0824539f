#include "orvu_Calendar/Onboarding/OnboardingFlowPages.h"

#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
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

// The first download's attempts, shared by the flow and its syncing page.
// begin() starts one as the flow reaches its syncing step, whatever the
// window shows then (one under way, or one that did not fail, is kept);
// join() is the page's run: it takes the outcome of the attempt under way,
// or of the last one while no run has taken that, and otherwise starts the
// next ("Try again", the page shown anew after the failure it showed).
// Main thread.
class FirstSyncAttempts : public std::enable_shared_from_this<FirstSyncAttempts> {
public:
    explicit FirstSyncAttempts(std::function<QCoro::Task<void>()> perform) : m_perform(std::move(perform)) {}

    void begin() {
        if (m_current && (!m_current->end->finished || !m_current->failure)) return;
        startNext();
    }
    QCoro::Task<void> join() { return joinAttempt(shared_from_this()); }

private:
    struct Attempt {
        std::shared_ptr<OneShotCompletion> end = std::make_shared<OneShotCompletion>();
        std::exception_ptr failure;
        bool taken = false;
    };

    std::shared_ptr<Attempt> startNext() {
        auto attempt = std::make_shared<Attempt>();
        m_current = attempt;
        perform(m_perform, attempt);
        return attempt;
    }
    static QCoro::Task<void> perform(std::function<QCoro::Task<void>()> work,
                                     std::shared_ptr<Attempt> attempt) {
        try {
            auto running = work();
            co_await std::move(running);
        } catch (...) {
            attempt->failure = std::current_exception();
        }
        attempt->end->finish();
    }
    static QCoro::Task<void> joinAttempt(std::shared_ptr<FirstSyncAttempts> self) {
        std::shared_ptr<Attempt> attempt = self->m_current;
        if (!attempt || (attempt->end->finished && attempt->taken)) attempt = self->startNext();
        attempt->taken = true;
        // A named awaiter: the compiler destroys a temporary one twice.
        OneShotCompletion::Awaiter end{attempt->end};
        co_await end;
        if (attempt->failure) std::rethrow_exception(attempt->failure);
    }

    std::function<QCoro::Task<void>()> m_perform;
    std::shared_ptr<Attempt> m_current;
};

// The role objects the pages talk to, alive as long as any page factory.
struct PageRoles {
    OnboardingFlowPageServices services;
    std::unique_ptr<AuthenticationOnboardingAccounts> accounts;
    DesktopNotificationAuthorizer notifications;
    std::unique_ptr<SyncManagerOnboardingSynchronizer> synchronizer;
    std::shared_ptr<FirstSyncAttempts> firstSync;

    OnboardingPageEnvironment environment() const {
        OnboardingPageEnvironment environment;
        environment.theme = services.theme ? services.theme() : AppTheme::fallback();
        environment.dark = environment.theme.scheme == ColorScheme::dark;
        environment.defaults = services.defaults;
        environment.clock = services.clock;
        environment.reduceMotion = ReduceMotionSetting::desktop().isReduceMotionOn();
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
    SyncManagerOnboardingSynchronizer* synchronizer = roles->synchronizer.get();
    roles->firstSync =
        std::make_shared<FirstSyncAttempts>([synchronizer] { return synchronizer->performFirstSync(); });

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
        // The roles stay alive as long as a run: the run holds them.
        std::function<QCoro::Task<void>()> run = [roles] { return roles->firstSync->join(); };
        auto* page = new OnboardingSyncView(std::move(run), actions.complete, roles->environment(), parent);
        followSyncProgress(page, roles->services.syncManager, *roles->synchronizer);
        return page;
    };
    pages.beginFirstSync = [roles] { roles->firstSync->begin(); };
    pages.ready = [roles](const OnboardingFlowView::Actions& actions, QWidget* parent) -> QWidget* {
        // After "Skip for now" (also when the page shows again after a
        // restart) no account is connected, and the page says so.
        auto* sheet = new FirstRunPreferencesSheet(
            &roles->notifications, OnboardingPermissionSettings::system(), roles->services.consents,
            actions.finish, roles->environment(), parent, {}, roles->accounts->hasConnectedAccount());
        // The celebration follows the desktop's reduce-motion choice as it changes.
        QObject::connect(&ReduceMotionSetting::desktop(), &ReduceMotionSetting::reduceMotionChanged, sheet,
                         &FirstRunPreferencesSheet::setReduceMotion);
        return sheet;
    };
    pages.scene = [roles](QWidget* page, QWidget* parent) -> QWidget* {
        return new OrvuOnboardingScene(kContentHeight, page, roles->environment(), parent);
    };
    return pages;
}

}  // namespace orvu
