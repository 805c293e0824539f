/*
 * Checks how reminder lead times are normalised, stored, read back and worded, how a count and a
 * unit become minutes, and how a task's due day is labelled. The preference tests write to an
 * in-memory UserDefaults and read back through ReminderPreferences, so they cover the stored form
 * as well as the returned list. Some expected texts depend on a locale set outside the test
 * objects; the tests that change it put it back, or later tests would run under the wrong one.
 */
#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuCore/Store/ReminderIntervalUnit.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

using List = QList<qint64>;

// The accepted range ends at 40320 minutes, which is 28 days, so 40321 is dropped, as are 0 and
// -5. In the last row 60 comes last in the input yet survives, so the cut to five has to follow
// the sort: taking the first five nonzero values would keep 1 and lose 60.
TEST(ReminderPreferences, NormalizedKeepsFiveDistinctValidLeadTimesLargestFirst) {
    struct Case {
        List given, expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{10, 1440, 10, 60, -5}, {1440, 60, 10}},
        {{40320, 40321}, {40320}},
        {{0, 1, 5, 10, 15, 30, 60}, {60, 30, 15, 10, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReminderPreferences::normalized(c.given), c.expected);
}

// A usable stored list wins even when it is empty, which means no reminders. The legacy value
// counts only when the list is absent or holds something other than numbers, and 5 applies when
// neither is stored. A legacy 0 gives an empty list, and a legacy 50000 passes through although it
// is above the 40320 that normalising allows.
TEST(ReminderPreferences, DefaultListComesFromTheListThenTheLegacyValueThenFive) {
    struct Case {
        const char* name;
        QVariant list, legacy;  // invalid: not stored
        List expected;
    };
    const Case cases[] = {
        {"nothing stored", {}, {}, {5}},
        {"legacy zero", {}, QVariant(qint64(0)), {}},
        {"legacy value not normalised", {}, QVariant(qint64(50000)), {50000}},
        {"empty list wins", QVariantList{}, QVariant(qint64(30)), {}},
        {"list normalised", QVariantList{qint64(5), qint64(60), qint64(5)}, QVariant(qint64(30)), {60, 5}},
        {"list with text ignored", QVariantList{qint64(5), QString("10")}, QVariant(qint64(30)), {30}},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each row, because a list left by one row would hide the legacy value
        // of the next.
        auto defaults = UserDefaults::inMemory();
        // A QVariant holding an empty QVariantList is still valid, so the "empty list wins" row
        // does store a list, while a field given as {} stores nothing.
        if (c.list.isValid()) defaults->set("timedEventNotificationMinutes", c.list);
        if (c.legacy.isValid()) defaults->set("notificationMinutesBefore", c.legacy);
        EXPECT_EQ(ReminderPreferences::defaultTimedAlertMinutes(*defaults), c.expected) << c.name;
    }
}

TEST(ReminderPreferences, StoringNormalisesAndCalendarDefaultNeedsAtLeastOneMinute) {
    auto defaults = UserDefaults::inMemory();
    defaults->set("notificationMinutesBefore", qint64(15));
    // Of {10, 10, 99999} the duplicate and the value above the limit go, leaving {10}. The legacy
    // 15 stays under its own key and no longer decides the result, since a list now exists.
    ReminderPreferences::storeDefaultTimedAlertMinutes({10, 10, 99999}, *defaults);
    EXPECT_EQ(ReminderPreferences::defaultTimedAlertMinutes(*defaults), List{10});
    EXPECT_EQ(defaults->integer("notificationMinutesBefore"), 15);

    // With an empty list stored, 0 and no value both resolve to no reminders, while 90 becomes a
    // list of one. The legacy 15 is still stored here and must not come back in these results.
    ReminderPreferences::storeDefaultTimedAlertMinutes({}, *defaults);
    EXPECT_EQ(ReminderPreferences::resolvedCalendarDefaultMinutes(90, *defaults), List{90});
    EXPECT_EQ(ReminderPreferences::resolvedCalendarDefaultMinutes(0, *defaults), List{});
    EXPECT_EQ(ReminderPreferences::resolvedCalendarDefaultMinutes(std::nullopt, *defaults), List{});
}

// Fixed rows have a complete text as key and no number. Other values below an hour, negative ones
// included, are worded in minutes; above that, whole days are tried before whole hours. So 4320 is
// 4320 / 1440 = 3 days and not 72 hours, 180 is 180 / 60 = 3 hours, and 90 divides by neither and
// stays in minutes.
TEST(ReminderPreferences, LabelsTryFixedRowsThenMinutesDaysHours) {
    struct Case {
        qint64 minutes;
        QString key;
        std::optional<qint64> number;
        QString english;
    };
    const Case cases[] = {
        {0, "At time of event", {}, "At time of event"},
        {1, "1 minute before", {}, "1 minute before"},
        {60, "1 hour before", {}, "1 hour before"},
        {120, "2 hours before", {}, "2 hours before"},
        {1440, "1 day before", {}, "1 day before"},
        {2880, "2 days before", {}, "2 days before"},
        {59, "%n minutes before", 59, "59 minutes before"},
        {-5, "%n minutes before", -5, "-5 minutes before"},
        {4320, "%n days before", 3, "3 days before"},
        {180, "%n hours before", 3, "3 hours before"},
        {90, "%n minutes before", 90, "90 minutes before"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReminderPreferences::labelKey(c.minutes), (ReminderPreferences::LabelKey{c.key, c.number}));
        EXPECT_EQ(ReminderPreferences::label(c.minutes), c.english);
    }
}

// The number in a "%lld" or "%n" text is written without group separators in every
// locale; the English texts stand in for any missing translation.
TEST(ReminderPreferences, LabelNumbersAreNeverGrouped) {
    // A default-constructed QLocale copies the current default, so it must be taken before the
    // loop replaces it. A failed EXPECT does not leave the test, so the restoring line after the
    // loop still runs.
    const QLocale previous;
    for (const char* localeName : {"en_US", "de_DE", "fr_FR", "en_IN"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(localeName)));
        // 1441 is one minute over a day and divides by neither 1440 nor 60, so the minutes text
        // carries a four-digit number that a locale could group, as in "1,441".
        EXPECT_EQ(ReminderPreferences::label(1441), "1441 minutes before") << localeName;
        EXPECT_EQ(ReminderPreferences::label(-12345), "-12345 minutes before") << localeName;
        EXPECT_EQ(ReminderPreferences::label(1440 * 1000), "1000 days before") << localeName;
        EXPECT_EQ(OrvuCoreResources::text("%lld days ago", 1500), "1500 days ago") << localeName;
    }
    QLocale::setDefault(previous);
}

