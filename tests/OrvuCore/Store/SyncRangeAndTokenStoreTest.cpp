/*
 * Exercises the sync state that is kept in UserDefaults for a pair of IDs: the range of dates
 * already synced, a marker for when the full history was loaded, and the sync token. A date counts
 * as synced when it lies in the range or when the marker is fresh enough. Tokens pass through a
 * policy that refuses holiday calendars on reading and on writing. Tests plant raw values under
 * the stores' own keys where the setters would not produce them.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Store/GoogleCalendarSyncPolicy.h"
#include "OrvuCore/Store/SyncRangeStore.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {
namespace {

constexpr double kDay = 86400;
const Date kMarch1 = Date::fromUnixSeconds(1'772'323'200);  // 2026-03-01 00:00 UTC
// Counts from 1 so that march(1) is kMarch1 itself. Days past 31 run on into later months:
// march(200) is 199 days later, 16 September.
Date march(int day) {
    return kMarch1.addingSeconds((day - 1) * kDay);
}
const QString kHoliday = "en.polish#holiday@group.v.calendar.google.com";

// GoogleTest builds a new fixture object for each test, so every test starts with empty defaults.
class SyncStoresTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
};

// Start and end move independently, the start only earlier and the end only later: 5 to 20 widened
// by 1 to 10 gives 1 to 20, and a range already inside changes nothing.
TEST_F(SyncStoresTest, ExpandRangeOnlyEverGrows) {
    struct Case {
        std::optional<std::pair<int, int>> stored;
        std::pair<int, int> given;
        std::pair<int, int> expected;
    };
    const Case cases[] = {
        {std::nullopt, {1, 10}, {1, 10}},
        {std::pair{5, 20}, {1, 10}, {1, 20}},
        {std::pair{5, 20}, {6, 7}, {5, 20}},
        {std::pair{5, 20}, {6, 25}, {5, 25}},
    };
    for (const Case& c : cases) {
        // All rows use the same keys. Without this, the start of 1 from the second row would still
        // be there in the third, which expects 5.
        SyncRangeStore::clear("abc", "xyz", *m_defaults);
        // The earlier range is set up with expandRange itself, which takes the given dates as they
        // are when nothing is stored.
        if (c.stored)
            SyncRangeStore::expandRange(march(c.stored->first), march(c.stored->second), "abc", "xyz",
                                        *m_defaults);
        SyncRangeStore::expandRange(march(c.given.first), march(c.given.second), "abc", "xyz", *m_defaults);
        const auto range = SyncRangeStore::range("abc", "xyz", *m_defaults);
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->first, march(c.expected.first));
        EXPECT_EQ(range->second, march(c.expected.second));
    }
}

TEST_F(SyncStoresTest, RangeNeedsBothDatesAndIgnoresValuesOfOtherTypes) {
    m_defaults->set(SyncRangeStore::startKey("abc", "xyz"), QVariant::fromValue(march(1)));
    EXPECT_FALSE(SyncRangeStore::range("abc", "xyz", *m_defaults).has_value());
    // The text looks like a date but is not stored as one, so it counts as missing and the range
    // stays incomplete.
    m_defaults->set(SyncRangeStore::endKey("abc", "xyz"), QString("2026-03-10"));
    EXPECT_FALSE(SyncRangeStore::range("abc", "xyz", *m_defaults).has_value());
    // The date equals the stored start, yet without a complete range or a history marker nothing
    // counts as synced.
    EXPECT_FALSE(SyncRangeStore::isDateInSyncedRange(march(1), "abc", "xyz", *m_defaults, march(2)));
}

TEST_F(SyncStoresTest, DateInSyncedRangeIncludesBothEndsOrAnyDateWhileHistoryIsFresh) {
    SyncRangeStore::expandRange(march(5), march(20), "abc", "xyz", *m_defaults);
    const Date now = march(25);
    EXPECT_TRUE(SyncRangeStore::isDateInSyncedRange(march(5), "abc", "xyz", *m_defaults, now));
    EXPECT_TRUE(SyncRangeStore::isDateInSyncedRange(march(20), "abc", "xyz", *m_defaults, now));
    EXPECT_FALSE(SyncRangeStore::isDateInSyncedRange(march(21), "abc", "xyz", *m_defaults, now));

    // The marker is fresh for less than 60 days: at 59 days it lets through march(200), far
    // outside 5 to 20, and at exactly 60 it has expired. A marker set a day ahead has a negative
    // age and so is still fresh.
    SyncRangeStore::setFullHistoryLoaded("abc", "xyz", *m_defaults, now.addingSeconds(-59 * kDay));
    EXPECT_TRUE(SyncRangeStore::isFullHistoryLoaded("abc", "xyz", *m_defaults, now));
    EXPECT_TRUE(SyncRangeStore::isDateInSyncedRange(march(200), "abc", "xyz", *m_defaults, now));
    SyncRangeStore::setFullHistoryLoaded("abc", "xyz", *m_defaults, now.addingSeconds(-60 * kDay));
    EXPECT_FALSE(SyncRangeStore::isFullHistoryLoaded("abc", "xyz", *m_defaults, now));
    SyncRangeStore::setFullHistoryLoaded("abc", "xyz", *m_defaults,
                                         now.addingSeconds(kDay));  // future: fresh
    EXPECT_TRUE(SyncRangeStore::isFullHistoryLoaded("abc", "xyz", *m_defaults, now));
}

TEST_F(SyncStoresTest, HolidayCalendarsNeverKeepATokenWhateverTheCase) {
    EXPECT_TRUE(GoogleCalendarSyncPolicy::isHolidayCalendar(kHoliday));
    EXPECT_TRUE(GoogleCalendarSyncPolicy::isHolidayCalendar(kHoliday.toUpper()));
    EXPECT_FALSE(GoogleCalendarSyncPolicy::supportsIncrementalSync(kHoliday));
    // The domain alone is not enough: without the "#" before "holiday" the ID is treated as an
    // ordinary calendar.
    EXPECT_TRUE(GoogleCalendarSyncPolicy::supportsIncrementalSync("holiday@group.v.calendar.google.com"));

    // Written straight into the defaults, since setToken would not store it. This shows that
    // token() refuses the calendar by itself, even when a value is present.
    m_defaults->set(SyncTokenStore::tokenKey(kHoliday.toUpper(), "xyz"), QString("stored"));
    EXPECT_FALSE(SyncTokenStore::token(kHoliday.toUpper(), "xyz", *m_defaults).has_value());
    // Setting a token for a holiday calendar also removes the entry that was already there,
    // instead of just ignoring the call.
    SyncTokenStore::setToken(QString("new"), kHoliday.toUpper(), "xyz", *m_defaults);
    EXPECT_FALSE(m_defaults->contains(SyncTokenStore::tokenKey(kHoliday.toUpper(), "xyz")));

    SyncTokenStore::setToken(QString("CAE="), "abc", "xyz", *m_defaults);
    EXPECT_EQ(SyncTokenStore::token("abc", "xyz", *m_defaults), "CAE=");
    SyncTokenStore::setToken(std::nullopt, "abc", "xyz", *m_defaults);
    EXPECT_FALSE(SyncTokenStore::token("abc", "xyz", *m_defaults).has_value());
}

TEST_F(SyncStoresTest, ClearingRemovesOnlyItsOwnPrefixes) {
    SyncTokenStore::setToken(QString("t1"), "abc", "xyz", *m_defaults);
    SyncTokenStore::setToken(QString("t2"), "abc", "other", *m_defaults);
    SyncTokenStore::setToken(QString("t3"), "abcd", "xyz",
                             *m_defaults);  // Base64 of abcd begins with that of abc
    SyncRangeStore::expandRange(march(1), march(2), "abc", "xyz", *m_defaults);
    SyncRangeStore::setFullHistoryLoaded("abc", "xyz", *m_defaults, march(3));
    m_defaults->set("unrelated", true);

    // Only the history marker goes; the start and end dates have their own keys and stay.
    SyncRangeStore::clearHistoryMarkers(*m_defaults);
    EXPECT_FALSE(SyncRangeStore::fullHistoryLoadedAt("abc", "xyz", *m_defaults).has_value());
    EXPECT_TRUE(SyncRangeStore::range("abc", "xyz", *m_defaults).has_value());

    // Covers every second part stored with "abc". After the encoded "abc" the key goes on with a
    // colon, while that of "abcd" goes on with more Base64, so a match that stopped before the
    // colon would remove t3 too.
    SyncTokenStore::clearAllAccounts("abc", *m_defaults);
    EXPECT_FALSE(SyncTokenStore::token("abc", "xyz", *m_defaults).has_value());
    EXPECT_FALSE(SyncTokenStore::token("abc", "other", *m_defaults).has_value());
    EXPECT_EQ(SyncTokenStore::token("abcd", "xyz", *m_defaults), "t3");

    SyncRangeStore::clearAll(*m_defaults);
    EXPECT_FALSE(SyncRangeStore::range("abc", "xyz", *m_defaults).has_value());
    EXPECT_EQ(SyncTokenStore::token("abcd", "xyz", *m_defaults), "t3");
    SyncTokenStore::clearAll(*m_defaults);
    // Looks at the raw keys, because a getter returning nothing would not show whether an entry
    // had been left behind.
    EXPECT_EQ(m_defaults->snapshot().keys(), QStringList{"unrelated"});
}

}  // namespace
}  // namespace orvu
