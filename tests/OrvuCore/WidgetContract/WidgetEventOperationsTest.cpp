/*
 * Tests the logic on widget events and colours that works on plain values: recognising a focus
 * block, choosing the ID to share, picking the event to show as next, and parsing a colour text.
 * The current time and the calendar are passed in, so the results do not depend on the machine's
 * clock or zone. The tests for the next event share a fixture set in Warsaw, which also lets them
 * cover a day with a clock change.
 */
#include <gtest/gtest.h>

#include "OrvuCore/WidgetContract/WidgetColor.h"
#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

WidgetEvent event(const QString& id, std::optional<QString> googleEventID = std::nullopt,
                  std::optional<QString> kind = std::nullopt) {
    WidgetEvent e;
    e.id = id;
    e.googleEventID = std::move(googleEventID);
    e.kind = std::move(kind);
    return e;
}

// The match is exact: a capital letter, a trailing space, an empty text and no kind at all each
// fail.
TEST(WidgetEventOperations, OnlyTheExactKindFocusIsAFocusBlock) {
    EXPECT_TRUE(event("a", {}, QStringLiteral("focus")).isFocusBlock());
    for (const std::optional<QString>& kind : {std::optional<QString>(), std::optional<QString>("Focus"),
                                               std::optional<QString>("focus "), std::optional<QString>("")})
        EXPECT_FALSE(event("a", {}, kind).isFocusBlock()) << kind.value_or("(absent)").toStdString();
}

