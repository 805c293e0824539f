// The basic fixtures: one event per feature of the calendar views, Monday to
// Saturday of the current week, each with a short title.

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixturesBuilder.h"

namespace orvu::preview_fixtures {

namespace {

// Builds the week's basic events from one table: the enum supplies day offsets, basicEvents fills
// a local array of WeekFixture rows, and buildWeekFixtures turns that array into Event objects
// placed by the caller's FixtureTime. The rows hold only offsets and wall-clock times, and real
// dates first appear in the final call. The enumerators count from 0 in week order because they
// serve as offsets from Monday: kSaturday is 5, so a Saturday row lands five days after the week's
// start. Inserting or reordering a name would move the rows that use it.
enum Weekday { kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday };

// A plain-text agenda of several paragraphs with dashes, "&", "%" and figures.
constexpr const char* kPlanningAgenda =
    "Agenda for our Q3 planning and roadmap review.\n"
    "\n"
    "1. Recap of Q2 \u2014 what shipped, what slipped and why. We closed 41 of 52 planned items (79%), and "
    "the "
    "sync rewrite landed two weeks late. Bring one lesson from your team and one thing to stop doing.\n"
    "\n"
    "2. Q3 themes \u2014 reliability first, then the calendar sharing work and the new onboarding. Each lead "
    "presents three goals with a measurable target and a named owner. Budget is flat at 1.2M, so every new "
    "goal "
    "needs a trade-off.\n"
    "\n"
    "3. Risks & staffing \u2014 two open roles on the platform team, one planned leave in August and the "
    "vendor "
    "contract renewal due on 30 September. We decide what moves if a risk lands.\n"
    "\n"
    "4. Open floor \u2014 anything that did not fit above. Keep it short: 5 minutes per topic, and park the "
    "rest "
    "for the follow-up session next week.\n"
    "\n"
    "Pre-reads: the Q2 review doc, the draft Q3 roadmap and the staffing sheet. Please add comments by "
    "Friday so "
    "we can spend the meeting on decisions, not on reading. Thanks to all!";

}  // namespace

// One row gives one event, so another sample event needs a new row and no new building code. Some
// rows depend on each other and have to be edited together: the two copies of one Google event in
// the work and project calendars, a family event and its blocked entry in the work calendar, and
// the recurring master with the exception that names it. They are tied only by repeated strings
// and times, which the compiler does not compare.
std::vector<std::shared_ptr<Event>> basicEvents(const FixtureTime& time) {
    // The identifiers are plain char constants while the rows hold QString, so each is converted
    // once here and then used by several rows. They are pure ASCII, which Latin-1 conversion keeps
    // unchanged.
    const QString work = QString::fromLatin1(CalendarPreviewFixtures::kWorkCalendarID);
    const QString personal = QString::fromLatin1(CalendarPreviewFixtures::kPersonalCalendarID);
    const QString family = QString::fromLatin1(CalendarPreviewFixtures::kFamilyCalendarID);
    // This identifier is what marks the birthday: the row that uses it sets no other special
    // field, and would otherwise read as an ordinary timed event on Friday from 13:00 to 14:00.
    const QString birthdays = QString::fromLatin1(CalendarPreviewFixtures::kBirthdaysCalendarID);
    const QString project = QString::fromLatin1(CalendarPreviewFixtures::kProjectCalendarID);
    const QString holidays = QString::fromLatin1(CalendarPreviewFixtures::kHolidaysCalendarID);
    // Two rows carry this as their googleEventID, one in work and one in project, both on Monday
    // from 08:00 to 08:45. The record ids must still differ, so each is formed with
    // Event::compoundID from its own calendar and this shared value.
    const QString showcaseShared = QStringLiteral("preview-showcase-shared");
    // The second shared event, on Tuesday from 10:00 to 11:00. As with the first, only the work
    // copy lists attendees; the project copy leaves the list empty.
    const QString launchPrep = QStringLiteral("shared-launch-prep");
    // Title of the helper rows that stand in the work calendar for a family event. It does not go
    // through demoText, unlike the other titles. A helper repeats the day and times of its source
    // row and names the family calendar in blockedFromCalendarID, so moving Family Brunch from
    // Saturday 12:00 means moving its helper too.
    const QString blocked = QStringLiteral("(blocked)");

    // Designators must follow the member order of WeekFixture, and members left out take its
    // defaults. The end defaults to 00:00 on the start day, so a timed row has to give endHour or
    // it would end before it starts. All-day rows give an exclusive endDay instead: kMonday to
    // kTuesday is one day, and kWednesday to kSaturday covers Wednesday, Thursday and Friday. The
    // exception row repeats the master's id as a literal, so renaming the master means changing
    // both. The last two rows overlap: 15:30 to 16:30 lies inside 15:00 to 17:00.
    const WeekFixture rows[] = {
        {.id = "preview-basic-timed",
         .calendarID = work,
         .title = demoText("Standup"),
         .day = kMonday,
         .startHour = 9,
         .endHour = 10},
        {.id = "preview-long-description",
         .calendarID = work,
         .title = demoText("Q3 Planning & Roadmap Review"),
         .day = kMonday,
         .startHour = 14,
         .endHour = 15,
         .endMinute = 30,
         .eventDescription = demoText(kPlanningAgenda),
         .meetCode = "demo-q3-review",
         .attendees = {me("accepted", true),
                       {"PM", "pm", "accepted"},
                       {"Design Lead", "design", "tentative"}}},
        {.id = Event::compoundID(work, showcaseShared),
         .googleEventID = showcaseShared,
         .calendarID = work,
         .title = demoText("Shared kickoff"),
         .day = kMonday,
         .startHour = 8,
         .endHour = 8,
         .endMinute = 45,
         .attendees = {me("accepted"), {"PM", "pm", "accepted", true}}},
        {.id = Event::compoundID(project, showcaseShared),
         .googleEventID = showcaseShared,
         .calendarID = project,
         .title = demoText("Shared kickoff"),
         .day = kMonday,
         .startHour = 8,
         .endHour = 8,
         .endMinute = 45},
        {.id = "preview-showcase-blocked-source",
         .calendarID = family,
         .title = demoText("Doctor visit"),
         .day = kTuesday,
         .startHour = 8,
         .endHour = 8,
         .endMinute = 45},
        {.id = "preview-showcase-blocked-helper",
         .calendarID = work,
         .title = blocked,
         .day = kTuesday,
         .startHour = 8,
         .endHour = 8,
         .endMinute = 45,
         .blockedFromCalendarID = family},
        {.id = "preview-allday-single",
         .calendarID = personal,
         .title = demoText("Focus Day"),
         .day = kMonday,
         .endDay = kTuesday,
         .isAllDay = true},
        {.id = "preview-allday-multi",
         .calendarID = holidays,
         .title = demoText("Offsite Retreat"),
         .day = kWednesday,
         .endDay = kSaturday,
         .isAllDay = true},
        {.id = "preview-color-override",
         .calendarID = work,
         .title = demoText("Strategy Session"),
         .day = kTuesday,
         .startHour = 14,
         .endHour = 15,
         .colorID = QStringLiteral("3")},
        {.id = "preview-conference",
         .calendarID = work,
         .title = demoText("Design Review"),
         .day = kMonday,
         .startHour = 11,
         .endHour = 12,
         .meetCode = "abc-defg-hij",
         .meetLinkIsLocation = true},
        {.id = Event::compoundID(work, launchPrep),
         .googleEventID = launchPrep,
         .calendarID = work,
         .title = demoText("Launch Prep"),
         .day = kTuesday,
         .startHour = 10,
         .endHour = 11,
         .attendees = {me("accepted"), {"Tavi", "tavi", "accepted", true}}},
        {.id = Event::compoundID(project, launchPrep),
         .googleEventID = launchPrep,
         .calendarID = project,
         .title = demoText("Launch Prep"),
         .day = kTuesday,
         .startHour = 10,
         .endHour = 11},
        {.id = "preview-blocked-source",
         .calendarID = family,
         .title = demoText("Family Brunch"),
         .day = kSaturday,
         .startHour = 12,
         .endHour = 13},
        {.id = "preview-blocked-helper",
         .calendarID = work,
         .title = blocked,
         .day = kSaturday,
         .startHour = 12,
         .endHour = 13,
         .blockedFromCalendarID = family},
        {.id = "preview-recurring-master",
         .calendarID = work,
         .title = demoText("Weekly 1:1"),
         .day = kTuesday,
         .startHour = 16,
         .endHour = 17,
         .recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=TU")},
        {.id = "preview-recurring-exception",
         .calendarID = work,
         .title = demoText("Status (rescheduled)"),
         .day = kWednesday,
         .startHour = 9,
         .endHour = 10,
         .recurringEventID = QStringLiteral("preview-recurring-master")},
        {.id = "preview-pending",
         .calendarID = work,
         .title = demoText("Random Meeting"),
         .day = kThursday,
         .startHour = 9,
         .endHour = 10,
         .attendees = {me("needsAction"), {"Boss", "boss", "accepted", true}}},
        {.id = "preview-free",
         .calendarID = work,
         .title = demoText("Free Slot"),
         .day = kThursday,
         .startHour = 13,
         .endHour = 14,
         .transparency = QStringLiteral("transparent")},
        {.id = "preview-declined",
         .calendarID = work,
         .title = demoText("Boring Sync"),
         .day = kThursday,
         .startHour = 11,
         .endHour = 12,
         .attendees = {me("declined"), {"PM", "pm", "accepted", true}}},
        {.id = "preview-tentative",
         .calendarID = work,
         .title = demoText("Maybe Workshop"),
         .day = kThursday,
         .startHour = 14,
         .endHour = 16,
         .attendees = {me("tentative"),
                       {"Lead", "lead", "accepted", true},
                       {"Guest", "guest", "needsAction", false, true}}},
        {.id = "preview-accepted-tall",
         .calendarID = work,
         .title = demoText("Big All-Hands"),
         .day = kFriday,
         .startHour = 10,
         .endHour = 12,
         .location = demoText("Town Hall"),
         .recurrenceRule = QStringLiteral("RRULE:FREQ=MONTHLY;BYDAY=1FR"),
         .meetCode = "all-hands-xyz",
         .attendees = {me("accepted"), {"CEO", "ceo", "accepted", true}, {"VP", "vp", "accepted"}}},
        {.id = "preview-birthday",
         .calendarID = birthdays,
         .title = demoText("Greta's Birthday"),
         .day = kFriday,
         .startHour = 13,
         .endHour = 14},
        {.id = "preview-short",
         .calendarID = personal,
         .title = demoText("Quick Sync"),
         .day = kWednesday,
         .startHour = 13,
         .endHour = 13,
         .endMinute = 15},
        {.id = "preview-overlap-a",
         .calendarID = work,
         .title = demoText("Long Block"),
         .day = kWednesday,
         .startHour = 15,
         .endHour = 17},
        {.id = "preview-overlap-b",
         .calendarID = project,
         .title = demoText("Squeeze-In"),
         .day = kWednesday,
         .startHour = 15,
         .startMinute = 30,
         .endHour = 16,
         .endMinute = 30},
    };

    // The array is passed as a span, which owns nothing, so it has to live until the call returns;
    // as a local it does. Here the offsets become dates: the first row, day 0 with hours 9 and 10,
    // turns into Monday 09:00 to 10:00 local time.
    return buildWeekFixtures(rows, time);
}

}  // namespace orvu::preview_fixtures
