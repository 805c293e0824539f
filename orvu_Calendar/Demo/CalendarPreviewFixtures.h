#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

class Calendar;
class Clock;
class ModelContainer;
class ModelContext;
struct StoreConfiguration;

// The preview store could not be handed out: the in-memory container could not
// be made, or filling it failed. Nothing half-filled is ever returned;
// `reason()` carries the underlying error's description.
class CalendarPreviewFixturesError : public std::runtime_error {
public:
    enum class Stage {
        containerInit,  // the container could not be opened
        save,           // the fixtures could not be saved into it
    };

    CalendarPreviewFixturesError(Stage stage, const QString& reason);

    Stage stage() const { return m_stage; }
    const QString& reason() const { return m_reason; }

private:
    Stage m_stage;
    QString m_reason;
};

// The preview data set: six calendars of one account and a fixed set of events
// that push the calendar views to their edges, in a fresh in-memory store. Unit-
// test runs of the application open it in place of the user's store.
//
// Every week fixture lies in the current week (Monday 00:00 of the current ISO
// week, local time, is the anchor; day offset 0 is Monday, 6 Sunday), the month
// fixtures on fixed days of the current month. "Current" and "local" come from
// the Environment: its clock (the system clock when absent) and its zone (the
// device's zone when absent), read again for every date, so a test pins the
// week with a ManualClock and a named zone.
//
//   auto container = CalendarPreviewFixtures::makePreviewContainer({clock,
//   *TimeZone::named("Europe/Warsaw")});
//
// All members are static, run on the caller's thread and keep no state beyond
// accountEmail(). Built events are new objects in no context; only
// populate() inserts them.
struct CalendarPreviewFixtures {
    // Where the fixtures read the current moment and their wall-clock zone.
    struct Environment {
        std::shared_ptr<Clock> clock;      // absent: the system clock
        std::optional<TimeZone> timeZone;  // absent: TimeZone::current()
    };

    // The calendars' Google identifiers. Events name their calendar by these
    // (not by the calendar record id).
    static constexpr const char* kWorkCalendarID = "work";
    static constexpr const char* kPersonalCalendarID = "personal";
    static constexpr const char* kFamilyCalendarID = "family";
    // Google's contacts-birthdays calendar, which Event::isBirthday() recognises.
    static constexpr const char* kBirthdaysCalendarID = "addressbook#contacts@group.v.calendar.google";
    static constexpr const char* kProjectCalendarID = "project-alpha";
    static constexpr const char* kHolidaysCalendarID = "holidays";
    // The mail domain of every sample attendee other than the user (RFC 2606).
    static constexpr const char* kMailDomain = "orvu-preview.example";

    // The account every preview calendar belongs to and the address of the
    // attendee shown as "Me": the demo user's primary account, read once.
    static const QString& accountEmail();

    // A new in-memory store at the first schema version, filled with
    // makeCalendars() and makeEvents(). Throws CalendarPreviewFixturesError
    // (containerInit when the container cannot be made, save when filling it
    // fails); never returns a partly filled store.
    static std::shared_ptr<ModelContainer> makePreviewContainer(const Environment& environment = {});
    // The same, in the store that `configuration` describes.
    static std::shared_ptr<ModelContainer> makePreviewContainer(const StoreConfiguration& configuration,
                                                                const Environment& environment = {});
    // Inserts the calendars, then the events, then saves. A failed save throws
    // CalendarPreviewFixturesError (save); the context keeps the unsaved inserts.
    static void populate(ModelContext& context, const Environment& environment = {});

    // The six calendars, in sort order; new objects on each call.
    static std::vector<std::shared_ptr<Calendar>> makeCalendars();
    // The 25 basic fixtures, then the colour, edge-case, combination and month
    // groups (71 events); new objects on each call.
    static std::vector<std::shared_ptr<Event>> makeEvents(const Environment& environment = {});

    // The eleven event colours side by side on Sunday, 08:00 to 19:00.
    static std::vector<std::shared_ptr<Event>> makeColorEvents(const QString& calendarID,
                                                               const Environment& environment = {});
    // Ten events with extreme texts on Monday, Tuesday, Wednesday and Saturday.
    static std::vector<std::shared_ptr<Event>> makeEdgeCaseEvents(const QString& workID,
                                                                  const QString& personalID,
                                                                  const Environment& environment = {});
    // Eleven events that pair long or unusual titles with the other features.
    static std::vector<std::shared_ptr<Event>> makeComboEvents(const QString& workID,
                                                               const QString& personalID,
                                                               const QString& projectID,
                                                               const QString& familyID,
                                                               const Environment& environment = {});
    // Fourteen events on fourteen different days of the current month.
    static std::vector<std::shared_ptr<Event>> makeMonthEvents(
        const QString& workID, const QString& personalID, const QString& familyID, const QString& projectID,
        const QString& holidaysID, const Environment& environment = {});

    // 00:00 local time on the Monday of the current ISO week (which may lie in
    // December of the previous year); the current moment when no such date
    // can be formed.
    static Date weekStart(const Environment& environment = {});
    // `hour`:`minute` local time on the day `dayOffset` days after weekStart().
    // A wall time that a daylight-saving change skips gives the first time
    // after the gap; one that it repeats gives its first occurrence.
    static Date date(int dayOffset, int hour, int minute, const Environment& environment = {});
    // `hour`:`minute` local time on a day of the current month; the day is
    // clamped to the month (at least 1, at most its last day). Gaps and
    // repeats as for date().
    static Date dateInMonth(int dayOfMonth, int hour, int minute, const Environment& environment = {});

    // The attendee list as compact JSON (Event's attendee text, absent fields
    // left out); absent when it cannot be encoded.
    static std::optional<QString> encodeAttendees(const QList<Event::Attendee>& attendees);
};

}  // namespace orvu
