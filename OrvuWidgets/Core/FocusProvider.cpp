/*
 * Builds focus entries from the focus and appearance files, or from made-up figures for the
 * gallery and the placeholder. A timeline is one live entry plus the instant to ask again, which
 * reloadDate works out from that entry's date and running session. The sample payload is laid out
 * with the same calendar, so its day and week buckets start at real hour and day boundaries.
 */
#include "OrvuWidgets/Core/FocusProvider.h"

#include <array>
#include <utility>

#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/WidgetAppearanceLoader.h"
#include "OrvuIntents/Loaders/WidgetFocusLoader.h"
#include "OrvuWidgets/Core/EventsOnDay.h"

namespace orvu {
namespace {

// Elapsed time, not a clock hour: how long a timeline lasts without a
// session end or a 00:01 to wait for.
constexpr double kReloadFallbackSeconds = 3'600;
// Set together with hour 0, this gives the 00:01 reload.
constexpr int kMinutesPastMidnight = 1;

constexpr const char* kSampleBlockTitle = "Your next Focus block";
constexpr double kSampleBlockStartSeconds = 3'600;  // elapsed, from now
constexpr double kSampleBlockEndSeconds = 7'200;
constexpr qint64 kSampleGoalSeconds = 7'200;

// One row of the sample day: a wall-clock hour and the minutes of focus and break shown in it.
struct SampleHour {
    int hour;
    qint64 focusMinutes;
    qint64 breakMinutes;
};
// The focus minutes add up to 180 and the break minutes to 35, which are the 10,800 and 2,100
// seconds written as the day's totals in samplePayload; change them together.
constexpr std::array<SampleHour, 6> kSampleHours{{
    {9, 25, 5},
    {10, 50, 10},
    {11, 20, 0},
    {14, 45, 15},
    {15, 30, 5},
    {16, 10, 0},
}};
// One figure per day, the first for the day of `now`. They add up to 900 minutes, the 54,000
// seconds written as the week's focus total.
constexpr std::array<qint64, 7> kSampleWeekFocusMinutes{150, 200, 120, 180, 90, 40, 120};
// A fifth of the focus time: break seconds are twelve times the focus minutes.
constexpr qint64 kSampleBreakSecondsPerFocusMinute = 12;

}  // namespace

FocusProvider::FocusProvider(Environment environment) : m_environment(std::move(environment)) {}

QString FocusProvider::directory() const {
    return m_environment.directory.isEmpty() ? XdgPaths::appGroupDir() : m_environment.directory;
}

FocusEntry FocusProvider::placeholder() const {
    const Date now = m_environment.clock->now();
    return FocusEntry{now, samplePayload(now), WidgetAppearanceSnapshot::fallback()};
}

FocusEntry FocusProvider::snapshot(bool preview) const {
    return preview ? placeholder() : liveEntry();
}

FocusTimeline FocusProvider::timeline() const {
    FocusEntry entry = liveEntry();
    // Must be worked out before the entry is moved into the timeline, since it reads the entry's
    // date and payload.
    const Date reload = reloadDate(entry);
    return FocusTimeline{std::move(entry), reload};
}

FocusEntry FocusProvider::liveEntry() const {
    FocusEntry entry;
    entry.date = m_environment.clock->now();
    const WidgetLoadResult<WidgetFocusPayload> result = WidgetFocusLoader::loadResult(directory());
    // Without a usable file the pointer is null and the payload stays empty, which the entry's
    // methods treat as no session and the default goal.
    if (const WidgetFocusPayload* payload = result.value()) entry.payload = *payload;
    entry.appearance = WidgetAppearanceLoader::load(directory());
    return entry;
}

Date FocusProvider::reloadDate(const FocusEntry& entry) const {
    std::optional<Date> reload = nextMinutePastMidnight(entry.date);
    // activeRunning has already dropped a session that is over, so an end taken here lies after
    // the entry's date. With now at 23:50, an end at 23:58 wins over 00:01, while an end at 00:05
    // loses to it. A paused session has no end and leaves the reload as it was.
    if (const std::optional<WidgetFocusPayload::Running> running = entry.activeRunning();
        running && running->endsAt && (!reload || *running->endsAt < *reload))
        reload = running->endsAt;
    return reload.value_or(entry.date.addingSeconds(kReloadFallbackSeconds));
}

std::optional<Date> FocusProvider::nextMinutePastMidnight(Date now) const {
    const GregorianCalendar& calendar = m_environment.calendar;
    // Today's 00:01 has usually passed; a day that skips it lands later (the
    // next existing time), so tomorrow is asked only when today's is not
    // after now.
    for (int days = 0; days <= 2; ++days) {
        // At 15:00 today's 00:01 has passed and the second pass finds tomorrow's; at 00:00:30 the
        // first pass already succeeds. The third pass serves when tomorrow yields no usable time.
        const std::optional<Date> dayStart =
            days == 0 ? std::optional<Date>(calendar.startOfDay(now)) : startOfDayAfter(calendar, now, days);
        if (!dayStart) return std::nullopt;
        const std::optional<Date> candidate =
            calendar.dateBySettingHour(0, kMinutesPastMidnight, 0, *dayStart);
        // Strictly after now: at exactly 00:01 the answer is tomorrow's, so the timeline does not
        // reload at the instant it was made.
        if (candidate && *candidate > now) return candidate;
    }
    return std::nullopt;
}

WidgetFocusPayload FocusProvider::samplePayload(Date now) const {
    const GregorianCalendar& calendar = m_environment.calendar;
    const Date dayStart = calendar.startOfDay(now);
    // If the next day cannot be formed, the day is empty and the hour loop below adds no buckets.
    const Date dayEnd = startOfDayAfter(calendar, dayStart, 1).value_or(dayStart);
    const Date weekEnd = startOfDayAfter(calendar, dayStart, 7).value_or(dayEnd);

    WidgetFocusPayload payload;
    payload.exportedAt = now;
    payload.goalSeconds = kSampleGoalSeconds;
    payload.nextBlock = WidgetFocusPayload::NextBlock{QString::fromLatin1(kSampleBlockTitle),
                                                      now.addingSeconds(kSampleBlockStartSeconds),
                                                      now.addingSeconds(kSampleBlockEndSeconds)};

    FocusReportSummary today = FocusReportSummary::empty(FocusReportSummary::Scope::day, dayStart, dayEnd);
    // One bucket per hour that passes on the day (23 or 25 on a clock-change
    // day); the figures go to the first bucket showing their wall-clock hour.
    std::array<bool, kSampleHours.size()> placed{};
    for (std::optional<Date> hour = dayStart; hour && *hour < dayEnd;
         hour = calendar.adding(CalendarComponent::Hour, 1, *hour)) {
        FocusReportSummary::Bucket bucket{*hour, 0, 0};
        const int wallHour = calendar.component(CalendarComponent::Hour, *hour);
        for (std::size_t index = 0; index < kSampleHours.size(); ++index) {
            // The `placed` mark keeps a repeated hour from getting the figures twice, which would
            // push the buckets above the day's totals.
            if (kSampleHours[index].hour != wallHour || placed[index]) continue;
            placed[index] = true;
            bucket.focusSeconds = kSampleHours[index].focusMinutes * 60;
            bucket.breakSeconds = kSampleHours[index].breakMinutes * 60;
        }
        today.buckets.push_back(bucket);
    }
    // More than the 7,200 second sample goal, so goalProgress clamps 1.5 to 1 and the sample shows
    // a full goal.
    today.focusSeconds = 10'800;
    today.breakSeconds = 2'100;
    today.dailyFocusSeconds = 10'800;
    today.baselineAverageSeconds = 9'000;
    today.sessions = 6;
    today.interruptions = 3;
    today.cameBack = 2;
    today.tasksDone = 2;
    today.breaks = 4;
    payload.today = std::move(today);

    FocusReportSummary week = FocusReportSummary::empty(FocusReportSummary::Scope::week, dayStart, weekEnd);
    for (std::size_t day = 0; day < kSampleWeekFocusMinutes.size(); ++day) {
        // Each day is counted from the first one by the calendar, so a clock change inside the
        // week does not shift the later buckets off their day's start.
        const std::optional<Date> start = day == 0
                                              ? std::optional<Date>(dayStart)
                                              : startOfDayAfter(calendar, dayStart, static_cast<int>(day));
        // A day that cannot be formed ends the list early; the week's totals below stay as
        // written.
        if (!start) break;
        week.buckets.push_back(
            FocusReportSummary::Bucket{*start, kSampleWeekFocusMinutes[day] * 60,
                                       kSampleWeekFocusMinutes[day] * kSampleBreakSecondsPerFocusMinute});
    }
    week.focusSeconds = 54'000;
    week.breakSeconds = 9'000;
    week.dailyFocusSeconds = 7'740;
    week.baselineAverageSeconds = 7'200;
    week.sessions = 31;
    week.interruptions = 11;
    week.cameBack = 8;
    week.tasksDone = 9;
    week.breaks = 22;
    payload.week = std::move(week);
    return payload;
}

}  // namespace orvu
