#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuIntents/Intents/StartFocusIntent.h"
#include "OrvuIntents/Registries/IntentFocusRegistry.h"

namespace orvu {
namespace {

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// The user is in Warsaw with the 24-hour clock exported.
class StartFocusIntentTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        WidgetAppearanceSnapshot appearance;
        appearance.timeFormatRaw = QStringLiteral("24h");
        ASSERT_TRUE(writeSnapshot(m_dir.path(), WidgetAppearancePayload{appearance, m_clock->now()}));
    }
    void TearDown() override {
        IntentFocusRegistry::shared().setStartManualFocus({});
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }
    IntentOutcome perform() { return StartFocusIntent::perform({m_clock, m_dir.path()}); }
    void registerStarter(std::optional<int> answer) {
        IntentFocusRegistry::shared().setStartManualFocus([this, answer] {
            ++m_calls;
            return answer;
        });
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(at("2027-04-01T09:00:00+02:00"));
    int m_calls = 0;
};

TEST_F(StartFocusIntentTest, WithoutAStarterOrWithASessionRunningNothingStarts) {
    IntentOutcome outcome = perform();
    EXPECT_EQ(outcome.dialog, (IntentDialog{"Open Orvu once to start Focus.", ""}));
    EXPECT_EQ(outcome.snippet, nlohmann::json::parse(R"({"kind": "startFocus", "state": "unavailable",
        "headline": "Open Orvu once to start Focus.", "timeMode": "24h", "timeZone": "Europe/Warsaw",
        "locale": "en_US"})"));
    EXPECT_TRUE(outcome.value.is_null());

    registerStarter(std::nullopt);
    outcome = perform();
    EXPECT_EQ(m_calls, 1);
    EXPECT_EQ(outcome.dialog, (IntentDialog{"Focus is already running.", ""}));
    EXPECT_EQ(outcome.snippet, nlohmann::json::parse(R"({"kind": "startFocus", "state": "alreadyRunning",
        "headline": "Focus is already running.", "timeMode": "24h", "timeZone": "Europe/Warsaw",
        "locale": "en_US"})"));
    EXPECT_TRUE(outcome.value.is_null());
}

TEST_F(StartFocusIntentTest, AStartedSessionSaysUntilWhenAndHowLong) {
    struct Case {
        const char* now;
        int minutes;
        const char* headline;
        const char* detail;
        const char* until;
    };
    const Case cases[] = {
        {"2027-04-01T09:00:00+02:00", 25, "Focus until 9:25", "25 min", "2027-04-01T07:25:00Z"},
        {"2027-04-01T09:00:00+02:00", 0, "Focus until 9:00", "1 min", "2027-04-01T07:00:00Z"},
        {"2027-04-01T09:00:00+02:00", 90, "Focus until 10:30", "1 hr, 30 min", "2027-04-01T08:30:00Z"},
        // 28 March 2027: the clocks go from 02:00 to 03:00 at 01:50 + 10 min.
        {"2027-03-28T01:50:00+01:00", 25, "Focus until 3:15", "25 min", "2027-03-28T01:15:00Z"},
    };
    for (const Case& c : cases) {
        m_clock->setNow(at(c.now));
        m_calls = 0;
        registerStarter(c.minutes);
        const IntentOutcome outcome = perform();
        EXPECT_EQ(m_calls, 1) << c.now;
        EXPECT_EQ(
            outcome.dialog,
            (IntentDialog{QStringLiteral("Focus started for %1 minutes.").arg(c.minutes), "Focus started"}));
        EXPECT_EQ(outcome.snippet["headline"], c.headline) << c.minutes;
        EXPECT_EQ(outcome.snippet["detail"], c.detail) << c.minutes;
        EXPECT_EQ(outcome.snippet["until"], c.until) << c.minutes;
        EXPECT_EQ(outcome.value, nlohmann::json({{"minutes", c.minutes}, {"until", c.until}}));
    }
}

}  // namespace
}  // namespace orvu
