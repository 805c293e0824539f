/*
 * Checks the in-memory view of one calendar's sync checkpoint: when its token may be resumed, when
 * its full history counts as recent, which dates its range covers, and what takes part in
 * equality. A helper builds each snapshot from a token and two range ends, and tests that need the
 * other fields set them on the result. The last test ties this view to the persistent checkpoint
 * record by converting one through the factory. No store or clock is involved, so "now" is passed
 * in as a plain date.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"

namespace orvu {
namespace {

const Date kRangeStart(800'000'000);
const Date kRangeEnd(807'776'000);  // 90 days later
constexpr double kDay = 86'400.0;

// Leaves the two timestamps and the event count at their defaults; a test that depends on them has
// to set them itself.
CalendarSyncCheckpointSnapshot snapshot(std::optional<QString> token, std::optional<Date> start,
                                        std::optional<Date> end) {
    CalendarSyncCheckpointSnapshot s;
    s.calendarID = "work";
    s.accountEmail = "me@example.com";
    s.committedSyncToken = std::move(token);
    s.rangeStart = start;
    s.rangeEnd = end;
    return s;
}

// A token is resumable when both range ends are known, and unseeded when at least one is absent. A
// range without a token is neither, so resumable and unseeded are not simply opposites.
TEST(CalendarSyncCheckpointSnapshot, TokenIsResumableOnlyWithBothRangeEnds) {
    struct Case {
        const char* rule;
        CalendarSyncCheckpointSnapshot snapshot;
        bool committedWindow;
        std::optional<QString> resumable;
        bool unseeded;
    };
    // The row with the empty string keeps presence apart from content: testing the token with
    // isEmpty() instead of has_value() would turn that row's three answers around.
    const Case cases[] = {
        {"token and both ends", snapshot("tok", kRangeStart, kRangeEnd), true, QString("tok"), false},
        {"token without end", snapshot("tok", kRangeStart, std::nullopt), false, std::nullopt, true},
        {"token without start", snapshot("tok", std::nullopt, kRangeEnd), false, std::nullopt, true},
        {"token alone", snapshot("tok", std::nullopt, std::nullopt), false, std::nullopt, true},
        {"range without token", snapshot(std::nullopt, kRangeStart, kRangeEnd), false, std::nullopt, false},
        {"nothing", snapshot(std::nullopt, std::nullopt, std::nullopt), false, std::nullopt, false},
        {"an empty token is still a token", snapshot("", kRangeStart, kRangeEnd), true, QString(""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.snapshot.hasCommittedWindow(), c.committedWindow) << c.rule;
        EXPECT_EQ(c.snapshot.resumableSyncToken(), c.resumable) << c.rule;
        EXPECT_EQ(c.snapshot.hasUnseededToken(), c.unseeded) << c.rule;
    }
}

TEST(CalendarSyncCheckpointSnapshot, FullHistoryIsRecentForLessThanSixtyDays) {
    auto s = snapshot(std::nullopt, std::nullopt, std::nullopt);
    const Date loaded(810'000'000);
    EXPECT_FALSE(s.hasRecentFullHistory(loaded));  // never loaded
    s.fullHistoryLoadedAt = loaded;
    struct Case {
        double secondsAfterLoad;
        bool recent;
    };
    // The limit is strict: 60 days are 5,184,000 seconds, so 5,183,999.999 is still recent and
    // exactly 60 days is not. A load time one day ahead of now (-kDay) also counts as recent, so a
    // clock set back does not age the history.
    const Case cases[] = {
        {0, true},          {59 * kDay, true},  {5'183'999.999, true},
        {60 * kDay, false}, {61 * kDay, false}, {-kDay, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.hasRecentFullHistory(loaded.addingSeconds(c.secondsAfterLoad)), c.recent)
            << c.secondsAfterLoad;
}

TEST(CalendarSyncCheckpointSnapshot, CoversExactlyTheStoredRangeWithBothEndsIncluded) {
    const auto full = snapshot("tok", kRangeStart, kRangeEnd);
    struct Case {
        const char* rule;
        Date date;
        bool covered;
    };
    const Case cases[] = {
        {"range start", kRangeStart, true},
        {"range end", kRangeEnd, true},
        {"inside", kRangeStart.addingSeconds(kDay), true},
        {"a second before the start", kRangeStart.addingSeconds(-1), false},
        {"a second after the end", kRangeEnd.addingSeconds(1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(full.covers(c.date), c.covered) << c.rule;

    // With either end absent nothing is covered, not even the end that is present; a half-open
    // range is not read as reaching to infinity.
    for (const auto& open :
         {snapshot("tok", kRangeStart, std::nullopt), snapshot("tok", std::nullopt, kRangeEnd),
          snapshot(std::nullopt, std::nullopt, std::nullopt)}) {
        EXPECT_FALSE(open.covers(kRangeStart));
        EXPECT_FALSE(open.covers(kRangeEnd));
    }
}

TEST(CalendarSyncCheckpointSnapshot, RecentFullHistoryCoversNothingOutsideTheRange) {
    auto s = snapshot("tok", kRangeStart, kRangeEnd);
    // Loaded on day 30 and asked on day 31, the history is one day old and so recent. The dates
    // refused below are refused although that holds.
    s.fullHistoryLoadedAt = kRangeStart.addingSeconds(30 * kDay);
    const Date now = kRangeStart.addingSeconds(31 * kDay);
    ASSERT_TRUE(s.hasRecentFullHistory(now));
    EXPECT_TRUE(s.covers(now));
    EXPECT_FALSE(s.covers(kRangeEnd.addingSeconds(kDay)));
    EXPECT_FALSE(s.covers(kRangeStart.addingSeconds(-365 * kDay)));

    // Token and recent history stay in place, so the missing end alone turns the answer for the
    // same date from true to false.
    s.rangeEnd.reset();
    EXPECT_FALSE(s.covers(now));
}

TEST(CalendarSyncCheckpointSnapshot, EveryFieldTakesPartInEquality) {
    const auto base = [] {
        auto s = snapshot("tok", kRangeStart, kRangeEnd);
        s.fullHistoryLoadedAt = Date(1);
        s.lastSuccessfulSyncAt = Date(2);
        s.storedEventCount = 7;
        return s;
    }();
    EXPECT_EQ(base, base);
    // Each entry alters one field and nothing else. A field added to the snapshot needs its own
    // entry here, or leaving it out of the comparison would go unnoticed.
    const std::function<void(CalendarSyncCheckpointSnapshot&)> changes[] = {
        [](auto& s) { s.calendarID = "home"; },
        [](auto& s) { s.accountEmail = "other@example.com"; },
        [](auto& s) { s.committedSyncToken.reset(); },
        [](auto& s) { s.rangeStart.reset(); },
        [](auto& s) { s.rangeEnd = kRangeEnd.addingSeconds(1); },
        [](auto& s) { s.fullHistoryLoadedAt.reset(); },
        [](auto& s) { s.lastSuccessfulSyncAt = Date(3); },
        [](auto& s) { s.storedEventCount = 8; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // A new copy per round keeps the changes from adding up, so a failure at index i points at
        // that one field.
        auto changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base) << "field " << i;
    }
}

TEST(CalendarSyncCheckpointSnapshot, CopiesTheCheckpointAndTheGivenRowCount) {
    // The last argument, 4, is the record's generation, while the event count of 12 is handed to
    // the factory separately. Different numbers make a mix-up of the two visible.
    const CalendarSyncCheckpoint checkpoint("work", "me@example.com", QString("tok"), kRangeStart, kRangeEnd,
                                            Date(1), Date(2), 4);
    auto expected = snapshot("tok", kRangeStart, kRangeEnd);
    expected.fullHistoryLoadedAt = Date(1);
    expected.lastSuccessfulSyncAt = Date(2);
    expected.storedEventCount = 12;
    EXPECT_EQ(CalendarSyncCheckpointSnapshot::of(checkpoint, 12), expected);
}

}  // namespace
}  // namespace orvu
