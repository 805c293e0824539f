// The focus report's figures over a long history: today's and this week's
// summary in one pass over 10,000 session records (about a year and a half
// of a busy user's sessions, oldest first, each row with its own strings as
// the store gives them), against the same summary computed by rescanning
// every record for each bucket, the period and the baseline (the test
// suite's reference). Both give equal figures; the ratio is what the one
// pass saves.
//
//   build/release/bench/FocusBench --benchmark_filter='FocusSummary'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <vector>

#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuCore/Focus/FocusStats.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "tests/OrvuCore/Focus/Stats/FocusStatsRescan.h"

namespace {

using orvu::Date;
using orvu::FocusReportSummary;
using orvu::FocusSessionRecord;
using orvu::FocusStats;
using orvu::GregorianCalendar;
using Scope = FocusReportSummary::Scope;

struct Fixture {
    GregorianCalendar calendar{*orvu::TimeZone::named("Europe/Warsaw"), "pl_PL"};
    // Wednesday 25 March 2026, 12:00 in Warsaw: this week holds a clock change.
    Date now = *Date::fromIso8601("2026-03-25T11:00:00Z");
    FocusStats::CalendarInfos calendars;
    std::vector<FocusSessionRecord> records;

    explicit Fixture(int count) {
        std::vector<std::optional<QString>> calendarIDs = {std::nullopt};
        for (int i = 0; i < 6; ++i) {
            const QString id = QStringLiteral("team%1@group.calendar.google.com").arg(i);
            calendars[id] = {QStringLiteral("Team %1").arg(i), QStringLiteral("#0B8043")};
            calendarIDs.push_back(id);
            calendarIDs.push_back(orvu::FocusCalendarKey::opaque(id));  // from another device
        }
        std::mt19937 random(25);
        const auto between = [&](int low, int high) {
            return std::uniform_int_distribution<>(low, high)(random);
        };
        // Whole days back from today, each with a dozen to two dozen sessions
        // between 07:00 and 23:30; the last of a day may run past midnight.
        const Date today = calendar.startOfDay(now);
        std::vector<std::vector<FocusSessionRecord>> byDay;  // today first
        std::size_t made = 0;
        for (int back = 0; made < static_cast<std::size_t>(count); ++back) {
            const Date day = *calendar.adding(orvu::CalendarComponent::Day, -back, today);
            std::vector<FocusSessionRecord>& sessions = byDay.emplace_back();
            const int wanted = between(12, 24);
            double offset = 7 * 3600.0;
            while (static_cast<int>(sessions.size()) < wanted && offset < 23.5 * 3600.0 &&
                   made < static_cast<std::size_t>(count)) {
                FocusSessionRecord record;
                record.startDate = day.addingSeconds(offset + between(0, 600));
                if (record.startDate > now) break;
                record.focusSeconds = between(600, 3000);
                record.breakSeconds = made % 3 == 0 ? 300 : 0;
                record.endDate = record.startDate.addingSeconds(
                    static_cast<double>(record.focusSeconds + record.breakSeconds) + 7.5);
                offset = record.endDate.secondsSince(day) + between(60, 1800);
                record.pauseCount = made % 4 == 0 ? 1 : 0;
                record.breakCount = made % 3 == 0 ? 1 : 0;
                record.tasksCompleted = made % 5 == 0 ? 1 : 0;
                if (const auto& id = calendarIDs[made % calendarIDs.size()])
                    record.calendarID = QString(id->constData(), id->size());  // a copy of its own
                record.deviceID =
                    QStringLiteral("B1F0D6C4-7E1A-4C55-9A51-%1").arg(made % 2, 12, 10, QChar('0'));
                record.devicePlatform = QStringLiteral("linux");
                record.modifiedAt = record.endDate;
                record.isTombstone = made % 33 == 0;
                sessions.push_back(std::move(record));
                ++made;
            }
        }
        for (auto day = byDay.rbegin(); day != byDay.rend(); ++day) {
            for (FocusSessionRecord& record : *day) {
                record.recordName =
                    QStringLiteral("5D3C9A2E-0000-4000-8000-%1").arg(records.size(), 12, 10, QChar('0'));
                records.push_back(std::move(record));
            }
        }
    }
};

const Fixture& fixture(int count) {
    static std::map<int, Fixture> made;
    return made.try_emplace(count, count).first->second;
}

void runSummary(benchmark::State& state, Scope scope) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FocusReportSummary summary = FocusStats::summary(scope, f.now, f.records, f.calendars, f.calendar);
        benchmark::DoNotOptimize(summary);
    }
    if (FocusStats::summary(scope, f.now, f.records, f.calendars, f.calendar) !=
        orvu::test::rescanSummary(scope, f.now, f.records, f.calendars, f.calendar))
        state.SkipWithError("the one pass and the rescan disagree");
}

void BM_FocusSummaryDay(benchmark::State& state) {
    runSummary(state, Scope::day);
}
BENCHMARK(BM_FocusSummaryDay)->Arg(10000);

void BM_FocusSummaryWeek(benchmark::State& state) {
    runSummary(state, Scope::week);
}
BENCHMARK(BM_FocusSummaryWeek)->Arg(10000);

void BM_FocusSummaryRescan(benchmark::State& state, Scope scope) {
    const Fixture& f = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FocusReportSummary summary =
            orvu::test::rescanSummary(scope, f.now, f.records, f.calendars, f.calendar);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK_CAPTURE(BM_FocusSummaryRescan, day, Scope::day)->Arg(10000);
BENCHMARK_CAPTURE(BM_FocusSummaryRescan, week, Scope::week)->Arg(10000);

}  // namespace
