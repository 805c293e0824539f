/*
 * Checks how the window's root chooses its theme, its size mode and what it shows, and what it
 * starts at launch. The static functions are tested with tables of cases. The rest builds a
 * ContentView whose environment reads the fixture's flags and whose host records each theme and
 * each switch between calendar and onboarding. Changes then come from the defaults, the
 * notification center, the palette or a flag followed by refresh(). The launch tests look at the
 * push channel and the sync loop, which demo mode and the large debug store must leave alone.
 */
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "OrvuDesktop/DesktopColorScheme.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/MainWindow/ContentView.h"
#include "orvu_Calendar/Runtime/AppKeepAlive.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {
namespace {

// A push channel that does nothing but record each setEnabled() call. The full list, and not just
// the last state, lets a test tell "switched off" from "never touched".
class RecordingPushChannel : public PushChannel {
public:
    QList<bool> enabledCalls;
    void setEnabled(bool on) override { enabledCalls.append(on); }
    // Off until the first call, then whatever the last call said.
    bool isEnabled() const override { return !enabledCalls.isEmpty() && enabledCalls.last(); }
    void setRepository(std::shared_ptr<CalendarRepository>) override {}
    void setSyncCoordinator(SyncManager*) override {}
    // The co_return makes this a coroutine that finishes without doing any work, so a caller can
    // await it.
    QCoro::Task<void> catchUpRegistrations() override { co_return; }
    void start() override {}
    bool hasRelayEndpoint() const override { return true; }
};

class ContentViewTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    RecordingPushChannel push;
    std::unique_ptr<SyncManager> syncManager;
    QWidget window;
    int activeDays = 0;
    bool systemDark = false;
    bool accounts = false;
    bool onboardingPresented = false;
    // Copied into the environment by make(), so a test has to change it before building the view.
    // A file named large-debug.store there selects the behavior for the large debug store.
    QString storePath = QStringLiteral("/tmp/orvu/default.store");
    QStringList shown;
    QList<AppTheme> themes;

    void SetUp() override {
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        // A sync loop started by a launch test finds no connection.
        environment.connectivity = [] { return false; };
        syncManager = std::make_unique<SyncManager>(environment);
    }

    // A launch test can leave the loop running; it is stopped while the clock and the defaults it
    // was given still exist.
    void TearDown() override { syncManager->stopSyncLoop(); }

    // The flags for accounts, onboarding and a dark desktop are read through callbacks, so a test
    // can change them after the view is built. Demo mode and the store path are fixed at this
    // point.
    std::unique_ptr<ContentView> make(bool demo = false) {
        ContentView::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.syncManager = syncManager.get();
        environment.push = &push;
        environment.hasAccounts = [this] { return accounts; };
        environment.demoModeActive = demo;
        environment.storePath = storePath;
        environment.systemIsDark = [this] { return systemDark; };
        environment.onboarding.isPresented = [this] { return onboardingPresented; };
        environment.diagnostics.recordActiveDay = [this] { ++activeDays; };
        environment.onboarding.makeView = [this] { return new QLabel(QStringLiteral("Welcome"), &window); };
        ContentView::Window host;
        host.widget = &window;
        host.setTheme = [this](const AppTheme& theme) { themes.append(theme); };
        host.showCalendar = [this] { shown.append(QStringLiteral("calendar")); };
        // Notes the switch and deletes the view it was handed, so repeated switches do not pile up
        // labels in the window.
        host.showOnboarding = [this](QWidget* view) {
            shown.append(QStringLiteral("onboarding"));
            delete view;
        };
        return std::make_unique<ContentView>(std::move(environment), std::move(host));
    }
};

TEST_F(ContentViewTest, StoredAppearanceForcesItsSchemeAndAnythingElseFollowsTheDesktop) {
    struct Case {
        std::optional<QString> stored;
        bool systemIsDark;
        ColorScheme expected;
    };
    // Only "Light" and "Dark" in exactly this spelling force a scheme. "light" on a dark desktop
    // therefore gives dark, and "Night" on a light one gives light, the same as "Auto" or no
    // value.
    const Case cases[] = {
        {"Light", true, ColorScheme::light}, {"Dark", false, ColorScheme::dark},
        {"Auto", true, ColorScheme::dark},   {std::nullopt, false, ColorScheme::light},
        {"light", true, ColorScheme::dark},  {"Night", false, ColorScheme::light},
    };
    for (const Case& c : cases) {
        if (c.stored)
            defaults->set(QStringLiteral("appearanceMode"), *c.stored);
        else
            defaults->remove(QStringLiteral("appearanceMode"));
        // The message names the stored value, since all cases share this line.
        EXPECT_EQ(ContentView::resolvedColorScheme(*defaults, c.systemIsDark), c.expected)
            << c.stored.value_or("(none)").toStdString();
    }
}

