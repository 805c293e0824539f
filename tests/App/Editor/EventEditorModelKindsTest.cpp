// Dates, all-day and the shapes each kind gives a new item.

#include "EditorModelFixture.h"

namespace orvu::test {
namespace {

class EditorModelKinds : public EditorModelTest {
protected:
    // Reads both times with warsaw() and returns a loaded model. For an all-day item the end is
    // exclusive: it is the midnight after the last day.
    std::unique_ptr<EventEditorModel> loaded(const char* start, const char* end, bool allDay = false) {
        auto model = newModel(warsaw(start), warsaw(end), allDay);
        model->load();
        return model;
    }
};

TEST_F(EditorModelKinds, AllDayRemembersTheTimedStartAndAnHourAtLeast) {
    auto model = loaded("2026-03-02T10:00:00", "2026-03-02T10:30:00");
    // The setter is followed by the DidChange call with the old and the new value, and the tests
    // here keep to that order for all-day and for the kind.
    model->setIsAllDay(true);
    model->allDayDidChange(false, true);
    EXPECT_EQ(model->startDate(), warsaw("2026-03-02T00:00:00"));
    EXPECT_EQ(model->endDate(), warsaw("2026-03-03T00:00:00"));
    // The start returns to 10:00, but the half hour does not come back: a remembered length under
    // an hour is raised to an hour, giving 11:00.
    model->setIsAllDay(false);
    model->allDayDidChange(true, false);
    EXPECT_EQ(model->startDate(), warsaw("2026-03-02T10:00:00"));
    EXPECT_EQ(model->endDate(), warsaw("2026-03-02T11:00:00"));
}

TEST_F(EditorModelKinds, TurningAllDayOnCountsDaysInTheSystemCalendar) {
    struct Case {
        const char* start;
        const char* end;
        const char* zone;
        const char* allDayStart;
        const char* allDayEnd;
    };
    // The expected end is the midnight that begins the end's own day, with one day as the least:
    // 22:00 to 02:00 covers only 2 March, and 2 March 10:00 to 4 March 09:00 covers two days. An
    // end before the start also gives one day. The New York row has the same result as the Warsaw
    // one, because the selected zone plays no part in the count.
    const Case cases[] = {
        {"2026-03-02T22:00:00", "2026-03-03T02:00:00", "Europe/Warsaw", "2026-03-02T00:00:00",
         "2026-03-03T00:00:00"},
        {"2026-03-02T22:00:00", "2026-03-03T02:00:00", "America/New_York", "2026-03-02T00:00:00",
         "2026-03-03T00:00:00"},
        {"2026-03-02T10:00:00", "2026-03-04T09:00:00", "Europe/Warsaw", "2026-03-02T00:00:00",
         "2026-03-04T00:00:00"},
        {"2026-03-02T10:00:00", "2026-03-02T09:00:00", "Europe/Warsaw", "2026-03-02T00:00:00",
         "2026-03-03T00:00:00"},
    };
    for (const auto& c : cases) {
        auto model = loaded(c.start, c.end);
        model->setSelectedTimeZoneID(text(c.zone));
        model->setIsAllDay(true);
        model->allDayDidChange(false, true);
        EXPECT_EQ(model->startDate(), warsaw(c.allDayStart)) << c.start << " " << c.zone;
        EXPECT_EQ(model->endDate(), warsaw(c.allDayEnd)) << c.start << " " << c.zone;
    }
}

TEST_F(EditorModelKinds, AMovedAllDayRangeKeepsItsMoveWhenTimedAgain) {
    auto model = loaded("2026-03-02T09:00:00", "2026-03-02T17:00:00");
    model->setIsAllDay(true);
    model->allDayDidChange(false, true);
    // Only the day of the new start counts. Noon is ignored, and turning all-day off puts the
    // remembered 09:00 and the eight hours onto 4 March.
    model->moveAllDayStart(warsaw("2026-03-04T12:00:00"));
    model->setIsAllDay(false);
    model->allDayDidChange(true, false);
    EXPECT_EQ(model->startDate(), warsaw("2026-03-04T09:00:00"));
    EXPECT_EQ(model->endDate(), warsaw("2026-03-04T17:00:00"));
}

TEST_F(EditorModelKinds, LastDayOfAnAllDayRange) {
    auto model = loaded("2026-03-03T00:00:00", "2026-03-06T00:00:00", true);
    // The stored end is 6 March at midnight, so the last day the user sees is the 5th.
    EXPECT_EQ(model->displayedAllDayEndDate(), warsaw("2026-03-05T00:00:00"));
    model->moveAllDayStart(warsaw("2026-03-10T08:00:00"));
    EXPECT_EQ(model->endDate(), warsaw("2026-03-13T00:00:00")) << "three days stay three days";
    model->setAllDayEndDay(warsaw("2026-03-01T00:00:00"));
    EXPECT_EQ(model->endDate(), warsaw("2026-03-11T00:00:00")) << "a last day before the first is the first";
    // The time of day is dropped and one day added, so 12 March at 15:00 is stored as 13 March at
    // midnight.
    model->setAllDayEndDay(warsaw("2026-03-12T15:00:00"));
    EXPECT_EQ(model->endDate(), warsaw("2026-03-13T00:00:00"));
}

TEST_F(EditorModelKinds, SavingATimedRangeWithoutLengthUsesTheRememberedOne) {
    auto model = loaded("2026-03-02T10:00:00", "2026-03-02T12:00:00");
    // An end equal to the start has no length, so saving falls back on the two hours remembered
    // from loading.
    model->setEndDate(model->startDate());
    model->normalizeDatesForSave();
    EXPECT_EQ(model->endDate(), warsaw("2026-03-02T12:00:00"));
    // NaN compares false with everything, so a plain less-than check against a minimum would let
    // it through and spoil the end date.
    model->setPreviousTimedDuration(std::numeric_limits<double>::quiet_NaN());
    model->setEndDate(model->startDate());
    model->normalizeDatesForSave();
    EXPECT_EQ(model->endDate(), warsaw("2026-03-02T11:00:00"))
        << "a length that is not a number gives an hour";
}

// Walks a new model through one or more kinds and compares its dates, its all-day flag and the
// length remembered for later.
TEST_F(EditorModelKinds, KindSwitchesShapeTheDates) {
    struct Case {
        const char* name;
        // The kinds to pass through in order, starting from a plain event.
        std::vector<EventEditorEventType> path;
        const char* start;
        const char* end;
        bool allDay;
        const char* expectedStart;
        const char* expectedEnd;
        bool expectedAllDay;
        // Seconds held in previousTimedDuration after the last switch. It can differ from the
        // length the dates show.
        double rememberedLength;
    };
    using K = EventEditorEventType;
    // Focus time remembers at least 900 seconds: a ten-minute event keeps its own end, but coming
    // back from out of office rebuilds the end from the remembered length, giving 14:15. An
    // all-day item becomes 09:00 to 10:00 by the wall clock. Adding nine hours to midnight would
    // miss that when the clocks change, landing on 10:00 in March and 08:00 in October. Out of
    // office takes whole days without setting the all-day flag.
    const Case cases[] = {
        {"timed to focus keeps its times",
         {K::focusTime},
         "2026-03-02T14:00:00",
         "2026-03-02T14:10:00",
         false,
         "2026-03-02T14:00:00",
         "2026-03-02T14:10:00",
         false,
         900},
        {"all-day to focus",
         {K::focusTime},
         "2026-03-02T00:00:00",
         "2026-03-03T00:00:00",
         true,
         "2026-03-02T09:00:00",
         "2026-03-02T10:00:00",
         false,
         3600},
        {"all-day to focus on the day the clocks go forward",
         {K::focusTime},
         "2026-03-29T00:00:00",
         "2026-03-30T00:00:00",
         true,
         "2026-03-29T09:00:00+02:00",
         "2026-03-29T10:00:00+02:00",
         false,
         3600},
        {"all-day to focus on the day the clocks go back",
         {K::focusTime},
         "2026-10-25T00:00:00",
         "2026-10-26T00:00:00",
         true,
         "2026-10-25T09:00:00",
         "2026-10-25T10:00:00",
         false,
         3600},
        {"out of office to focus",
         {K::outOfOffice, K::focusTime},
         "2026-03-02T14:00:00",
         "2026-03-02T14:10:00",
         false,
         "2026-03-02T14:00:00",
         "2026-03-02T14:15:00",
         false,
         900},
        {"timed to out of office",
         {K::outOfOffice},
         "2026-03-02T14:00:00",
         "2026-03-02T15:00:00",
         false,
         "2026-03-02T00:00:00",
         "2026-03-03T00:00:00",
         false,
         86400},
        {"two all-day days to out of office",
         {K::outOfOffice},
         "2026-03-02T00:00:00",
         "2026-03-04T00:00:00",
         true,
         "2026-03-02T00:00:00",
         "2026-03-04T00:00:00",
         false,
         2 * 86400},
        {"birthday",
         {K::birthday},
         "2026-03-02T15:00:00",
         "2026-03-02T16:00:00",
         false,
         "2026-03-02T00:00:00",
         "2026-03-03T00:00:00",
         true,
         3600},
        {"focus and back",
         {K::focusTime, K::event},
         "2026-03-02T14:00:00",
         "2026-03-02T14:30:00",
         false,
         "2026-03-02T14:00:00",
         "2026-03-02T14:30:00",
         false,
         3600},
    };
    for (const auto& c : cases) {
        auto model = loaded(c.start, c.end, c.allDay);
        // Each step passes the kind the previous one ended on, since the result depends on where
        // the switch comes from as well as where it goes.
        K from = K::event;
        for (K to : c.path) {
            model->setSelectedEventType(to);
            model->eventTypeDidChange(from, to);
            from = to;
        }
        EXPECT_EQ(model->startDate(), warsaw(c.expectedStart)) << c.name;
        EXPECT_EQ(model->endDate(), warsaw(c.expectedEnd)) << c.name;
        EXPECT_EQ(model->isAllDay(), c.expectedAllDay) << c.name;
        EXPECT_EQ(model->previousTimedDuration(), c.rememberedLength) << c.name;
    }
}

TEST_F(EditorModelKinds, KindsSetTheirBusyStateAndVisibility) {
    using K = EventEditorEventType;
    struct Case {
        K kind;
        const char* transparency;
        const char* visibility;
    };
    // Opaque means the time counts as busy and transparent that it stays free. Each kind sets both
    // values itself, whatever the event had before.
    const Case cases[] = {
        {K::focusTime, "opaque", "default"},
        {K::outOfOffice, "opaque", "public"},
        {K::birthday, "transparent", "private"},
        {K::workingLocation, "transparent", "public"},
    };
    for (const auto& c : cases) {
        // A new model per kind, so that no value set by the previous kind can make a check pass.
        auto model = loaded("2026-03-02T10:00:00", "2026-03-02T11:00:00");
        model->setSelectedEventType(c.kind);
        model->eventTypeDidChange(K::event, c.kind);
        EXPECT_EQ(model->transparency(), text(c.transparency)) << static_cast<int>(c.kind);
        EXPECT_EQ(model->visibility(), text(c.visibility)) << static_cast<int>(c.kind);
        if (c.kind != K::birthday) {
            EXPECT_EQ(model->selectedStatusCalendarID(), primary->id());
        }
        // Going back to a plain event must undo the kind's values: a birthday, for one, would
        // otherwise stay transparent and private.
        model->setSelectedEventType(K::event);
        model->eventTypeDidChange(c.kind, K::event);
        EXPECT_EQ(model->transparency(), text("opaque"));
        EXPECT_EQ(model->visibility(), text("default"));
    }
}

TEST_F(EditorModelKinds, TypedTitlesSurviveSwitchesAndAutomaticOnesAreReplaced) {
    using K = EventEditorEventType;
    auto model = loaded("2026-03-02T10:00:00", "2026-03-02T11:00:00");
    // Begins at the model's current kind, so several walks can follow one another on the same
    // model as a user's switches would.
    const auto walk = [&](std::initializer_list<K> path) {
        K from = model->selectedEventType();
        for (K to : path) {
            model->setSelectedEventType(to);
            model->eventTypeDidChange(from, to);
            from = to;
        }
    };
    walk({K::focusTime});
    EXPECT_EQ(model->title(), text("Focus time"));
    walk({K::outOfOffice});
    EXPECT_EQ(model->title(), text("Out of office")) << "the automatic title is replaced";
    walk({K::event});
    EXPECT_EQ(model->title(), QString()) << "and removed on the way back";

    // From here the title is the user's own. None of the six switches may replace it with an
    // automatic one, nor may the last one clear it.
    model->setTitle(text("Planning"));
    walk({K::focusTime, K::outOfOffice, K::workingLocation, K::birthday, K::task, K::event});
    EXPECT_EQ(model->title(), text("Planning"));
}

TEST_F(EditorModelKinds, OutOfOfficeWorkingHoursAndSaving) {
    auto model = loaded("2026-03-02T14:00:00", "2026-03-02T15:00:00");
    model->setSelectedTimeZoneID(text("America/New_York"));
    // The working hours are laid out in the selected zone on the day the start has there. 14:00 in
    // Warsaw is 08:00 in New York on the same date, so the range becomes 09:00 to 17:00 New York
    // time.
    model->applyOutOfOfficeWorkingHours();
    const auto ny = *Date::fromIso8601(text("2026-03-02T09:00:00-05:00"));
    EXPECT_EQ(model->startDate(), ny);
    EXPECT_EQ(model->endDate(), ny.addingSeconds(8 * 3600));
    EXPECT_TRUE(model->outOfOfficeUsesTime());

    // With times off, the hour from 09:00 to 10:00 widens to the whole day when saving. Both
    // midnights are New York's, not those of the system calendar.
    model->setOutOfOfficeUsesTime(false);
    model->setEndDate(model->startDate().addingSeconds(3600));
    model->normalizeOutOfOfficeDatesForSave();
    EXPECT_EQ(model->startDate(), *Date::fromIso8601(text("2026-03-02T00:00:00-05:00")));
    EXPECT_EQ(model->endDate(), *Date::fromIso8601(text("2026-03-03T00:00:00-05:00"))) << "one whole day";
}

TEST_F(EditorModelKinds, SetTimedRangeStoresTheLengthAsGiven) {
    auto model = loaded("2026-03-02T10:00:00", "2026-03-02T11:00:00");
    // The end lies half an hour before the start, and the length is stored as -1800 seconds with
    // no minimum applied at this point.
    model->setTimedRange(warsaw("2026-03-02T12:00:00"), warsaw("2026-03-02T11:30:00"));
    EXPECT_EQ(model->previousTimedDuration(), -1800.0);
    EXPECT_EQ(model->previousTimedStartDate(), warsaw("2026-03-02T12:00:00"));
    // Cancelling has to work with no background work started, and a second call has to be
    // harmless.
    model->cancelBackgroundWork();
    model->cancelBackgroundWork();
}

}  // namespace
}  // namespace orvu::test
