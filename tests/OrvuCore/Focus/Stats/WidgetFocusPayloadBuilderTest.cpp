#include <gtest/gtest.h>

#include <limits>

#include "OrvuCore/Focus/WidgetFocusPayloadBuilder.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

using Block = WidgetFocusPayload::NextBlock;

class WidgetFocusPayloadBuilderTest : public ::testing::Test {
protected:
    GregorianCalendar m_calendar{*TimeZone::named("Europe/Warsaw"), "pl_PL"};
    // Sunday 29 March 2026, 10:00 in Warsaw, the day the clocks go forward.
    const Date m_now = *Date::fromIso8601("2026-03-29T08:00:00Z");

    Block block(const char* title, double startMinutes, double endMinutes) const {
        return {QString::fromUtf8(title), m_now.addingSeconds(startMinutes * 60),
                m_now.addingSeconds(endMinutes * 60)};
    }
    FocusSessionRecord session(double startMinutes, qint64 focusSeconds, bool tombstone = false) const {
        FocusSessionRecord record;
        record.recordName = QStringLiteral("S%1").arg(startMinutes);
        record.startDate = m_now.addingSeconds(startMinutes * 60);
        record.endDate = record.startDate.addingSeconds(static_cast<double>(focusSeconds));
        record.focusSeconds = focusSeconds;
        record.calendarID = QStringLiteral("team@example.com");
        record.isTombstone = tombstone;
        return record;
    }
};

TEST_F(WidgetFocusPayloadBuilderTest, TheGoalIsWholeMinutesOfAtLeastOne) {
    const struct {
        qint64 minutes;
        qint64 seconds;
    } cases[] = {
        {0, 60},
        {-5, 60},
        {1, 60},
        {45, 2700},
        {WidgetFocusPayload::kDefaultGoalMinutes, 7200},
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() / 60 * 60},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WidgetFocusPayloadBuilder::goalSeconds(c.minutes), c.seconds) << c.minutes;
        EXPECT_EQ(WidgetFocusPayloadBuilder::make({}, {}, c.minutes, {}, {}, m_now, m_calendar).goalSeconds,
                  c.seconds)
            << c.minutes;
    }
}

TEST_F(WidgetFocusPayloadBuilderTest, TheNextBlockIsTheEarliestThatHasNotEnded) {
    const struct {
        const char* name;
        std::vector<Block> blocks;
        std::optional<QString> expected;
    } cases[] = {
        {"begun ten minutes ago is next",
         {block("later", 60, 90), block("under way", -10, 20)},
         QStringLiteral("under way")},
        {"ended a minute ago is not",
         {block("ended", -31, -1), block("later", 60, 90)},
         QStringLiteral("later")},
        {"ending now is not", {block("ending", -30, 0)}, std::nullopt},
        {"equal starts: the first given",
         {block("first", 30, 60), block("second", 30, 45)},
         QStringLiteral("first")},
        {"none", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Block> next = WidgetFocusPayloadBuilder::nextBlock(c.blocks, m_now);
        EXPECT_EQ(next ? std::optional<QString>(next->title) : std::nullopt, c.expected) << c.name;
    }
    const std::vector<Block> blocks = {block("later", 60, 90), block("under way", -10, 20)};
    EXPECT_EQ(WidgetFocusPayloadBuilder::nextBlock(blocks, m_now), blocks[1]);
}

TEST_F(WidgetFocusPayloadBuilderTest, ThePayloadCarriesTodayAndThisWeekOfTheRecordsAndWhatItWasGiven) {
    const std::vector<FocusSessionRecord> records = {session(-60, 1500), session(-300, 900),
                                                     session(-30, 600, true), session(-60 * 24 * 3, 1200)};
    const FocusStats::CalendarInfos calendars = {
        {QStringLiteral("team@example.com"), {QStringLiteral("Team"), QStringLiteral("#8839ef")}}};
    const WidgetFocusPayload::Running running{QStringLiteral("Writing"), false, false,
                                              m_now.addingSeconds(600), 600};
    const Block next = block("Writing", -10, 20);

    const WidgetFocusPayload payload =
        WidgetFocusPayloadBuilder::make(records, calendars, 90, running, next, m_now, m_calendar);
    EXPECT_EQ(payload.exportedAt, m_now);
    EXPECT_EQ(payload.goalSeconds, 5400);
    EXPECT_EQ(payload.today,
              FocusStats::summary(FocusReportSummary::Scope::day, m_now, records, calendars, m_calendar));
    EXPECT_EQ(payload.week,
              FocusStats::summary(FocusReportSummary::Scope::week, m_now, records, calendars, m_calendar));
    EXPECT_EQ(payload.today.start, m_calendar.startOfDay(m_now));
    EXPECT_EQ(payload.today.buckets.size(), 23u);
    EXPECT_EQ(payload.today.focusSeconds, 2400);
    EXPECT_EQ(payload.week.start, *Date::fromIso8601("2026-03-22T23:00:00Z"));  // Monday 23 March
    EXPECT_EQ(payload.week.focusSeconds, 3600);
    EXPECT_EQ(payload.week.calendars.at(0).name, QStringLiteral("Team"));
    EXPECT_EQ(payload.running, running);
    EXPECT_EQ(payload.nextBlock, next);
}

TEST_F(WidgetFocusPayloadBuilderTest,
       WithNothingRecordedOrRunningTheReportsAreFullZeroesAndTheFileHasNoTimer) {
    const WidgetFocusPayload payload =
        WidgetFocusPayloadBuilder::make({}, {}, WidgetFocusPayload::kDefaultGoalMinutes, std::nullopt,
                                        std::nullopt, m_now.addingSeconds(86400 * 3), m_calendar);
    EXPECT_EQ(payload.goalSeconds, 7200);
    EXPECT_EQ(payload.today.buckets.size(), 24u);
    EXPECT_EQ(payload.week.buckets.size(), 7u);
    EXPECT_NE(payload.today, FocusReportSummary::empty(FocusReportSummary::Scope::day, payload.today.start,
                                                       payload.today.end));
    const QByteArray file = WidgetSnapshotCodec<WidgetFocusPayload>::encode(payload);
    const json::Value object = json::parse(file);
    EXPECT_FALSE(object.contains("running"));
    EXPECT_FALSE(object.contains("nextBlock"));
    EXPECT_EQ(WidgetSnapshotCodec<WidgetFocusPayload>::decode(file), payload);
}

}  // namespace
}  // namespace orvu
