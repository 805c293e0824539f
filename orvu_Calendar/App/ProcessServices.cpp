#include "orvu_Calendar/App/ProcessServices.h"

#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuCore/Focus/FocusDeviceIdentity.h"
#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuDesktop/SessionPresenceSource.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/App/PostSyncMaintenance.h"
#include "orvu_Calendar/App/PresencePublisher.h"
#include "orvu_Calendar/App/SoftwareUpdate.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/CrashReporterClient.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/Push/PushChannelService.h"
#include "orvu_Calendar/Push/PushServices.h"
#include "orvu_Calendar/Runtime/AppKeepAlive.h"
#include "orvu_Calendar/Runtime/MeetingSignIns.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

namespace orvu {

// Linux desktops do not end idle applications on their own, so the switch
// has nothing to tell; the guard still decides in pairs.
class ProcessServices::NoAutomaticTermination : public AutomaticTerminationSwitch {
public:
    void disableAutomaticTermination(const QString&) override {}
    void enableAutomaticTermination(const QString&) override {}
};

ProcessServices::ProcessServices(Environment environment, QObject* parent)
    : QObject(parent),
      m_environment(std::move(environment)),
      m_clock(DemoMode::makeClock(makeSystemClock(), m_environment.demoModeEnabled)) {
    if (!m_environment.defaults) m_environment.defaults = UserDefaults::standard();
    m_diagnostics = std::make_shared<Diagnostics>(std::make_shared<UnavailableCrashReporterClient>(),
                                                  m_environment.defaults, Diagnostics::processSettings());
    m_analytics = std::make_unique<ProductAnalytics>(m_environment.defaults);
    ConsentWriters::Services consentServices;
    ProductAnalytics* analytics = m_analytics.get();
    consentServices.startUsageCounts = [analytics] { analytics->start(); };
    consentServices.stopUsageCounts = [analytics] { analytics->stop(); };
    if (!m_environment.demoModeEnabled) {
        PushServices::Environment push;
        push.clock = m_clock;
        push.defaults = m_environment.defaults;
        push.keychain = makeSystemKeychain();
        const std::shared_ptr<UserDefaults> defaults = m_environment.defaults;
        push.isConsented = [defaults] { return pushConsentStatus(*defaults) == ConsentStatus::granted; };
        m_push = std::make_unique<PushServices>(std::move(push));
        PushChannelService* channels = &m_push->service();
        consentServices.startPushChannels = [channels] { channels->consentGranted(); };
        consentServices.stopPushChannels = [channels] { channels->consentDeclined(); };
    }
    m_consents = std::make_unique<ConsentWriters>(m_environment.defaults, *m_diagnostics, consentServices);
    m_authentication = m_environment.authentication;
    m_syncDelegate = std::make_shared<OrvuSyncDelegate>();
    // Each sync cycle is one "calendar.sync" transaction while crash reports run.
    m_syncDelegate->setCycleTraceStarter([diagnostics = m_diagnostics]() -> OrvuSyncDelegate::CycleTraceEnd {
        const QString name = QString::fromLatin1(OrvuSyncDelegate::kCycleTraceName);
        const auto span = diagnostics->startTransaction(name, name);
        if (!span) return {};
        return [span](bool completed) {
            span->finish(completed ? CrashReporterSpan::Status::ok
                                   : CrashReporterSpan::Status::internalError);
        };
    });
    // The widgets' calendar files and the desktop search follow the store
    // after each sync; a test run and the large debug store write neither.
    // A demo run exports its own data to the widgets as any store is, after
    // each of its local commits since it never syncs, and keeps its made-up
    // events out of the desktop's search.
    PostSyncMaintenance::Environment maintenance;
    // A demo run's files are stamped, and their window of days taken, at the
    // demo's frozen morning, and say they are a demo run's.
    maintenance.clock = m_clock;
    maintenance.demoRun = m_environment.demoModeEnabled;
    maintenance.defaults = m_environment.defaults;
    if (m_environment.demoModeEnabled) {
        maintenance.suspended = [] { return isRunningUnitTests(); };
        maintenance.indexesSearch = false;
        maintenance.followsLocalCommits = true;
    } else {
        maintenance.suspended = [] { return isQuietLaunch(); };
    }
    m_maintenance = std::make_unique<PostSyncMaintenance>(std::move(maintenance));
    m_syncDelegate->setMaintenanceScheduler(&m_maintenance->scheduler());
    m_terminationSwitch = std::make_unique<NoAutomaticTermination>();
    const bool demo = m_environment.demoModeEnabled;
    m_keepAlive = std::make_unique<AppKeepAlive>(*m_terminationSwitch, *m_environment.defaults, [this, demo] {
        return AppKeepAlive::Inputs{demo, m_pomodoroRunning && m_pomodoroRunning()};
    });
    // The tray choice and the live-updates consent change what the guard decides.
    connect(m_environment.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String("showMenuBarExtra") || key == QLatin1String(kPushConsentStatusKey))
            m_keepAlive->update();
    });
}

