/*
 * Builds the demo rows for a single day from Tuesday to Friday, as lists of new events handed to
 * the caller. A group gets the day and, where its rows vary, a week number one above the
 * calendar's own. Details such as visibility or office data are put on an event through setters
 * before it joins the list. makeEvents calls the groups and adds the daily rows after them, so the
 * gaps and overlaps in a day depend on both.
 */
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

// The demo work week from Tuesday to Friday, and the all-day working-location
// row that opens Wednesday, Thursday and Friday. Each group returns its rows
// in a fixed order; rows that alternate do so on the parity of `week` (odd or
// even) or, for the Thursday flight, every third week.

namespace orvu::CalendarDemoFixtures {

namespace {

const QString kPrimary = QStringLiteral("wren-primary");
const QString kFocus = QStringLiteral("wren-focus");
const QString kProjects = QStringLiteral("wren-projects");
const QString kPersonal = QStringLiteral("wren-personal");
const QString kFitness = QStringLiteral("wren-fitness");
const QString kFamily = QStringLiteral("wren-family");

// The airline of the demo flight is made up; its home page is under a
// reserved domain so the link leads nowhere real.
const QString kAirlineHomePage = QStringLiteral("https://www.vistula-airways.example/");

// A focus-time block (its type set at construction, its settings after).
std::shared_ptr<Event> makeFocusBlock(const QString& key, Date day, const QString& title, int hour,
                                      int minute, int durationMinutes) {
    DemoEventExtras extras;
    extras.eventType = QStringLiteral("focusTime");
    // Focus blocks go on the primary calendar with colour 9, the same pair mondayEvents uses for
    // its deep-work row, so a change of look has to be made in both places.
    auto event = makeEvent(key, day, kPrimary, title, hour, minute, durationMinutes, false, std::nullopt,
                           QStringLiteral("9"), extras);
    applyFocusTime(*event);
    return event;
}

}  // namespace

// Makes the row that says where the day is worked: home on Wednesday and Thursday, the office on
// Friday. The key is the same on all three days, so the day has to tell the rows apart. The event
// type goes in at construction through `extras`, the place details afterwards through setters.
std::shared_ptr<Event> makeWorkingLocation(Date day, bool atHome) {
    const QString key = QStringLiteral("working-location");
    // Serves as both the title and the office label, so the two read the same in every language.
    const QString office = demoText(QStringLiteral("Warsaw Office"));
    DemoEventExtras extras;
    extras.eventType = QStringLiteral("workingLocation");
    extras.googleStatusPropertiesHydrated = true;
    // An all-day row still carries a length: 1440 minutes from 0:00 is one full day.
    auto event = makeEvent(key, day, kPrimary, atHome ? demoText(QStringLiteral("Home")) : office, 0, 0, 1440,
                           true, std::nullopt, defaultColorID(key), extras);
    // A home day sets the location type alone and leaves building, label, floor and desk
    // untouched.
    if (atHome) {
        event->setWorkingLocationType(QStringLiteral("homeOffice"));
    } else {
        event->setWorkingLocationType(QStringLiteral("officeLocation"));
        event->setWorkingLocationOfficeBuildingID(QStringLiteral("warsaw-hq"));
        event->setWorkingLocationOfficeLabel(office);
        event->setWorkingLocationOfficeFloorID(QStringLiteral("2"));
        event->setWorkingLocationOfficeDeskID(QStringLiteral("2.18"));
    }
    return event;
}

std::vector<std::shared_ptr<Event>> tuesdayEvents(Date day, int week) {
    // The name is passed to demoText as the argument for %1, so both weeks share one title
    // template. Week 27 takes the first name, week 28 the second.
    const QString company = week % 2 != 0 ? QStringLiteral("Raycast") : QStringLiteral("Linear");
    std::vector<std::shared_ptr<Event>> events;
    events.reserve(4);
    // The recurrence rule is just text on the row. The repetition comes from makeEvents, which
    // calls this function for each Tuesday in the range and gets a separate event every time.
    events.push_back(makeMeeting(QStringLiteral("standup"), day, kPrimary,
                                 demoText(QStringLiteral("Team stand-up")), 9, 15, 30,
                                 DemoConferenceKind::googleMeet, std::nullopt, standupAttendees(),
                                 QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=TU")));
    events.push_back(makeMeeting(QStringLiteral("customer-call"), day, kPrimary,
                                 demoText(QStringLiteral("Customer discovery \u00b7 %1"), company), 10, 30,
                                 45, DemoConferenceKind::zoom, std::nullopt, externalCallAttendees()));
    events.push_back(makeMeeting(QStringLiteral("design-crit"), day, kPrimary,
                                 demoText(QStringLiteral("Design crit")), 14, 0, 60, DemoConferenceKind::zoom,
                                 demoText(QStringLiteral("Design Studio \u00b7 2nd floor")),
                                 standupAttendees()));
    events.push_back(makeEvent(QStringLiteral("walk"), day, kFitness,
                               demoText(QStringLiteral("Walk & reset")), 16, 30, 30, false, std::nullopt,
                               QStringLiteral("2")));
    return events;
}

// Takes no week number because none of its rows alternate. The rows are in start order, and the
// focus block from 9:00 lasts 150 minutes, so it ends at 11:30 just as the daily approvals row
// begins.
std::vector<std::shared_ptr<Event>> wednesdayEvents(Date day) {
    std::vector<std::shared_ptr<Event>> events;
    events.reserve(5);
    events.push_back(makeWorkingLocation(day, true));
    events.push_back(makeFocusBlock(QStringLiteral("maker-morning"), day,
                                    demoText(QStringLiteral("Maker morning")), 9, 0, 150));
    events.push_back(makeMeeting(QStringLiteral("one-on-one"), day, kPrimary,
                                 demoText(QStringLiteral("1:1 \u00b7 Wren & Tobias")), 12, 0, 45,
                                 DemoConferenceKind::teams, std::nullopt, oneOnOneAttendees(),
                                 QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=WE")));
    events.push_back(makeEvent(QStringLiteral("research"), day, kProjects,
                               demoText(QStringLiteral("Research synthesis")), 14, 0, 90, false,
                               demoText(QStringLiteral("Library \u00b7 Quiet Room 4"))));
    // The restaurant's name and address stay as they are in every language.
    events.push_back(makeEvent(QStringLiteral("dinner"), day, kFamily,
                               demoText(QStringLiteral("Dinner with Tavi")), 19, 0, 120, false,
                               QStringLiteral("Trattoria Vela, Lipowa 8")));
    return events;
}

// Returns six rows, or seven in a week divisible by three. The 60-minute demo at 15:30 ends at
// 16:30, when the daily project updates begin.
std::vector<std::shared_ptr<Event>> thursdayEvents(Date day, int week) {
    std::vector<std::shared_ptr<Event>> events;
    events.reserve(7);
    events.push_back(makeWorkingLocation(day, true));

    auto coffee =
        makeEvent(QStringLiteral("coffee"), day, kPersonal, demoText(QStringLiteral("Coffee with Greta")), 8,
                  45, 45, false, std::nullopt, QStringLiteral("7"));
    // In calendar data `transparent` means that an event does not block time, so the coffee leaves
    // its 45 minutes free.
    coffee->setTransparency(QStringLiteral("transparent"));
    events.push_back(std::move(coffee));

    events.push_back(makeMeeting(QStringLiteral("marketing-sync"), day, kPrimary,
                                 demoText(QStringLiteral("Design review")), 9, 45, 45,
                                 DemoConferenceKind::googleMeet, std::nullopt, designReviewAttendees()));
    events.push_back(makeEvent(QStringLiteral("copy-review"), day, kProjects,
                               demoText(QStringLiteral("Review launch story")), 11, 0, 60, false,
                               std::nullopt, QStringLiteral("5")));
    events.push_back(makeFocusBlock(QStringLiteral("focus-build"), day,
                                    demoText(QStringLiteral("Focus time \u00b7 Build")), 13, 0, 120));
    events.push_back(
        makeMeeting(QStringLiteral("demo"), day, kPrimary, demoText(QStringLiteral("Weekly product demo")),
                    15, 30, 60, DemoConferenceKind::teams,
                    demoText(QStringLiteral("Atrium \u00b7 Main stage")), productDemoAttendees()));

    // `week` is the raised number: calendar week 26 arrives as 27 and gets the flight, calendar
    // week 27 arrives as 28 and gets none. Departure at 18:45 lies after the last daily row, which
    // ends at 17:00.
    if (week % 3 == 0) {
        // A flight that reads as if it had been added from a booking e-mail.
        DemoEventExtras extras;
        extras.eventType = QStringLiteral("fromGmail");
        extras.sourceTitle = QStringLiteral("Vistula Airways");
        extras.sourceURL = kAirlineHomePage;
        events.push_back(makeEvent(QStringLiteral("flight"), day, kPersonal,
                                   demoText(QStringLiteral("Flight VQ3907 to Krak\u00f3w")), 18, 45, 55,
                                   false, demoText(QStringLiteral("Warsaw City Airport \u00b7 Terminal A")),
                                   std::nullopt, extras));
    }
    return events;
}

// Returns five rows in an odd week and six in an even one; the reserve covers the larger case.
std::vector<std::shared_ptr<Event>> fridayEvents(Date day, int week) {
    const bool oddWeek = week % 2 != 0;
    std::vector<std::shared_ptr<Event>> events;
    events.reserve(6);
    events.push_back(makeWorkingLocation(day, false));

    DemoEventExtras weekly;
    weekly.recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=FR");
    events.push_back(makeEvent(QStringLiteral("weekly-review"), day, kFocus,
                               demoText(QStringLiteral("Weekly review")), 9, 0, 45, false, std::nullopt,
                               std::nullopt, weekly));

    events.push_back(makeMeeting(
        QStringLiteral("all-hands"), day, kPrimary, demoText(QStringLiteral("Company all-hands")), 10, 30, 60,
        DemoConferenceKind::googleMeet, demoText(QStringLiteral("Town Hall")), allHandsAttendees()));

    // Both variants keep the key `content`, the calendar and the slot from 13:00 to 14:30; the
    // title and the place differ.
    if (oddWeek)
        events.push_back(makeEvent(QStringLiteral("content"), day, kProjects,
                                   demoText(QStringLiteral("Edit launch video")), 13, 0, 90));
    else
        events.push_back(makeEvent(QStringLiteral("content"), day, kProjects,
                                   demoText(QStringLiteral("Record product story")), 13, 0, 90, false,
                                   demoText(QStringLiteral("Studio 3"))));

    events.push_back(makeEvent(QStringLiteral("wrap"), day, kPrimary,
                               demoText(QStringLiteral("Inbox zero & wrap-up")), 15, 30, 45, false,
                               std::nullopt, QStringLiteral("8")));

    // Listed after the wrap-up although it is earlier in the day.
    if (!oddWeek) {
        // Runs from 12:00 to 13:00, ending as the content slot starts, so the two do not overlap.
        auto gym = makeEvent(QStringLiteral("gym-lunch"), day, kFitness, demoText(QStringLiteral("Gym")), 12,
                             0, 60, false, std::nullopt, QStringLiteral("11"));
        // The setter has to run before the move below, since `gym` is null afterwards.
        gym->setVisibility(QStringLiteral("private"));
        events.push_back(std::move(gym));
    }
    return events;
}

}  // namespace orvu::CalendarDemoFixtures
