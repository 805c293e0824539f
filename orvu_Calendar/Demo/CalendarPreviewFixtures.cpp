/*
 * Fills a model container with sample calendars and events dated relative to the current week and
 * month. makePreviewContainer opens the store, then populate inserts what makeCalendars and
 * makeEvents return and saves once; a failure to open or to save becomes a
 * CalendarPreviewFixturesError that carries the stage. FixtureTime turns day offsets and days of
 * the month into dates with the Environment's clock and time zone, and buildWeekFixture turns
 * table rows into events.
 */
#include "orvu_Calendar/Demo/CalendarPreviewFixtures.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/StoreConfiguration.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixturesBuilder.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {

using namespace preview_fixtures;

// The message gets a prefix chosen by stage, while m_reason keeps the bare reason. Any stage other
// than containerInit gets the save wording, so a new stage would need its own branch.
CalendarPreviewFixturesError::CalendarPreviewFixturesError(Stage stage, const QString& reason)
    : std::runtime_error((stage == Stage::containerInit
                              ? QStringLiteral("Preview ModelContainer init failed: ")
                              : QStringLiteral("Preview store could not be saved: "))
                             .append(reason)
                             .toStdString()),
      m_stage(stage),
      m_reason(reason) {}

namespace preview_fixtures {

namespace {

// Weekday 2 is Monday; it is set explicitly because en_US weeks start on Sunday by default. A
// minimum of 4 days gives ISO week numbers, a minimum of 1 makes week 1 the one that holds 1
// January.
GregorianCalendar calendarStartingMonday(const TimeZone& zone, int minimumDaysInFirstWeek) {
    GregorianCalendar calendar(zone, QStringLiteral("en_US"));
    calendar.setFirstWeekday(2);
    calendar.setMinimumDaysInFirstWeek(minimumDaysInFirstWeek);
    return calendar;
}

}  // namespace

// Falls back to the system clock and the current time zone where the Environment has none.
// m_months takes its zone from m_isoWeeks, so m_isoWeeks must be declared first: members are
// initialised in declaration order.
FixtureTime::FixtureTime(const CalendarPreviewFixtures::Environment& environment)
    : m_clock(environment.clock ? environment.clock : makeSystemClock()),
      m_isoWeeks(calendarStartingMonday(environment.timeZone.value_or(TimeZone::current()), 4)),
      m_months(calendarStartingMonday(m_isoWeeks.timeZone(), 1)) {}

// Finds the Monday of the current ISO week by keeping just the week and its year and turning them
// back into a date. The week's own year matters: when 31 December is a Monday it opens week 1 of
// the next year, and pairing week 1 with the old year would land almost twelve months too early.
Date FixtureTime::weekStart() const {
    const Date moment = now();
    const DateComponents week =
        m_isoWeeks.components(CalendarComponent::YearForWeekOfYear | CalendarComponent::WeekOfYear, moment);
    return m_isoWeeks.date(week).value_or(moment);
}

// Offset 0 is Monday, 6 is Sunday and -1 the Sunday before, so date(2, 9, 30) is Wednesday at
// 9:30. The time is set on the day once that is found, so a clock change earlier in the week does
// not shift the hour. A step that fails keeps the result of the step before it.
Date FixtureTime::date(int dayOffset, int hour, int minute) const {
    const Date anchor = weekStart();
    const Date day = m_isoWeeks.adding(CalendarComponent::Day, dayOffset, anchor).value_or(anchor);
    return m_isoWeeks.dateBySettingHour(hour, minute, 0, day).value_or(day);
}

// Keeps the result inside the current month: day 31 in a month of 30 days becomes 30, reached by
// adding 29 days to the first, and day 0 becomes 1.
Date FixtureTime::dateInMonth(int dayOfMonth, int hour, int minute) const {
    const Date moment = now();
    DateComponents yearAndMonth =
        m_months.components(CalendarComponent::Year | CalendarComponent::Month, moment);
    const Date monthStart = m_months.date(yearAndMonth).value_or(moment);
    // The shortest month has 28 days, so this value is valid in any month if the range is
    // unavailable.
    int lastDay = 28;
    if (const auto days = m_months.range(CalendarComponent::Day, CalendarComponent::Month, monthStart))
        lastDay = days->count();
    // std::clamp needs a lower bound no greater than the upper one, which std::max ensures even
    // for a count of 0.
    const int clampedDay = std::clamp(dayOfMonth, 1, std::max(1, lastDay));
    const Date day = m_months.adding(CalendarComponent::Day, clampedDay - 1, monthStart).value_or(monthStart);
    return m_months.dateBySettingHour(hour, minute, 0, day).value_or(day);
}

// The English text itself is the lookup key, so rewording a sample text also changes which
// translation is found.
QString demoText(const char* english) {
    return localized("DemoContent", QString::fromUtf8(english));
}

QString meetLink(const char* code) {
    return QStringLiteral("https://meet.google.com/") + QLatin1String(code);
}

QString sampleEmail(const char* localPart) {
    return QLatin1String(localPart) + QLatin1Char('@') + QLatin1String(CalendarPreviewFixtures::kMailDomain);
}

std::vector<std::shared_ptr<Event>> buildWeekFixtures(std::span<const WeekFixture> rows,
                                                      const FixtureTime& time) {
    std::vector<std::shared_ptr<Event>> events;
    events.reserve(rows.size());
    for (const WeekFixture& row : rows) events.push_back(buildWeekFixture(row, time));
    return events;
}

std::shared_ptr<Event> buildWeekFixture(const WeekFixture& row, const FixtureTime& time) {
    Event::Init init;
    init.startDate = time.date(row.day, row.startHour, row.startMinute);
    // A negative endDay means that the event ends on the day it starts. Day 1 with endDay 2 runs
    // from Tuesday into Wednesday.
    init.endDate = time.date(row.endDay < 0 ? row.day : row.endDay, row.endHour, row.endMinute);
    init.lastModified = time.now();
    init.id = row.id;
    init.googleEventID = row.googleEventID;
    init.calendarID = row.calendarID;
    init.title = row.title;
    init.isAllDay = row.isAllDay;
    // A row that sets meetLinkIsLocation needs a meetCode too, since the link is built from it;
    // the row's own location is then ignored.
    init.location = row.meetLinkIsLocation ? std::optional<QString>(meetLink(row.meetCode)) : row.location;
    init.eventDescription = row.eventDescription;
    init.colorID = row.colorID;
    init.recurrenceRule = row.recurrenceRule;
    init.recurringEventID = row.recurringEventID;
    init.syncState = SyncState::synced;
    auto event = std::make_shared<Event>(init);

    if (row.meetCode) {
        event->setConferenceLink(meetLink(row.meetCode));
        event->setConferenceName(QStringLiteral("Google Meet"));
    }
    if (row.blockedFromCalendarID) event->setBlockedFromCalendarID(row.blockedFromCalendarID);
    if (row.transparency) event->setTransparency(row.transparency);
    if (!row.attendees.empty()) {
        QList<Event::Attendee> attendees;
        std::optional<QString> organizerEmail;
        for (const FixtureAttendee& person : row.attendees) {
            // An attendee without a local part stands for the account itself.
            const QString email =
                person.localPart ? sampleEmail(person.localPart) : CalendarPreviewFixtures::accountEmail();
            attendees.append(Event::Attendee(email, std::nullopt, QString::fromUtf8(person.displayName),
                                             QString::fromLatin1(person.responseStatus), person.isOrganizer,
                                             person.isOptional, std::nullopt, std::nullopt));
            // With several organizers the last one wins; with none the organizer's address stays
            // empty.
            if (person.isOrganizer) organizerEmail = email;
        }
        event->setAttendeesJSON(CalendarPreviewFixtures::encodeAttendees(attendees));
        event->setOrganizerEmail(organizerEmail);
    }
    return event;
}

}  // namespace preview_fixtures

