/*
 * Checks that registerIntentHosts() connects the intents to the app's focus timer and to its
 * sign-in. The first test drives startIntentFocus() directly with a fake timer and then runs the
 * focus intent through the registry. The second seeds an account and a calendar snapshot, asks for
 * free time and looks at the query that arrived at the fake server. The registries and the current
 * time zone are process-wide, so each test's values are cleared after it.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "Accounts/GoogleAuthHarness.h"
#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuIntents/Intents/FreeTimeOutcome.h"
#include "OrvuIntents/Intents/StartFocusIntent.h"
#include "OrvuIntents/Registries/IntentAuthRegistry.h"
#include "OrvuIntents/Registries/IntentFocusRegistry.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "orvu_Calendar/App/IntentHostRegistration.h"
#include "orvu_Calendar/Runtime/LaunchSetup.h"

namespace orvu {
namespace {

// A timer that no clock moves: its state changes only when a test or reset() sets it.
class Pomodoro : public PomodoroControl {
public:
    bool running = false;
    int remaining = 1500;
    int resets = 0;
    // What reset() leaves in `running`; false plays a timer that stays idle after a reset.
    bool startsOnReset = true;
    bool isRunning() const override { return running; }
    int timeRemainingSeconds() const override { return remaining; }
    int phaseDurationSeconds() const override { return 1500; }
    void reset() override {
        ++resets;
        running = startsOnReset;
        remaining = 1500;
    }
};

class IntentHostRegistrationTest : public ::testing::Test {
protected:
    // The registered focus starter holds a reference to a test's local timer, so it must not
    // outlive the test. This runs before m_auth is destroyed.
    void TearDown() override {
        IntentAuthRegistry::shared().setProvider(nullptr);
        IntentFocusRegistry::shared().setStartManualFocus({});
        TimeZone::setCurrentForTesting(std::nullopt);
    }
    test::GoogleAuthHarness m_auth;
};

TEST_F(IntentHostRegistrationTest, TheFocusStarterStartsOnlyAnIdleTimerAtTheStartOfItsPhase) {
    struct Case {
        const char* name;
        bool running;
        int remaining;
        bool startsOnReset;
        std::optional<int> minutes;
        int resets;
    };
    // 1500 seconds are the whole phase, reported as 25 minutes. At 700 the timer is part-way, so
    // it must be left alone: no minutes, no reset. In the last row the reset happens, but
    // `running` stays false, so no minutes are reported.
    const Case cases[] = {
        {"idle at the start of its phase", false, 1500, true, 25, 1},
        {"running already", true, 1499, true, std::nullopt, 0},
        {"paused part-way", false, 700, true, std::nullopt, 0},
        {"a reset that does not start", false, 1500, false, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        Pomodoro pomodoro;
        pomodoro.running = c.running;
        pomodoro.remaining = c.remaining;
        pomodoro.startsOnReset = c.startsOnReset;
        EXPECT_EQ(startIntentFocus(pomodoro), c.minutes) << c.name;
        EXPECT_EQ(pomodoro.resets, c.resets) << c.name;
    }

    // Through the registry, as the intent runs it: a second start finds the
    // session running.
    Pomodoro pomodoro;
    // The timer is fetched through a function, so both performs below see the same object and its
    // changed state.
    registerIntentHosts(m_auth.makeService(), [&pomodoro] { return &pomodoro; });
    const StartFocusIntent::Environment environment{m_auth.clock, QString()};
    EXPECT_EQ(StartFocusIntent::perform(environment).dialog.full,
              QStringLiteral("Focus started for 25 minutes."));
    EXPECT_EQ(StartFocusIntent::perform(environment).dialog.full,
              QStringLiteral("Focus is already running."));
    // Still one: the refused second start did not reset the session.
    EXPECT_EQ(pomodoro.resets, 1);
}

// The app's real sign-in feeds the availability intent: its accounts choose
// the queries and its tokens reach the fake Google.
TEST_F(IntentHostRegistrationTest, TheSignedInAccountsAndTheirTokensServeTheAvailabilityIntent) {
    // Keeps the result independent of the machine's own zone.
    TimeZone::setCurrentForTesting(TimeZone::utc());
    test::FakeGoogleFreeBusy freeBusy(m_auth.google);
    m_auth.seedAccount(test::ada(), 3600);
    registerIntentHosts(m_auth.makeService(), [] { return nullptr; });
    EXPECT_EQ(IntentAuthRegistry::shared().provider()->accounts(), QStringList{"ada@example.com"});

    QTemporaryDir folder;
    // The calendar carries the seeded account's address, which ties it to that sign-in. The
    // snapshot is stamped by the same clock the intent reads.
    ASSERT_TRUE(writeSnapshot(folder.path(), WidgetCalendarPayload{{{"store-work", "work@group", "Work",
                                                                     "#3366FF", "ada@example.com", true}},
                                                                   m_auth.clock->now()}));
    // The origin sends the queries to the fake server, and the folder is the one the snapshot was
    // written to.
    const FreeTimeOutcome::Environment environment{
        m_auth.clock,
        m_auth.transport,
        {m_auth.clock, std::make_shared<GoogleCalendarAccountRateLimiter>(m_auth.clock),
         m_auth.google.origin(), true},
        folder.path()};
    const FreeTimeOutcome outcome =
        test::run(FreeTimeOutcome::make({30, std::nullopt, 1, 9, 17}, environment));
    EXPECT_EQ(outcome.kind, FreeTimeOutcome::Kind::slots) << outcome.dialog.full.toStdString();
    // Compares the whole list: one request naming one calendar, by "work@group" and not by
    // "store-work". A further request or calendar would fail it.
    EXPECT_EQ(freeBusy.requestedCalendarLists(), (std::vector<std::vector<std::string>>{{"work@group"}}));
}

}  // namespace
}  // namespace orvu
