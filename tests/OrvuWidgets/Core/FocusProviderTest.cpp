/*
 * Tests how FocusProvider turns an exported focus file into one widget entry and a time to reload.
 * The entry carries the file's payload, if there is one, and works out today's focus, goal
 * progress and the running session against its own date. The reload time is the session's end or
 * the next 00:01 local time, whichever is earlier. The gallery and the placeholder use a built-in
 * sample payload in place of the file. As in the other provider tests, the file and clock are set
 * first and the provider is asked afterwards.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuWidgets/Core/FocusProvider.h"
#include "OrvuWidgets/Core/GoalBar.h"
#include "tests/OrvuWidgets/WidgetTestSupport.h"

namespace orvu {
namespace {

// The zone is dereferenced without a check, so the name must be one the time zone data knows. Kept
// outside the fixture because the reload test below needs several zones.
GregorianCalendar calendarIn(const char* zone) {
    return GregorianCalendar(*TimeZone::named(QString::fromLatin1(zone)), QStringLiteral("pl_PL"));
}

using test::wallTime;

// Europe/Warsaw, a snapshot folder of its own and a clock the test sets. The
// folder holds no focus file until a test writes one.
class FocusProviderTest : public ::testing::Test {
public:
    // Sets the clock after the folder check, so a test starts at 10:00 on 10 June 2026 unless it
    // moves the clock itself.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_clock->setNow(at(2026, 6, 10, 10, 0));
    }

    Date at(int year, int month, int day, int hour, int minute) const {
        return wallTime(m_calendar, year, month, day, hour, minute);
    }
    FocusProvider provider() const { return FocusProvider({m_clock, m_calendar, m_folder.path()}); }

    // A file exported at now with 45 minutes of focus on the day holding
    // `todayStart` and a one-hour goal.
    WidgetFocusPayload payload(Date todayStart) const {
        // The end dates are found by adding calendar days, so they land on a midnight across a
        // clock change too. The week runs seven days from `todayStart`, whatever weekday that is.
        WidgetFocusPayload payload;
        payload.exportedAt = m_clock->now();
        payload.goalSeconds = 3'600;
        payload.today = FocusReportSummary::empty(FocusReportSummary::Scope::day, todayStart,
                                                  *m_calendar.adding(CalendarComponent::Day, 1, todayStart));
        payload.today.focusSeconds = 2'700;
        payload.week = FocusReportSummary::empty(FocusReportSummary::Scope::week, todayStart,
                                                 *m_calendar.adding(CalendarComponent::Day, 7, todayStart));
        return payload;
    }
    void writeFocus(const WidgetFocusPayload& payload) const {
        ASSERT_TRUE(writeSnapshot(m_folder.path(), payload));
    }

    QTemporaryDir m_folder;
    GregorianCalendar m_calendar = calendarIn("Europe/Warsaw");
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
};

// A file counts only when its own day is the entry's day: yesterday's and tomorrow's 2,700 seconds
// both read as 0. With today's file, 2,700 of 3,600 gives 0.75, and 9,000 of 3,600 gives 2.5,
// which is held at 1.
TEST_F(FocusProviderTest, TodaysFocusCountsOnlyAFileWhoseTodayIsTheEntrysDay) {
    struct Row {
        const char* situation;
        std::optional<Date> todayStart;  // no file when absent
        qint64 goalSeconds;
        qint64 focusSeconds;
        qint64 expectedToday;
        double expectedProgress;
        double expectedFill;
        const char* expectedValue;
    };
    const Date morning = at(2026, 6, 10, 0, 0);
    const Row rows[] = {
        {"no file", std::nullopt, 0, 0, 0, 0.0, GoalBar::kMinimumFill, "0%"},
        {"yesterday's file", at(2026, 6, 9, 0, 0), 3'600, 2'700, 0, 0.0, GoalBar::kMinimumFill, "0%"},
        {"a file dated tomorrow", at(2026, 6, 11, 0, 0), 3'600, 2'700, 0, 0.0, GoalBar::kMinimumFill, "0%"},
        {"today's file", morning, 3'600, 2'700, 2'700, 0.75, 0.75, "75%"},
        {"over the goal", morning, 3'600, 9'000, 9'000, 1.0, 1.0, "100%"},
        {"a goal of 0 counts as one second", morning, 0, 2'700, 2'700, 1.0, 1.0, "100%"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        // Clears the previous row's file so that rows do not depend on their order. The result is
        // ignored because the first row has nothing to remove.
        QFile::remove(m_folder.filePath(QString::fromLatin1(WidgetFocusPayload::kFileName)));
        if (row.todayStart) {
            WidgetFocusPayload file = payload(*row.todayStart);
            file.goalSeconds = row.goalSeconds;
            file.today.focusSeconds = row.focusSeconds;
            writeFocus(file);
        }
        const FocusEntry entry = provider().timeline().entry;
        EXPECT_EQ(entry.date, m_clock->now());
        // A file for another day is still loaded; its focus is dropped only when today's figure is
        // asked for.
        EXPECT_EQ(entry.payload.has_value(), row.todayStart.has_value());
        EXPECT_EQ(entry.todayFocusSeconds(m_calendar), row.expectedToday);
        EXPECT_DOUBLE_EQ(entry.goalProgress(m_calendar), row.expectedProgress);
        const GoalBar bar{entry.goalProgress(m_calendar)};
        // With no progress the bar keeps its minimum fill, while the spoken value is still "0%".
        // The two must not be derived from each other.
        EXPECT_DOUBLE_EQ(bar.fillFraction(), row.expectedFill);
        EXPECT_EQ(bar.accessibleValue(), QString::fromLatin1(row.expectedValue));
        // The goal is shown as the file has it, even 0; counting as one second applies to the
        // progress only. With no file the goal is two hours.
        EXPECT_EQ(entry.shownGoalSeconds(), row.todayStart ? row.goalSeconds : 7'200);
    }
}

// A session whose end equals the entry's date is already over and must not set the reload, or the
// widget would be asked to reload at once. A paused session has no end but still counts as active.
TEST_F(FocusProviderTest, ATimelineReloadsAtTheEarlierOfTheSessionsEndAndTheNextMinutePastMidnight) {
    struct Row {
        const char* situation;
        std::optional<Date> endsAt;
        bool paused;
        bool expectActive;
        Date expectedReload;
    };
    const Date now = m_clock->now();
    const Date nextMinutePastMidnight = at(2026, 6, 11, 0, 1);
    const Row rows[] = {
        {"ending at the entry date is over", now, false, false, nextMinutePastMidnight},
        {"ending at 15:40", at(2026, 6, 10, 15, 40), false, true, at(2026, 6, 10, 15, 40)},
        {"ending at 02:00 tomorrow", at(2026, 6, 11, 2, 0), false, true, nextMinutePastMidnight},
        {"paused", std::nullopt, true, true, nextMinutePastMidnight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        WidgetFocusPayload file = payload(at(2026, 6, 10, 0, 0));
        WidgetFocusPayload::Running running;
        running.title = QStringLiteral("Deep work");
        running.isPaused = row.paused;
        running.endsAt = row.endsAt;
        // Kept the same in each row, paused or not. Ten minutes from now would be 10:10, which no
        // row expects, so the reload does not come from this figure.
        running.remainingSeconds = 600;
        file.running = running;
        writeFocus(file);

        const FocusTimeline timeline = provider().timeline();
        EXPECT_EQ(timeline.entry.activeRunning().has_value(), row.expectActive);
        EXPECT_EQ(timeline.reloadAfter, row.expectedReload);
    }

    // Without a file there is no session to wait for, and the reload still comes after midnight,
    // so the widget gets a new day. The ASSERT makes sure the last row's file is really gone.
    ASSERT_TRUE(QFile::remove(m_folder.filePath(QString::fromLatin1(WidgetFocusPayload::kFileName))));
    EXPECT_EQ(provider().timeline().reloadAfter, nextMinutePastMidnight);
}

// The reload time has to be looked up in the zone, because neither midnight nor 00:01 is a fixed
// distance away. From 00:30 on 29 March the next 00:01 is 22 h 31 min off. In Beirut that night
// jumps from 00:00 to 01:00, so 01:00 stands in; Havana passes 00:01 twice and the earlier one
// wins.
TEST(FocusProviderReloadTest, TheNextMinutePastMidnightIsFoundOnClockChangeDays) {
    struct Row {
        const char* situation;
        const char* zone;
        int nowDay[5];       // year, month, day, hour, minute in the zone
        // The expected reload is given in UTC because a local time could not say which of the two
        // 00:01 instants in Havana is meant.
        int expectedUtc[5];  // the same in UTC
    };
    const Row rows[] = {
        {"the night before spring forward", "Europe/Warsaw", {2026, 3, 28, 23, 30}, {2026, 3, 28, 23, 1}},
        {"the 23-hour day itself", "Europe/Warsaw", {2026, 3, 29, 0, 30}, {2026, 3, 29, 22, 1}},
        {"the night before fall back", "Europe/Warsaw", {2026, 10, 24, 23, 30}, {2026, 10, 24, 22, 1}},
        {"the 25-hour day itself", "Europe/Warsaw", {2026, 10, 25, 0, 30}, {2026, 10, 25, 23, 1}},
        {"exactly 00:01 waits for tomorrow's", "Europe/Warsaw", {2026, 6, 10, 0, 1}, {2026, 6, 10, 22, 1}},
        {"a night that skips 00:01 takes 01:00", "Asia/Beirut", {2026, 3, 28, 22, 0}, {2026, 3, 28, 22, 0}},
        {"a night that repeats 00:01 takes the first",
         "America/Havana",
         {2026, 10, 31, 22, 0},
         {2026, 11, 1, 4, 1}},
    };
    const GregorianCalendar utc(TimeZone::utc(), QStringLiteral("pl_PL"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        const GregorianCalendar calendar = calendarIn(row.zone);
        const auto clock = std::make_shared<ManualClock>();
        // The folder does not exist, so there is no session and the timeline's reload is the
        // minute after midnight alone.
        const FocusProvider provider({clock, calendar, QStringLiteral("/nonexistent-widget-folder")});
        const Date now =
            wallTime(calendar, row.nowDay[0], row.nowDay[1], row.nowDay[2], row.nowDay[3], row.nowDay[4]);
        const Date expected = wallTime(utc, row.expectedUtc[0], row.expectedUtc[1], row.expectedUtc[2],
                                       row.expectedUtc[3], row.expectedUtc[4]);
        // Asked directly first and then through the timeline, so a failure shows whether the
        // search or its use is at fault.
        EXPECT_EQ(provider.nextMinutePastMidnight(now), expected);
        clock->setNow(now);
        EXPECT_EQ(provider.timeline().reloadAfter, expected);
    }
}

// The file's goal of 3,600 seconds and the sample's 7,200 tell the two sources apart. The flag
// passed to `snapshot` chooses between them: false reads the live entry, true gives the sample.
TEST_F(FocusProviderTest, TheGalleryShowsTheSamplePayloadNeverTheUsersFile) {
    writeFocus(payload(at(2026, 6, 10, 0, 0)));
    const FocusProvider focus = provider();
    EXPECT_EQ(focus.snapshot(false).payload, focus.liveEntry().payload);
    EXPECT_EQ(focus.snapshot(false).payload->goalSeconds, 3'600);

    const FocusEntry gallery = focus.snapshot(true);
    EXPECT_EQ(gallery.payload, focus.samplePayload(m_clock->now()));
    EXPECT_EQ(gallery.payload, focus.placeholder().payload);
    EXPECT_EQ(gallery.appearance, WidgetAppearanceSnapshot::fallback());
    EXPECT_EQ(gallery.payload->goalSeconds, 7'200);
    EXPECT_FALSE(gallery.payload->running);
    // Three hours of focus against a two-hour goal, so the sample shows a goal that has been
    // reached.
    EXPECT_EQ(gallery.todayFocusSeconds(m_calendar), 10'800);
}

// On the 23-hour day the hourly figures stay on their wall-clock hours and
// every day of the week starts at a midnight.
TEST_F(FocusProviderTest, TheSamplePayloadKeepsWallClockHoursAndDaysOnAClockChangeDay) {
    // Passed as an argument while the clock stays at 10 June, so the sample's dates have to follow
    // the argument.
    const Date now = at(2026, 3, 29, 12, 0);
    const WidgetFocusPayload sample = provider().samplePayload(now);

    EXPECT_EQ(sample.today.start, at(2026, 3, 29, 0, 0));
    EXPECT_EQ(sample.today.end, at(2026, 3, 30, 0, 0));
    EXPECT_EQ(sample.today.buckets.size(), 23u);
    qint64 focus = 0;
    for (const FocusReportSummary::Bucket& bucket : sample.today.buckets) {
        focus += bucket.focusSeconds;
        // Found by its wall-clock hour and not by index: with 02:00 skipped, the bucket at 10:00
        // is the tenth in the list, not the eleventh.
        if (m_calendar.component(CalendarComponent::Hour, bucket.start) == 10) {
            EXPECT_EQ(bucket.focusSeconds, 50 * 60);
        }
    }
    // The day's total has to equal the sum of its buckets, so the figures still agree when the day
    // has one hour less.
    EXPECT_EQ(focus, sample.today.focusSeconds);

    ASSERT_EQ(sample.week.buckets.size(), 7u);
    EXPECT_EQ(sample.week.end, at(2026, 4, 5, 0, 0));
    for (const FocusReportSummary::Bucket& bucket : sample.week.buckets) {
        // Stepping by 24 hours would start the second bucket at 01:00 on 30 March and fail here.
        EXPECT_EQ(m_calendar.startOfDay(bucket.start), bucket.start);
    }
    EXPECT_EQ(sample.week.buckets[1].start, at(2026, 3, 30, 0, 0));
    EXPECT_EQ(sample.week.buckets[1].focusSeconds, 200 * 60);
    EXPECT_EQ(sample.week.dailyFocusSeconds, 7'740);
    // The next block is placed relative to the given now, one hour ahead at 13:00.
    EXPECT_EQ(sample.nextBlock->start.secondsSince(now), 3'600);
}

}  // namespace
}  // namespace orvu
