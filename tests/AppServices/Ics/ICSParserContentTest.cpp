/*
 * Checks what ICSParser makes of whole calendars: zones, repeated and changed events, recurrence
 * rules, reminders, guests, truncated texts and size limits. Small builders return lists of lines
 * that tests add together and calendar() turns into one text. ICSParser::parse gives just the
 * events, ICSParser::read adds the counts of what was dropped, and a Reader takes several texts
 * through add() before finish() returns one result. The parser is given Warsaw as the device zone
 * throughout, so floating times and all-day dates are expected in its offsets.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "orvu_Calendar/AppServices/ICSParser.h"

namespace orvu {
namespace {

const TimeZone& warsaw() {
    static const TimeZone zone = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    return zone;
}

Date utc(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Joined with CRLF and without a line end after the last line. The tests that cut a text search
// for these exact bytes, so changing the separator would break their searches.
QString calendar(const QStringList& lines) {
    QStringList all{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0")};
    all << lines << QStringLiteral("END:VCALENDAR");
    return all.join(QStringLiteral("\r\n"));
}

QStringList vevent(const QStringList& lines) {
    return QStringList{QStringLiteral("BEGIN:VEVENT")} + lines + QStringList{QStringLiteral("END:VEVENT")};
}

// `trigger` is a whole property line, not just a value. That lets a test put something else in its
// place and get an alarm without a trigger.
QStringList alarm(const QString& trigger) {
    return {"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Soon", trigger, "END:VALARM"};
}

// EXPECT is used because gtest's ASSERT macros need a function returning void. With no event the
// caller gets a default one, so the test goes on to report its own mismatches instead of reading
// from an empty list.
ICSParsedEvent only(const QStringList& lines) {
    const auto events = ICSParser::parse(calendar(vevent(lines)), warsaw());
    EXPECT_EQ(events.size(), 1u);
    return events.empty() ? ICSParsedEvent{} : events.front();
}

TEST(ICSParserContent, AZoneKnownOnlyFromTheFilesDefinitionIsReadByItsRules) {
    // +03:00 in winter, +04:00 from the last Sunday of March at 02:00: no
    // zone of the system has these rules, so only the file's can give them.
    const QStringList zone{"BEGIN:VTIMEZONE",
                           "TZID:Orvu Test Time",
                           "BEGIN:STANDARD",
                           "DTSTART:19701025T030000",
                           "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
                           "TZOFFSETFROM:+0400",
                           "TZOFFSETTO:+0300",
                           "END:STANDARD",
                           "BEGIN:DAYLIGHT",
                           "DTSTART:19700329T020000",
                           "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
                           "TZOFFSETFROM:+0300",
                           "TZOFFSETTO:+0400",
                           "END:DAYLIGHT",
                           "END:VTIMEZONE"};
    struct Case {
        const char* start;
        const char* expected;
    };
    // At +03:00, 09:00 in January is 06:00Z; at +04:00, 09:00 in July is 05:00Z. On the change day
    // 01:00 is 22:00Z of the day before and 03:00 is 23:00Z: two hours apart on the clock, one in
    // real time.
    for (const Case& c :
         {Case{"20240115T090000", "2024-01-15T06:00:00Z"}, Case{"20240715T090000", "2024-07-15T05:00:00Z"},
          // The clock-change day: 01:00 is before the change, 03:00 after it.
          Case{"20240331T010000", "2024-03-30T22:00:00Z"}, Case{"20240331T030000", "2024-03-30T23:00:00Z"}}) {
        SCOPED_TRACE(c.start);
        const auto events = ICSParser::parse(
            calendar(zone + vevent({QStringLiteral("DTSTART;TZID=Orvu Test Time:%1").arg(c.start),
                                    "DURATION:PT1H"})),
            warsaw());
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].start, utc(c.expected));
        EXPECT_EQ(events[0].end, utc(c.expected).addingSeconds(3600));
        // The start is already a correct instant, so a single event loses nothing when its zone
        // name is withheld.
        EXPECT_FALSE(events[0].timeZone) << "Google knows no zone of that name";
    }
}

// A VTIMEZONE of the file's own: `standard` and `daylight` as "+HHMM", with
// the European change days when there is a summer time.
QStringList fileZone(const QString& name, const QString& standard, const QString& daylight = {}) {
    // The name goes into TZID as given, so an event refers to this zone by writing exactly the
    // same text after TZID=.
    QStringList lines{"BEGIN:VTIMEZONE", "TZID:" + name, "BEGIN:STANDARD", "DTSTART:19701025T030000"};
    if (!daylight.isEmpty()) lines << "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU";
    // TZOFFSETFROM is the offset in force before the change. Without summer time nothing changes,
    // so both offsets are the standard one; with it, the October change comes from the daylight
    // offset and the March change from the standard one.
    lines << "TZOFFSETFROM:" + (daylight.isEmpty() ? standard : daylight) << "TZOFFSETTO:" + standard
          << "END:STANDARD";
    if (!daylight.isEmpty())
        lines << "BEGIN:DAYLIGHT"
              << "DTSTART:19700329T020000"
              << "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"
              << "TZOFFSETFROM:" + standard << "TZOFFSETTO:" + daylight << "END:DAYLIGHT";
    return lines << "END:VTIMEZONE";
}

TEST(ICSParserContent, EventsNameOnlyZonesGoogleKnows) {
    // Every row's text carries all five definitions, whether its event names them or not. Rows
    // that name some other zone thus also show that unrelated definitions do not disturb the
    // lookup.
    const QStringList zones = fileZone("My Odd Zone", "+0100", "+0200") +
                              fileZone("Orvu Test Time", "+0300", "+0400") +
                              fileZone("W. Europe Standard Time", "+0100", "+0200") +
                              fileZone("Plain Plus One", "+0100") + fileZone("BST", "+0000", "+0100");
    // Weekly from Monday 18 March 2024, across the clock change of 31 March.
    const QString weekly = QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=6");
    // `zone` is the name the event should report, with nullopt for none. A single event may go
    // without a name, but a series needs one, because its later starts depend on the zone's rules.
    struct Case {
        const char* name;
        QString start;
        QString rule;
        std::optional<QString> zone;
        const char* startsAt;  // nullptr: the event is left out
    };
    // My Odd Zone has +01:00 and +02:00 on the European change days, just like Warsaw, so a series
    // there can take the device's name. Plain Plus One stays at +01:00 all year and becomes
    // Etc/GMT-1, where the sign is reversed: GMT-1 is one hour ahead of UTC. BST is defined by the
    // file as +00:00 in winter, so 09:00 on 18 March is 09:00Z.
    const Case cases[] = {
        {"an IANA zone",
         "DTSTART;TZID=Europe/Warsaw:20240318T090000",
         {},
         "Europe/Warsaw",
         "2024-03-18T08:00:00Z"},
        {"an alias of one",
         "DTSTART;TZID=US/Eastern:20240318T090000",
         {},
         "US/Eastern",
         "2024-03-18T13:00:00Z"},
        {"a zone of the file's own",
         "DTSTART;TZID=My Odd Zone:20240318T090000",
         {},
         std::nullopt,
         "2024-03-18T08:00:00Z"},
        {"a Windows name the file defines",
         "DTSTART;TZID=W. Europe Standard Time:20240318T090000",
         {},
         "Europe/Berlin",
         "2024-03-18T08:00:00Z"},
        {"a Windows name alone reads in its zone",
         "DTSTART;TZID=Pacific Standard Time:20240318T090000",
         {},
         "America/Los_Angeles",
         "2024-03-18T16:00:00Z"},
        {"a prefixed IANA name",
         "DTSTART;TZID=/mozilla.org/20050126_1/Europe/Berlin:20240318T090000",
         {},
         "Europe/Berlin",
         "2024-03-18T08:00:00Z"},
        {"a name ICU gives another zone reads by the file",
         "DTSTART;TZID=BST:20240318T090000",
         {},
         std::nullopt,
         "2024-03-18T09:00:00Z"},
        {"a series in a zone of the file's own takes the device's when it matches",
         "DTSTART;TZID=My Odd Zone:20240318T090000", weekly, "Europe/Warsaw", "2024-03-18T08:00:00Z"},
        {"a series without summer time takes the fixed offset", "DTSTART;TZID=Plain Plus One:20240318T090000",
         weekly, "Etc/GMT-1", "2024-03-18T08:00:00Z"},
        {"a series no IANA zone matches is left out", "DTSTART;TZID=Orvu Test Time:20240318T090000", weekly,
         std::nullopt, nullptr},
        {"a series under a Windows name", "DTSTART;TZID=W. Europe Standard Time:20240318T090000", weekly,
         "Europe/Berlin", "2024-03-18T08:00:00Z"},
        {"a floating series takes the device's zone", "DTSTART:20240318T090000", weekly, "Europe/Warsaw",
         "2024-03-18T08:00:00Z"},
        {"a series in UTC", "DTSTART:20240318T090000Z", weekly, "UTC", "2024-03-18T09:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines{"UID:e", "SUMMARY:Meeting", c.start, "DURATION:PT1H"};
        if (!c.rule.isEmpty()) lines << c.rule;
        const ICSParseResult result = ICSParser::read(calendar(zones + vevent(lines)), warsaw());
        // The left-out series began at 09:00 at +03:00, hence the 06:00Z below. It has to be
        // listed as well as missing from the events, so that a user can be told what was dropped.
        if (!c.startsAt) {
            EXPECT_TRUE(result.events.empty());
            EXPECT_EQ(result.seriesWithUnknownZone,
                      (std::vector<ICSParseResult::LeftOutSeries>{{"Meeting", utc("2024-03-18T06:00:00Z")}}))
                << "named by its title and first start";
            continue;
        }
        ASSERT_EQ(result.events.size(), 1u);
        EXPECT_EQ(result.events[0].timeZone, c.zone);
        EXPECT_EQ(result.events[0].start, utc(c.startsAt));
        EXPECT_TRUE(result.seriesWithUnknownZone.empty());
    }

    // The occurrence a refused series moved goes with it; other events stay.
    const ICSParseResult refused = ICSParser::read(
        calendar(
            zones +
            vevent({"UID:odd", "SUMMARY:Series", "DTSTART;TZID=Orvu Test Time:20240318T090000", weekly}) +
            vevent({"UID:odd", "SUMMARY:Moved", "RECURRENCE-ID;TZID=Orvu Test Time:20240325T090000",
                    "DTSTART;TZID=Orvu Test Time:20240326T090000"}) +
            vevent({"UID:other", "SUMMARY:Single", "DTSTART;TZID=Orvu Test Time:20240327T090000"})),
        warsaw());
    ASSERT_EQ(refused.events.size(), 1u);
    EXPECT_EQ(refused.events[0].title, "Single");
    // Counted once per series: the moved occurrence that went with it adds no second entry.
    EXPECT_EQ(refused.seriesWithUnknownZone.size(), 1u);
}

// One event as a line: "title start [recurrence lines] ~changed occurrence".
std::string summary(const ICSParsedEvent& event) {
    // The start is printed in UTC whatever zone the event was written in. End and zone name are
    // not part of the line, so rows compared through it say nothing about them.
    QString line = event.title + QLatin1Char(' ') + event.start.iso8601();
    if (!event.recurrence.isEmpty())
        line += QStringLiteral(" [") + event.recurrence.join(QLatin1Char(' ')) + ']';
    if (event.changedOccurrence) line += QStringLiteral(" ~") + *event.changedOccurrence;
    return line.toStdString();
}

TEST(ICSParserContent, EachEventOnceAndEveryChangedOccurrenceInItsSeriesOfItsKind) {
    // The six Mondays run from 4 March to 8 April, crossing the change of 31 March. The expected
    // lines put COUNT before BYDAY although it is written after it here, because rules are written
    // out anew rather than copied.
    const QStringList weekly{"UID:w", "SUMMARY:Standup", "DTSTART;TZID=Europe/Warsaw:20240304T090000",
                             "DTEND;TZID=Europe/Warsaw:20240304T091500",
                             "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=6"};
    // A series of dates, its changes written by a program that names Windows zones.
    const QStringList daily{"UID:d", "SUMMARY:Holiday", "DTSTART;VALUE=DATE:20200413",
                            "DTEND;VALUE=DATE:20200414", "RRULE:FREQ=DAILY;COUNT=14"};
    // `cancelled` counts events and whole series that were called off. A cancelled occurrence is
    // not counted there: it becomes an EXDATE of its series, or nothing when there is no series.
    struct Case {
        const char* name;
        QStringList lines;
        std::vector<std::string> events;
        int olderCopies = 0;
        int cancelled = 0;
    };
    // In the third row SEQUENCE:1 beats the first copy of the series, whose EXDATE of 25 March
    // goes with it. The two changes of 11 March meet although one is written as 09:00 in Warsaw
    // and the other as 08:00Z. That makes two older copies, while the cancelled 18 March lives on
    // as an EXDATE. In the row of dates, 22:00Z on 19 April is midnight in Warsaw, so the
    // exclusion is 20200420.
    const Case cases[] = {
        {"one UID twice: the higher SEQUENCE, wherever it comes",
         vevent({"UID:u", "SUMMARY:Review (moved)", "SEQUENCE:2", "DTSTART:20240312T100000Z"}) +
             vevent({"UID:u", "SUMMARY:Review", "SEQUENCE:1", "DTSTAMP:20240301T000000Z",
                     "DTSTART:20240311T100000Z"}),
         {"Review (moved) 2024-03-12T10:00:00Z"},
         1},
        {"one UID twice alike: the later DTSTAMP or LAST-MODIFIED",
         vevent({"UID:u", "SUMMARY:Later", "DTSTAMP:20240301T000000Z", "LAST-MODIFIED:20240305T000000Z",
                 "DTSTART:20240312T100000Z"}) +
             vevent({"UID:u", "SUMMARY:Earlier", "DTSTAMP:20240304T000000Z", "DTSTART:20240311T100000Z"}),
         {"Later 2024-03-12T10:00:00Z"},
         1},
        {"a series with a changed, a cancelled and an excluded occurrence, then a later copy without them",
         vevent(weekly + QStringList{"EXDATE;TZID=Europe/Warsaw:20240325T090000"}) +
             vevent({"UID:w", "SUMMARY:Standup (moved)", "RECURRENCE-ID;TZID=Europe/Warsaw:20240311T090000",
                     "DTSTART;TZID=Europe/Warsaw:20240311T100000"}) +
             vevent({"UID:w", "SUMMARY:Standup", "RECURRENCE-ID;TZID=Europe/Warsaw:20240318T090000",
                     "STATUS:CANCELLED", "DTSTART;TZID=Europe/Warsaw:20240318T090000"}) +
             vevent({"UID:w", "SUMMARY:Standup (moved again)", "SEQUENCE:1", "RECURRENCE-ID:20240311T080000Z",
                     "DTSTART;TZID=Europe/Warsaw:20240311T110000"}) +
             vevent(weekly + QStringList{"SEQUENCE:1"}),
         {"Standup (moved again) 2024-03-11T10:00:00Z ~20240311T080000Z",
          "Standup 2024-03-04T08:00:00Z [RRULE:FREQ=WEEKLY;COUNT=6;BYDAY=MO EXDATE:20240318T080000Z "
          "EXDATE:20240311T080000Z]"},
         2},
        {"a series of dates takes its changes and exclusions as dates, whatever zone they are written in",
         vevent(daily + QStringList{"EXDATE:20200419T220000Z", "RDATE;TZID=Europe/London:20200501T000000"}) +
             vevent({"UID:d", "SUMMARY:Holiday (half day)",
                     "RECURRENCE-ID;TZID=GMT Standard Time:20200416T000000", "DTSTART;VALUE=DATE:20200416"}) +
             vevent({"UID:d", "RECURRENCE-ID;TZID=GMT Standard Time:20200417T000000", "STATUS:CANCELLED",
                     "DTSTART;VALUE=DATE:20200417"}),
         {"Holiday 2020-04-12T22:00:00Z [RRULE:FREQ=DAILY;COUNT=14 EXDATE;VALUE=DATE:20200420 "
          "RDATE;VALUE=DATE:20200501 EXDATE;VALUE=DATE:20200416 EXDATE;VALUE=DATE:20200417]",
          "Holiday (half day) 2020-04-15T22:00:00Z ~20200416"}},
        {"a series of times takes a date as its start time that day",
         vevent(weekly + QStringList{"EXDATE;VALUE=DATE:20240325", "RDATE;VALUE=DATE:20240320"}),
         {"Standup 2024-03-04T08:00:00Z [RRULE:FREQ=WEEKLY;COUNT=6;BYDAY=MO EXDATE:20240325T080000Z "
          "RDATE:20240320T080000Z]"}},
        {"across the clock change, a change after it takes its summer instant",
         vevent({"UID:l", "SUMMARY:Sync", "DTSTART;TZID=Europe/London:20240325T100000",
                 "DTEND;TZID=Europe/London:20240325T110000", "RRULE:FREQ=WEEKLY;COUNT=3"}) +
             vevent({"UID:l", "SUMMARY:Sync (late)", "RECURRENCE-ID;TZID=Europe/London:20240401T100000",
                     "DTSTART;TZID=Europe/London:20240401T150000"}),
         {"Sync 2024-03-25T10:00:00Z [RRULE:FREQ=WEEKLY;COUNT=3 EXDATE:20240401T090000Z]",
          "Sync (late) 2024-04-01T14:00:00Z ~20240401T090000Z"}},
        {"a changed occurrence without its series is a single event; a cancelled one is nothing",
         vevent({"UID:lone", "SUMMARY:Lone", "RECURRENCE-ID:20240401T080000Z", "DTSTART:20240401T090000Z"}) +
             vevent({"UID:gone", "SUMMARY:Gone", "RECURRENCE-ID:20240402T080000Z", "STATUS:CANCELLED",
                     "DTSTART:20240402T080000Z"}),
         {"Lone 2024-04-01T09:00:00Z ~20240401T080000Z"}},
        {"a cancelled event is left out, and its changes with it",
         vevent(weekly + QStringList{"STATUS:CANCELLED"}) +
             vevent({"UID:w", "SUMMARY:Standup (moved)", "RECURRENCE-ID;TZID=Europe/Warsaw:20240311T090000",
                     "DTSTART;TZID=Europe/Warsaw:20240311T100000"}) +
             vevent({"SUMMARY:Off", "STATUS:CANCELLED", "DTSTART:20240401T090000Z"}),
         {},
         0,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ICSParseResult result = ICSParser::read(calendar(c.lines), warsaw());
        std::vector<std::string> events;
        for (const ICSParsedEvent& event : result.events) events.push_back(summary(event));
        // Order is compared too. Events come in the order of the blocks that were kept, which is
        // why a changed occurrence may stand before its series.
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(result.olderCopies, c.olderCopies);
        EXPECT_EQ(result.cancelledEvents, c.cancelled);
    }
}

// The texts one reader reads are one calendar: copies and changed
// occurrences meet across them, read by each file's own zones.
TEST(ICSParserContent, TheTextsOfOneReaderAreOneCalendar) {
    // Both texts of the first row repeat this definition, since a name is looked up in the zones
    // of the text it stands in.
    const QStringList zone = fileZone("Office Time", "+0100", "+0200");
    // The last two counts concern changes whose series is in none of the texts. A moved occurrence
    // is still returned as an event, while a cancelled one has nothing left to show and is just
    // counted.
    struct Case {
        const char* name;
        std::vector<QStringList> texts;
        std::vector<std::string> events;
        int olderCopies = 0;
        int changesWithoutSeries = 0;
        int cancellationsWithoutSeries = 0;
    };
    // In Office Time, 09:00 is 08:00Z on 25 March but 07:00Z on 1 April, after the change. The two
    // EXDATE lines carry these instants, so the changes are matched to the series by each day's
    // own offset.
    const Case cases[] = {
        {"a series in a zone of its file, its changes in another file naming the same zone",
         {zone + vevent({"UID:s", "SUMMARY:Sync", "DTSTART;TZID=Office Time:20240318T090000",
                         "RRULE:FREQ=WEEKLY;COUNT=4"}),
          zone +
              vevent({"UID:s", "SUMMARY:Sync (late)", "RECURRENCE-ID;TZID=Office Time:20240401T090000",
                      "DTSTART;TZID=Office Time:20240401T150000"}) +
              vevent({"UID:s", "RECURRENCE-ID;TZID=Office Time:20240325T090000", "STATUS:CANCELLED",
                      "DTSTART;TZID=Office Time:20240325T090000"})},
         {"Sync 2024-03-18T08:00:00Z [RRULE:FREQ=WEEKLY;COUNT=4 EXDATE:20240401T070000Z "
          "EXDATE:20240325T080000Z]",
          "Sync (late) 2024-04-01T13:00:00Z ~20240401T070000Z"}},
        {"copies of one event in two files: the newer, wherever it comes",
         {vevent({"UID:u", "SUMMARY:Newer", "SEQUENCE:3", "DTSTART:20240312T100000Z"}),
          vevent({"UID:u", "SUMMARY:Older", "SEQUENCE:1", "DTSTART:20240311T100000Z"})},
         {"Newer 2024-03-12T10:00:00Z"},
         1},
        {"changes of a series no file holds",
         {vevent({"UID:w", "SUMMARY:Moved", "RECURRENCE-ID:20240401T080000Z", "DTSTART:20240401T100000Z"}),
          vevent(
              {"UID:w", "RECURRENCE-ID:20240408T080000Z", "STATUS:CANCELLED", "DTSTART:20240408T080000Z"})},
         {"Moved 2024-04-01T10:00:00Z ~20240401T080000Z"},
         0,
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Results exist after finish(), not after each add(): a later text may still bring a newer
        // copy, or the series that an earlier change belongs to.
        ICSParser::Reader reader(warsaw());
        for (const QStringList& text : c.texts) reader.add(calendar(text));
        const ICSParseResult result = reader.finish();
        std::vector<std::string> events;
        for (const ICSParsedEvent& event : result.events) events.push_back(summary(event));
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(result.olderCopies, c.olderCopies);
        EXPECT_EQ(result.changesWithoutSeries, c.changesWithoutSeries);
        EXPECT_EQ(result.cancellationsWithoutSeries, c.cancellationsWithoutSeries);
    }
}

// A rule's UNTIL in the form its series' start calls for, naming the same
// last occurrence: across the spring change of 31 March 2024 (Warsaw, and a
// zone of the file's own with its rules).
TEST(ICSParserContent, AnUntilTakesItsSeriesFormAndKeepsItsLastOccurrence) {
    // This zone shares Warsaw's offsets, so the row using it tests whether the file's rules reach
    // UNTIL, with 1 April at +02:00.
    const QStringList zone = fileZone("Office Time", "+0100", "+0200");
    struct Case {
        const char* name;
        const char* start;
        const char* rule;
        // The recurrence lines; empty when the rule is left out.
        const char* recurrence;
    };
    // A timed series needs UNTIL in UTC: 09:00 on 1 April in Warsaw is 07:00Z. A bare date covers
    // its whole day, so 1 April at +02:00 ends at 21:59:59Z. A series of days needs a date
    // instead: 23:00Z on 30 March is already midnight of the 31st in Warsaw, giving 20240331.
    const Case cases[] = {
        {"a floating UNTIL of a floating series is the device's local time", "DTSTART:20240318T090000",
         "RRULE:FREQ=WEEKLY;UNTIL=20240401T090000", "RRULE:FREQ=WEEKLY;UNTIL=20240401T070000Z"},
        {"a floating UNTIL of a series in UTC is in UTC", "DTSTART:20240318T090000Z",
         "RRULE:FREQ=WEEKLY;UNTIL=20240401T090000", "RRULE:FREQ=WEEKLY;UNTIL=20240401T090000Z"},
        {"a UTC UNTIL stays", "DTSTART;TZID=Europe/Warsaw:20240318T090000",
         "RRULE:FREQ=WEEKLY;UNTIL=20240401T070000Z", "RRULE:FREQ=WEEKLY;UNTIL=20240401T070000Z"},
        {"a date UNTIL bounds its whole day in a zone of the file's own",
         "DTSTART;TZID=Office Time:20240318T090000", "RRULE:FREQ=WEEKLY;UNTIL=20240401",
         "RRULE:FREQ=WEEKLY;UNTIL=20240401T215959Z"},
        {"a date UNTIL of a series of days stays", "DTSTART;VALUE=DATE:20240325",
         "RRULE:FREQ=DAILY;UNTIL=20240331", "RRULE:FREQ=DAILY;UNTIL=20240331"},
        {"a floating UNTIL of a series of days is the date it writes", "DTSTART;VALUE=DATE:20240325",
         "RRULE:FREQ=DAILY;UNTIL=20240331T120000", "RRULE:FREQ=DAILY;UNTIL=20240331"},
        {"a UTC UNTIL of a series of days is the day it names here", "DTSTART;VALUE=DATE:20240325",
         "RRULE:FREQ=DAILY;UNTIL=20240330T230000Z", "RRULE:FREQ=DAILY;UNTIL=20240331"},
        {"an UNTIL on no real day leaves the rule out", "DTSTART;VALUE=DATE:20240205",
         "RRULE:FREQ=DAILY;UNTIL=20240230", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto events =
            ICSParser::parse(calendar(zone + vevent({"UID:r", "SUMMARY:Series", c.start, c.rule})), warsaw());
        // Checked for the bad UNTIL as well: the event must survive the loss of its rule, as a
        // single one.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].recurrence.join(QLatin1Char(' ')).toStdString(), c.recurrence);
        // An empty expected text means the rule was dropped, and then it has to appear in the
        // count, so that nothing disappears unreported.
        EXPECT_EQ(events[0].leftOutLines, *c.recurrence ? 0 : 1);
    }
}

TEST(ICSParserContent, RulesLibicalCannotReadAreCountedAndTheEventStays) {
    // The readable rule comes last on purpose, after three lines that fail: an unknown frequency,
    // an interval of zero and an exclusion on 30 February. One bad line must not stop the reading
    // of those after it.
    const auto event =
        only({"DTSTART:20240315T090000Z", "RRULE:FREQ=SOMETIMES", "RRULE:FREQ=DAILY;INTERVAL=0",
              "EXDATE;VALUE=DATE:20240230", "RRULE:FREQ=DAILY;UNTIL=20240320T090000Z"});
    EXPECT_EQ(event.recurrence, QStringList{"RRULE:FREQ=DAILY;UNTIL=20240320T090000Z"});
    EXPECT_EQ(event.leftOutLines, 3);
}

TEST(ICSParserContent, AlarmsBeforeTheStartBecomeReminderMinutes) {
    // `minutes` tells no usable alarm (nullopt) from a list of reminders. An alarm at the start
    // itself gives the entry 0, so zero must not be taken for a missing value.
    struct Case {
        const char* name;
        QStringList alarms;
        std::optional<QList<int>> minutes;
        int leftOut;
    };
    // Each event runs from 09:00 to 09:30. An alarm 90 minutes before the end rings at 08:00 and
    // so counts as 60 minutes before the start. Four weeks are 4 x 7 x 24 x 60 = 40320 minutes,
    // and one minute more is left out. In the row of seven alarms, the one after the start and the
    // sixth usable one make the count of 2.
    const std::vector<Case> cases = {
        {"relative and absolute", alarm("TRIGGER:-PT15M") + alarm("TRIGGER;VALUE=DATE-TIME:20240315T080000Z"),
         QList<int>{15, 60}, 0},
        {"at the start and from the end", alarm("TRIGGER:PT0S") + alarm("TRIGGER;RELATED=END:-PT1H30M"),
         QList<int>{0, 60}, 0},
        {"four weeks is the furthest", alarm("TRIGGER:-P4W") + alarm("TRIGGER:-P4WT1M"), QList<int>{40320},
         1},
        {"six alarms keep five; one after the start is left out",
         alarm("TRIGGER:-PT1M") + alarm("TRIGGER:-PT2M") + alarm("TRIGGER:PT5M") + alarm("TRIGGER:-PT3M") +
             alarm("TRIGGER:-PT4M") + alarm("TRIGGER:-PT5M") + alarm("TRIGGER:-PT6M"),
         QList<int>{1, 2, 3, 4, 5}, 2},
        {"unreadable triggers only", alarm("TRIGGER:soon") + alarm("ACTION:AUDIO"), std::nullopt, 2},
        {"no alarm", {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto event = only(QStringList{"DTSTART:20240315T090000Z", "DTEND:20240315T093000Z"} + c.alarms);
        EXPECT_EQ(event.reminderMinutes, c.minutes);
        EXPECT_EQ(event.leftOutLines, c.leftOut);
    }
}

TEST(ICSParserContent, MailGuestsKeepNamesRepliesAndRolesOthersAreCounted) {
    // The organizer also appears as an attendee, in different letter case, and must be recognised
    // all the same. The quoted name holds a comma that must not split it. The phone guest and the
    // empty mail address are the two lines counted as left out.
    const auto event =
        only({"DTSTART:20240315T090000Z", "ORGANIZER;CN=Olga:mailto:olga@example.com",
              "ATTENDEE;CN=Ann Smith;PARTSTAT=ACCEPTED:mailto:ann@example.com",
              "ATTENDEE;CN=\"Bob, B.\";PARTSTAT=TENTATIVE;ROLE=OPT-PARTICIPANT:MAILTO:bob@example.com",
              "ATTENDEE;PARTSTAT=DECLINED:mailto:OLGA@example.com", "ATTENDEE;CN=Phone:tel:+48123456789",
              "ATTENDEE:mailto:"});
    // The size is asserted because the next lines index into the list.
    ASSERT_EQ(event.guests.size(), 3);
    EXPECT_EQ(event.guests[0], (ICSParsedGuest{"ann@example.com", "Ann Smith", "accepted", false, false}));
    EXPECT_EQ(event.guests[1], (ICSParsedGuest{"bob@example.com", "Bob, B.", "tentative", true, false}));
    // The entry keeps the attendee line's spelling and reply. It has no name, because the name on
    // the ORGANIZER line is not copied over.
    EXPECT_EQ(event.guests[2], (ICSParsedGuest{"OLGA@example.com", std::nullopt, "declined", false, true}))
        << "the organizer listed as a guest is marked, not repeated";
    EXPECT_EQ(event.leftOutLines, 2);

    // An organizer missing from the attendees is added as a guest, with needsAction because the
    // file gives no reply.
    const auto organizerOnly =
        only({"DTSTART:20240315T090000Z", "ORGANIZER;CN=Olga:mailto:olga@example.com"});
    EXPECT_EQ(organizerOnly.guests,
              (QList<ICSParsedGuest>{{"olga@example.com", "Olga", "needsAction", false, true}}));
}

TEST(ICSParserContent, AFileCutShortKeepsEveryEventBeforeTheCut) {
    // Two whole events and a third that the cut may reach, with its alarm.
    const QString whole =
        calendar(vevent({"UID:a", "SUMMARY:First", "DTSTART:20240315T090000Z"}) +
                 vevent({"UID:b", "SUMMARY:Second", "DTSTART;TZID=Europe/Warsaw:20240316T090000",
                         "DTEND;TZID=Europe/Warsaw:20240316T100000"}) +
                 vevent({"UID:c", "SUMMARY:Third", "DTSTART:20240317T090000Z", "BEGIN:VALARM",
                         "ACTION:DISPLAY", "TRIGGER:-PT15M", "END:VALARM"}));
    // Returns the text up to the first match of `line`, keeping all of the match or just its first
    // `keep` characters. With "DTSTART:20240317" and 10 the text ends in "DTSTART:20". The check
    // guards against a search text that no longer occurs, where indexOf gives -1 and the cut would
    // land in the wrong place.
    const auto cutAfter = [&](const QString& line, qsizetype keep = -1) {
        const qsizetype at = whole.indexOf(line);
        EXPECT_GE(at, 0) << line.toStdString();
        return whole.left(at + (keep < 0 ? line.size() : keep));
    };
    struct Case {
        const char* name;
        QString text;
        QStringList titles;
        bool cutShort;
    };
    // `cutShort` is about a lost event, not about a missing end of the calendar: with all three
    // events closed it stays false even without END:VCALENDAR. A cut as early as "BEGIN:VEV"
    // already sets it, though no property of the third event was reached. The last row has no
    // calendar around its events and uses bare LF.
    const Case cases[] = {
        {"the whole file", whole, {"First", "Second", "Third"}, false},
        {"no END:VCALENDAR",
         cutAfter("END:VEVENT\r\nEND:VCALENDAR", 10),
         {"First", "Second", "Third"},
         false},
        {"a cut in END:VCALENDAR", cutAfter("END:VCALENDAR", 7), {"First", "Second", "Third"}, false},
        {"a cut in the last event's properties", cutAfter("SUMMARY:Third"), {"First", "Second"}, true},
        {"a cut inside a line of the last event",
         cutAfter("DTSTART:20240317", 10),
         {"First", "Second"},
         true},
        {"a cut inside the last event's alarm", cutAfter("TRIGGER:-PT15M"), {"First", "Second"}, true},
        // An END line closes what is open, whatever it names.
        {"a cut in the last END:VEVENT",
         whole.left(whole.lastIndexOf("END:VEVENT") + 6),
         {"First", "Second", "Third"},
         false},
        {"a cut in BEGIN:VEVENT", cutAfter("BEGIN:VEVENT\r\nUID:c", 9), {"First", "Second"}, true},
        {"a cut right after a line end", cutAfter("UID:c\r\n"), {"First", "Second"}, true},
        {"a cut between CR and LF", cutAfter("UID:c\r"), {"First", "Second"}, true},
        {"events without a calendar, the last one cut",
         QStringList(vevent({"SUMMARY:Bare", "DTSTART:20240315T090000Z"}) +
                     QStringList{"BEGIN:VEVENT", "SUMMARY:Cut", "DTSTART:20240316T090000Z"})
             .join(QLatin1Char('\n')),
         {"Bare"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ICSParseResult result = ICSParser::read(c.text, warsaw());
        QStringList titles;
        for (const ICSParsedEvent& event : result.events) titles << event.title;
        // Joined into one std::string so that a failure prints readable titles and an extra or
        // missing event shows up in the same comparison.
        EXPECT_EQ(titles.join(", ").toStdString(), c.titles.join(", ").toStdString());
        EXPECT_EQ(result.cutShort, c.cutShort);
    }

    // A cut inside the zone the events name: the zone goes with the cut, and
    // the whole events before it stay.
    const QString zoneLast = calendar(vevent({"SUMMARY:Before", "DTSTART:20240315T090000Z"}) +
                                      QStringList{"BEGIN:VTIMEZONE", "TZID:Cut Zone", "BEGIN:STANDARD"});
    // Cutting at END:VCALENDAR leaves the text ending inside the STANDARD part, with neither it
    // nor the zone closed.
    const ICSParseResult zoneCut =
        ICSParser::read(zoneLast.left(zoneLast.indexOf("END:VCALENDAR")), warsaw());
    ASSERT_EQ(zoneCut.events.size(), 1u);
    EXPECT_EQ(zoneCut.events[0].title, "Before");
}

TEST(ICSParserContent, OversizedFilesAreCutAtTheEventLimitAndHugePropertiesRefuseTheFile) {
    QStringList lines;
    // The loop includes the limit itself, so it makes one event too many. The events have no UID
    // and share one start, and must still not be merged as copies of each other.
    for (int i = 0; i <= ICSParser::kMaxEvents; ++i)
        lines << vevent({QStringLiteral("SUMMARY:E%1").arg(i), "DTSTART:20240315T090000Z"});
    const ICSParseResult many = ICSParser::read(calendar(lines), warsaw());
    EXPECT_EQ(qsizetype(many.events.size()), ICSParser::kMaxEvents);
    EXPECT_TRUE(many.tooManyEvents);
    // Numbering starts at 0, so this title proves that the first events were kept and the surplus
    // one at the end was dropped.
    EXPECT_EQ(many.events.back().title, QStringLiteral("E%1").arg(ICSParser::kMaxEvents - 1));

    // Each event is four lines, from BEGIN to END, so four removals take off one event and leave
    // exactly the limit, which must not set the flag.
    lines.removeLast();
    lines.removeLast();
    lines.removeLast();
    lines.removeLast();
    EXPECT_FALSE(ICSParser::read(calendar(lines), warsaw()).tooManyEvents);

    // A folded property is measured whole.
    const QString half(ICSParser::kMaxPropertyBytes / 2, QLatin1Char('x'));
    const QString text = calendar(vevent({"SUMMARY:Fine", "DTSTART:20240315T090000Z"}) +
                                  vevent({"DTSTART:20240316T090000Z", "DESCRIPTION:" + half, " " + half}));
    // The small event before the huge one could be read without trouble, so the empty result shows
    // that the refusal covers the whole file and not just the event at fault.
    const ICSParseResult huge = ICSParser::read(text, warsaw());
    EXPECT_EQ(huge.refusal, ICSParseResult::Refusal::propertyTooLarge);
    EXPECT_TRUE(huge.events.empty()) << "nothing of a refused file is taken";
    // The counterpart with a single half: a long property within the limit must pass, which ties
    // the refusal above to the folded total.
    EXPECT_EQ(ICSParser::read(calendar(vevent({"DTSTART:20240316T090000Z", "DESCRIPTION:" + half})), warsaw())
                  .refusal,
              ICSParseResult::Refusal::none);
}

}  // namespace
}  // namespace orvu