// Asks DemoMode once, on the first call, and keeps the answer, so the reference stays valid and a
// later change in DemoMode is not picked up.
const QString& CalendarPreviewFixtures::accountEmail() {
    static const QString email = DemoMode::primaryAccountEmail();
    return email;
}

std::shared_ptr<ModelContainer> CalendarPreviewFixtures::makePreviewContainer(
    const Environment& environment) {
    return makePreviewContainer(StoreConfiguration::memory(), environment);
}

// The try block covers the opening alone, because populate reports its own failure with the save
// stage; catching that here would relabel it as containerInit.
std::shared_ptr<ModelContainer> CalendarPreviewFixtures::makePreviewContainer(
    const StoreConfiguration& configuration, const Environment& environment) {
    std::shared_ptr<ModelContainer> container;
    try {
        container = ModelContainer::open(configuration, OrvuSchemaV1::schema(), OrvuMigrationPlan::plan());
    } catch (const std::exception& error) {
        throw CalendarPreviewFixturesError(CalendarPreviewFixturesError::Stage::containerInit,
                                           QString::fromStdString(error.what()));
    }
    const auto context = container->makeContext();
    populate(*context, environment);
    return container;
}

// Calendars and events share one save at the end. An exception from building or inserting them
// passes through unwrapped.
void CalendarPreviewFixtures::populate(ModelContext& context, const Environment& environment) {
    for (const auto& calendar : makeCalendars()) context.insert(calendar);
    for (const auto& event : makeEvents(environment)) context.insert(event);
    try {
        context.save();
    } catch (const std::exception& error) {
        throw CalendarPreviewFixturesError(CalendarPreviewFixturesError::Stage::save,
                                           QString::fromStdString(error.what()));
    }
}

