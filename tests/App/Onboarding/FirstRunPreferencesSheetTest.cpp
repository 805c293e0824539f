/*
 * Shows the real preferences sheet over fake notifications, in-memory defaults and a manual clock,
 * and checks what the user sees and what gets stored. Clicks on the consent switches go through
 * ConsentWriters into the defaults, and from there to the push start and the crash client; the
 * sheet follows the stored values back. The Sheet fixture builds these parts in dependency order
 * and counts the push starts and the times the sheet reports that it is done. The confetti timing
 * runs on the manual clock, so no test waits.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Onboarding/FirstRunPreferencesSheet.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "tests/App/FakeCrashReporterClient.h"
#include "tests/App/Onboarding/ConnectStepFakes.h"

namespace orvu {
namespace {

using NS = NotificationAuthorizationStatus;

struct Sheet {
    explicit Sheet(bool reduceMotion = false, OnboardingConsentAvailability availability = {true, true}) {
        Diagnostics::Settings settings;
        // Answers false although a test is running, so that Diagnostics behaves as in normal use;
        // the switch test below expects the crash client to start.
        settings.isTestRun = [] { return false; };
        diagnostics = std::make_unique<Diagnostics>(crashClient, defaults, settings);
        ConsentWriters::Services services;
        services.startPushChannels = [this] { ++pushStarts; };
        writers = std::make_unique<ConsentWriters>(defaults, *diagnostics, services);
        OnboardingPageEnvironment environment;
        environment.defaults = defaults;
        environment.clock = clock;
        environment.reduceMotion = reduceMotion;
        sheet = std::make_unique<FirstRunPreferencesSheet>(
            &notifications, OnboardingPermissionSettings::system(), writers.get(), [this] { ++done; },
            environment, nullptr, availability);
        sheet->resize(540, 460);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<test::FakeCrashReporterClient> crashClient =
        std::make_shared<test::FakeCrashReporterClient>();
    std::unique_ptr<Diagnostics> diagnostics;
    std::unique_ptr<ConsentWriters> writers;
    test::FakeNotifications notifications;
    int pushStarts = 0;
    int done = 0;
    // Last, so that it is destroyed before the notifications, writers and counters it points to.
    std::unique_ptr<FirstRunPreferencesSheet> sheet;
};

TEST(FirstRunPreferencesSheet, ReturnEscapeAndDoneFinishOnce) {
    // A key press closes the matter: the click on Done that follows must leave the count at 1.
    // Each key gets a fresh sheet, since one sheet reports only once.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        Sheet s;
        s.sheet->show();
        QTest::keyClick(s.sheet.get(), key);
        EXPECT_EQ(s.done, 1) << key;
        QTest::mouseClick(s.sheet->doneButton(), Qt::LeftButton);
        EXPECT_EQ(s.done, 1) << key;
    }
    Sheet s;
    s.sheet->show();
    QTest::mouseClick(s.sheet->doneButton(), Qt::LeftButton);
    EXPECT_EQ(s.done, 1);
    EXPECT_EQ(s.sheet->doneButton()->objectName(), QStringLiteral("first-run-done"));
}

TEST(FirstRunPreferencesSheet, ConfettiBurstsOnceAfterTheDelayAndNeverUnderReduceMotion) {
    Sheet s;
    s.sheet->show();
    // The delay is 350 ms: nothing has happened at 349, and one more millisecond sets off the
    // burst.
    s.clock->advance(std::chrono::milliseconds(349));
    EXPECT_FALSE(s.sheet->hasCelebrated());
    s.clock->advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(s.sheet->hasCelebrated());
    EXPECT_EQ(s.sheet->confetti()->burstCount(), 1);
    // Showing the sheet again must not start a second delay that ends in another burst.
    s.sheet->hide();
    s.sheet->show();
    s.clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(s.sheet->confetti()->burstCount(), 1);

    // Reduce motion from the start: the confetti widget isn't even visible.
    Sheet still(true);
    still.sheet->show();
    still.clock->advance(std::chrono::seconds(2));
    EXPECT_FALSE(still.sheet->hasCelebrated());
    EXPECT_FALSE(still.sheet->confetti()->hasBurst());
    EXPECT_FALSE(still.sheet->confetti()->isVisible());

    // Leaving before the delay, or reduce motion switched on in it: no burst.
    Sheet left;
    left.sheet->show();
    left.sheet->hide();
    left.clock->advance(std::chrono::seconds(1));
    EXPECT_FALSE(left.sheet->hasCelebrated());
    Sheet switched;
    switched.sheet->show();
    switched.sheet->setReduceMotion(true);
    switched.clock->advance(std::chrono::seconds(1));
    EXPECT_FALSE(switched.sheet->hasCelebrated());
}

TEST(FirstRunPreferencesSheet, NotificationButtonFollowsTheStatus) {
    struct Case {
        NS status;
        bool hasURL;
        const char* title;
    };
    // Denied leads to "Open Settings" only where there is a page to open; otherwise the button
    // offers to ask again. Provisional counts as enabled, ephemeral does not.
    const Case cases[] = {{NS::notDetermined, false, "Enable"}, {NS::ephemeral, false, "Enable"},
                          {NS::denied, false, "Enable"},        {NS::denied, true, "Open Settings"},
                          {NS::authorized, false, "Enabled"},   {NS::provisional, true, "Enabled"}};
    for (const Case& c : cases)
        EXPECT_EQ(FirstRunPreferencesSheet::notificationButtonTitle(c.status, c.hasURL),
                  QString::fromLatin1(c.title))
            << static_cast<int>(c.status) << c.hasURL;

    Sheet s;
    // Set before show(), because showing the sheet reads the status once and labels the button
    // from it.
    s.notifications.status = NS::denied;
    s.sheet->show();
    EXPECT_EQ(s.notifications.statusReads, 1);
    QPushButton* button = s.sheet->notificationButton();
    EXPECT_EQ(button->text(), QStringLiteral("Enable"));
    // Asking again when a notification server has come up.
    s.notifications.afterRequest = NS::authorized;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(s.notifications.requests, 1);
    EXPECT_EQ(button->text(), QStringLiteral("Enabled"));
    EXPECT_FALSE(button->isEnabled());  // nothing more to do on this desktop

    // Coming back to the application reads the status again.
    s.notifications.status = NS::denied;
    // Sends the activation signal by hand, as the test never really leaves the application. The
    // sheet answers with a second status read; the earlier click only made a request.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(s.notifications.statusReads, 2);
    EXPECT_EQ(button->text(), QStringLiteral("Enable"));
}

TEST(FirstRunPreferencesSheet, SwitchesApplyAtOnceAndShowTheStoredConsents) {
    Sheet s;
    // 7 is neither the 1 stored for on nor the 2 stored for off, and the switch shows it as off.
    s.defaults->set(QStringLiteral("mervikTelemetryConsentStatus"), qint64(7));
    s.sheet->show();
    EXPECT_FALSE(s.sheet->diagnosticsSwitch()->isChecked());
    QTest::mouseClick(s.sheet->liveUpdatesSwitch(), Qt::LeftButton);
    QTest::mouseClick(s.sheet->diagnosticsSwitch(), Qt::LeftButton);
    QTest::mouseClick(s.sheet->usageCountsSwitch(), Qt::LeftButton);
    // The two consent statuses are stored as 64-bit numbers and the usage counts as a bool, so the
    // type is compared along with the value.
    EXPECT_EQ(s.defaults->object(QStringLiteral("mervikPushConsentStatus")), QVariant(qint64(1)));
    EXPECT_EQ(s.defaults->object(QStringLiteral("mervikTelemetryConsentStatus")), QVariant(qint64(1)));
    EXPECT_EQ(s.defaults->object(QStringLiteral("anonymousUsageCountsEnabled")), QVariant(true));
    EXPECT_EQ(s.pushStarts, 1);
    EXPECT_TRUE(s.crashClient->isRunning());
    // Switching off stores 2 and doesn't remove the key, so a refusal remains distinct from never
    // having been asked. The crash client stops at once.
    QTest::mouseClick(s.sheet->diagnosticsSwitch(), Qt::LeftButton);
    EXPECT_EQ(s.defaults->object(QStringLiteral("mervikTelemetryConsentStatus")), QVariant(qint64(2)));
    EXPECT_FALSE(s.crashClient->isRunning());
    s.defaults->set(QStringLiteral("mervikPushConsentStatus"), qint64(2));  // changed elsewhere
    // The visible sheet follows a change it didn't make itself, without being shown again.
    EXPECT_FALSE(s.sheet->liveUpdatesSwitch()->isChecked());

    // With an empty availability the diagnostics and usage switches are hidden, while live updates
    // don't depend on it.
    Sheet desktop(false, {});
    desktop.sheet->show();
    EXPECT_TRUE(desktop.sheet->liveUpdatesSwitch()->isVisible());
    EXPECT_FALSE(desktop.sheet->diagnosticsSwitch()->isVisible());
    EXPECT_FALSE(desktop.sheet->usageCountsSwitch()->isVisible());
}

}  // namespace
}  // namespace orvu