// 28 days and 672 hours both come to exactly 40320 minutes and are accepted; 29 days would be
// 41760. Zero is valid here, although normalising a list drops it. The last count times 1440 is
// about 14 times what a qint64 can hold, so that row covers products that cannot be represented.
TEST(ReminderIntervalUnit, MinutesStayWithinTwentyEightDays) {
    struct Case {
        ReminderIntervalUnit unit;
        qint64 count;
        std::optional<qint64> expected;
    };
    const Case cases[] = {
        {ReminderIntervalUnit::days, 28, 40320},
        {ReminderIntervalUnit::days, 29, std::nullopt},
        {ReminderIntervalUnit::hours, 672, 40320},
        {ReminderIntervalUnit::minutes, -1, std::nullopt},
        {ReminderIntervalUnit::minutes, 0, 0},
        {ReminderIntervalUnit::days, std::numeric_limits<qint64>::max() / 100, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.unit.minutesFor(c.count), c.expected) << c.count;
    EXPECT_EQ(ReminderIntervalUnit::fromRawValue("hours")->multiplier(), 60);
    EXPECT_EQ(ReminderIntervalUnit(ReminderIntervalUnit::days).title(), "Days");
}

// Fixes the locale to en_US for the weekday and month names, and supplies a New York calendar.
// There, midnight UTC on 1 March is still 19:00 on 28 February, so a plain conversion of the due
// date would land on the wrong day.
class TaskDueLabelTest : public ::testing::Test {
protected:
    void SetUp() override { setCurrentLocaleForTesting(QString("en_US")); }
    // Runs even when the test body stops at a fatal failure, so the override cannot leak into
    // other tests.
    void TearDown() override { setCurrentLocaleForTesting(std::nullopt); }

    const GregorianCalendar m_newYork{*TimeZone::named("America/New_York"), "en_US"};
    // 2026-03-01 00:00 UTC: Google's due date of 1 March.
    const Date m_dueMarch1 = Date::fromUnixSeconds(1'772'323'200);
};

TEST_F(TaskDueLabelTest, DueDayIsTheSameDateInTheUsersZone) {
    // The date is carried over, not the instant: the result is 00:00 on 1 March in New York, which
    // is 05:00 UTC.
    const Date local = TaskDueLabel::localDay(m_dueMarch1, m_newYork);
    const DateComponents parts = m_newYork.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day | CalendarComponent::Hour,
        local);
    EXPECT_EQ(parts.month, 3);
    EXPECT_EQ(parts.day, 1);
    EXPECT_EQ(parts.hour, 0);
}

// 1 March 2026 is a Sunday. Days 2 to 6 ahead can be named by weekday, Tuesday to Saturday; day 7
// is a Sunday again, so it gets a date instead.
TEST_F(TaskDueLabelTest, LabelsCountCalendarDaysFromToday) {
    const Date march1Noon =
        m_newYork.dateBySettingHour(12, 0, 0, TaskDueLabel::localDay(m_dueMarch1, m_newYork)).value();
    struct Case {
        int dayOffset;  // due day relative to 1 March
        QString expected;
    };
    const Case cases[] = {
        {0, "Today"},   {-1, "Yesterday"}, {1, "Tomorrow"}, {-7, "7 days ago"},
        {2, "Tuesday"}, {6, "Saturday"},   {7, "Mar 8"},
    };
    for (const Case& c : cases) {
        // Due dates are midnights in UTC, which has no clock changes, so whole steps of 86400
        // seconds always land on another midnight.
        const Date due = m_dueMarch1.addingSeconds(c.dayOffset * 86400.0);
        EXPECT_EQ(TaskDueLabel::text(due, march1Noon, m_newYork), c.expected) << c.dayOffset;
    }
    const Date lastWeek = m_dueMarch1.addingSeconds(-7 * 86400.0);
    // A past due day is overdue only while the flag is false. The due day itself is not overdue at
    // noon, although its midnight has already passed.
    EXPECT_TRUE(TaskDueLabel::isOverdue(lastWeek, false, march1Noon, m_newYork));
    EXPECT_FALSE(TaskDueLabel::isOverdue(lastWeek, true, march1Noon, m_newYork));
    EXPECT_FALSE(TaskDueLabel::isOverdue(m_dueMarch1, false, march1Noon, m_newYork));
}

}  // namespace
}  // namespace orvu
