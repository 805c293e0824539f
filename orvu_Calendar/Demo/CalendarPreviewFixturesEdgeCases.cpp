// The edge-case fixtures: texts that push tiles, agenda rows and popovers to
// their limits. Their exact characters and lengths are the point, so they are
// stored as written here and never go through the translation tables.

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixturesBuilder.h"

namespace orvu::preview_fixtures {

// Rows go to the work or the personal calendar only, and none sets a googleEventID or a blocking
// calendar, so no row depends on another. A row can be added or dropped alone, as long as its id
// stays unique.
std::vector<std::shared_ptr<Event>> edgeCaseEvents(const QString& workID, const QString& personalID,
                                                   const FixtureTime& time) {
    // kThursday and kFriday are not used by a row, but they must stay: they keep kSaturday at 5,
    // and without them the Saturday rows would land on Thursday.
    enum Weekday { kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

    // Long texts are split into adjacent literals that the compiler joins without a separator, so
    // the space before a closing quote belongs to the title. The whitespace row keeps two spaces
    // at each end for the same reason: trimming them changes the case. The emoji in the tiny title
    // lies above U+FFFF, so this one visible character is two QChars long. The row with the
    // empty-title id holds the text "(no title)", not an empty string. A row that ends in its
    // starting hour needs endMinute: 9 to 9 with endMinute 30 lasts half an hour, and 14:30 to
    // 14:45 a quarter.
    const WeekFixture rows[] = {
        {.id = "preview-edge-medium-title",
         .calendarID = workID,
         .title = QStringLiteral("Quarterly business review with finance and operations"),
         .day = kMonday,
         .startHour = 12,
         .endHour = 13,
         .colorID = QStringLiteral("5")},
        {.id = "preview-edge-long-title",
         .calendarID = workID,
         .title =
             QStringLiteral("Cross-functional stakeholder alignment session about the Q3 product roadmap, "
                            "dependencies, and resource planning for the upcoming launch window"),
         .day = kMonday,
         .startHour = 14,
         .endHour = 15,
         .colorID = QStringLiteral("11")},
        {.id = "preview-edge-emoji",
         .calendarID = personalID,
         .title = QStringLiteral(u"\U0001F35D Lunch z Gret\u0105 @ Trattoria \u2014 \U0001F1EE\U0001F1F9"),
         .day = kTuesday,
         .startHour = 9,
         .endHour = 9,
         .endMinute = 30},
        {.id = "preview-edge-nonlatin",
         .calendarID = personalID,
         .title = QStringLiteral(u"Spotkanie z ksi\u0119\u017Cn\u0105 \u017C\u00F3\u0142t\u0105 \u2014 "
                                 u"\u0432\u0441\u0442\u0440\u0435\u0447\u0430 \u2014 \u4F1A\u8B70"),
         .day = kTuesday,
         .startHour = 11,
         .endHour = 12,
         .location = QStringLiteral(u"ul. S\u0142onecznikowa 87 m. 4, 02-796 Warszawa, Polska")},
        {.id = "preview-edge-url-title",
         .calendarID = workID,
         .title =
             QStringLiteral("https://docs.orvu-preview.example/spec/v3/2026/q2/launch-readiness#section-4.2"),
         .day = kWednesday,
         .startHour = 11,
         .endHour = 12},
        {.id = "preview-edge-address",
         .calendarID = personalID,
         .title = QStringLiteral("Dentist appointment"),
         .day = kWednesday,
         .startHour = 12,
         .endHour = 13,
         .location = QStringLiteral(u"Gabinet Kormoran, ul. \u0179r\u00F3dlana 14, 02-517 Warszawa "
                                    u"(52.231\u00B0N, 21.005\u00B0E), 4. pi\u0119tro, gabinet 412")},
        {.id = "preview-edge-everything",
         .calendarID = workID,
         .title = QStringLiteral(u"Annual leadership offsite \u2014 strategy, OKRs, and team building "
                                 u"(mandatory attendance for all directors and above)"),
         .day = kSaturday,
         .startHour = 9,
         .endHour = 11,
         .endMinute = 30,
         .location =
             QStringLiteral("Kastelo Warsaw, ul. Jaworowa 63, conference room \"Aurora\" (8th floor)"),
         .colorID = QStringLiteral("7"),
         .recurrenceRule = QStringLiteral("RRULE:FREQ=YEARLY"),
         .meetCode = "everything-bagel-xyz",
         .attendees = {me("accepted"),
                       {"Ana\u00EFs-C\u00E9line M\u00F8llerbjerg-\u00D6ztas", "ceo", "accepted", true},
                       {"VP Eng", "vp1", "accepted"},
                       {"VP Product", "vp2", "tentative"}}},
        {.id = "preview-edge-whitespace",
         .calendarID = workID,
         .title = QStringLiteral(u"  \u2757\uFE0F!!!  TBD: ??? // re-schedule  "),
         .day = kSaturday,
         .startHour = 13,
         .endHour = 14},
        {.id = "preview-edge-tiny-title",
         .calendarID = personalID,
         .title = QStringLiteral(u"\U0001F9D8"),
         .day = kSaturday,
         .startHour = 14,
         .startMinute = 30,
         .endHour = 14,
         .endMinute = 45},
        {.id = "preview-edge-empty-title",
         .calendarID = workID,
         .title = QStringLiteral("(no title)"),
         .day = kSaturday,
         .startHour = 15,
         .endHour = 15,
         .endMinute = 30},
    };

    // The weekday numbers and hours are still relative here, and time is passed along to place
    // them; shifting the whole set is therefore a matter of the caller's argument, not of the
    // table.
    return buildWeekFixtures(rows, time);
}

}  // namespace orvu::preview_fixtures
