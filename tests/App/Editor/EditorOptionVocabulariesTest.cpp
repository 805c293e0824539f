/*
 * Pins down the text the event editor shows for repeat settings and event options, and the lookup
 * of palette colours by name. The two summary tests run tables of inputs against whole expected
 * strings, so a changed separator, word or order fails a row, and the row's expected text is
 * printed with the failure. The functions under test are called with plain values and no editor
 * model or widget.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Editor/EditorOptionVocabularies.h"
#include "orvu_Calendar/Shared/NewCalendarSheet.h"

namespace orvu {
namespace {

TEST(EditorOptionVocabularies, RepeatSummaryNamesTheZoneAtTheDateForTimedEventsOnly) {
    using M = EventEditorRecurrenceMode;
    const TimeZone losAngeles = *TimeZone::named("America/Los_Angeles");
    // The two instants lie on either side of the daylight saving change in Los Angeles: 10:00 UTC
    // is 02:00 PST in January and 03:00 PDT in July.
    const Date january = Date::fromUnixSeconds(1767261600);  // 2026-01-01 10:00 UTC
    const Date july = Date::fromUnixSeconds(1782900000);     // 2026-07-01
    struct Case {
        M mode;
        bool allDay;
        Date date;
        QString expected;
    };
    // The last two rows differ in nothing but the date, so the abbreviation must come from the
    // zone's offset on that date. The all-day rows carry no zone at all.
    const Case cases[] = {
        {M::never, true, january, "Does not repeat"},
        {M::daily, true, january, "Every Day"},
        {M::weekly, true, january, "Every Week"},
        {M::monthly, true, january, "Every Month"},
        {M::yearly, true, january, "Every Year"},
        {M::custom, true, january, "Custom..."},
        {M::weekly, false, january, "Los Angeles (PST) · Every Week"},
        {M::weekly, false, july, "Los Angeles (PDT) · Every Week"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repeatSummaryLabel(c.mode, c.allDay, losAngeles, c.date), c.expected)
            << c.expected.toStdString();
}

TEST(EditorOptionVocabularies, OptionsSummaryJoinsAvailabilityVisibilityAndTheFirstAlert) {
    struct Case {
        QString transparency, visibility;
        bool useDefault;
        QList<qint64> minutes;
        QString expected;
    };
    // The default flag wins over a filled list, as {0} with true shows. Otherwise the first entry
    // decides, not the smallest: {30, 10} gives 30 minutes. Matching is case-sensitive, so
    // "Transparent" falls back to Busy and "PUBLIC" to the default visibility.
    const Case cases[] = {
        {"opaque", "default", true, {}, "Busy · Default visibility · Calendar default notifications"},
        {"", "", true, {0}, "Busy · Default visibility · Calendar default notifications"},
        {"transparent", "public", false, {30, 10}, "Free · Public · Notify 30 minutes before"},
        {"Transparent", "PUBLIC", false, {0, 10}, "Busy · Default visibility · Notify at event time"},
        {"opaque", "private", false, {}, "Busy · Private · No notification"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eventOptionsSummary(c.transparency, c.visibility, c.useDefault, c.minutes), c.expected)
            << c.expected.toStdString();
    EXPECT_EQ(visibilityLabel("confidential"), "Default visibility");
}

TEST(EditorOptionVocabularies, PaletteColoursAreFoundByTheirExactName) {
    const auto tomato = googleCalendarPaletteColor("tomato");
    ASSERT_TRUE(tomato.has_value());
    EXPECT_EQ(tomato->hex, "#D50000");
    EXPECT_EQ(tomato->calendarColorID, "3");
    EXPECT_EQ(googleCalendarPaletteColor("graphite")->calendarColorID, "19");
    // A near miss or an empty name gives no colour rather than a fallback, so callers must handle
    // the empty optional.
    EXPECT_EQ(googleCalendarPaletteColor("Tomato"), std::nullopt);
    EXPECT_EQ(googleCalendarPaletteColor(""), std::nullopt);
}

}  // namespace
}  // namespace orvu
