/*
 * Turns the stored preferences, the desktop's light or dark state and the onboarding hooks into
 * what the main window shows. Observers set up in the constructor lead to refresh(), which works
 * everything out again from the current answers and pushes it out in the order theme, content,
 * size mode. The desktop's state is cached in m_systemIsDark, which refresh() reads and
 * refreshSystemAppearance() updates. A second path starts at the window's Show event:
 * eventFilter() calls launchTask() for push and the first sync, and the sync manager's signals
 * later lead to presentReadyStepIfDue().
 */
#include "orvu_Calendar/MainWindow/ContentView.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuUI/Theme/AppThemeID.h"
#include "OrvuUI/Theme/AppearanceMode.h"
#include "OrvuUI/Typography/AppFontFamily.h"
#include "OrvuUI/Typography/AppTextScale.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Runtime/AppKeepAlive.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {

namespace {

// A key that was never stored reads as an empty string, so callers handle it and a text that names
// nothing with the same value_or() after fromRawValue().
QString stored(const UserDefaults& defaults, const char* key) {
    return defaults.string(QString::fromLatin1(key)).value_or(QString());
}

}  // namespace

// Initialisers run in the order the members are declared, and the parameters have been moved from
// by then, so the later ones read m_env and m_window instead.
ContentView::ContentView(Environment environment, Window window, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_notifications(m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter()),
      m_window(std::move(window)),
      m_windowWidget(m_window.widget),
      m_sizingSession(std::make_shared<MainWindowSizingSession>()) {
    // Read before the refresh() below, which takes the scheme from this cached value and does not
    // ask the desktop itself.
    m_systemIsDark = readSystemIsDark();
    if (m_env.colorScheme)
        connect(m_env.colorScheme, &DesktopColorScheme::isDarkChanged, this,
                [this] { refreshSystemAppearance(); });
    // Without a clock or a window there is no configurator, and refresh() then skips the size
    // mode.
    if (m_env.clock && m_windowWidget)
        m_configurator =
            std::make_unique<MainWindowModeConfigurator>(m_windowWidget.data(), m_sizingSession, m_env.clock,
                                                         QSizeF(kSetupContentSize), m_env.demoModeActive);

    if (m_env.defaults) {
        connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            if (key == QLatin1String(AppearanceModes::storageKey) ||
                key == QLatin1String(AppThemeIDs::storageKey) ||
                key == QLatin1String(AppFontFamilies::storageKey) ||
                key == QLatin1String(AppTextScales::storageKey))
                refresh();
        });
    }
    m_tokens.push_back(m_notifications->addObserver(QString::fromLatin1(kAppearancePreferencesChanged),
                                                    [this](const Notification&) { refresh(); }));
    m_tokens.push_back(
        m_notifications->addObserver(AppCommandNames::showDeveloperOnboarding, [this](const Notification&) {
            // A missing account check counts as no account. The hooks are polled and send no
            // signal here, so the refresh() afterwards is what picks up a step the replay has
            // changed.
            if (m_env.onboarding.startDeveloperReplay)
                m_env.onboarding.startDeveloperReplay(m_env.hasAccounts && m_env.hasAccounts());
            refresh();
        }));
    m_tokens.push_back(m_notifications->addObserver(AppCommandNames::refreshDeveloperDatasetStats,
                                                    [this](const Notification&) {
                                                        if (m_env.diagnostics.refreshDeveloperDatasetStats)
                                                            m_env.diagnostics.refreshDeveloperDatasetStats();
                                                    }));

    // The cast gives null when there is no application object or only a plain QCoreApplication;
    // the screen and activation triggers are then left out.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    // Catches a scheme change that was not signalled while the application was
                    // inactive. It costs little, as refreshSystemAppearance() stops when the value
                    // is the same.
                    if (state == Qt::ApplicationActive) refreshSystemAppearance();
                });
        connect(application, &QGuiApplication::screenAdded, this, [this] { refreshSystemAppearance(); });
        connect(application, &QGuiApplication::screenRemoved, this, [this] { refreshSystemAppearance(); });
    }
    if (m_env.syncManager) {
        // Other main-thread work runs first; the condition is read again then.
        const auto later = [this] { QTimer::singleShot(0, this, [this] { presentReadyStepIfDue(); }); };
        // Any of the three values can be the last to make readyStepIsDue() true, so all are
        // watched. One sync may queue several checks, and each tests the condition afresh. The
        // timer's context object is this, so a check still queued when the object dies is dropped.
        connect(m_env.syncManager, &SyncManager::isSyncingChanged, this, later);
        connect(m_env.syncManager, &SyncManager::lastSyncDateChanged, this, later);
        connect(m_env.syncManager, &SyncManager::lastSyncErrorChanged, this, later);
    }
    if (m_windowWidget) m_windowWidget->installEventFilter(this);
    // Runs the window's callbacks from inside the constructor. Nobody can be connected to
    // themeChanged yet, so an owner takes the first theme from setTheme or theme().
    refresh();
}