std::vector<std::shared_ptr<Calendar>> CalendarPreviewFixtures::makeCalendars() {
    struct Row {
        const char* googleID;
        const char* name;
        const char* colorHex;
        bool isPrimary;
        const char* accessRole;
    };
    static constexpr Row kRows[] = {
        {kWorkCalendarID, "Work", "#4285f4", true, "owner"},
        {kPersonalCalendarID, "Personal", "#33b679", false, "owner"},
        {kFamilyCalendarID, "Family", "#e67c73", false, "writer"},
        {kBirthdaysCalendarID, "Birthdays", "#fbd75b", false, "reader"},
        {kProjectCalendarID, "Project Alpha", "#9c27b0", false, "writer"},
        {kHolidaysCalendarID, "Holidays", "#616161", false, "reader"},
    };
    std::vector<std::shared_ptr<Calendar>> calendars;
    calendars.reserve(std::size(kRows));
    // Numbers the calendars by table position, from 0 for Work to 5 for Holidays, so moving a row
    // changes its sort order.
    qint64 sortOrder = 0;
    for (const Row& row : kRows) {
        const QString googleID = QString::fromLatin1(row.googleID);
        calendars.push_back(std::make_shared<Calendar>(
            Calendar::compoundID(googleID, accountEmail()), googleID, demoText(row.name),
            QString::fromLatin1(row.colorHex), true, row.isPrimary, QString::fromLatin1(row.accessRole),
            sortOrder++, accountEmail()));
    }
    return calendars;
}

std::vector<std::shared_ptr<Event>> CalendarPreviewFixtures::makeEvents(const Environment& environment) {
    const FixtureTime time(environment);
    const QString work = QString::fromLatin1(kWorkCalendarID);
    const QString personal = QString::fromLatin1(kPersonalCalendarID);
    const QString family = QString::fromLatin1(kFamilyCalendarID);
    const QString project = QString::fromLatin1(kProjectCalendarID);
    const QString holidays = QString::fromLatin1(kHolidaysCalendarID);

    auto events = basicEvents(time);
    const auto append = [&events](std::vector<std::shared_ptr<Event>> group) {
        events.insert(events.end(), std::make_move_iterator(group.begin()),
                      std::make_move_iterator(group.end()));
    };
    append(colorEvents(work, time));
    append(edgeCaseEvents(work, personal, time));
    // comboEvents takes project before family, monthEvents family before project. All are QString,
    // so the compiler would accept a swapped pair and events would land in the wrong calendars.
    append(comboEvents(work, personal, project, family, time));
    append(monthEvents(work, personal, family, project, holidays, time));
    return events;
}

// Builds this group alone with its own FixtureTime. To line up with events from another call, pass
// an Environment with the same time zone and a clock that falls in the same week.
std::vector<std::shared_ptr<Event>> CalendarPreviewFixtures::makeColorEvents(const QString& calendarID,
                                                                             const Environment& environment) {
    return colorEvents(calendarID, FixtureTime(environment));
}

std::vector<std::shared_ptr<Event>> CalendarPreviewFixtures::makeEdgeCaseEvents(
    const QString& workID, const QString& personalID, const Environment& environment) {
    return edgeCaseEvents(workID, personalID, FixtureTime(environment));
}

std::vector<std::shared_ptr<Event>> CalendarPreviewFixtures::makeComboEvents(const QString& workID,
                                                                             const QString& personalID,
                                                                             const QString& projectID,
                                                                             const QString& familyID,
                                                                             const Environment& environment) {
    return comboEvents(workID, personalID, projectID, familyID, FixtureTime(environment));
}

std::vector<std::shared_ptr<Event>> CalendarPreviewFixtures::makeMonthEvents(
    const QString& workID, const QString& personalID, const QString& familyID, const QString& projectID,
    const QString& holidaysID, const Environment& environment) {
    return monthEvents(workID, personalID, familyID, projectID, holidaysID, FixtureTime(environment));
}

Date CalendarPreviewFixtures::weekStart(const Environment& environment) {
    return FixtureTime(environment).weekStart();
}

Date CalendarPreviewFixtures::date(int dayOffset, int hour, int minute, const Environment& environment) {
    return FixtureTime(environment).date(dayOffset, hour, minute);
}

Date CalendarPreviewFixtures::dateInMonth(int dayOfMonth, int hour, int minute,
                                          const Environment& environment) {
    return FixtureTime(environment).dateInMonth(dayOfMonth, hour, minute);
}

// The result may be empty, and buildWeekFixture hands it to the event as it is.
std::optional<QString> CalendarPreviewFixtures::encodeAttendees(const QList<Event::Attendee>& attendees) {
    return Event::attendeesJSONText(attendees);
}

}  // namespace orvu
