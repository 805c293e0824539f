#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Shared/MainWindowSizing.h"

class QWidget;

namespace orvu {

class Clock;
class DesktopColorScheme;
class MainWindowModeConfigurator;
class PushChannel;
class SyncManager;
class UserDefaults;

// The root of the main window once the store is open: decides whether the
// window shows the onboarding or the calendar, resolves the one colour scheme
// and theme everything in the window draws with, tells the window whether it
// is in set-up or calendar size, and starts the launch work (push channels
// and the first sync) each time the window comes on screen.
//
// Onboarding, the developer and diagnostics hooks and the push channel are
// other parts' services; each arrives as a hook or pointer and an empty one
// is a service that is not there (no onboarding: the calendar is shown).
//
// Preferences ("appearanceMode", "appThemeID", "appFontFamily",
// "appTextScale") are read afresh on each change of one of them and on
// "orvu.appearancePreferencesChanged"; stored values that name nothing fall
// back to the defaults without being rewritten.
//
// Main thread only.
class ContentView : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kAppearancePreferencesChanged = "orvu.appearancePreferencesChanged";
    static inline constexpr QSize kSetupContentSize{660, 460};

    // The onboarding flow's side of the root (its own part fills it).
    struct OnboardingHooks {
        std::function<bool()> isPresented;
        // The current step is one drawn over the calendar ("syncing", "ready").
        std::function<bool()> isOverCalendar;
        // The flow's view for the current step, parented by the window.
        std::function<QWidget*()> makeView;
        std::function<bool()> firstRunPreferencesPending;
        std::function<void()> presentReadyStep;
        // The developer replay from the welcome step.
        std::function<void(bool hasAuthenticatedAccount)> startDeveloperReplay;
    };

    // The developer menu's and diagnostics' side.
    struct DiagnosticsHooks {
        std::function<void()> refreshDeveloperDatasetStats;
        // The usage count of an active day, each time the window comes on
        // screen, before its launch work.
        std::function<void()> recordActiveDay;
    };

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        SyncManager* syncManager = nullptr;
        PushChannel* push = nullptr;
        // Whether a Google account is signed in.
        std::function<bool()> hasAccounts;
        bool demoModeActive = false;
        bool unitTestRun = false;
        // The store file this run opened.
        QString storePath;
        // The desktop's scheme, followed on its changes (absent: light).
        DesktopColorScheme* colorScheme = nullptr;
        // Takes the place of `colorScheme`'s answer where set.
        std::function<bool()> systemIsDark;
        OnboardingHooks onboarding;
        DiagnosticsHooks diagnostics;
    };

    // What the root content drives: the top-level window (sized for set-up
    // or calendar, and watched for coming on screen) and its three contents.
    struct Window {
        QWidget* widget = nullptr;
        std::function<void(const AppTheme&)> setTheme;
        std::function<void()> showCalendar;
        std::function<void(QWidget* onboardingView)> showOnboarding;
    };

    ContentView(Environment environment, Window window, QObject* parent = nullptr);
    ~ContentView() override;

    // --- Rules (pure) -----------------------------------------------------

    // The stored appearance's scheme: "Light" and "Dark" force theirs, any
    // other text or none follows the desktop.
    static ColorScheme resolvedColorScheme(const UserDefaults& defaults, bool systemIsDark);
    // The stored theme, font family and text scale resolved for the scheme.
    static AppTheme resolvedTheme(const UserDefaults& defaults, bool systemIsDark);
    // While the onboarding is shown (and the large debug store is not open)
    // the desktop's scheme and the plain system theme; otherwise the stored
    // choices.
    static AppTheme rootTheme(const UserDefaults& defaults, bool systemIsDark, bool onboardingPresented,
                              bool largeDebugStoreOpen);
    static MainWindowPresentationMode windowPresentationMode(bool largeDebugStoreOpen,
                                                             bool onboardingPresented,
                                                             bool onboardingOverCalendar);
    static bool isLargeDebugStore(const QString& storePath);

    // --- State ------------------------------------------------------------

    bool systemIsDark() const { return m_systemIsDark; }
    const AppTheme& theme() const { return m_theme; }
    bool showsOnboarding() const { return m_showsOnboarding; }
    bool didRequestLaunchCalendarRefresh() const { return m_didRequestLaunchCalendarRefresh; }

    // Recomputes what the window shows, its theme and its size mode.
    void refresh();
    // Reads the desktop's scheme again; refreshes only when it changed.
    void refreshSystemAppearance();
    // The launch work of one appearance of the window.
    void launchTask();
    // Presents the onboarding's ready step when it is due (after the first
    // successful sync with first-run preferences still pending).
    bool readyStepIsDue() const;
    void presentReadyStepIfDue();

Q_SIGNALS:
    void themeChanged(const orvu::AppTheme& theme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onboardingPresented() const;
    bool largeDebugStoreOpen() const;
    bool quiet() const;
    bool readSystemIsDark() const;

    Environment m_env;
    NotificationCenter* m_notifications;
    Window m_window;
    QPointer<QWidget> m_windowWidget;
    std::shared_ptr<MainWindowSizingSession> m_sizingSession;
    std::unique_ptr<MainWindowModeConfigurator> m_configurator;
    AppTheme m_theme = AppTheme::fallback();
    bool m_systemIsDark = false;
    bool m_showsOnboarding = false;
    bool m_didRequestLaunchCalendarRefresh = false;
    std::vector<NotificationCenter::Token> m_tokens;
};

}  // namespace orvu
