#include <gtest/gtest.h>

#include "OrvuSync/CalendarRepositorySyncSummary.h"
#include "OrvuSync/CalendarSyncProgress.h"
#include "OrvuSync/InitialSyncOutcome.h"

namespace orvu {
namespace {

using Outcome = CalendarSyncObservation::Outcome;

CalendarRepositorySyncSummary summaryOf(std::initializer_list<Outcome> outcomes) {
    CalendarRepositorySyncSummary summary;
    int index = 0;
    for (const Outcome outcome : outcomes) {
        CalendarSyncObservation observation;
        observation.calendarID =
            outcome == Outcome::calendarListFailed ? QString() : QString::number(index++);
        observation.outcome = outcome;
        summary.observations.append(observation);
    }
    return summary;
}

TEST(InitialSyncOutcome, VerdictCountsObservationsOfTheFinishedPass) {
    struct Case {
        const char* rule;
        CalendarRepositorySyncSummary summary;
        InitialSyncOutcome expected;
    };
    const Case cases[] = {
        {"an empty summary failed", summaryOf({}), InitialSyncOutcome::failed()},
        {"nothing fetched failed", summaryOf({Outcome::failed, Outcome::truncated}),
         InitialSyncOutcome::failed()},
        {"all fetched is complete", summaryOf({Outcome::fetched, Outcome::fetched}),
         InitialSyncOutcome::complete()},
        {"one truncated of two is partial 1", summaryOf({Outcome::fetched, Outcome::truncated}),
         InitialSyncOutcome::partial(1)},
        {"failed and truncated both remain",
         summaryOf({Outcome::failed, Outcome::fetched, Outcome::truncated, Outcome::failed}),
         InitialSyncOutcome::partial(3)},
        {"a failed calendar list fails whatever else",
         summaryOf({Outcome::fetched, Outcome::calendarListFailed, Outcome::fetched}),
         InitialSyncOutcome::failed()},
    };
    for (const auto& c : cases) EXPECT_EQ(InitialSyncOutcome::fromSummary(c.summary), c.expected) << c.rule;
}

TEST(InitialSyncOutcome, RepeatedObservationsOfOneCalendarAreEachCounted) {
    auto summary = summaryOf({Outcome::fetched, Outcome::failed, Outcome::failed});
    summary.observations[2].calendarID = summary.observations[1].calendarID;
    EXPECT_EQ(InitialSyncOutcome::fromSummary(summary), InitialSyncOutcome::partial(2));
}

TEST(InitialSyncOutcome, PartialVerdictsAreEqualOnlyWithEqualCounts) {
    EXPECT_EQ(InitialSyncOutcome::partial(2), InitialSyncOutcome::partial(2));
    EXPECT_NE(InitialSyncOutcome::partial(2), InitialSyncOutcome::partial(1));
    EXPECT_NE(InitialSyncOutcome::complete(), InitialSyncOutcome::failed());
}

TEST(SyncSummaryValues, ProgressWithoutTotalDiffersFromTotalZero) {
    EXPECT_NE(CalendarSyncProgress{}, (CalendarSyncProgress{0, 0}));
    EXPECT_EQ(CalendarSyncProgress{}, (CalendarSyncProgress{0, std::nullopt}));
    EXPECT_NE((CalendarSyncProgress{1, 4}), (CalendarSyncProgress{2, 4}));
}

TEST(SyncSummaryValues, SummariesCompareObservationListsInOrder) {
    const auto a = summaryOf({Outcome::fetched, Outcome::failed});
    auto reordered = a;
    std::swap(reordered.observations[0], reordered.observations[1]);
    EXPECT_EQ(a, summaryOf({Outcome::fetched, Outcome::failed}));
    EXPECT_NE(a, reordered);
    auto recounted = a;
    recounted.observations[0].fetchedEventCount = 1;
    EXPECT_NE(a, recounted);
}

}  // namespace
}  // namespace orvu