TEST_F(ContentViewTest, OnboardingDrawsWithTheSystemThemeUnlessTheLargeDebugStoreIsOpen) {
    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Dark"));
    defaults->set(QStringLiteral("appThemeID"), QStringLiteral("dracula"));
    defaults->set(QStringLiteral("appTextScale"), QStringLiteral("huge"));

    // The stored theme, scheme and text size are all ignored while the onboarding is up: the
    // desktop is light here, so the scheme is light although "Dark" is stored.
    const AppTheme onboarding = ContentView::rootTheme(*defaults, false, true, false);
    EXPECT_EQ(onboarding.id, AppThemeID::system);
    EXPECT_EQ(onboarding.scheme, ColorScheme::light);
    EXPECT_EQ(onboarding.typography.textScale, AppTextScale::standard);

    // The same call with just the last flag changed: with the large debug store open, the stored
    // choices apply even while the onboarding is presented.
    const AppTheme stored = ContentView::rootTheme(*defaults, false, true, true);
    EXPECT_EQ(stored.id, AppThemeID::dracula);
    EXPECT_EQ(stored.scheme, ColorScheme::dark);
    EXPECT_EQ(stored.typography.textScale, AppTextScale::huge);

    // A theme not offered in light falls back to the system theme; the stored choice stays.
    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Light"));
    // The fallback is worked out on each call and not written back, so returning to dark brings
    // the chosen theme back.
    EXPECT_EQ(ContentView::rootTheme(*defaults, false, false, false).id, AppThemeID::system);
    EXPECT_EQ(defaults->string(QStringLiteral("appThemeID")), QStringLiteral("dracula"));
}

TEST_F(ContentViewTest, WindowIsInSetupSizeOnlyAtOnboardingStepsNotDrawnOverTheCalendar) {
    struct Case {
        bool largeStore, presented, overCalendar;
        MainWindowPresentationMode expected;
    };
    // Setup size needs the onboarding presented, not drawn over the calendar, and no large debug
    // store. The last case shows that the store wins over a presented onboarding.
    const Case cases[] = {
        {false, false, false, MainWindowPresentationMode::calendar},
        {false, true, false, MainWindowPresentationMode::setup},
        {false, true, true, MainWindowPresentationMode::calendar},
        {true, true, false, MainWindowPresentationMode::calendar},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentView::windowPresentationMode(c.largeStore, c.presented, c.overCalendar), c.expected);
}

TEST_F(ContentViewTest, ShowsTheOnboardingWhilePresentedExceptOverTheLargeDebugStore) {
    onboardingPresented = true;
    auto content = make();
    // Checked right after make(), so the first choice is made while the view is being built.
    EXPECT_EQ(shown.last(), "onboarding");
    onboardingPresented = false;
    // The flag is a plain bool that announces nothing, so refresh() has to be called for the view
    // to ask again.
    content->refresh();
    EXPECT_EQ(shown.last(), "calendar");

    storePath = QStringLiteral("/tmp/orvu/large-debug.store");
    onboardingPresented = true;
    auto overLargeStore = make();
    EXPECT_EQ(shown.last(), "calendar");
}

TEST_F(ContentViewTest, AppearanceNotificationAndPreferenceChangesRecomputeTheTheme) {
    auto content = make();
    // The baseline is taken after building, since building a view already sets a theme.
    const qsizetype before = themes.size();
    // The notification alone recomputes the theme although no preference has changed.
    center.post(QString::fromLatin1(ContentView::kAppearancePreferencesChanged));
    EXPECT_EQ(themes.size(), before + 1);
    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Dark"));
    // One changed preference sets the theme exactly once more. As an assert, it also stops the
    // test before the last entry is read from a list that did not grow.
    ASSERT_EQ(themes.size(), before + 2);
    EXPECT_EQ(themes.last().scheme, ColorScheme::dark);
    EXPECT_EQ(content->theme().scheme, ColorScheme::dark);
}

