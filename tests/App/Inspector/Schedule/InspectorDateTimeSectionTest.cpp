/*
 * Tests the date and time section on two levels. The summary functions are called directly with a
 * US locale, while the section itself is shown for stored events with a British one. A change in
 * the picker reaches the model at once but is sent only after the popover closes, whereas adding a
 * time to an out-of-office day is sent without one. The zone rows depend on the right to edit, on
 * the event's zone and on whether start and end are split. Times are written as Warsaw wall-clock
 * times, with an explicit offset after the March clock change.
 */
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cmath>

#include "ScheduleSectionFixture.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorDateTimeSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorDateTimeText.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu::test {
namespace {

// The locale is set for the whole process, so it is put in place before each test and cleared
// afterwards. Otherwise the US formats would carry over into other tests.
class InspectorSummaryText : public ::testing::Test {
protected:
    void SetUp() override { setCurrentLocaleForTesting(QStringLiteral("en_US")); }
    void TearDown() override { setCurrentLocaleForTesting(std::nullopt); }
    const TimeZone warsawZone = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    // The offset is fixed at Warsaw's winter time, so this helper suits the early March dates used
    // here but not dates after the clock change of 29 March 2026. The text must be a valid local
    // time, as the result is used without a check.
    static Date at(const char* local) {
        return *Date::fromIso8601(QString::fromLatin1(local) + QStringLiteral("+01:00"));
    }
};

TEST_F(InspectorSummaryText, SummaryJoinsTimesWithAnArrowAndDaysWithADash) {
    struct Case {
        const char* start;
        const char* end;
        bool allDay;
        const char* dates;
        const char* times;
        const char* duration;
    };
    // The end of an all-day event is exclusive: midnight on 2 March to midnight on 5 March covers
    // 2 to 4 March. A timed event names both days as soon as it passes midnight, even if it lasts
    // two hours. Whole days are split off the duration, so 49 hours reads as 2d 1h.
    const Case cases[] = {
        {"2026-03-02T23:00:00", "2026-03-03T01:00:00", false, "Monday, March 2 \u2013 Tuesday, March 3",
         "11:00\u202FPM \u2192 1:00\u202FAM", "2h"},
        {"2026-03-02T10:00:00", "2026-03-02T11:30:00", false, "Monday, March 2",
         "10:00\u202FAM \u2192 11:30\u202FAM", "1h 30m"},
        {"2026-03-02T10:00:00", "2026-03-04T11:00:00", false, "Monday, March 2 \u2013 Wednesday, March 4",
         "10:00\u202FAM \u2192 11:00\u202FAM", "2d 1h"},
        // An end picked before the start lasts nothing.
        {"2026-03-02T10:00:00", "2026-03-02T09:00:00", false, "Monday, March 2",
         "10:00\u202FAM \u2192 9:00\u202FAM", "0m"},
        {"2026-03-02T00:00:00", "2026-03-03T00:00:00", true, "Monday, March 2", nullptr, nullptr},
        {"2026-03-02T00:00:00", "2026-03-05T00:00:00", true, "Monday, March 2 \u2013 Wednesday, March 4",
         nullptr, nullptr},
    };
    // A date that is no number, or endless, lasts nothing rather than converting out of range.
    EXPECT_EQ(InspectorDateTimeText::duration(Date(std::nan("")), at("2026-03-02T10:00:00")), text("0m"));
    EXPECT_EQ(InspectorDateTimeText::duration(at("2026-03-02T10:00:00"), Date(HUGE_VAL)), text("0m"));
    for (const Case& c : cases) {
        const Date start = at(c.start);
        const Date end = at(c.end);
        EXPECT_EQ(InspectorDateTimeText::dates(start, end, c.allDay, warsawZone, warsawZone), utf8(c.dates))
            << c.start;
        // The all-day cases have neither a time nor a duration to compare, and their null pointers
        // mark them as such.
        if (c.times) {
            // ICU puts a narrow no-break space before the day period; compare without caring which space.
            QString times = InspectorDateTimeText::timeRange(start, end, warsawZone, warsawZone);
            times.replace(QChar(0x202F), QChar(' '));
            EXPECT_EQ(times, QString::fromUtf8(c.times).replace(QChar(0x202F), QChar(' '))) << c.start;
            EXPECT_EQ(InspectorDateTimeText::duration(start, end), utf8(c.duration)) << c.start;
        }
    }
}

class InspectorDateTime : public ScheduleSectionTest {
protected:
    // The British locale gives the 24-hour clock and puts the day before the month, as the
    // expected texts do. The base class is set up first, so that its own preparation cannot undo
    // this choice.
    void SetUp() override {
        ScheduleSectionTest::SetUp();
        useLocale("en_GB");
    }
    // Rows are found by the text of their label. A hidden row with the right label is passed over,
    // so a second row with the same label that is visible still counts.
    bool rowShown(const char* label) const {
        for (auto* row : window->findChildren<InspectorGridRow*>())
            if (row->label()->text() == text(label) && row->isVisibleTo(window.get())) return true;
        return false;
    }
};

TEST_F(InspectorDateTime, AnEventFromElevenToOneShowsBothTimesWithAnArrowAndBothDays) {
    inspect(storeEvent(timed("late", warsaw("2026-03-02T23:00:00"), warsaw("2026-03-03T01:00:00"))));
    auto* section = show<InspectorDateTimeSection>();
    EXPECT_EQ(child<QLabel>("summaryTimeRange")->text(), utf8("23:00 \u2192 01:00"));
    EXPECT_EQ(child<QLabel>("summaryDuration")->text(), text("2h"));
    EXPECT_EQ(child<QLabel>("summaryDate")->text(), utf8("Monday, 2 March \u2013 Tuesday, 3 March"));
    // The section's own accessor must agree with the label, since other code may ask for the text
    // without going through the widget.
    EXPECT_EQ(section->summaryTimeRangeText(), utf8("23:00 \u2192 01:00"));
    EXPECT_TRUE(rowShown("All-day"));
    EXPECT_TRUE(shown("allDayToggle"));
}

TEST_F(InspectorDateTime, ClosingThePickerSavesThePickedEndOnce) {
    inspect(storeEvent(timed("e1", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    auto* section = show<InspectorDateTimeSection>();
    section->openPicker();
    ASSERT_TRUE(section->picker() && section->picker()->isOpen());
    // The form keeps its own note that the picker is open. It has to follow the popover both ways,
    // and is checked again after the close.
    EXPECT_TRUE(form->showsTimePicker());
    auto* ends = section->picker()->findChild<QDateTimeEdit*>(QStringLiteral("pickerEnds"));
    ASSERT_NE(ends, nullptr);
    // The picker reads the event's wall-clock time in Warsaw.
    EXPECT_EQ(ends->dateTime().time(), QTime(11, 0));
    // The field treats UTC as a plain wall clock: 12:30 here stands for 12:30 in the event's zone.
    // This keeps the machine's own zone and its clock changes out of the field.
    ends->setDateTime(QDateTime(QDate(2026, 3, 2), QTime(12, 30), Qt::UTC));
    // A second pick before the close shows that the picks are gathered: two changes end in one
    // send, which carries the last end.
    ends->setDateTime(QDateTime(QDate(2026, 3, 2), QTime(13, 0), Qt::UTC));
    // The model follows every pick at once, although nothing has been sent yet.
    EXPECT_EQ(controller->model().endDate(), warsaw("2026-03-02T13:00:00"));
    settle();
    EXPECT_EQ(sendsFor("e1"), 0);  // still open: nothing saved
    // Closing the popover is what starts the save. The new end of 13:00 against the start of 10:00
    // gives the 3h in the summary.
    section->picker()->closeAs(PopoverCloseReason::user);
    settle();
    EXPECT_FALSE(form->showsTimePicker());
    EXPECT_EQ(sendsFor("e1"), 1);
    EXPECT_EQ(controller->committed().endDate, warsaw("2026-03-02T13:00:00"));
    EXPECT_EQ(child<QLabel>("summaryDuration")->text(), text("3h"));
}

// The pickers show minutes, the event keeps its seconds: a day stepped in
// either picker moves the event by whole days of its zone, across Warsaw's
// clock change (29 March 2026, 02:00 -> 03:00), and keeps the seconds Google gave it.
TEST_F(InspectorDateTime, APickedDayKeepsTheSecondsThePickersDoNotShow) {
    inspect(storeEvent(timed("e1", warsaw("2026-03-28T09:30:15"), warsaw("2026-03-28T10:45:40"))));
    auto* section = show<InspectorDateTimeSection>();
    section->openPicker();
    ASSERT_TRUE(section->picker() && section->picker()->isOpen());
    auto* starts = section->picker()->findChild<QDateTimeEdit*>(QStringLiteral("pickerStarts"));
    auto* ends = section->picker()->findChild<QDateTimeEdit*>(QStringLiteral("pickerEnds"));
    ASSERT_TRUE(starts && ends);
    // The field's value includes the 15 seconds even though its display does not. Dropping them
    // here would shift the event with the first change.
    EXPECT_EQ(starts->time(), QTime(9, 30, 15));
    // The end is moved first, so that the start does not pass it on the way. The day that is added
    // is a calendar day: 10:45:40 stays 10:45:40, although only 23 hours lie between the two
    // moments. Adding 24 hours would give 11:45:40.
    ends->setDate(QDate(2026, 3, 29));
    EXPECT_EQ(controller->model().endDate(), warsaw("2026-03-29T10:45:40+02:00"));
    starts->setDate(QDate(2026, 3, 29));
    EXPECT_EQ(controller->model().startDate(), warsaw("2026-03-29T09:30:15+02:00"));
    // A time picked after the clock change is read with the summer offset, and the seconds passed
    // in are kept as well.
    starts->setTime(QTime(11, 5, 15));
    EXPECT_EQ(controller->model().startDate(), warsaw("2026-03-29T11:05:15+02:00"));
}

TEST_F(InspectorDateTime, AddTimeGivesAnOutOfOfficeDayNineToFiveAndSavesAtOnce) {
    // Midnight to midnight in Warsaw makes this a whole day off. Such an event has a row for
    // adding a time in place of the all-day switch.
    Event::Init init = timed("ooo", warsaw("2026-03-02T00:00:00"), warsaw("2026-03-03T00:00:00"));
    init.eventType = QStringLiteral("outOfOffice");
    init.googleStatusPropertiesHydrated = true;
    inspect(storeEvent(init));
    show<InspectorDateTimeSection>();
    ASSERT_TRUE(rowShown("Time"));
    EXPECT_FALSE(rowShown("All-day"));
    EXPECT_FALSE(shown("summaryTimeRange"));  // whole days: the date line alone
    child<QPushButton>("addOutOfOfficeTime")->click();
    settle();
    EXPECT_EQ(controller->model().startDate(), warsaw("2026-03-02T09:00:00"));
    // The end moves back from midnight on 3 March to 17:00 on 2 March, so the block stays on the
    // day on which it started.
    EXPECT_EQ(controller->model().endDate(), warsaw("2026-03-02T17:00:00"));
    // No popover is involved here, so there is no close to wait for, and the click alone has to
    // lead to the send.
    EXPECT_EQ(sendsFor("ooo"), 1);
    EXPECT_FALSE(rowShown("Time"));
    EXPECT_TRUE(shown("summaryTimeRange"));
}

TEST_F(InspectorDateTime, ZoneRowsFollowWhetherTheTimesMayChange) {
    struct Case {
        const char* name;
        const char* zone;
        bool editable;
        const char* row;  // the zone row shown, or none
        const char* value;
    };
    // An event that can be edited has the zone row in any case, as the zone may be changed there.
    // One that can only be read shows it just when its zone differs from Warsaw, where the row
    // tells the reader something new.
    const Case cases[] = {
        {"here", "Europe/Warsaw", true, "Time zone", nullptr},
        {"far", "America/New_York", true, "Time zone", nullptr},
        {"readHere", "Europe/Warsaw", false, nullptr, nullptr},
        {"readFar", "America/New_York", false, "Time zone", "New York"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share one calendar, so the role is set again each time and saved before
        // the event is inspected.
        primary->setAccessRole(c.editable ? QStringLiteral("owner") : QStringLiteral("reader"));
        mainContext->save();
        Event::Init init = timed(c.name, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.timeZone = QString::fromLatin1(c.zone);
        inspect(storeEvent(init));
        show<InspectorDateTimeSection>();
        EXPECT_EQ(rowShown("Time zone"), c.row != nullptr);
        // The row is present in both forms, but the field for changing the zone belongs to the
        // editable one. The read-only form has a plain value instead.
        EXPECT_EQ(shown("timeZoneField"), c.row && c.editable);
        // Only the start of the value is compared, which leaves open what follows the city's name.
        if (c.value) {
            EXPECT_TRUE(child<InspectorValue>("timeZoneValue")->text().startsWith(text(c.value)))
                << child<InspectorValue>("timeZoneValue")->text().toStdString();
        }
        EXPECT_EQ(shown("allDayToggle"), c.editable);
        closeInspector();
    }
}

TEST_F(InspectorDateTime, SeparateEndZoneShowsTwoRowsUntilTheZonesDifferAndMeetAgain) {
    inspect(storeEvent(timed("split", warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"))));
    auto* section = show<InspectorDateTimeSection>();
    EXPECT_TRUE(shown("timeZoneField"));
    EXPECT_FALSE(shown("startZoneField"));
    // Both zones are still Warsaw here, yet the two rows must appear: otherwise there would be no
    // field in which to pick a different end zone.
    form->setSplitsTimeZones(true);  // "Use separate end time zone…"
    EXPECT_TRUE(section->splitsTimeZones());
    EXPECT_TRUE(shown("startZoneField"));
    EXPECT_TRUE(shown("endZoneField"));
    controller->setEndTimeZone(QStringLiteral("Europe/London"));
    EXPECT_TRUE(shown("endZoneField"));
    // Equal zones do not end the split as such, as the state right after switching it on shows. It
    // ends when the zones have differed and become equal again, and the single row then returns.
    controller->setEndTimeZone(QStringLiteral("Europe/Warsaw"));
    EXPECT_FALSE(section->splitsTimeZones());
    EXPECT_TRUE(shown("timeZoneField"));
    EXPECT_FALSE(shown("endZoneField"));
}

}  // namespace
}  // namespace orvu::test
