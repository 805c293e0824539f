// The combination fixtures: long, emoji and URL titles together with a
// conference, a recurrence, a colour, guests, the user's answer, a copy in a
// second calendar and a helper block. Like the edge cases, their texts are
// layout cases stored exactly as written here.

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixturesBuilder.h"

namespace orvu::preview_fixtures {

// Each row names its calendar through one of the four ids, and they must differ where rows are
// paired. projectID serves only the second copy of the launch retrospective, so passing the same
// value as workID would give both copies one compound id. familyID is both the calendar of the
// brunch row and the blockedFromCalendarID of the "(blocked)" row in the work calendar.
std::vector<std::shared_ptr<Event>> comboEvents(const QString& workID, const QString& personalID,
                                                const QString& projectID, const QString& familyID,
                                                const FixtureTime& time) {
    // The values count from zero, so kMonday is 0 and kFriday is 4, and they convert to the number
    // stored in a row's day. A name put in the middle would move each later weekday by one.
    enum Weekday { kMonday, kTuesday, kWednesday, kThursday, kFriday };
    // One googleEventID for two rows marks them as the same event in two calendars. Their own ids
    // come from Event::compoundID with the calendar id mixed in, so the copies share this value
    // and still have separate ids.
    const QString launchRetro = QStringLiteral("combo-shared-launch-retro");
    // Held once so that both copies carry the same text. They also share Monday 17 to 18, and only
    // the work copy lists attendees; a change of slot has to be made in both rows.
    const QString launchRetroTitle = QStringLiteral(
        u"Cross-team launch retrospective \u2014 what worked, what didn't, action items for next quarter");

    // Designated initializers must follow the member order of WeekFixture, and a member left out
    // keeps its default. Where a recurrence rule names a weekday it agrees with day: BYDAY=MO
    // stands with kMonday and BYDAY=FR with kFriday, so moving such a row means changing both. The
    // brunch and its "(blocked)" helper share Tuesday 13 to 14 and have to move together. The
    // first row runs from 13:00 to 14:30, because endMinute counts from endHour.
    const WeekFixture rows[] = {
        {.id = "preview-combo-long-call",
         .calendarID = workID,
         .title =
             QStringLiteral(u"Q3 Engineering OKR check-in \u2014 leads sync, blockers, and headcount asks"),
         .day = kMonday,
         .startHour = 13,
         .endHour = 14,
         .endMinute = 30,
         .colorID = QStringLiteral("9"),
         .recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO"),
         .meetCode = "okr-q3-eng",
         .meetLinkIsLocation = true,
         .attendees = {me("accepted"),
                       {"Lead 1", "lead1", "accepted", true},
                       {"Lead 2", "lead2", "accepted"}}},
        {.id = "preview-combo-long-recurring",
         .calendarID = workID,
         .title = QStringLiteral(u"Bi-weekly platform architecture review (rolling agenda \u2014 see doc)"),
         .day = kMonday,
         .startHour = 15,
         .endHour = 16,
         .recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO")},
        {.id = Event::compoundID(workID, launchRetro),
         .googleEventID = launchRetro,
         .calendarID = workID,
         .title = launchRetroTitle,
         .day = kMonday,
         .startHour = 17,
         .endHour = 18,
         .attendees = {me("accepted"), {"Lead", "lead", "accepted", true}}},
        {.id = Event::compoundID(projectID, launchRetro),
         .googleEventID = launchRetro,
         .calendarID = projectID,
         .title = launchRetroTitle,
         .day = kMonday,
         .startHour = 17,
         .endHour = 18},
        {.id = "preview-combo-long-blocked-source",
         .calendarID = familyID,
         .title = QStringLiteral("Annual family Easter brunch with grandparents and cousins (running long)"),
         .day = kTuesday,
         .startHour = 13,
         .endHour = 14},
        {.id = "preview-combo-long-blocked-helper",
         .calendarID = workID,
         .title = QStringLiteral("(blocked)"),
         .day = kTuesday,
         .startHour = 13,
         .endHour = 14,
         .blockedFromCalendarID = familyID},
        {.id = "preview-combo-long-pending",
         .calendarID = workID,
         .title = QStringLiteral(
             u"Roadmap critique session with executive sponsors \u2014 pre-read in calendar invite"),
         .day = kWednesday,
         .startHour = 14,
         .endHour = 15,
         .attendees = {me("needsAction"), {"Exec Sponsor", "sponsor", "accepted", true}}},
        {.id = "preview-combo-long-declined",
         .calendarID = workID,
         .title = QStringLiteral(
             u"All-engineering town hall \u2014 Q&A with the new CTO (recording will be shared)"),
         .day = kThursday,
         .startHour = 10,
         .endHour = 11,
         .meetCode = "townhall-q2",
         .attendees = {me("declined"), {"CTO", "cto", "accepted", true}}},
        {.id = "preview-combo-long-tentative",
         .calendarID = workID,
         .title = QStringLiteral(
             u"Optional: design crit for the new onboarding funnel \u2014 drop in if you have time"),
         .day = kThursday,
         .startHour = 12,
         .endHour = 13,
         .attendees = {me("tentative"), {"Designer", "designer", "accepted", true}}},
        {.id = "preview-combo-emoji-call",
         .calendarID = personalID,
         .title = QStringLiteral(u"\U0001F4DE Sesja terapii \u2014 psycholog (online via Meet)"),
         .day = kFriday,
         .startHour = 9,
         .endHour = 10,
         .recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=FR"),
         .meetCode = "therapy-online"},
        {.id = "preview-combo-url-everything",
         .calendarID = workID,
         .title = QStringLiteral("https://notes.example/orvu/"
                                 "2026-Q3-launch-readiness-doc-with-a-very-long-slug-that-cannot-wrap"),
         .day = kFriday,
         .startHour = 14,
         .endHour = 15,
         .recurrenceRule = QStringLiteral("RRULE:FREQ=DAILY"),
         .meetCode = "notion-review",
         .attendees = {me("accepted"), {"Writer", "writer", "accepted", true}}},
    };

    // The rows hold only a weekday and hours; time is the one argument that can tie them to real
    // dates.
    return buildWeekFixtures(rows, time);
}

}  // namespace orvu::preview_fixtures