// A Google ID that is present is used even when empty; otherwise the text after the last separator
// is taken. Separators are matched from the left without overlap: "a___b" splits after its first
// two underscores and leaves "_b", where a search from the right would give "b". "a____b" holds
// two separators in a row and leaves "b".
TEST(WidgetEventOperations, SharedEventIDPrefersTheGoogleIDThenTheLastPieceOfTheID) {
    const struct {
        const char* id;
        std::optional<QString> googleEventID;
        const char* expected;
    } cases[] = {
        {"local__x", QStringLiteral("g1"), "g1"},
        {"local__x", QString(""), ""},  // present though empty
        {"acct__cal__evt", std::nullopt, "evt"},
        {"plain", std::nullopt, "plain"},
        {"acct__cal__", std::nullopt, ""},
        {"a___b", std::nullopt, "_b"},
        {"a____b", std::nullopt, "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(event(c.id, c.googleEventID).sharedEventID(), QString::fromUtf8(c.expected)) << c.id;
}

class UpNextTest : public ::testing::Test {
protected:
    GregorianCalendar m_calendar{*TimeZone::named("Europe/Warsaw"), "pl_PL"};
    // 2026-03-12 10:00 in Warsaw (UTC+1).
    const Date m_now = *Date::fromIso8601("2026-03-12T09:00:00Z");

    // Start and end are minutes relative to m_now, negative for earlier: -60 and 30 make an event
    // from 09:00 to 10:30 in Warsaw.
    WidgetEvent timed(const char* id, double startMinutes, double endMinutes, bool allDay = false) const {
        WidgetEvent e;
        e.id = QString::fromUtf8(id);
        e.startDate = m_now.addingSeconds(startMinutes * 60);
        e.endDate = m_now.addingSeconds(endMinutes * 60);
        e.isAllDay = allDay;
        return e;
    }
    // Reduces the result to its ID, so that a table row can expect either an ID or nothing.
    std::optional<QString> upNextID(const std::vector<WidgetEvent>& events, Date now) const {
        const std::optional<WidgetEvent> found = WidgetEvent::upNext(events, now, m_calendar);
        return found ? std::optional<QString>(found->id) : std::nullopt;
    }
};

// Candidates are compared by start, then by end, then by their place in the input. An event that
// ends exactly now is already over, while one still running wins over a later start. All-day
// events never qualify, even when they cover the current time.
TEST_F(UpNextTest, PicksTheTimedEventOfTodayThatHasNotEnded) {
    const Date midnight = *Date::fromIso8601("2026-03-12T23:00:00Z");  // 2026-03-13 00:00 in Warsaw
    // From 10:00 to midnight is 840 minutes. An event starting exactly then belongs to the next
    // day, so midnight itself is outside today.
    const double toMidnight = midnight.secondsSince(m_now) / 60;
    const struct {
        const char* name;
        std::vector<WidgetEvent> events;
        std::optional<QString> expected;
    } cases[] = {
        {"all-day never",
         {timed("allday", -60, 600, true), timed("later", 120, 180)},
         QStringLiteral("later")},
        {"ending now skipped", {timed("ended", -30, 0), timed("next", 10, 40)}, QStringLiteral("next")},
        {"running wins", {timed("soon", 10, 40), timed("running", -60, 30)}, QStringLiteral("running")},
        {"equal starts: first to end",
         {timed("long", 10, 90), timed("short", 10, 30)},
         QStringLiteral("short")},
        {"equal starts and ends: first given",
         {timed("one", 10, 30), timed("two", 10, 30)},
         QStringLiteral("one")},
        {"empty", {}, std::nullopt},
        {"only tomorrow",
         {timed("midnight", toMidnight, toMidnight + 30),
          timed("tomorrow", toMidnight + 600, toMidnight + 660)},
         std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(upNextID(c.events, m_now), c.expected) << c.name;
}

// Adding 24 hours to the start of this day would put its end at 23:00 UTC, an hour late, and let
// in an event that belongs to the next day.
TEST_F(UpNextTest, TheDayEndsAtTheCalendarsMidnightOnAClockChangeDay) {
    // 2026-03-29 in Warsaw has 23 hours: midnight after it is 22:00 UTC.
    const Date evening = *Date::fromIso8601("2026-03-29T20:00:00Z");  // 22:00 CEST
    WidgetEvent beforeMidnight;
    beforeMidnight.id = "late";
    beforeMidnight.startDate = *Date::fromIso8601("2026-03-29T21:30:00Z");
    // Ends after midnight, but it still counts as today's because it starts at 23:30 local time.
    beforeMidnight.endDate = *Date::fromIso8601("2026-03-29T22:30:00Z");
    WidgetEvent atMidnight = beforeMidnight;
    atMidnight.id = "next day";
    atMidnight.startDate = *Date::fromIso8601("2026-03-29T22:00:00Z");
    EXPECT_EQ(upNextID({atMidnight, beforeMidnight}, evening), QStringLiteral("late"));
    // This is the check that tests the limit: in the call before it, the other event would win
    // anyway by starting earlier.
    EXPECT_EQ(upNextID({atMidnight}, evening), std::nullopt);
}

// White space around the text is trimmed and at most one "#" removed; exactly six hexadecimal
// digits must remain. Short forms such as "#FFF" are not expanded, and eight digits are not read
// as a colour with alpha.
TEST(WidgetColor, SixHexDigitsAfterTrimmingAndOneHash) {
    const struct {
        const char* text;
        std::optional<QRgb> expected;
    } cases[] = {
        {"#0B8043", qRgb(0x0b, 0x80, 0x43)},
        {" #0b8043 \n", qRgb(0x0b, 0x80, 0x43)},
        {"0B8043", qRgb(0x0b, 0x80, 0x43)},
        {"##0B8043", std::nullopt},
        {"#0B804", std::nullopt},
        {"#0B80431", std::nullopt},
        {"#0B804G", std::nullopt},
        {"0x0B8043", std::nullopt},
        {"#FFF", std::nullopt},
        {"", std::nullopt},
        {"#0B8043FF", std::nullopt},
        {"#0B 8043", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QColor> color = widgetColor(QString::fromUtf8(c.text));
        // Stops the test on a mismatch, since a colour that was not expected would lead to reading
        // an empty expected value below.
        ASSERT_EQ(color.has_value(), c.expected.has_value()) << c.text;
        if (color) {
            // qRgb() sets alpha to 255, so comparing with rgba() also requires the colour to be
            // opaque.
            EXPECT_EQ(color->rgba(), *c.expected) << c.text;
            EXPECT_EQ(color->spec(), QColor::Rgb) << c.text;
        }
    }
    // Full-width digits are not hexadecimal digits.
    EXPECT_FALSE(widgetColor(QStringLiteral("#０B8043")).has_value());
}

}  // namespace
}  // namespace orvu