TEST_F(ContentViewTest, TheDesktopsSchemeChangeRethemesTheWindowUnlessTheStoredAppearanceForcesOne) {
    const QPalette original = QGuiApplication::palette();
    // Starts from the original palette each time, so nothing but the window color differs between
    // calls.
    const auto setWindowColour = [&](const QColor& colour) {
        QPalette palette = original;
        palette.setColor(QPalette::Window, colour);
        QGuiApplication::setPalette(palette);
    };
    setWindowColour(Qt::white);
    // No portal on a bus that is not there: the palette decides.
    DesktopColorScheme scheme(QDBusConnection(QStringLiteral("orvu-no-bus")));
    // Leaves out the callback for a dark desktop, so the view has to ask the color scheme object.
    // That object is declared before the view and so outlives it.
    ContentView::Environment environment;
    environment.defaults = defaults;
    environment.notifications = &center;
    environment.colorScheme = &scheme;
    ContentView::Window host;
    host.setTheme = [this](const AppTheme& theme) { themes.append(theme); };
    ContentView content(std::move(environment), std::move(host));
    EXPECT_FALSE(content.systemIsDark());
    EXPECT_EQ(content.theme().scheme, ColorScheme::light);

    setWindowColour(QColor(30, 30, 30));
    EXPECT_TRUE(content.systemIsDark());
    EXPECT_EQ(content.theme().scheme, ColorScheme::dark);

    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Light"));
    EXPECT_EQ(content.theme().scheme, ColorScheme::light);
    // Goes to white first so that the dark color after it is a real change. The view must notice
    // the change, as systemIsDark() shows, yet keep the stored light scheme.
    setWindowColour(Qt::white);
    setWindowColour(QColor(20, 20, 20));
    EXPECT_TRUE(content.systemIsDark());
    EXPECT_EQ(content.theme().scheme, ColorScheme::light);
    // The palette belongs to the whole application, so it is put back for the tests that run after
    // this one.
    QGuiApplication::setPalette(original);
}

TEST_F(ContentViewTest, LaunchEnablesPushByConsentAndStartsTheSyncLoopOnceWhenAnAccountExists) {
    struct Case {
        std::optional<qint64> consent;
        bool enabled;
    };
    // Only a consent of 1 enables push; 0, 2 and no stored value switch it off with an explicit
    // call.
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        if (c.consent)
            defaults->set(QString::fromLatin1(kPushConsentStatusKey), *c.consent);
        else
            defaults->remove(QString::fromLatin1(kPushConsentStatusKey));
        // The channel is shared by all cases, so earlier calls are dropped; the check then also
        // proves that each launch calls setEnabled() once.
        push.enabledCalls.clear();
        auto content = make();
        content->launchTask();
        EXPECT_EQ(push.enabledCalls, QList<bool>{c.enabled}) << c.consent.value_or(-1);
    }

    auto content = make();
    content->launchTask();
    EXPECT_FALSE(syncManager->isLooping());
    EXPECT_FALSE(content->didRequestLaunchCalendarRefresh());
    accounts = true;
    // A launch without an account must not use up the single request: the second call on the same
    // view, now with an account, still starts the loop.
    content->launchTask();
    EXPECT_TRUE(syncManager->isLooping());
    EXPECT_TRUE(content->didRequestLaunchCalendarRefresh());
}

TEST_F(ContentViewTest, QuietLaunchesLeavePushAndSyncAlone) {
    // An account and consent are both present, so push and sync would start in a normal launch,
    // and only the quiet modes can hold them back.
    accounts = true;
    defaults->set(QString::fromLatin1(kPushConsentStatusKey), 1);
    auto demo = make(true);
    demo->launchTask();
    storePath = QStringLiteral("/tmp/orvu/large-debug.store");
    auto largeStore = make();
    largeStore->launchTask();
    EXPECT_TRUE(push.enabledCalls.isEmpty());
    EXPECT_FALSE(syncManager->isLooping());
    // The active day is counted on every appearance, quiet or not (the counters decide what goes out).
    EXPECT_EQ(activeDays, 2);
    // Both views are still alive and share this window, so showing it adds one count for each: 2 +
    // 2 = 4.
    window.show();
    EXPECT_EQ(activeDays, 4);  // both roots watch the window
}

}  // namespace
}  // namespace orvu