ProcessServices::~ProcessServices() {
    m_presence.reset();
    m_presenceSource.reset();
    // The account service made at the launch set-up is this object's: it
    // leaves the process's slot with it rather than at static destruction,
    // where a network manager that has spoken https logs "No TLS backend is
    // available" as it goes.
    AuthenticationService::setShared(nullptr);
}

bool ProcessServices::keepsAlive() const {
    return m_keepAlive->shouldKeepAlive();
}

ApplicationServices ProcessServices::applicationServices() {
    ApplicationServices services;
    const bool demo = m_environment.demoModeEnabled;

    std::shared_ptr<Diagnostics> diagnostics = m_diagnostics;
    services.launch.startCrashReporting = [diagnostics] { diagnostics->start(); };
    services.capture = [diagnostics](std::exception_ptr error, const QString& area, const QVariantMap&) {
        diagnostics->capture(error, area);
    };
    ProductAnalytics* analytics = m_analytics.get();
    services.launch.startUsageCounters = [analytics] { analytics->start(); };
    // The delegate's and the tray panel's active day; the counters' daily gate lets one a day through.
    services.delegate.recordActiveDay = [analytics] { analytics->record(CounterEvent::activeDay()); };
    services.onboarding = OnboardingServices{analytics, m_diagnostics.get(), m_consents.get()};
    services.finishLaunch = [diagnostics](bool ok) {
        diagnostics->finishLaunch(ok ? Diagnostics::LaunchOutcome::storeOpened
                                     : Diagnostics::LaunchOutcome::storeFailed);
    };

    if (!demo) {
        // Made at the launch set-up's authentication step, not before: a
        // command line answered without a window never reaches the keyring.
        // Whichever of the Google sign-in and the meeting sign-ins comes
        // second hands the meeting links to the first, so removing a Google
        // account revokes its Zoom grant.
        services.launch.injectAuthentication = [this] {
            if (!m_authentication) {
                // The Google sign-in tells the push channels of sign-ins and removals.
                AuthenticationService::Environment environment = AuthenticationService::processEnvironment();
                environment.push = m_push->authInterface();
                environment.accountRemoved = [this](const QString& account) {
                    if (m_maintenance) m_maintenance->accountRemoved(account);
                };
                m_authentication = AuthenticationService::create(std::move(environment));
                AuthenticationService::setShared(m_authentication);
                static_cast<void>(m_authentication->restoreAccountsFromKeychain());
            }
            m_push->attach(m_authentication);
            if (m_meetingSignIns && !m_authentication->meetingLinks())
                m_authentication->setMeetingLinks(m_meetingSignIns->links());
        };
        services.authentication = [this] { return m_authentication; };
        services.push = &m_push->service();
        services.connectRemoteNotifications = [this](AppDelegate& delegate) { m_push->connect(delegate); };
        services.startup.registerForRemoteNotifications = [this] {
            m_push->registerForRemoteNotifications();
        };
        services.meetingSignIns = [this] {
            if (!m_meetingSignIns)
                m_meetingSignIns =
                    std::make_shared<MeetingSignIns>(MeetingSignIns::processServices(m_environment.defaults));
            if (m_authentication && !m_authentication->meetingLinks())
                m_authentication->setMeetingLinks(m_meetingSignIns->links());
            return m_meetingSignIns;
        };
        // Without a service given, both ask the process's shared one, which
        // the step above made.
        services.accounts = std::make_shared<AuthAccountProvider>(m_environment.authentication);
        services.tokens = std::make_shared<AuthTokenProvider>(m_environment.authentication);
        services.delegate.signedInAccounts = [this] {
            return m_authentication ? m_authentication->accounts() : QStringList();
        };
    } else {
        // The demo's three made-up accounts, in memory and offline, are the
        // accounts every window, the settings and the automation show and
        // work over; nothing of them reaches Google, the keyring or the
        // user's stored accounts.
        if (!m_authentication)
            m_authentication = AuthenticationService::create(
                AuthenticationService::demoEnvironment(m_environment.defaults, m_clock));
        AuthenticationService::setShared(m_authentication);
        services.authentication = [this] { return m_authentication; };
        services.accounts = std::make_shared<AuthAccountProvider>(m_authentication);
        services.tokens = std::make_shared<AuthTokenProvider>(m_authentication);
        services.delegate.signedInAccounts = [this] { return m_authentication->accounts(); };
    }

    services.startup.exportWidgets = [this](const std::shared_ptr<ModelContainer>& container) {
        m_maintenance->storeOpened(container);
    };
    services.movedToBackground = [this](const std::shared_ptr<ModelContainer>& container) {
        m_maintenance->movedToBackground(container);
    };
    // A meeting opens in its provider's application when the desktop has one for it.
    services.delegate.conferenceOpenURL = [](const QUrl& meeting, const QString& account) {
        return conferenceOpenURL(meeting, account, hasMeetingApplication);
    };
    services.sessionPresence = [this] { return &presenceSource(); };
    services.syncDelegate = m_syncDelegate;
    services.delegate.updateKeepAlive = [this] { m_keepAlive->update(); };
    services.watchPomodoroRunning = [this](std::function<bool()> running) {
        m_pomodoroRunning = std::move(running);
        m_keepAlive->update();
    };
    services.delegate.startDatedIcon = [this] { startDatedIcon(); };
    services.datedIcon = [this] { return &datedIcon(); };
    services.colorScheme = [this] { return &colorScheme(); };
    services.delegate.startSoftwareUpdate = [] { SoftwareUpdate().start(); };
    if (m_environment.presenceSink)
        services.startup.startPresencePublisher = [this] { startPresencePublisher(); };
    services.presencePublisher = [this](PresenceSink* sink) {
        if (!sink) {
            m_presence.reset();
            m_environment.presenceSink = nullptr;
            return;
        }
        if (m_presence) return;
        m_environment.presenceSink = sink;
        startPresencePublisher();
    };
    return services;
}