ContentView::~ContentView() {
    // The QPointer is null if the window was destroyed first. Otherwise the filter goes before the
    // members do, so no Show event can reach launchTask() during teardown.
    if (m_windowWidget) m_windowWidget->removeEventFilter(this);
}

ColorScheme ContentView::resolvedColorScheme(const UserDefaults& defaults, bool systemIsDark) {
    const AppearanceMode mode = AppearanceModes::fromRawValue(stored(defaults, AppearanceModes::storageKey))
                                    .value_or(AppearanceMode::automatic);
    return AppearanceModes::effectiveScheme(mode, systemIsDark ? ColorScheme::dark : ColorScheme::light);
}

AppTheme ContentView::resolvedTheme(const UserDefaults& defaults, bool systemIsDark) {
    // Each preference falls back by itself: an unknown font family gives the system font but keeps
    // the chosen theme and text scale.
    const AppThemeID id =
        AppThemeIDs::fromRawValue(stored(defaults, AppThemeIDs::storageKey)).value_or(AppThemeID::system);
    const AppFontFamily family = AppFontFamilies::fromRawValue(stored(defaults, AppFontFamilies::storageKey))
                                     .value_or(AppFontFamily::system);
    const AppTextScale scale = AppTextScales::fromRawValue(stored(defaults, AppTextScales::storageKey))
                                   .value_or(AppTextScale::standard);
    return AppTheme::resolve(id, resolvedColorScheme(defaults, systemIsDark), family, scale);
}

AppTheme ContentView::rootTheme(const UserDefaults& defaults, bool systemIsDark, bool onboardingPresented,
                                bool largeDebugStoreOpen) {
    // The stored appearance is passed over as well as the theme: with "Dark" stored on a light
    // desktop, onboarding is drawn light, and the calendar turns dark once onboarding is no longer
    // presented.
    if (onboardingPresented && !largeDebugStoreOpen)
        return AppTheme::resolve(AppThemeID::system, systemIsDark ? ColorScheme::dark : ColorScheme::light,
                                 AppFontFamily::system, AppTextScale::standard);
    return resolvedTheme(defaults, systemIsDark);
}

MainWindowPresentationMode ContentView::windowPresentationMode(bool largeDebugStoreOpen,
                                                               bool onboardingPresented,
                                                               bool onboardingOverCalendar) {
    // Set-up size needs all three conditions: onboarding presented, not over the calendar, and the
    // large store not open. For example (false, true, false) gives setup, while (false, true,
    // true) gives calendar.
    if (largeDebugStoreOpen || !onboardingPresented || onboardingOverCalendar)
        return MainWindowPresentationMode::calendar;
    return MainWindowPresentationMode::setup;
}

bool ContentView::isLargeDebugStore(const QString& storePath) {
    // Compares the file name alone, so the directory does not matter, but a longer name such as
    // the same one with ".bak" added does not match.
    return QFileInfo(storePath).fileName() == QLatin1String(LargeDatasetSeeder::kLargeStoreFileName);
}

bool ContentView::readSystemIsDark() const {
    if (m_env.systemIsDark) return m_env.systemIsDark();
    return m_env.colorScheme && m_env.colorScheme->isDark();
}

bool ContentView::onboardingPresented() const {
    return m_env.onboarding.isPresented && m_env.onboarding.isPresented();
}

