#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <cmath>
#include <limits>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuIntents/Snippets/IntentDialog.h"
#include "OrvuIntents/Snippets/IntentOutcome.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"

namespace orvu {
namespace {

class SnippetFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_environment.set("LC_ALL", "en_US.UTF-8");
        ASSERT_TRUE(m_folder.isValid());
    }

    static SnippetFormat format(const char* zone, TimeDisplayMode mode = TimeDisplayMode::twentyFourHour) {
        return SnippetFormat{mode, GregorianCalendar(*TimeZone::named(QString::fromLatin1(zone)), "en_US")};
    }
    static Date at(const char* iso) { return *Date::fromIso8601(QString::fromLatin1(iso)); }

    ScopedEnvironment m_environment;
    QTemporaryDir m_folder;
};

TEST_F(SnippetFormatTest, OnlyTheExactClockTextsChooseAMode) {
    struct Case {
        const char* raw;
        TimeDisplayMode mode;
    };
    for (const Case& c : {Case{"24h", TimeDisplayMode::twentyFourHour},
                          Case{"12h", TimeDisplayMode::twelveHour}, Case{"system", TimeDisplayMode::system},
                          Case{"", TimeDisplayMode::system}, Case{"24H", TimeDisplayMode::system}}) {
        WidgetAppearancePayload payload;
        payload.appearance.timeFormatRaw = QString::fromLatin1(c.raw);
        payload.exportedAt = at("2026-04-03T08:00:00Z");
        ASSERT_TRUE(writeSnapshot(m_folder.path(), payload));
        EXPECT_EQ(SnippetFormat::current(m_folder.path()).timeMode, c.mode) << c.raw;
    }
    QTemporaryDir empty;
    EXPECT_EQ(SnippetFormat::current(empty.path()).timeMode, TimeDisplayMode::system);
}

TEST_F(SnippetFormatTest, ClockAndWeekdayTextsTakeTheCalendarsZone) {
    const Date instant = at("2026-04-03T07:05:00Z");  // Friday 09:05 in Warsaw
    EXPECT_EQ(format("Europe/Warsaw").clockTime(instant), QStringLiteral("9:05"));
    EXPECT_EQ(format("Europe/Warsaw", TimeDisplayMode::twelveHour).clockTime(instant),
              QStringLiteral("9:05\u202fAM"));
    EXPECT_EQ(format("Europe/Warsaw").weekdayAndTime(instant), QStringLiteral("Fri 9:05"));
    EXPECT_EQ(format("America/Los_Angeles").weekdayAndTime(instant), QStringLiteral("Fri 0:05"));
}

TEST_F(SnippetFormatTest, OnlyTodayAndTomorrowGetRelativeWords) {
    const SnippetFormat warsaw = format("Europe/Warsaw");
    // The Saturday before the clocks go forward: Sunday 29 March has 23 hours.
    const Date now = at("2026-03-28T12:00:00+01:00");
    EXPECT_EQ(warsaw.dayLabel(at("2026-03-28T23:30:00+01:00"), now), QStringLiteral("Today"));
    EXPECT_EQ(warsaw.dayLabel(at("2026-03-29T00:00:00+01:00"), now), QStringLiteral("Tomorrow"));
    EXPECT_EQ(warsaw.dayLabel(at("2026-03-29T23:59:00+02:00"), now), QStringLiteral("Tomorrow"));
    EXPECT_EQ(warsaw.dayLabel(at("2026-03-30T00:00:00+02:00"), now), QStringLiteral("Mon, Mar 30"));
    EXPECT_EQ(warsaw.dayLabel(at("2026-03-27T10:00:00+01:00"), now), QStringLiteral("Fri, Mar 27"));
}

TEST_F(SnippetFormatTest, DurationsRoundUpToWholeMinutes) {
    struct Case {
        double seconds;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c :
         {Case{0, "1 min"}, Case{30, "1 min"}, Case{60, "1 min"}, Case{61, "2 min"}, Case{-500, "1 min"},
          Case{5400, "1 hr, 30 min"}, Case{3600, "1 hr"}, Case{std::nan(""), "1 min"}, Case{-inf, "1 min"},
          // Beyond a billion minutes the text stays at a billion.
          Case{inf, "16,666,666 hr, 40 min"}, Case{1e300, "16,666,666 hr, 40 min"},
          Case{6e10, "16,666,666 hr, 40 min"}}) {
        EXPECT_EQ(format("UTC").durationText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    }
    EXPECT_FALSE(format("UTC").durationText(inf).isEmpty());
}

TEST_F(SnippetFormatTest, DialogArgumentsAreInsertedOnce) {
    EXPECT_EQ(intentText("Added to Orvu: %1", {QStringLiteral("50%2 off")}),
              QStringLiteral("Added to Orvu: 50%2 off"));
    EXPECT_EQ(snippetDialog("One", "Two"), (IntentDialog{QStringLiteral("One"), QStringLiteral("Two")}));
}

TEST_F(SnippetFormatTest, OutcomeRepliesLeaveAbsentPartsOut) {
    IntentOutcome status{snippetDialog("Nothing"),
                         StatusSnippetContent{QStringLiteral("Nothing"), QStringLiteral("calendar"), true},
                         nullptr, nullptr};
    EXPECT_EQ(status.toJson(), nlohmann::json::parse(R"({"dialog":"Nothing",
        "status":{"message":"Nothing","systemImage":"calendar","showsActions":true},
        "snippet":{"kind":"status","message":"Nothing","systemImage":"calendar","showsActions":true}})"));

    IntentOutcome listed{
        IntentDialog{QStringLiteral("Full"), QStringLiteral("Aside")}, std::nullopt, {{"kind", "today"}}, 3};
    EXPECT_EQ(listed.toJson(),
              nlohmann::json::parse(
                  R"({"dialog":"Full","supportingText":"Aside","snippet":{"kind":"today"},"value":3})"));
}

}  // namespace
}  // namespace orvu
