/*
 * Checks that a focus report survives JSON unchanged, that damaged JSON is refused as a whole, and
 * that the change from the average is worked out only against a usable baseline. The tests share
 * one sample week and alter copies of it.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Focus/FocusReportSummary.h"

namespace orvu {
namespace {

// The figures agree with one another. The buckets' focus, 7,200 + 5,400, and the calendars'
// shares, 9,000 + 3,600, both give 12,600 s, and 12,600 over seven days is the daily 1,800.
FocusReportSummary sampleWeek() {
    FocusReportSummary summary =
        FocusReportSummary::empty(FocusReportSummary::Scope::week, Date(800'000'000), Date(800'604'800));
    summary.focusSeconds = 12'600;
    summary.breakSeconds = 900;
    summary.dailyFocusSeconds = 1'800;
    summary.baselineAverageSeconds = 1'200;
    // The half second in the second start would be lost if dates were written as whole numbers.
    summary.buckets = {{Date(800'000'000), 7'200, 600}, {Date(800'086'400.5), 5'400, 300}};
    summary.sessions = 3;
    summary.interruptions = 2;
    summary.cameBack = 1;
    summary.tasksDone = 4;
    summary.breaks = 2;
    summary.calendars = {{QString("team@example.com"), QString("Team"), QString("#8839ef"), 9'000},
                         {std::nullopt, std::nullopt, std::nullopt, 3'600}};
    return summary;
}

TEST(FocusReportSummary, JsonRoundTripsAndLeavesAbsentCalendarFieldsOut) {
    const FocusReportSummary summary = sampleWeek();
    const json::Value encoded = summary.toJson();
    EXPECT_EQ(encoded["scope"], "week");
    EXPECT_EQ(encoded["calendars"][1].size(), 1u);  // focusSeconds only
    EXPECT_DOUBLE_EQ(encoded["buckets"][1]["start"].get<double>(), 800'086'400.5);
    EXPECT_EQ(FocusReportSummary::fromJson(json::parse(json::encode(encoded))), summary);
}

TEST(FocusReportSummary, DecodingRejectsMissingKeysWrongTypesAndUnknownScopes) {
    const json::Value good = sampleWeek().toJson();
    struct Case {
        const char* name;
        std::function<void(json::Value&)> spoil;
    };
    // Each row spoils one place, including inside the nested buckets and calendars. The calendar
    // name may be absent but not a number, and counts must be whole, so 1.5 breaks is refused
    // rather than rounded.
    const Case cases[] = {
        {"unknown scope", [](json::Value& v) { v["scope"] = "month"; }},
        {"missing total", [](json::Value& v) { v.erase("focusSeconds"); }},
        {"missing buckets", [](json::Value& v) { v.erase("buckets"); }},
        {"fractional seconds", [](json::Value& v) { v["breaks"] = 1.5; }},
        {"bucket without start", [](json::Value& v) { v["buckets"][0].erase("start"); }},
        {"share without seconds", [](json::Value& v) { v["calendars"][0].erase("focusSeconds"); }},
        {"share name of wrong type", [](json::Value& v) { v["calendars"][0]["name"] = 7; }},
        {"not an object", [](json::Value& v) { v = json::Value::array(); }},
    };
    for (const Case& c : cases) {
        json::Value spoilt = good;
        c.spoil(spoilt);
        EXPECT_THROW(FocusReportSummary::fromJson(spoilt), json::DecodeError) << c.name;
    }
}

TEST(FocusReportSummary, ChangeFromAverageNeedsABaselineOfOneSecond) {
    FocusReportSummary summary = sampleWeek();
    ASSERT_TRUE(summary.changeFromAverage().has_value());
    // The change is a fraction of the baseline: (1,800 - 1,200) / 1,200 = 0.5. A baseline of 0
    // would mean dividing by zero, so it gives no value.
    EXPECT_DOUBLE_EQ(*summary.changeFromAverage(), 0.5);
    summary.baselineAverageSeconds = 0;
    EXPECT_FALSE(summary.changeFromAverage().has_value());
}

}  // namespace
}  // namespace orvu
