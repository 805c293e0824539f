#pragma once

// Shared by the sources of CalendarPreviewFixtures only: the time frame the
// fixtures are placed in and a table-row form of one week fixture.

#include <QtCore/QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixtures.h"

namespace orvu::preview_fixtures {

// The clock and the two calendars that place fixtures, made once per build of
// a group. The current moment is read again for every date.
class FixtureTime {
public:
    explicit FixtureTime(const CalendarPreviewFixtures::Environment& environment);

    Date now() const { return m_clock->now(); }
    Date weekStart() const;
    Date date(int dayOffset, int hour, int minute) const;
    Date dateInMonth(int dayOfMonth, int hour, int minute) const;

private:
    std::shared_ptr<Clock> m_clock;
    GregorianCalendar m_isoWeeks;  // Monday first, at least four days in the first week
    GregorianCalendar m_months;    // Monday first
};

// A sample text of the data set, through the "DemoContent" table.
QString demoText(const char* english);
// The Google Meet link of a meeting code.
QString meetLink(const char* code);
// A sample address at the preview mail domain.
QString sampleEmail(const char* localPart);

// One attendee of a fixture; a null local part stands for the user ("Me").
struct FixtureAttendee {
    const char* displayName = nullptr;
    const char* localPart = nullptr;
    const char* responseStatus = "accepted";
    bool isOrganizer = false;
    bool isOptional = false;
};

inline FixtureAttendee me(const char* responseStatus, bool isOrganizer = false) {
    return {"Me", nullptr, responseStatus, isOrganizer, false};
}

// One week fixture. Times are day offsets from the week's Monday with local
// wall-clock times; an all-day fixture gives its exclusive end day and 00:00.
struct WeekFixture {
    QString id;
    std::optional<QString> googleEventID;  // set only for an event shown in two calendars
    QString calendarID;
    QString title;
    int day = 0;
    int startHour = 0;
    int startMinute = 0;
    int endDay = -1;  // -1: the start day
    int endHour = 0;
    int endMinute = 0;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QString> eventDescription;
    std::optional<QString> colorID;
    std::optional<QString> recurrenceRule;
    std::optional<QString> recurringEventID;
    const char* meetCode = nullptr;  // a Google Meet conference
    bool meetLinkIsLocation = false;
    std::optional<QString> blockedFromCalendarID;
    std::optional<QString> transparency;
    std::vector<FixtureAttendee> attendees;
};

// The event of one row: start, then end, then the moment of building as
// lastModified; then conference, blocking, guests and organiser.
std::shared_ptr<Event> buildWeekFixture(const WeekFixture& row, const FixtureTime& time);
// The events of a table of rows, in row order.
std::vector<std::shared_ptr<Event>> buildWeekFixtures(std::span<const WeekFixture> rows,
                                                      const FixtureTime& time);

// The groups, placed in one time frame.
std::vector<std::shared_ptr<Event>> basicEvents(const FixtureTime& time);
std::vector<std::shared_ptr<Event>> colorEvents(const QString& calendarID, const FixtureTime& time);
std::vector<std::shared_ptr<Event>> edgeCaseEvents(const QString& workID, const QString& personalID,
                                                   const FixtureTime& time);
std::vector<std::shared_ptr<Event>> comboEvents(const QString& workID, const QString& personalID,
                                                const QString& projectID, const QString& familyID,
                                                const FixtureTime& time);
std::vector<std::shared_ptr<Event>> monthEvents(const QString& workID, const QString& personalID,
                                                const QString& familyID, const QString& projectID,
                                                const QString& holidaysID, const FixtureTime& time);

}  // namespace orvu::preview_fixtures
