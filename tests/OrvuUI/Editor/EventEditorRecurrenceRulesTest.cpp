/*
 * Checks the stateless functions that read recurrence rule text and write it back. Reading turns
 * text into key and value parts, a weekday set, a mode for the simple control, and a flag for
 * rules which that control cannot show. Writing turns a mode, a start and a weekday set into a
 * rule, and a separate step puts an end on it. Weekdays and end days depend on the calendar passed
 * in, so some cases use instants or zones where the day or the UTC time shifts.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Editor/EventEditorRecurrenceRules.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using editor_test::at;
using editor_test::calendarIn;
using Mode = EventEditorRecurrenceMode;
using Day = EventEditorWeekday;
using End = EventEditorRecurrenceEndType;

// Weekly means the start's own weekday, so the same BYDAY=MO is weekly for Monday 8 June and
// custom for Tuesday 9 June. An end or INTERVAL=1 does not alter the mode.
TEST(EventEditorRecurrenceRules, ModeReadsTheSimpleControlOrCustom) {
    const GregorianCalendar utc = calendarIn("UTC");
    const Date monday = at(utc, 2026, 6, 8, 9);
    const Date tuesday = at(utc, 2026, 6, 9, 9);
    struct Case {
        const char* rule;
        Date start;
        Mode expected;
    };
    // The RRULE: prefix may be absent or in lower case, but values are matched as written:
    // FREQ=daily is custom, as is a rule with no FREQ or with an unsupported one.
    const Case cases[] = {
        {"", monday, Mode::never},
        {"RRULE:FREQ=DAILY", monday, Mode::daily},
        {"RRULE:FREQ=DAILY;COUNT=5", monday, Mode::daily},
        {"RRULE:FREQ=WEEKLY", tuesday, Mode::weekly},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO", monday, Mode::weekly},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO", tuesday, Mode::custom},
        {"FREQ=WEEKLY;BYDAY=MO", monday, Mode::weekly},
        {"rrule:FREQ=WEEKLY;BYDAY=MO", monday, Mode::weekly},
        {"RRULE:FREQ=WEEKLY;WKST=SU;BYDAY=MO,WE", monday, Mode::custom},
        {"RRULE:FREQ=WEEKLY;INTERVAL=1;BYDAY=MO", monday, Mode::weekly},
        {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO", monday, Mode::custom},
        {"RRULE:FREQ=WEEKLY;BYDAY=1MO", monday, Mode::custom},
        {"RRULE:FREQ=MONTHLY", monday, Mode::monthly},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=15", monday, Mode::custom},
        {"RRULE:FREQ=YEARLY;UNTIL=20270101", monday, Mode::yearly},
        {"RRULE:FREQ=YEARLY;BYMONTH=3", monday, Mode::custom},
        {"RRULE:FREQ=daily", monday, Mode::custom},
        {"RRULE:COUNT=3", monday, Mode::custom},
        {"RRULE:FREQ=HOURLY", monday, Mode::custom},
        {"RRULE:FREQ=DAILY;BYDAY=MO", monday, Mode::custom},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventEditorRecurrenceRules::mode(c.rule, c.start, utc), c.expected) << c.rule;
}

// Advanced is narrower than custom: a weekly rule on MO,WE reads as custom, yet it is not advanced
// because a set of weekdays describes it fully.
TEST(EventEditorRecurrenceRules, AdvancedRulesAreThoseTheSimpleControlCannotShow) {
    struct Case {
        const char* rule;
        bool advanced;
    };
    // INTERVAL passes only when written as 1, so 01 is already advanced. An empty item as in
    // MO,,FR is ignored, while an ordinal day such as -1FR or a lower-case mo makes the whole rule
    // advanced. WKST and the end parts have no effect.
    const Case cases[] = {
        {"", false},
        {"RRULE:FREQ=WEEKLY;WKST=SU;BYDAY=MO,WE", false},
        {"RRULE:FREQ=WEEKLY;WKST=SU;BYDAY=MO,WE;INTERVAL=1", false},
        {"RRULE:FREQ=WEEKLY;WKST=SU;BYDAY=MO,WE;INTERVAL=2", true},
        {"RRULE:FREQ=DAILY;INTERVAL=01", true},
        {"RRULE:FREQ=DAILY;UNTIL=20261231T225959Z;COUNT=3", false},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,,FR", false},
        {"RRULE:FREQ=WEEKLY;BYDAY=-1FR", true},
        {"RRULE:FREQ=WEEKLY;BYDAY=mo", true},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=15", true},
        {"RRULE:FREQ=YEARLY;BYMONTH=3", true},
        {"RRULE:FREQ=DAILY;BYDAY=MO", true},
        {"FREQ=MONTHLY;BYSETPOS=1", true},
        {"RRULE:FREQ=daily", true},
        {"RRULE:COUNT=3", true},
        {"RRULE:FREQ=SECONDLY", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventEditorRecurrenceRules::isAdvanced(c.rule), c.advanced) << c.rule;
}

TEST(EventEditorRecurrenceRules, ComponentsUpperCaseKeysAndKeepValuesAsWritten) {
    // Parts are split at semicolons and then at the first equals sign, so x=B=C gives X with "B=C"
    // and A==B gives A with "=B". Parts without a key (=D) or without a value (E=) are dropped.
    // FREQ appears twice and the later value wins.
    const QHash<QString, QString> parts =
        EventEditorRecurrenceRules::components("rrule:freq=WEEKLY;x=B=C;;=D;E=;A==B;FREQ=daily");
    const QHash<QString, QString> expected{{"FREQ", "daily"}, {"X", "B=C"}, {"A", "=B"}};
    EXPECT_EQ(parts, expected);
    // A prefix other than RRULE is part of the first key.
    EXPECT_EQ(EventEditorRecurrenceRules::components("EXRULE:FREQ=DAILY"),
              (QHash<QString, QString>{{"EXRULE:FREQ", "DAILY"}}));
}

// Reading days is lenient: FR,MO,1TU,xx yields Monday and Friday and drops the rest. With two
// BYDAY parts the first one counts, TH here, whereas components keeps the last value of a repeated
// key. The key may be in lower case, but the day codes may not.
TEST(EventEditorRecurrenceRules, DaysReadTheFirstByDayAndSkipUnknownItems) {
    struct Case {
        const char* rule;
        EventEditorWeekdaySet expected;
    };
    const Case cases[] = {
        {"RRULE:FREQ=WEEKLY;BYDAY=FR,MO,1TU,xx", {Day::monday, Day::friday}},
        {"RRULE:FREQ=WEEKLY;byday=WE,SU", {Day::wednesday, Day::sunday}},
        {"RRULE:FREQ=WEEKLY;BYDAY=we", {}},
        {"RRULE:FREQ=WEEKLY;BYDAY=TH;BYDAY=MO", {Day::thursday}},
        {"RRULE:FREQ=WEEKLY", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(EventEditorRecurrenceRules::days(c.rule), c.expected) << c.rule;
}

// Days are written from Monday to Sunday whatever order they were given in, so equal sets give
// equal text. An empty set gives an empty rule, not a BYDAY without days.
TEST(EventEditorRecurrenceRules, CustomWeeklyRuleListsDaysMondayFirst) {
    struct Case {
        EventEditorWeekdaySet days;
        const char* expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{Day::friday, Day::monday}, "RRULE:FREQ=WEEKLY;BYDAY=MO,FR"},
        {{Day::sunday, Day::saturday, Day::friday, Day::thursday, Day::wednesday, Day::tuesday, Day::monday},
         "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA,SU"},
    };
    for (const Case& c : cases) EXPECT_EQ(EventEditorRecurrenceRules::customWeeklyRule(c.days), c.expected);
}

// Weekly names the start's weekday outright, while daily, monthly and yearly rules carry no day at
// all.
TEST(EventEditorRecurrenceRules, RuleForEachModeFollowsTheStartInTheGivenCalendar) {
    const GregorianCalendar utc = calendarIn("UTC");
    const Date wednesday = at(utc, 2026, 6, 10, 9);
    struct Case {
        Mode mode;
        const char* expected;
    };
    const Case cases[] = {
        {Mode::never, ""},
        {Mode::daily, "RRULE:FREQ=DAILY"},
        {Mode::weekly, "RRULE:FREQ=WEEKLY;BYDAY=WE"},
        {Mode::monthly, "RRULE:FREQ=MONTHLY"},
        {Mode::yearly, "RRULE:FREQ=YEARLY"},
    };
    for (const Case& c : cases) {
        // The function can write to the set it is given, so each row gets a fresh one and checks
        // it after the call.
        EventEditorWeekdaySet days{Day::saturday};
        EXPECT_EQ(EventEditorRecurrenceRules::rule(c.mode, wednesday, days, utc), c.expected);
        EXPECT_EQ(days, EventEditorWeekdaySet{Day::saturday}) << "only custom touches the caller's days";
    }

    // For custom mode with no days, the start's weekday goes into the caller's set as well as into
    // the rule, so the two agree afterwards.
    EventEditorWeekdaySet none;
    EXPECT_EQ(EventEditorRecurrenceRules::rule(Mode::custom, wednesday, none, utc),
              "RRULE:FREQ=WEEKLY;BYDAY=WE");
    EXPECT_EQ(none, EventEditorWeekdaySet{Day::wednesday});
    // A set that already holds days is used as it stands: the Wednesday start is not added to
    // TU,SA.
    EventEditorWeekdaySet chosen{Day::saturday, Day::tuesday};
    EXPECT_EQ(EventEditorRecurrenceRules::rule(Mode::custom, wednesday, chosen, utc),
              "RRULE:FREQ=WEEKLY;BYDAY=TU,SA");

    // 23:30 UTC on a Monday is already Tuesday two hours east.
    const Date lateMonday = at(utc, 2026, 6, 8, 23, 30);
    EventEditorWeekdaySet unused;
    // Zone names of the Etc/GMT form have their sign reversed: Etc/GMT-2 is two hours ahead of
    // UTC, so the local time is 01:30 on Tuesday.
    EXPECT_EQ(EventEditorRecurrenceRules::rule(Mode::weekly, lateMonday, unused, calendarIn("Etc/GMT-2")),
              "RRULE:FREQ=WEEKLY;BYDAY=TU");
    EXPECT_EQ(EventEditorRecurrenceRules::weekdayCode(lateMonday, utc), "MO");
}

// The old end is removed wherever it stands and the new one goes last:
// FREQ=WEEKLY;UNTIL=20260101;BYDAY=MO becomes FREQ=WEEKLY;BYDAY=MO;COUNT=3. Other parts keep their
// order, and a missing RRULE: prefix stays missing.
TEST(EventEditorRecurrenceRules, ApplyingEndRewritesOnlyTheEnd) {
    const GregorianCalendar warsaw = calendarIn("Europe/Warsaw");
    const Date tenthOfJuneNoon = at(warsaw, 2026, 6, 10, 12);
    struct Case {
        const char* rule;
        End endType;
        // Matters only for End::afterCount. The never and onDate rows pass 3 as well, and it does
        // not appear in their results.
        qint64 count;
        bool isAllDay;
        const char* expected;
    };
    // An empty rule stays empty whatever end is asked for, since an end alone would not make the
    // event repeat.
    const Case cases[] = {
        {"", End::onDate, 3, false, ""},
        {"", End::afterCount, 3, false, ""},
        {"RRULE:FREQ=DAILY;COUNT=5", End::never, 3, false, "RRULE:FREQ=DAILY"},
        // The whole end day belongs to a timed series: 23:59:59 in Warsaw (UTC+2 in June).
        {"RRULE:FREQ=DAILY;COUNT=5", End::onDate, 3, false, "RRULE:FREQ=DAILY;UNTIL=20260610T215959Z"},
        {"RRULE:FREQ=DAILY;UNTIL=20260610T215959Z", End::onDate, 3, true, "RRULE:FREQ=DAILY;UNTIL=20260610"},
        {"FREQ=WEEKLY;UNTIL=20260101;BYDAY=MO", End::afterCount, 3, false, "FREQ=WEEKLY;BYDAY=MO;COUNT=3"},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=15;COUNT=4", End::afterCount, 6, false,
         "RRULE:FREQ=MONTHLY;BYMONTHDAY=15;COUNT=6"},
        // A count below one would make a rule with no occurrence: the least that repeats is written.
        {"RRULE:FREQ=DAILY", End::afterCount, 0, false, "RRULE:FREQ=DAILY;COUNT=1"},
        {"RRULE:FREQ=DAILY", End::afterCount, -4, false, "RRULE:FREQ=DAILY;COUNT=1"},
    };
    for (const Case& c : cases) {
        // All rows share one end date, noon on 10 June in Warsaw. The all-day flag decides whether
        // it is written as a plain date or as the last second of that day in UTC.
        EXPECT_EQ(EventEditorRecurrenceRules::applyingEnd(c.rule, c.endType, tenthOfJuneNoon, c.count,
                                                          c.isAllDay, warsaw),
                  c.expected)
            << c.rule << " count " << c.count;
    }
}

TEST(EventEditorRecurrenceRules, ModesAndWeekdaysKeepTheirLabelsAndCodes) {
    EXPECT_EQ(EventEditorRecurrenceModes::rawValue(Mode::custom), "Custom...");
    EXPECT_EQ(EventEditorRecurrenceModes::rawValue(Mode::daily), "Every Day");
    for (Mode mode : EventEditorRecurrenceModes::allCases)
        EXPECT_EQ(EventEditorRecurrenceModes::fromRawValue(EventEditorRecurrenceModes::rawValue(mode)), mode);
    // The label ends in three full stops. The single ellipsis character is different text, so it
    // names no mode.
    EXPECT_EQ(EventEditorRecurrenceModes::fromRawValue(QString::fromUtf8("Custom\u2026")), std::nullopt);

    EXPECT_EQ(EventEditorWeekdays::allCases.front(), Day::monday);
    EXPECT_EQ(EventEditorWeekdays::id(Day::sunday), "SU");
    // Calendar weekdays run from 1 for Sunday to 7 for Saturday, unlike allCases, which begins on
    // Monday. Numbers outside that range, such as 0 and 8, fall back to Monday.
    EXPECT_EQ(EventEditorWeekdays::fromCalendarWeekday(1), Day::sunday);
    EXPECT_EQ(EventEditorWeekdays::fromCalendarWeekday(7), Day::saturday);
    EXPECT_EQ(EventEditorWeekdays::fromCalendarWeekday(0), Day::monday);
    EXPECT_EQ(EventEditorWeekdays::fromCalendarWeekday(8), Day::monday);
    // The symbol list begins with Sunday, so Monday is at index 1. The expected labels come from
    // the current calendar, which keeps the test free of names in one language.
    const QStringList shortSymbols =
        GregorianCalendar::current().weekdaySymbols(GregorianCalendar::SymbolWidth::Short);
    EXPECT_EQ(EventEditorWeekdays::shortLabel(Day::sunday), shortSymbols.at(0));
    EXPECT_EQ(EventEditorWeekdays::shortLabel(Day::monday), shortSymbols.at(1));
}

}  // namespace
}  // namespace orvu