bool ContentView::largeDebugStoreOpen() const {
    return isLargeDebugStore(m_env.storePath);
}

bool ContentView::quiet() const {
    return m_env.demoModeActive || m_env.unitTestRun || largeDebugStoreOpen();
}

void ContentView::refresh() {
    const bool presented = onboardingPresented();
    const bool largeStore = largeDebugStoreOpen();
    // Without defaults there are no choices to resolve, and the fallback theme is used whatever
    // the desktop's scheme is.
    const AppTheme theme = m_env.defaults ? rootTheme(*m_env.defaults, m_systemIsDark, presented, largeStore)
                                          : AppTheme::fallback();
    if (!(theme == m_theme)) {
        m_theme = theme;
        Q_EMIT themeChanged(m_theme);
    }
    // Called on each refresh, not just on a change: m_theme starts as the fallback, so a first
    // theme equal to it emits no signal, yet the window still has to receive it.
    if (m_window.setTheme) m_window.setTheme(m_theme);

    const bool overCalendar = m_env.onboarding.isOverCalendar && m_env.onboarding.isOverCalendar();
    const bool showOnboarding = presented && !largeStore && m_env.onboarding.makeView;
    if (showOnboarding) {
        // makeView() is called on every refresh while onboarding shows, so the hook must expect
        // repeated calls for the same step.
        if (m_window.showOnboarding) m_window.showOnboarding(m_env.onboarding.makeView());
    } else if (m_window.showCalendar) {
        m_window.showCalendar();
    }
    // Set after the callbacks above, so code that runs inside them or in a themeChanged handler
    // still reads the previous value from showsOnboarding().
    m_showsOnboarding = showOnboarding;
    if (m_configurator) m_configurator->apply(windowPresentationMode(largeStore, presented, overCalendar));
}

void ContentView::refreshSystemAppearance() {
    const bool dark = readSystemIsDark();
    // Several signals can report one change of the desktop; the first updates the cache and the
    // others end here.
    if (dark == m_systemIsDark) return;
    m_systemIsDark = dark;
    refresh();
}

void ContentView::launchTask() {
    // Counted ahead of the quiet() check, so demo runs, unit test runs and runs on the large store
    // reach this hook too.
    if (m_env.diagnostics.recordActiveDay) m_env.diagnostics.recordActiveDay();
    if (quiet()) return;
    // Set again at each appearance of the window, so consent given or withdrawn in the meantime
    // takes effect the next time it is shown.
    if (m_env.push && m_env.defaults)
        m_env.push->setEnabled(pushConsentStatus(*m_env.defaults) == ConsentStatus::granted);
    // The flag is set only when the loop is really started. A window shown before anyone signs in
    // leaves it false, and a later showing with an account can still start the sync; after that,
    // further showings do not.
    if (!m_didRequestLaunchCalendarRefresh && m_env.hasAccounts && m_env.hasAccounts() && m_env.syncManager) {
        m_didRequestLaunchCalendarRefresh = true;
        m_env.syncManager->startSyncLoop(true);
    }
}

bool ContentView::readyStepIsDue() const {
    if (largeDebugStoreOpen() || !m_env.syncManager) return false;
    // A missing hook counts as nothing pending, so the step is never due without it.
    if (!(m_env.onboarding.firstRunPreferencesPending && m_env.onboarding.firstRunPreferencesPending()))
        return false;
    if (onboardingPresented()) return false;
    if (!(m_env.hasAccounts && m_env.hasAccounts())) return false;
    // All three are needed: a date alone may come from an earlier sync while a new one is running
    // or has just failed.
    return m_env.syncManager->lastSyncDate().has_value() && !m_env.syncManager->isSyncing() &&
           !m_env.syncManager->lastSyncError().has_value();
}

void ContentView::presentReadyStepIfDue() {
    if (!readyStepIsDue() || !m_env.onboarding.presentReadyStep) return;
    // The hook changes the onboarding's state, and refresh() then reads that state to bring the
    // step on screen.
    m_env.onboarding.presentReadyStep();
    refresh();
}

bool ContentView::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: the base class returns false, so the window still handles its
    // own Show.
    if (watched == m_windowWidget && event->type() == QEvent::Show) launchTask();
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
