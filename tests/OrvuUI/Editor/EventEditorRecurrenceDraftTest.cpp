/*
 * Drives a recurrence draft through loading, user edits and changes to the event around it, and
 * checks the rule text that results. Loading takes a rule, start, all-day flag and calendar, and
 * clears the edited mark. Edits to the mode, the end or the custom days can rewrite the rule and
 * set that mark. Later changes of start, all-day flag or calendar reach the rule text only once
 * the mark is set, so a rule that was merely opened keeps its wording.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using editor_test::at;
using editor_test::calendarIn;
using Mode = EventEditorRecurrenceMode;
using Day = EventEditorWeekday;
using End = EventEditorRecurrenceEndType;

// GoogleTest builds a new fixture for each test, so edits and the signal count do not carry over.
class EventEditorRecurrenceDraftTest : public ::testing::Test {
protected:
    EventEditorRecurrenceDraftTest() : m_draft(m_clock, m_warsaw) {
        QObject::connect(&m_draft, &EventEditorRecurrenceDraft::changed, [this] { ++m_notifications; });
    }

    // The clock and calendar must stay declared above m_draft: members are initialised in
    // declaration order, and the draft's constructor is given both.
    ManualClock m_clock;
    GregorianCalendar m_warsaw = calendarIn("Europe/Warsaw");
    Date m_monday = at(m_warsaw, 2026, 6, 8, 9);  // a Monday, 09:00
    EventEditorRecurrenceDraft m_draft;
    int m_notifications = 0;
};

TEST_F(EventEditorRecurrenceDraftTest, StartsEmptyWithTheEndThreeMonthsAfterTheClocksNow) {
    EXPECT_EQ(m_draft.rule(), "");
    EXPECT_EQ(m_draft.mode(), Mode::never);
    EXPECT_TRUE(m_draft.customDays().empty());
    EXPECT_EQ(m_draft.endType(), End::never);
    // The default end is counted from the injected clock in calendar months, so the expected date
    // does not depend on the day the test runs.
    EXPECT_EQ(m_draft.endDate(), *m_warsaw.adding(CalendarComponent::Month, 3, ManualClock::kDefaultStart));
    EXPECT_EQ(m_draft.endCount(), 10);
    EXPECT_FALSE(m_draft.isAdvanced());
    EXPECT_FALSE(m_draft.wasExplicitlyEdited());
}

TEST_F(EventEditorRecurrenceDraftTest, LoadedAdvancedRuleKeepsItsTextAndOnlyItsEndChanges) {
    // BYMONTHDAY is what makes this rule advanced. The mode then reads as custom, though the
    // weekday set cannot express the rule.
    const QString loaded = "RRULE:FREQ=MONTHLY;BYMONTHDAY=15;COUNT=4";
    m_draft.load(loaded, m_monday, false, m_warsaw);
    EXPECT_EQ(m_draft.rule(), loaded);
    EXPECT_EQ(m_draft.mode(), Mode::custom);
    EXPECT_TRUE(m_draft.isAdvanced());
    EXPECT_EQ(m_draft.endType(), End::afterCount);
    EXPECT_EQ(m_draft.endCount(), 4);
    EXPECT_FALSE(m_draft.wasExplicitlyEdited());

    m_draft.toggleCustomDay(Day::tuesday);  // the weekday picker does not describe an advanced rule
    EXPECT_EQ(m_draft.rule(), loaded);
    EXPECT_FALSE(m_draft.wasExplicitlyEdited());

    // Only the COUNT part is replaced, 4 by 6. BYMONTHDAY=15 survives, so the rule is still
    // advanced after the edit.
    m_draft.setEndCount(6);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=MONTHLY;BYMONTHDAY=15;COUNT=6");
    EXPECT_TRUE(m_draft.wasExplicitlyEdited());
    EXPECT_TRUE(m_draft.isAdvanced());
}

TEST_F(EventEditorRecurrenceDraftTest, ChoosingAModeReplacesAnAdvancedRuleAndKeepsItsEnd) {
    m_draft.load("RRULE:FREQ=MONTHLY;BYMONTHDAY=15;COUNT=4", m_monday, false, m_warsaw);
    // Choosing a mode builds the rule anew, which drops BYMONTHDAY=15. The end read at load,
    // afterCount with 4, is then put on the new rule.
    m_draft.setMode(Mode::monthly);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=MONTHLY;COUNT=4");
    EXPECT_FALSE(m_draft.isAdvanced());
    EXPECT_TRUE(m_draft.wasExplicitlyEdited());
}

TEST_F(EventEditorRecurrenceDraftTest, LoadingNoRuleKeepsEndValuesAndEndChangesAreNoEdit) {
    m_draft.setEndCount(7);
    const Date chosenEnd = at(m_warsaw, 2026, 9, 1);
    m_draft.setEndDate(chosenEnd);
    // An empty rule has no end to read, so the end type becomes never, while the count and date
    // set before the load stay in place.
    m_draft.load("", m_monday, false, m_warsaw);
    EXPECT_EQ(m_draft.mode(), Mode::never);
    EXPECT_EQ(m_draft.endType(), End::never);
    EXPECT_EQ(m_draft.endCount(), 7);
    EXPECT_EQ(m_draft.endDate(), chosenEnd);

    // Without a rule there is nothing to attach an end to, so the text stays empty and the call
    // does not count as an edit.
    m_draft.setEndType(End::afterCount);
    EXPECT_EQ(m_draft.rule(), "");
    EXPECT_FALSE(m_draft.wasExplicitlyEdited());
}

TEST_F(EventEditorRecurrenceDraftTest, LoadReadsAnUntilEndAndLeavesTheCountUntouched) {
    // UNTIL is read as the exact UTC instant, not rounded to a day. The rule has no COUNT, so the
    // count stays at its initial 10.
    m_draft.load("RRULE:FREQ=DAILY;UNTIL=20260630T215959Z", m_monday, false, m_warsaw);
    EXPECT_EQ(m_draft.mode(), Mode::daily);
    EXPECT_EQ(m_draft.endType(), End::onDate);
    EXPECT_EQ(m_draft.endDate(), at(calendarIn("UTC"), 2026, 6, 30, 21, 59, 59));
    EXPECT_EQ(m_draft.endCount(), 10);
}

TEST_F(EventEditorRecurrenceDraftTest, WritingTheSameModeChangesNothing) {
    m_draft.load("RRULE:FREQ=WEEKLY;BYDAY=MO", m_monday, false, m_warsaw);
    // Taken after load, so that signals raised by loading do not enter the comparison.
    const int before = m_notifications;
    m_draft.setMode(Mode::weekly);
    m_draft.setEndType(End::never);
    m_draft.setEndCount(10);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=WEEKLY;BYDAY=MO");
    EXPECT_FALSE(m_draft.wasExplicitlyEdited());
    EXPECT_EQ(m_notifications, before) << "an equal write notifies no observer";

    // Mode, rule text and edited mark all change in this call, yet observers hear of it once.
    m_draft.setMode(Mode::daily);
    EXPECT_EQ(m_notifications, before + 1) << "one change, one notification";
}

TEST_F(EventEditorRecurrenceDraftTest, CustomWithoutDaysSelectsTheStartsWeekday) {
    const Date wednesday = at(m_warsaw, 2026, 6, 10, 9);
    m_draft.load("", wednesday, false, m_warsaw);
    // Custom mode with an empty day set would have no rule to write, so the weekday of the start,
    // Wednesday 10 June, is selected first.
    m_draft.setMode(Mode::custom);
    EXPECT_EQ(m_draft.customDays(), EventEditorWeekdaySet{Day::wednesday});
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=WEEKLY;BYDAY=WE");
    EXPECT_TRUE(m_draft.wasExplicitlyEdited());

    m_draft.toggleCustomDay(Day::friday);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=WEEKLY;BYDAY=WE,FR");
    // Removing the last day by hand does not bring the start's weekday back: the mode stays custom
    // with an empty rule.
    m_draft.toggleCustomDay(Day::wednesday);
    m_draft.toggleCustomDay(Day::friday);
    EXPECT_EQ(m_draft.mode(), Mode::custom);
    EXPECT_EQ(m_draft.rule(), "") << "removing the last day leaves no rule";
}

TEST_F(EventEditorRecurrenceDraftTest, ToggleDoesNothingOutsideCustomMode) {
    for (Mode mode : {Mode::never, Mode::daily, Mode::weekly, Mode::monthly, Mode::yearly}) {
        // A new draft for each mode keeps the edits of one round out of the next.
        EventEditorRecurrenceDraft draft(m_clock, m_warsaw);
        // Weekly starts from a matching rule, so the setMode call below finds its mode already
        // set. The other modes start without a rule.
        draft.load(mode == Mode::weekly ? "RRULE:FREQ=WEEKLY;BYDAY=MO" : "", m_monday, false, m_warsaw);
        draft.setMode(mode);
        const QString rule = draft.rule();
        draft.toggleCustomDay(Day::thursday);
        EXPECT_TRUE(draft.customDays().count(Day::thursday) == 0)
            << EventEditorRecurrenceModes::rawValue(mode).toStdString();
        EXPECT_EQ(draft.rule(), rule);
    }
}

TEST_F(EventEditorRecurrenceDraftTest, WeeklyDayFollowsTheStartOnlyAfterTheUserEditedIt) {
    const Date tuesday = at(m_warsaw, 2026, 6, 9, 9);
    const Date thursday = at(m_warsaw, 2026, 6, 11, 9);
    m_draft.load("RRULE:FREQ=WEEKLY;BYDAY=MO", m_monday, false, m_warsaw);
    // Moving the event to Tuesday is not an edit of its rule, so BYDAY=MO stays although it no
    // longer matches the start.
    m_draft.updateStartDate(tuesday);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=WEEKLY;BYDAY=MO") << "an untouched rule keeps its day";

    // The end is added to the existing text, so the day is still MO here. This edit sets the mark,
    // and the next start change moves BYDAY to TH.
    m_draft.setEndType(End::afterCount);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=10");
    m_draft.updateStartDate(thursday);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=WEEKLY;BYDAY=TH;COUNT=10");
}

TEST_F(EventEditorRecurrenceDraftTest, UntilFollowsTheAllDayFlagAndTheZoneAfterAnEdit) {
    m_draft.load("RRULE:FREQ=DAILY", m_monday, false, m_warsaw);
    m_draft.setEndType(End::onDate);
    // The noon is not written. A timed series runs to the end of the chosen day, 23:59:59 in
    // Warsaw (UTC+2), which is 21:59:59Z.
    m_draft.setEndDate(at(m_warsaw, 2026, 6, 30, 12));
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=DAILY;UNTIL=20260630T215959Z");

    // Noon in Warsaw is 06:00 in New York, still 30 June, so the end day holds and only its last
    // second moves in UTC.
    m_draft.updateCalendar(calendarIn("America/New_York"));
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=DAILY;UNTIL=20260701T035959Z")
        << "23:59:59 of 30 June in New York (UTC-4)";

    // An all-day series ends on a plain date, so the time and the Z disappear.
    m_draft.updateAllDay(true);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=DAILY;UNTIL=20260630");
}

TEST_F(EventEditorRecurrenceDraftTest, UntouchedUntilStaysAsLoadedWhenTheEventChanges) {
    // 12:00:00Z is not the last second of a day in either zone, so a rewrite by one of the updates
    // below would show in the text.
    const QString loaded = "RRULE:FREQ=DAILY;UNTIL=20260630T120000Z";
    m_draft.load(loaded, m_monday, false, m_warsaw);
    m_draft.updateAllDay(true);
    m_draft.updateCalendar(calendarIn("America/New_York"));
    EXPECT_EQ(m_draft.rule(), loaded);
    EXPECT_FALSE(m_draft.wasExplicitlyEdited());
}

TEST_F(EventEditorRecurrenceDraftTest, LoadAfterAnEditStartsUntouchedAgain) {
    m_draft.setMode(Mode::daily);
    ASSERT_TRUE(m_draft.wasExplicitlyEdited());
    // Loading must clear the mark left by setMode, or later start and zone changes would rewrite a
    // rule the user had only opened.
    m_draft.load("RRULE:FREQ=YEARLY", m_monday, true, m_warsaw);
    EXPECT_EQ(m_draft.mode(), Mode::yearly);
    EXPECT_EQ(m_draft.rule(), "RRULE:FREQ=YEARLY");
    EXPECT_FALSE(m_draft.wasExplicitlyEdited());
}

}  // namespace
}  // namespace orvu
