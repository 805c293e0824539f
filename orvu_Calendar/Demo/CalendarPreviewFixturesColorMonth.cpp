// The colour fixtures (the eleven event colours in one Sunday column) and the
// month fixtures (fourteen days of the current month, placed by day of month).

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixturesBuilder.h"

namespace orvu::preview_fixtures {

// Builds two groups of events by filling Event::Init directly instead of going through the week
// rows. colorEvents walks a palette and gives each entry the next one-hour slot on Sunday;
// monthEvents walks a table of timed rows, then appends two all-day events and one with a video
// conference. Both take their dates from the FixtureTime passed in and keep no state, so each call
// returns new objects.
std::vector<std::shared_ptr<Event>> colorEvents(const QString& calendarID, const FixtureTime& time) {
    struct Color {
        const char* id;
        const char* name;
    };
    // Order decides the slot: id 1 runs from 08:00 to 09:00 and id 11 from 18:00 to 19:00. The id
    // also ends the event id, so it must stay unique.
    static constexpr Color kPalette[] = {
        {"1", "Lavender"},  {"2", "Sage"},      {"3", "Grape"},   {"4", "Flamingo"},
        {"5", "Banana"},    {"6", "Tangerine"}, {"7", "Peacock"}, {"8", "Graphite"},
        {"9", "Blueberry"}, {"10", "Basil"},    {"11", "Tomato"},
    };
    constexpr int kSunday = 6;
    constexpr int kFirstHour = 8;

    std::vector<std::shared_ptr<Event>> events;
    events.reserve(std::size(kPalette));
    int hour = kFirstHour;
    for (const Color& color : kPalette) {
        Event::Init init;
        init.startDate = time.date(kSunday, hour, 0);
        init.endDate = time.date(kSunday, hour + 1, 0);
        init.lastModified = time.now();
        init.id = QStringLiteral("preview-color-") + QLatin1String(color.id);
        init.calendarID = calendarID;
        init.title = demoText(color.name);
        init.colorID = QString::fromLatin1(color.id);
        events.push_back(std::make_shared<Event>(init));
        ++hour;
    }
    return events;
}

std::vector<std::shared_ptr<Event>> monthEvents(const QString& workID, const QString& personalID,
                                                const QString& familyID, const QString& projectID,
                                                const QString& holidaysID, const FixtureTime& time) {
    struct Row {
        const char* idSuffix;
        // A reference to the caller's string, so a row must not outlive the monthEvents call.
        const QString& calendarID;
        const char* title;
        int dayOfMonth;
        int hour;
        int minute;
        int durationMinutes;
    };
    // The days stay between 2 and 28, which exist in every month, so dateInMonth never has to
    // clamp one.
    const Row rows[] = {
        {"sprint-planning", workID, "Sprint Planning", 2, 9, 0, 60},
        {"one-on-one", workID, "1:1 with manager", 3, 15, 0, 30},
        {"lunch-nils", personalID, "Lunch with Nils", 5, 12, 0, 60},
        {"quarterly-review", workID, "Quarterly Review", 8, 10, 0, 90},
        {"evening-gym", personalID, "Gym", 11, 18, 0, 75},
        {"roadmap-sync", projectID, "Roadmap Sync", 14, 14, 0, 60},
        {"client-call", workID, "Client Call", 17, 11, 0, 45},
        {"parents-visit", familyID, "Parents visit", 18, 13, 0, 120},
        {"design-crit", projectID, "Design Crit", 23, 16, 0, 60},
        {"dinner-party", personalID, "Dinner party", 26, 19, 0, 180},
        {"month-retro", workID, "Monthly Retro", 28, 10, 0, 60},
    };

    std::vector<std::shared_ptr<Event>> events;
    // The extra three are the two all-day events and the team demo appended after the loop.
    events.reserve(std::size(rows) + 3);
    for (const Row& row : rows) {
        Event::Init init;
        init.startDate = time.dateInMonth(row.dayOfMonth, row.hour, row.minute);
        // Elapsed time, so a timed fixture keeps its length across a clock change.
        init.endDate = init.startDate.addingSeconds(row.durationMinutes * 60.0);
        init.lastModified = time.now();
        init.id = QStringLiteral("preview-month-") + QLatin1String(row.idSuffix);
        init.calendarID = row.calendarID;
        init.title = demoText(row.title);
        events.push_back(std::make_shared<Event>(init));
    }

    const auto allDay = [&time](const char* id, const QString& calendarID, const char* title,
                                int dayOfMonth) {
        Event::Init init;
        init.startDate = time.dateInMonth(dayOfMonth, 0, 0);
        // The end is exclusive, so day 22 runs to 00:00 on day 23. dateInMonth clamps to the
        // month's last day, so a start on that day would get an end equal to its start; 9 and 22
        // stay clear of this.
        init.endDate = time.dateInMonth(dayOfMonth + 1, 0, 0);
        init.lastModified = time.now();
        init.id = QString::fromLatin1(id);
        init.calendarID = calendarID;
        init.title = demoText(title);
        init.isAllDay = true;
        return std::make_shared<Event>(init);
    };
    events.push_back(allDay("preview-month-dayoff", personalID, "Day Off", 22));
    events.push_back(allDay("preview-month-holiday", holidaysID, "Public Holiday", 9));

    Event::Init demo;
    demo.startDate = time.dateInMonth(20, 15, 0);
    demo.endDate = time.dateInMonth(20, 16, 0);
    demo.lastModified = time.now();
    demo.id = QStringLiteral("preview-month-team-demo");
    demo.calendarID = workID;
    demo.title = demoText("Team Demo");
    demo.location = meetLink("demo-month-xyz");
    auto teamDemo = std::make_shared<Event>(demo);
    // The link is stored twice, as the location above and as the conference link here. The
    // conference fields are set through setters on the finished event, before the pointer is moved
    // into the list and teamDemo becomes null.
    teamDemo->setConferenceLink(meetLink("demo-month-xyz"));
    teamDemo->setConferenceName(QStringLiteral("Google Meet"));
    events.push_back(std::move(teamDemo));
    return events;
}

}  // namespace orvu::preview_fixtures