void ProcessServices::startPresencePublisher() {
    if (m_presence) return;
    // The device the focus sync knows as this one, so the other computers
    // take the lease for this computer's and this one never takes its own.
    const QString deviceID = FocusDeviceIdentity::current(QString::fromLatin1(FocusDeviceIdentity::kPlatform),
                                                          *m_environment.defaults)
                                 .id;
    m_presence =
        std::make_unique<PresencePublisher>(deviceID, presenceSource(), *m_environment.presenceSink, m_clock);
    m_presence->start();
}

// One logind watcher serves the presence publisher, the dated icon and the wake monitor.
SessionPresenceSource& ProcessServices::presenceSource() {
    if (!m_presenceSource) {
        auto source = std::make_unique<LogindPresenceSource>();
        source->start();
        m_presenceSource = std::move(source);
    }
    return *m_presenceSource;
}

// Made once the application object exists (the windows or the dated icon ask first).
DesktopColorScheme& ProcessServices::colorScheme() {
    if (!m_colorScheme) m_colorScheme = std::make_unique<DesktopColorScheme>();
    return *m_colorScheme;
}

// Made when the tray asks to follow it or when the launch starts it, whichever is first.
DateIcon& ProcessServices::datedIcon() {
    if (!m_datedIcon) {
        DateIcon::Environment environment;
        // A demo run's icon shows the demo's day.
        environment.clock = m_clock;
        environment.defaults = m_environment.defaults;
        environment.presence = &presenceSource();
        environment.colorScheme = &colorScheme();
        m_datedIcon = std::make_unique<DateIcon>(std::move(environment));
    }
    return *m_datedIcon;
}

void ProcessServices::startDatedIcon() {
    datedIcon().start();
}

}  // namespace orvu
