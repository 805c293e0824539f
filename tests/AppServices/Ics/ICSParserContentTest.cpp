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

QString calendar(const QStringList& lines) {
    QStringList all{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0")};
    all << lines << QStringLiteral("END:VCALENDAR");
    return all.join(QStringLiteral("\r\n"));
}

QStringList vevent(const QStringList& lines) {
    return QStringList{QStringLiteral("BEGIN:VEVENT")} + lines + QStringList{QStringLiteral("END:VEVENT")};
}

QStringList alarm(const QString& trigger) {
    return {"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Soon", trigger, "END:VALARM"};
}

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
        EXPECT_EQ(events[0].timeZone, "Orvu Test Time");
    }
}

TEST(ICSParserContent, AnOverrideLeavesItsSeriesAsAnExdateAndImportsOnItsOwn) {
    const QString text = calendar(
        vevent({"UID:series-1", "SUMMARY:Standup", "DTSTART;TZID=Europe/Warsaw:20240304T090000",
                "DTEND;TZID=Europe/Warsaw:20240304T091500", "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=6",
                "RDATE;VALUE=DATE:20240320", "EXDATE:20240318T080000Z,20240325T080000Z"}) +
        vevent({"UID:series-1", "SUMMARY:Standup (moved)", "RECURRENCE-ID;TZID=Europe/Warsaw:20240311T090000",
                "DTSTART;TZID=Europe/Warsaw:20240311T100000", "DTEND;TZID=Europe/Warsaw:20240311T101500"}) +
        vevent({"UID:other", "SUMMARY:Lone override", "RECURRENCE-ID:20240401T080000Z",
                "DTSTART:20240401T090000Z"}));
    const auto events = ICSParser::parse(text, warsaw());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].title, "Standup");
    EXPECT_EQ(events[0].recurrence,
              (QStringList{"RRULE:FREQ=WEEKLY;COUNT=6;BYDAY=MO", "RDATE;VALUE=DATE:20240320",
                           "EXDATE:20240318T080000Z", "EXDATE:20240325T080000Z", "EXDATE:20240311T080000Z"}));
    EXPECT_EQ(events[0].leftOutLines, 0);
    EXPECT_EQ(events[1].title, "Standup (moved)");
    EXPECT_EQ(events[1].start, utc("2024-03-11T09:00:00Z"));
    EXPECT_TRUE(events[1].recurrence.isEmpty());
    EXPECT_TRUE(events[2].recurrence.isEmpty()) << "an override without its series is a single event";
}

TEST(ICSParserContent, RulesLibicalCannotReadAreCountedAndTheEventStays) {
    const auto event =
        only({"DTSTART:20240315T090000Z", "RRULE:FREQ=SOMETIMES", "RRULE:FREQ=DAILY;INTERVAL=0",
              "EXDATE;VALUE=DATE:20240230", "RRULE:FREQ=DAILY;UNTIL=20240320T090000Z"});
    EXPECT_EQ(event.recurrence, QStringList{"RRULE:FREQ=DAILY;UNTIL=20240320T090000Z"});
    EXPECT_EQ(event.leftOutLines, 3);
}

TEST(ICSParserContent, AlarmsBeforeTheStartBecomeReminderMinutes) {
    struct Case {
        const char* name;
        QStringList alarms;
        std::optional<QList<int>> minutes;
        int leftOut;
    };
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
    const auto event =
        only({"DTSTART:20240315T090000Z", "ORGANIZER;CN=Olga:mailto:olga@example.com",
              "ATTENDEE;CN=Ann Smith;PARTSTAT=ACCEPTED:mailto:ann@example.com",
              "ATTENDEE;CN=\"Bob, B.\";PARTSTAT=TENTATIVE;ROLE=OPT-PARTICIPANT:MAILTO:bob@example.com",
              "ATTENDEE;PARTSTAT=DECLINED:mailto:OLGA@example.com", "ATTENDEE;CN=Phone:tel:+48123456789",
              "ATTENDEE:mailto:"});
    ASSERT_EQ(event.guests.size(), 3);
    EXPECT_EQ(event.guests[0], (ICSParsedGuest{"ann@example.com", "Ann Smith", "accepted", false, false}));
    EXPECT_EQ(event.guests[1], (ICSParsedGuest{"bob@example.com", "Bob, B.", "tentative", true, false}));
    EXPECT_EQ(event.guests[2], (ICSParsedGuest{"OLGA@example.com", std::nullopt, "declined", false, true}))
        << "the organizer listed as a guest is marked, not repeated";
    EXPECT_EQ(event.leftOutLines, 2);

    const auto organizerOnly =
        only({"DTSTART:20240315T090000Z", "ORGANIZER;CN=Olga:mailto:olga@example.com"});
    EXPECT_EQ(organizerOnly.guests,
              (QList<ICSParsedGuest>{{"olga@example.com", "Olga", "needsAction", false, true}}));
}

TEST(ICSParserContent, OversizedFilesAreCutAtTheEventLimitAndHugePropertiesRefuseTheFile) {
    QStringList lines;
    for (int i = 0; i <= ICSParser::kMaxEvents; ++i)
        lines << vevent({QStringLiteral("SUMMARY:E%1").arg(i), "DTSTART:20240315T090000Z"});
    const ICSParseResult many = ICSParser::read(calendar(lines), warsaw());
    EXPECT_EQ(qsizetype(many.events.size()), ICSParser::kMaxEvents);
    EXPECT_TRUE(many.tooManyEvents);
    EXPECT_EQ(many.events.back().title, QStringLiteral("E%1").arg(ICSParser::kMaxEvents - 1));

    lines.removeLast();
    lines.removeLast();
    lines.removeLast();
    lines.removeLast();
    EXPECT_FALSE(ICSParser::read(calendar(lines), warsaw()).tooManyEvents);

    // A folded property is measured whole.
    const QString half(ICSParser::kMaxPropertyBytes / 2, QLatin1Char('x'));
    const QString text = calendar(vevent({"SUMMARY:Fine", "DTSTART:20240315T090000Z"}) +
                                  vevent({"DTSTART:20240316T090000Z", "DESCRIPTION:" + half, " " + half}));
    const ICSParseResult huge = ICSParser::read(text, warsaw());
    EXPECT_EQ(huge.refusal, ICSParseResult::Refusal::propertyTooLarge);
    EXPECT_TRUE(huge.events.empty()) << "nothing of a refused file is taken";
    EXPECT_EQ(ICSParser::read(calendar(vevent({"DTSTART:20240316T090000Z", "DESCRIPTION:" + half})), warsaw())
                  .refusal,
              ICSParseResult::Refusal::none);
}

}  // namespace
}  // namespace orvu
