/*
 * Builds the demo calendar's events as one list by walking day by day through seven months around
 * the demo anchor date. makeEvents takes the span from demoDateRange, picks a group for each
 * weekday and adds the daily rows from Monday to Friday, then one travel block and last the
 * fixed-date rows. The groups get a week number one above the calendar's own, and its parity
 * selects the variant of an alternating row. The clock is used here just to stamp the travel
 * block.
 */
#include <QtCore/QCoreApplication>
#include <stdexcept>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

namespace orvu::CalendarDemoFixtures {

namespace {

const QString kPrimary = QStringLiteral("wren-primary");

// Moves the rows of `more` to the end of `events` and drops null pointers, so rows added this way
// can be dereferenced later without a check.
void append(std::vector<std::shared_ptr<Event>>& events, std::vector<std::shared_ptr<Event>> more) {
    for (auto& event : more)
        if (event) events.push_back(std::move(event));
}

// The three rows that close every working day.
void appendDailyRows(std::vector<std::shared_ptr<Event>>& events, Date day) {
    events.push_back(makeEvent(QStringLiteral("inbox"), day, kPrimary,
                               demoText(QStringLiteral("Inbox & priorities")), 8, 0, 30));
    events.push_back(makeEvent(QStringLiteral("approvals"), day, kPrimary,
                               demoText(QStringLiteral("Review & approvals")), 11, 30, 15));
    events.push_back(makeEvent(QStringLiteral("project-updates"), day, kPrimary,
                               demoText(QStringLiteral("Project updates")), 16, 30, 30));
}

// The travel block that leads to `lunch`: 45 minutes before it, same
// calendar, place and colour, stamped with the clock's time.
std::shared_ptr<Event> makeTravelBlock(const Event& lunch, const Clock& clock) {
    // The block ends where lunch begins: lunch at 12:30 gives 11:45 to 12:30. The 2700 seconds set
    // below are the same 45 minutes, so both numbers have to change together.
    const auto start = demoCalendar().adding(CalendarComponent::Minute, -45, lunch.startDate());
    if (!start) throw std::logic_error("the travel block has no start");
    Event::Init init;
    init.id = Event::travelBlockID(lunch.id());
    init.googleEventID = init.id;
    init.calendarID = lunch.calendarID();
    init.title = QCoreApplication::translate("TravelBlocks", "Travel to %1").arg(lunch.title());
    init.startDate = *start;
    init.endDate = lunch.startDate();
    init.isAllDay = false;
    init.timeZone = lunch.timeZone();
    init.location = lunch.location();
    init.colorID = lunch.colorID();
    init.syncState = SyncState::synced;
    init.lastModified = clock.now();
    auto block = std::make_shared<Event>(init);
    block->setTravelSourceEventID(lunch.id());
    block->setTravelDurationSeconds(2700);
    block->setTravelDistanceMeters(5200);
    return block;
}

}  // namespace

// Returns a start and a length in seconds, from three months before the anchor's month to four
// months after it. An anchor in June gives 1 March up to 1 October, and makeEvents leaves the end
// day out. Months are counted from the first because that day exists in every month, whereas a
// 31st does not.
GregorianCalendar::DateInterval demoDateRange() {
    const GregorianCalendar calendar = demoCalendar();
    const auto anchor = calendar.components(CalendarComponent::Year | CalendarComponent::Month, demoAnchor());
    DateComponents firstOfMonth;
    firstOfMonth.year = anchor.year;
    firstOfMonth.month = anchor.month;
    firstOfMonth.day = 1;
    const auto monthStart = calendar.date(firstOfMonth);
    if (!monthStart) throw std::logic_error("the demo month has no first day");
    const auto start = calendar.adding(CalendarComponent::Month, -3, *monthStart);
    const auto end = calendar.adding(CalendarComponent::Month, 4, *monthStart);
    if (!start || !end) throw std::logic_error("the demo range has no bounds");
    return {*start, end->secondsSince(*start)};
}

// Must stay equal to `week` in makeEvents (calendar week 27 yields 28), or the two would disagree
// on which weeks are odd.
int weekNumber(Date day) {
    return demoCalendar().component(CalendarComponent::WeekOfYear, day) + 1;
}

std::vector<std::shared_ptr<Event>> makeEvents(const Clock& clock) {
    const GregorianCalendar calendar = demoCalendar();
    const auto range = demoDateRange();
    const Date end = range.end();
    std::vector<std::shared_ptr<Event>> events;
    // The walk yields at most 45 rows a week over about 31 weeks, so near 1400. The figure saves
    // reallocations and sets no limit.
    events.reserve(1600);

    for (Date day = range.start; day < end;) {
        const auto parts =
            calendar.components(CalendarComponent::Weekday | CalendarComponent::WeekOfYear, day);
        // Weekdays run from 1 for Sunday to 7 for Saturday. A missing weekday becomes 0 and
        // reaches the default branch, where no group matches but the daily rows are still added.
        const int weekday = parts.weekday.value_or(0);
        const int weekOfYear = parts.weekOfYear.value_or(0);
        const int week = weekOfYear + 1;
        switch (weekday) {
            case 1:
                events.push_back(makeEvent(QStringLiteral("family-lunch"), day, QStringLiteral("wren-family"),
                                           demoText(QStringLiteral("Sunday family lunch")), 13, 0, 120));
                break;
            case 7:
                // Tests the calendar's own number, not `week`: calendar week 27 has a run, while a
                // group called in that week sees 28 and uses its even variant.
                if (weekOfYear % 2 == 1)
                    events.push_back(makeEvent(QStringLiteral("weekend-run"), day,
                                               QStringLiteral("wren-fitness"),
                                               demoText(QStringLiteral("Morning run")), 9, 0, 60, false,
                                               std::nullopt, QStringLiteral("10")));
                break;
            default:
                switch (weekday) {
                    case 2:
                        append(events, mondayEvents(day, week));
                        break;
                    case 3:
                        append(events, tuesdayEvents(day, week));
                        break;
                    case 4:
                        append(events, wednesdayEvents(day));
                        break;
                    case 5:
                        append(events, thursdayEvents(day, week));
                        break;
                    case 6:
                        append(events, fridayEvents(day, week));
                        break;
                }
                appendDailyRows(events, day);
                break;
        }
        // Steps by a calendar day, since a day with a clock change lasts 23 or 25 hours and adding
        // 86400 seconds would move `day` off midnight.
        const auto next = calendar.adding(CalendarComponent::Day, 1, day);
        if (!next) throw std::logic_error("the demo range has no next day");
        day = *next;
    }

    // The travel block belongs to the lunch in the anchor's week. Its id is built from the first
    // day of that week, so it matches only if weeks in demoCalendar begin on Monday, the day lunch
    // is created for. Without a match no block is added.
    if (const auto anchorWeek = calendar.dateInterval(CalendarComponent::WeekOfYear, demoAnchor())) {
        const QString lunchID =
            eventID(QStringLiteral("wren-personal"), QStringLiteral("lunch"), anchorWeek->start);
        for (const auto& event : events) {
            if (event->id() == lunchID) {
                events.push_back(makeTravelBlock(*event, clock));
                // Leaving the loop at once is required: push_back may reallocate the vector, which
                // invalidates the loop's iterators and the `event` reference.
                break;
            }
        }
    }

    append(events, fixedDateEvents());
    return events;
}

std::vector<std::shared_ptr<Event>> mondayEvents(Date day, int week) {
    const bool oddWeek = week % 2 != 0;
    std::vector<std::shared_ptr<Event>> events;
    events.reserve(6);

    DemoEventExtras weekly;
    weekly.recurrenceRule = QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO");
    events.push_back(makeEvent(QStringLiteral("weekly-plan"), day, QStringLiteral("wren-focus"),
                               demoText(QStringLiteral("Plan the week")), 8, 30, 45, false, std::nullopt,
                               std::nullopt, weekly));

    events.push_back(makeMeeting(
        QStringLiteral("product-sync"), day, kPrimary, demoText(QStringLiteral("Product & design sync")), 10,
        30, 45, DemoConferenceKind::googleMeet, demoText(QStringLiteral("Aula")), roomMeetingAttendees()));

    // Both variants share the key `lunch`, so makeEvents can find the row by id in odd and even
    // weeks alike. The even one has a place, which the travel block copies.
    if (oddWeek)
        events.push_back(makeEvent(QStringLiteral("lunch"), day, QStringLiteral("wren-personal"),
                                   demoText(QStringLiteral("Lunch break")), 12, 30, 60));
    else
        events.push_back(makeEvent(QStringLiteral("lunch"), day, QStringLiteral("wren-personal"),
                                   demoText(QStringLiteral("Lunch with Lotte")), 12, 30, 60, false,
                                   QStringLiteral("Bistro Wrzos, Plac Klonowy")));

    DemoEventExtras focus;
    focus.eventType = QStringLiteral("focusTime");
    auto deepWork = makeEvent(QStringLiteral("deep-work"), day, kPrimary,
                              demoText(QStringLiteral("Deep work \u00b7 Product strategy")), 14, 0, 120,
                              false, std::nullopt, QStringLiteral("9"), focus);
    applyFocusTime(*deepWork);
    events.push_back(std::move(deepWork));

    events.push_back(makeMeeting(QStringLiteral("partner-sync"), day, kPrimary,
                                 demoText(QStringLiteral("Partner sync")), 16, 0, 30,
                                 DemoConferenceKind::teams, std::nullopt, externalCallAttendees()));

    // Either branch brings the total to six rows. The brand review runs from 16:30 to 17:15 and so
    // overlaps the daily project updates at 16:30.
    if (oddWeek)
        events.push_back(makeMeeting(
            QStringLiteral("brand-review"), day, kPrimary, demoText(QStringLiteral("Brand review")), 16, 30,
            45, DemoConferenceKind::googleMeet, std::nullopt, declinedReviewAttendees()));
    else
        events.push_back(makeEvent(QStringLiteral("gym"), day, QStringLiteral("wren-fitness"),
                                   demoText(QStringLiteral("Strength training")), 18, 0, 75, false,
                                   demoText(QStringLiteral("Studio Rytm, Warsaw"))));
    return events;
}

}  // namespace orvu::CalendarDemoFixtures
