/*
 * Pins the text, symbols and flags attached to the editor's event types and working locations, and
 * the equality of its regular event state. The table tests walk a literal case array in step with
 * allCases, so display order and the round trip between value and text are checked in one pass.
 * The state test varies a shared base value and then compares times built in two zones. No state
 * passes from one test to another.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Editor/EventEditorEventType.h"
#include "OrvuUI/Editor/EventEditorRegularEventState.h"
#include "OrvuUI/Editor/EventEditorWorkingLocationType.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using Type = EventEditorEventType;
using Location = EventEditorWorkingLocationType;

// Row order is part of the check: row i must equal allCases[i], so adding or moving a type needs
// the same change in this table.
TEST(EventEditorEventTypes, LabelsAndFlagsInOrder) {
    struct Case {
        Type type;
        const char* label;
        bool lowEmphasis;
        bool workspace;
    };
    const Case cases[] = {
        {Type::event, "Event", false, false},
        {Type::task, "Task", false, false},
        {Type::focusTime, "Focus Time", false, true},
        {Type::outOfOffice, "Out of Office", false, true},
        {Type::workingLocation, "Working Location", true, true},
        {Type::birthday, "Birthday", true, false},
    };
    // A fatal check, because the loop below indexes allCases by row number and would read past its
    // end if it were shorter.
    ASSERT_EQ(std::size(cases), EventEditorEventTypes::allCases.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        EXPECT_EQ(EventEditorEventTypes::allCases[i], c.type);
        EXPECT_EQ(EventEditorEventTypes::rawValue(c.type), c.label);
        EXPECT_EQ(EventEditorEventTypes::fromRawValue(c.label), c.type);
        EXPECT_EQ(EventEditorEventTypes::isLowEmphasis(c.type), c.lowEmphasis);
        EXPECT_EQ(EventEditorEventTypes::requiresGoogleWorkspace(c.type), c.workspace);
    }
}

// Lookup forgives neither case nor spacing. "focusTime" is the enumerator's spelling, while the
// label is "Focus Time", so it gives nullopt like the empty string does.
TEST(EventEditorEventTypes, OnlyTheExactLabelNamesAType) {
    for (const char* text :
         {"working location", "WorkingLocation", "Working  Location", " Event", "", "focusTime"})
        EXPECT_EQ(EventEditorEventTypes::fromRawValue(text), std::nullopt) << text;
}

// Raw value and title are separate texts here: customLocation has the title "Other", so the title
// cannot be fed back to fromRawValue.
TEST(EventEditorWorkingLocationTypes, RawValuesTitlesAndSymbols) {
    struct Case {
        Location type;
        const char* raw;
        const char* title;
        const char* icon;
    };
    const Case cases[] = {
        {Location::homeOffice, "homeOffice", "Home", "house.fill"},
        {Location::officeLocation, "officeLocation", "Office", "building.2.fill"},
        {Location::customLocation, "customLocation", "Other", "mappin.and.ellipse"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(EventEditorWorkingLocationTypes::allCases[i], c.type);
        EXPECT_EQ(EventEditorWorkingLocationTypes::rawValue(c.type), c.raw);
        EXPECT_EQ(EventEditorWorkingLocationTypes::fromRawValue(c.raw), c.type);
        EXPECT_EQ(EventEditorWorkingLocationTypes::title(c.type), c.title);
        EXPECT_EQ(EventEditorWorkingLocationTypes::icon(c.type), c.icon);
    }
    EXPECT_EQ(EventEditorWorkingLocationTypes::fromRawValue("HomeOffice"), std::nullopt);
}

TEST(EventEditorRegularEventState, EqualOnlyWhenAllFiveFieldsAre) {
    const EventEditorRegularEventState base{Date(800'000'000), Date(800'003'600), false, "opaque", "default"};
    // Each variant is a copy of base with a single field changed, so an inequality can come from
    // that field alone.
    EventEditorRegularEventState visibility = base;
    visibility.visibility = "private";
    EXPECT_NE(base, visibility);
    EventEditorRegularEventState transparency = base;
    transparency.transparency = "transparent";
    EXPECT_NE(base, transparency);
    EventEditorRegularEventState allDay = base;
    allDay.isAllDay = true;
    EXPECT_NE(base, allDay);
    // The same instants compare equal whatever zone they were built in.
    using editor_test::at;
    using editor_test::calendarIn;
    // In June Warsaw is at UTC+2 and Tokyo at UTC+9, so 11:00 and 18:00 are both 09:00 UTC, and
    // both ends are 10:00 UTC.
    const EventEditorRegularEventState inWarsaw{at(calendarIn("Europe/Warsaw"), 2026, 6, 10, 11),
                                                at(calendarIn("Europe/Warsaw"), 2026, 6, 10, 12), false,
                                                "opaque", "default"};
    const EventEditorRegularEventState inTokyo{at(calendarIn("Asia/Tokyo"), 2026, 6, 10, 18),
                                               at(calendarIn("Asia/Tokyo"), 2026, 6, 10, 19), false, "opaque",
                                               "default"};
    EXPECT_EQ(inWarsaw, inTokyo);
}

}  // namespace
}  // namespace orvu
