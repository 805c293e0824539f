#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuPersistence/StoreConfiguration.h"

namespace orvu {

class Calendar;
class Clock;
class DirectoryRoom;
class ModelContainer;
class ModelContext;
class TaskItem;
class TaskList;

// The video service of a demo meeting: its name, the colour a meeting of it
// gets and the shape of its made-up join link.
enum class DemoConferenceKind : std::uint8_t { googleMeet = 0, zoom = 1, teams = 2 };

// The demo store could not be made or filled. `reason` is the underlying
// error's text; what() reads "Demo store could not be <stage>: <reason>".
class DemoContainerError : public std::runtime_error {
public:
    enum class Stage { open, save };
    DemoContainerError(Stage stage, QString reason);
    Stage stage() const { return m_stage; }
    const QString& reason() const { return m_reason; }

private:
    Stage m_stage;
    QString m_reason;
};

// Optional event fields a demo row may pass to the record's initialiser;
// everything not given stays absent, except the type: a row without one is
// an ordinary event, of type "default" as Google types those.
struct DemoEventExtras {
    std::optional<QString> recurrenceRule;
    std::optional<QString> eventType;
    std::optional<QString> birthdayContact;
    std::optional<QString> birthdayType;
    std::optional<bool> googleStatusPropertiesHydrated;
    std::optional<QString> sourceTitle;
    std::optional<QString> sourceURL;
};

// The demo data set: an in-memory store holding seven months of the demo
// user's calendars, task lists, tasks and rooms around the demo anchor
// (Thursday 1 April 2027, 09:41 Europe/Warsaw). Every value is fixed; dates
// follow the anchor in the Europe/Warsaw calendar, texts are looked up in the
// "DemoContent" translation table, and the only wall-clock reads (the rooms'
// fetch time and the travel block's modification time) go through the clock
// the caller passes. Identifiers and dates never depend on the process's time
// zone or locale.
//
// Every function is safe to call from any thread; records are returned new
// and not inserted, for the caller's context.
//
//   auto container = CalendarDemoFixtures::makeContainer(clock);  // throws DemoContainerError
namespace CalendarDemoFixtures {

// ---- Store: container, calendars, task lists, tasks, rooms ----

// A new V5 container in a private temporary file (in $XDG_RUNTIME_DIR when
// set, else the temporary folder; removed with the container; in memory when
// no temporary folder can be made), whose commits never wait for the disk,
// filled and saved. Throws DemoContainerError
// when the container cannot be opened or the fill cannot be saved; no
// half-filled container is ever returned.
std::shared_ptr<ModelContainer> makeContainer(const Clock& clock);
// The same, opened with `configuration` (V5 schema and its migration plan).
std::shared_ptr<ModelContainer> makeContainer(const Clock& clock, const StoreConfiguration& configuration);
// Inserts calendars, events, task lists, tasks and rooms, in that order, and
// saves once. Throws DemoContainerError (Stage::save) when the save fails.
void populate(ModelContext& context, const Clock& clock);

std::vector<std::shared_ptr<Calendar>> makeCalendars();
std::vector<std::shared_ptr<TaskList>> makeTaskLists();
std::vector<std::shared_ptr<TaskItem>> makeTasks();
// Every room's `fetchedAt` is `clock.now()`.
std::vector<std::shared_ptr<DirectoryRoom>> makeRooms(const Clock& clock);

// The start of the anchor's day in the demo calendar.
Date today();
// The calendar day `daysFromToday` after `from`'s day (demo calendar), at
// 00:00 UTC, as Google Tasks keeps due dates.
Date dueDate(int daysFromToday, Date from);

// ---- Date range and the day loop ----

// The first day of the anchor's month less three months, up to (excluded) the
// same day plus four months: 1 January to 1 August 2027, Warsaw midnights.
GregorianCalendar::DateInterval demoDateRange();
// Every demo event, in generation order: the day loop over the range, the
// travel block before the anchor week's Monday lunch (`lastModified` =
// `clock.now()`), then the fixed-date events.
std::vector<std::shared_ptr<Event>> makeEvents(const Clock& clock);
// The day's week-of-year in the demo calendar plus one (54 for 1 January 2027).
int weekNumber(Date day);

// Day groups. `day` is a midnight of the demo calendar, `week` weekNumber(day).
std::vector<std::shared_ptr<Event>> mondayEvents(Date day, int week);
std::vector<std::shared_ptr<Event>> tuesdayEvents(Date day, int week);
std::vector<std::shared_ptr<Event>> wednesdayEvents(Date day);
std::vector<std::shared_ptr<Event>> thursdayEvents(Date day, int week);
std::vector<std::shared_ptr<Event>> fridayEvents(Date day, int week);
// The all-day working-location row that opens Wednesday to Friday.
std::shared_ptr<Event> makeWorkingLocation(Date day, bool atHome);
// The one-off events of 2027 (birthdays, offsite, absences, dentist, invitation).
std::vector<std::shared_ptr<Event>> fixedDateEvents();
// The invitation still awaiting the demo user's answer, on `day` at 12:00.
std::shared_ptr<Event> makePendingInvite(Date day);

// ---- Builders, identifiers, colours, links ----

// Gregorian, Europe/Warsaw, weeks from Monday with at least four days in the
// first week (ISO week numbers), naming months and weekdays in the current
// locale as it is at the call.
GregorianCalendar demoCalendar();
// The demo anchor: 1 April 2027, 09:41 Europe/Warsaw (the `lastModified` of
// every demo event).
Date demoAnchor();
// value = value * 33 + byte over the UTF-8 bytes, wrapping; callers pass 5381.
std::uint64_t demoHash(const QString& text, std::uint64_t seed = 5381);

// The demo user's work, personal and family addresses.
const QString& workEmail();
const QString& personalEmail();
const QString& familyEmail();
// A colleague's or contact's address: the lower-case local part at the demo
// mail domain.
QString peopleEmail(const QString& localPart);
// A room's address at Google's resource-calendar domain.
QString roomEmail(const QString& key);

// A demo text: `english` looked up in the "DemoContent" table; the second form
// fills the table entry's "%1" with `argument` (never translated).
QString demoText(const QString& english);
QString demoText(const QString& english, const QString& argument);

// "%04d%02d%02d" of the date's day in the demo calendar ("20270406").
QString dateKey(Date date);
// "1" ... "11", derived from the key's demo hash.
QString defaultColorID(const QString& key);
// calendarID + "-" + key + "-" + dateKey(day): a row that carries a rule is
// the day's row of the series calendarID + "-" + key (SeriesDayRows).
QString eventID(const QString& calendarID, const QString& key, Date day);

QString conferenceName(DemoConferenceKind kind);
QString conferenceColorID(DemoConferenceKind kind);
// The https join link of `linkKey` (key + "-" + date key) for the service.
QString conferenceLink(const QString& linkKey, DemoConferenceKind kind);

// `day` at hour:minute (Warsaw wall clock; a skipped time moves forward, a
// repeated one takes its first occurrence).
Date timeOnDay(Date day, int hour, int minute);

// A demo row: id and Google id from calendar, key and day; Europe/Warsaw;
// synced; last modified at the anchor; colour `colorID` or the key's default;
// type `extras.eventType`, else "default".
std::shared_ptr<Event> makeEvent(const QString& key, Date day, const QString& calendarID,
                                 const QString& title, int hour, int minute, int durationMinutes,
                                 bool isAllDay = false, const std::optional<QString>& location = std::nullopt,
                                 const std::optional<QString>& colorID = std::nullopt,
                                 const DemoEventExtras& extras = {});
// A demo meeting: as makeEvent with the conference's colour, then the
// conference name and link, the guest list and the organiser (the first guest
// flagged organiser).
std::shared_ptr<Event> makeMeeting(const QString& key, Date day, const QString& calendarID,
                                   const QString& title, int hour, int minute, int durationMinutes,
                                   DemoConferenceKind conference, const std::optional<QString>& location,
                                   const QList<EventAttendee>& attendees,
                                   const std::optional<QString>& recurrenceRule = std::nullopt);
// Sets conference name, link, guests and organiser on a built row.
void applyMeeting(Event& event, const QString& key, Date day, DemoConferenceKind conference,
                  const QList<EventAttendee>& attendees);
// Focus-time settings: decline only new conflicting invitations, do not
// disturb, the localised decline message, status properties hydrated.
void applyFocusTime(Event& event);

// ---- Attendee lists ----

const QList<EventAttendee>& standupAttendees();
const QList<EventAttendee>& oneOnOneAttendees();
const QList<EventAttendee>& designReviewAttendees();
const QList<EventAttendee>& externalCallAttendees();
const QList<EventAttendee>& roomMeetingAttendees();
const QList<EventAttendee>& declinedReviewAttendees();
const QList<EventAttendee>& productDemoAttendees();
const QList<EventAttendee>& allHandsAttendees();
// The demo user with `selfResponse`, then Ines (accepted; organiser).
QList<EventAttendee> peerInviteAttendees(const QString& selfResponse);
// A guest of a demo list: no profile id, not flagged self, resource only when
// `isResource`.
EventAttendee demoAttendee(const QString& email, const QString& displayName, const QString& response,
                           bool isOrganizer, bool optional = false, bool isResource = false);

// ---- Demo free/busy ----

// Busy windows as (start, end) minutes from the start of a queried range.
std::vector<std::pair<double, double>> busyWindows(const QString& email);
// The free/busy answer of demo mode: per calendar id, in order, the busy
// windows of busyWindows() placed after `from`, each slot with a new id,
// never unavailable. No I/O; never throws; account and `to` are unused.
QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>> demoAvailability(
    QString account, QStringList calendarIDs, Date from, Date to, CancellationToken cancellation = {});

}  // namespace CalendarDemoFixtures

}  // namespace orvu
