// The focus plan rebuilt as one drag step rebuilds it, beside a plain merge
// of the same busy intervals:
//   build/release/bench/FocusBlocksBench --benchmark_filter='PlanRebuild|PlainIntervalMerge'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_FocusPlanRebuild/7x1000 (the plan of seven daytime ranges over 1000
// busy candidates of a week, in Warsaw) should stay within three times
// BM_PlainIntervalMerge/7x1000 (the same 1000 intervals copied, sorted with
// std::sort and merged in one sweep).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Focus/Planning/FocusPlan.h"

namespace orvu {
namespace {

constexpr int kDays = 7;
constexpr int kCandidates = 1000;

struct Week {
    GregorianCalendar calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB")};
    Date now;
    std::vector<FocusTimeRange> ranges;
    std::vector<FocusTimeCandidate> candidates;
    QSet<QString> visible{QStringLiteral("work"), QStringLiteral("home")};
};

// Seven ranges of 08:00 to 20:00 from a Monday, and `count` events of 10 to
// 90 minutes at whole minutes inside them (most days end up fully booked), in no order, some transparent,
// all-day, declined or on a hidden calendar, under 40 titles.
Week week(int days, int count) {
    Week w;
    const Date monday = *w.calendar.dateBySettingHour(
        0, 0, 0, *Date::fromIso8601(QStringLiteral("2027-03-15T12:00:00+01:00")));
    w.now = *w.calendar.dateBySettingHour(7, 7, 0, monday);
    for (int d = 0; d < days; ++d) {
        const Date day = *w.calendar.adding(CalendarComponent::Day, d, monday);
        w.ranges.push_back(
            {*w.calendar.dateBySettingHour(8, 0, 0, day), *w.calendar.dateBySettingHour(20, 0, 0, day)});
    }
    std::mt19937 random(7);
    const QString calendars[] = {QStringLiteral("work"), QStringLiteral("home"), QStringLiteral("hidden")};
    for (int i = 0; i < count; ++i) {
        const FocusTimeRange& range = w.ranges[random() % w.ranges.size()];
        const Date start = range.lower.addingSeconds(60.0 * (random() % (12 * 60)));
        FocusTimeCandidate candidate{QStringLiteral("Meeting %1").arg(i % 40),
                                     start,
                                     start.addingSeconds(60.0 * (10 + random() % 80)),
                                     i % 50 == 0,
                                     calendars[i % 20 == 0 ? 2 : i % 2],
                                     std::nullopt,
                                     i % 33 == 0};
        if (i % 25 == 0) candidate.transparency = QStringLiteral("transparent");
        w.candidates.push_back(std::move(candidate));
    }
    return w;
}

void BM_FocusPlanRebuild(benchmark::State& state) {
    const Week w = week(kDays, kCandidates);
    size_t days = 0;
    for (auto _ : state) {
        const FocusPlan plan(w.ranges, w.candidates, w.visible, w.now, w.calendar);
        days = plan.days().size();
        benchmark::DoNotOptimize(days);
    }
    if (days != w.ranges.size()) state.SkipWithError("the plan lost days");
}
BENCHMARK(BM_FocusPlanRebuild)->Name("BM_FocusPlanRebuild/7x1000")->Unit(benchmark::kMicrosecond);

void BM_PlainIntervalMerge(benchmark::State& state) {
    const Week w = week(kDays, kCandidates);
    std::vector<std::pair<double, double>> intervals;
    for (const auto& candidate : w.candidates)
        intervals.emplace_back(candidate.startDate.unixSeconds(), candidate.endDate.unixSeconds());
    size_t merged = 0;
    for (auto _ : state) {
        std::vector<std::pair<double, double>> sorted = intervals;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::pair<double, double>> result;
        for (const auto& interval : sorted) {
            if (!result.empty() && interval.first <= result.back().second)
                result.back().second = std::max(result.back().second, interval.second);
            else
                result.push_back(interval);
        }
        merged = result.size();
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_PlainIntervalMerge)->Name("BM_PlainIntervalMerge/7x1000")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
