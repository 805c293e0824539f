/*
 * Checks ICSParser::parse on small calendar texts: where an event starts and ends, how folded
 * lines and escapes are read, which blocks give no event and which zone name is reported. A test
 * builds its text, mostly with block(), and hands it over with a device zone, the one floating
 * times are read in. only() then narrows the result to a single event or nullopt. Expected
 * instants are written in UTC and turned into Date by utc(), so they do not depend on the zone of
 * the machine running the tests.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "orvu_Calendar/AppServices/ICSParser.h"

namespace orvu {
namespace {

// The lookup is dereferenced unchecked, so the tests need zone data that has this name. The static
// object lives on after the call, which lets the case table keep its address.
const TimeZone& warsaw() {
    static const TimeZone zone = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    return zone;
}

const TimeZone& newYork() {
    static const TimeZone zone = *TimeZone::named(QStringLiteral("America/New_York"));
    return zone;
}

Date utc(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// One VEVENT block around `lines`, joined with `newline`.
QString block(const QStringList& lines, const QString& newline = QStringLiteral("\n")) {
    QStringList all{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("BEGIN:VEVENT")};
    all << lines << QStringLiteral("END:VEVENT") << QStringLiteral("END:VCALENDAR");
    return all.join(newline);
}

// Two events give nullopt just as none do, so a caller's check for a value also proves that the
// block was not read twice.
std::optional<ICSParsedEvent> only(const QString& text, const TimeZone& zone = warsaw()) {
    const auto events = ICSParser::parse(text, zone);
    if (events.size() != 1) return std::nullopt;
    return events.front();
}

TEST(ICSParser, StartsEndsAndLengthsFollowTheFileInTheRightZone) {
    // `device` is the zone passed to the parser as the local one. Where a row names another zone
    // in its lines, mixing the two up would change the expected instant.
    struct Case {
        const char* name;
        QStringList lines;
        const TimeZone* device;
        const char* start;
        const char* end;
        bool allDay;
    };
    // On 31 March 2024 Warsaw goes from +01:00 to +02:00, so that day runs from 23:00Z to 22:00Z,
    // 23 hours. 02:30 that night does not exist and becomes 03:30 at +02:00, which is 01:30Z. New
    // York already has summer time on 15 March, so 09:00 there is 13:00Z.
    const std::vector<Case> cases = {
        {"all-day date, no end: one local day",
         {"DTSTART;VALUE=DATE:20240315"},
         &warsaw(),
         "2024-03-14T23:00:00Z",
         "2024-03-15T23:00:00Z",
         true},
        {"all-day across the spring change: 23 hours",
         {"DTSTART;VALUE=DATE:20240331"},
         &warsaw(),
         "2024-03-30T23:00:00Z",
         "2024-03-31T22:00:00Z",
         true},
        {"UTC with a duration",
         {"DTSTART:20240315T090000Z", "DURATION:PT1H30M"},
         &warsaw(),
         "2024-03-15T09:00:00Z",
         "2024-03-15T10:30:00Z",
         false},
        {"floating time, no end: an hour in the device zone",
         {"DTSTART:20240315T090000"},
         &newYork(),
         "2024-03-15T13:00:00Z",
         "2024-03-15T14:00:00Z",
         false},
        {"named zone is read in that zone, not the device's",
         {"DTSTART;TZID=Europe/Warsaw:20240315T090000", "DTEND;TZID=Europe/Warsaw:20240315T100000"},
         &newYork(),
         "2024-03-15T08:00:00Z",
         "2024-03-15T09:00:00Z",
         false},
        {"unknown zone name falls back to the device zone",
         {"DTSTART;TZID=Mars/Olympus:20240315T090000"},
         &warsaw(),
         "2024-03-15T08:00:00Z",
         "2024-03-15T09:00:00Z",
         false},
        {"a week counts seven days",
         {"DTSTART:20240315T090000Z", "DURATION:P1W"},
         &warsaw(),
         "2024-03-15T09:00:00Z",
         "2024-03-22T09:00:00Z",
         false},
        {"a negative duration counts as its length",
         {"DTSTART:20240315T090000Z", "DURATION:-PT15M"},
         &warsaw(),
         "2024-03-15T09:00:00Z",
         "2024-03-15T09:15:00Z",
         false},
        {"an end before the start lasts the default hour",
         {"DTSTART:20240315T090000Z", "DTEND:20240315T080000Z"},
         &warsaw(),
         "2024-03-15T09:00:00Z",
         "2024-03-15T10:00:00Z",
         false},
        {"an unreadable end lasts the default hour",
         {"DTSTART:20240315T090000Z", "DTEND:soon"},
         &warsaw(),
         "2024-03-15T09:00:00Z",
         "2024-03-15T10:00:00Z",
         false},
        {"DATE-TIME value type is not all-day",
         {"DTSTART;VALUE=DATE-TIME:20240315T090000Z"},
         &warsaw(),
         "2024-03-15T09:00:00Z",
         "2024-03-15T10:00:00Z",
         false},
        {"a time in the spring gap takes the next existing time",
         {"DTSTART;TZID=Europe/Warsaw:20240331T023000"},
         &newYork(),
         "2024-03-31T01:30:00Z",
         "2024-03-31T02:30:00Z",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto event = only(block(c.lines), *c.device);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->start, utc(c.start));
        EXPECT_EQ(event->end, utc(c.end));
        EXPECT_EQ(event->isAllDay, c.allDay);
    }
}

TEST(ICSParser, FoldedLinesAndLineEndsOfEveryKindReadTheSame) {
    // Unfolding drops the line end and exactly one space or tab. " sync" therefore joins without a
    // gap as "Teamsync", while the space after the tab in "\t 1" survives and gives "Room 1".
    const QStringList lines{"SUMMARY:Team", " sync", "DTSTART:20240315T090000Z", "LOCATION:Room", "\t 1"};
    for (const QString& newline : {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r")}) {
        const auto event = only(block(lines, newline));
        ASSERT_TRUE(event);
        EXPECT_EQ(event->title, "Teamsync");
        EXPECT_EQ(event->location, "Room 1");
    }
}

TEST(ICSParser, TextEscapesAreDecodedOnceAndTitlesStayOnOneLine) {
    // The doubled backslashes are C++ escapes, so the parser sees \, and \n as two characters
    // each. A line break in a title becomes a space, but stays a break in the notes; the unknown
    // escape \q keeps its backslash.
    const auto event = only(block({"SUMMARY:Plan\\, review\\nand ship", "DTSTART:20240315T090000Z",
                                   "LOCATION:Room 1\\, Floor 2\\; East", "DESCRIPTION:a\\nb\\\\nc\\N\\q"}));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->title, "Plan, review and ship");
    EXPECT_EQ(event->location, "Room 1, Floor 2; East");
    // An escaped backslash before "n" is a backslash and a letter, not a line break.
    EXPECT_EQ(event->notes, "a\nb\\nc\n\\q");
    EXPECT_FALSE(only(block({"DTSTART:20240315T090000Z"}))->location);
}

TEST(ICSParser, BlocksWithoutAReadableStartOrOutsideAnEventGiveNothing) {
    // Five blocks, one of them good. The lines before the first BEGIN must not leak into a later
    // event, and 30 February is refused rather than moved into March.
    const QString text =
        QStringList{
            "SUMMARY:Before any block",
            "DTSTART:20240101T090000Z",
            "BEGIN:VEVENT",
            "SUMMARY:No start",
            "END:VEVENT",
            "BEGIN:VEVENT",
            "SUMMARY:Dashes",
            "DTSTART:2024-03-15",
            "END:VEVENT",
            "BEGIN:VEVENT",
            "SUMMARY:No such day",
            "DTSTART;VALUE=DATE:20240230",
            "END:VEVENT",
            "BEGIN:VEVENT",
            "DTSTART:20240315T090000Z",
            "END:VEVENT",
            "BEGIN:VEVENT",
            "SUMMARY:Unterminated",
            "DTSTART:20240316T090000Z",
        }
            .join(QLatin1Char('\n'));
    const auto events = ICSParser::parse(text, warsaw());
    ASSERT_EQ(events.size(), 1u);
    // The good block has no SUMMARY, so the placeholder also shows that no title was carried over
    // from the blocks before it.
    EXPECT_EQ(events[0].title, "(No title)");
    EXPECT_TRUE(ICSParser::parse(QString(), warsaw()).empty());
}

TEST(ICSParser, StartZoneNameIsReportedAsWritten) {
    EXPECT_EQ(only(block({"DTSTART;TZID=Europe/Warsaw:20240315T090000"}))->timeZone, "Europe/Warsaw");
    // The quotes belong to the parameter syntax and not to the name, and the parameter after it
    // must not end up in the zone.
    EXPECT_EQ(only(block({"DTSTART;TZID=\"America/New_York\";X-A=1:20240315T090000"}))->timeZone,
              "America/New_York");
    EXPECT_FALSE(only(block({"DTSTART:20240315T090000Z"}))->timeZone);
}

}  // namespace
}  // namespace orvu
