// The editor's date rules: all-day on and off with the remembered timed
// start and length, whole-day snapping, the inclusive last day of an all-day
// range, and the normalising of the pair before a save.

#include <vector>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Editor/EventEditorDateNormalizer.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"

namespace orvu {

namespace {

constexpr double kSecondsPerDay = 86400;

// The calendar in `zone` for the current locale. Making one builds ICU
// calendars for the locale and the zone, and the editor asks for it on every
// load, date change and sentence, nearly always in the event's zone or the
// system's: the few made last are kept. A calendar is an immutable value
// (copies share its engine), so a kept one is handed out as it is.
GregorianCalendar calendarIn(const TimeZone& zone) {
    constexpr size_t kKept = 4;
    thread_local std::vector<GregorianCalendar> made;
    const QString locale = currentLocaleIdentifier();
    for (const GregorianCalendar& calendar : made)
        if (calendar.timeZone().identifier() == zone.identifier() && calendar.locale() == locale)
            return calendar;
    if (made.size() == kKept) made.erase(made.begin());
    made.emplace_back(zone, locale);
    return made.back();
}

// Noon of the day `date` falls on: every day has one, so days counted and
// added from it never land on an hour a clock change skips or repeats.
Date noonOf(const GregorianCalendar& calendar, Date date) {
    const Date day = calendar.startOfDay(date);
    return calendar.dateBySettingHour(12, 0, 0, day).value_or(day);
}

// How many calendar days lie from the day `from` falls on to the day `to` falls on.
std::optional<int> daysBetween(const GregorianCalendar& calendar, Date from, Date to) {
    return calendar.difference(CalendarComponent::Day, noonOf(calendar, from), noonOf(calendar, to));
}

// The start of the day `days` calendar days after the day `date` falls on.
Date dayStartAfter(const GregorianCalendar& calendar, int days, Date date) {
    const Date noon = noonOf(calendar, date);
    return calendar.startOfDay(calendar.adding(CalendarComponent::Day, days, noon).value_or(noon));
}

}  // namespace

GregorianCalendar EventEditorModel::editorCalendar() const {
    return calendarIn(TimeZone::named(m_selectedTimeZoneID).value_or(TimeZone::current()));
}

GregorianCalendar EventEditorModel::systemCalendar() const {
    return calendarIn(TimeZone::current());
}

Date EventEditorModel::addingDays(const GregorianCalendar& calendar, int days, Date date) const {
    return calendar.adding(CalendarComponent::Day, days, date)
        .value_or(date.addingSeconds(days * kSecondsPerDay));
}

// The start's day at `hour` o'clock on the editor calendar's wall clock (a
// clock change earlier that day moves nothing).
Date EventEditorModel::atHour(int hour) const {
    const GregorianCalendar calendar = editorCalendar();
    return calendar.dateBySettingHour(hour, 0, 0, m_startDate).value_or(calendar.startOfDay(m_startDate));
}

// The start's day at the time of day `timeSource` has, both in the editor calendar.
Date EventEditorModel::dayOfStartAtTimeOf(Date timeSource, Date fallback) const {
    const GregorianCalendar calendar = editorCalendar();
    const DateComponents time =
        calendar.components(CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second |
                                CalendarComponent::Nanosecond,
                            timeSource);
    DateComponents joined = calendar.components(
        CalendarComponent::Era | CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day,
        m_startDate);
    joined.hour = time.hour;
    joined.minute = time.minute;
    joined.second = time.second;
    joined.nanosecond = time.nanosecond;
    return calendar.date(joined).value_or(fallback);
}

bool EventEditorModel::spansWholeDays(Date from, Date to) const {
    const GregorianCalendar calendar = editorCalendar();
    return to > from && calendar.startOfDay(from) == from && calendar.startOfDay(to) == to;
}

void EventEditorModel::allDayDidChange(bool from, bool to) {
    if (from == to) return;
    if (to) {
        setPreviousTimedStartDate(m_startDate);
        setPreviousTimedDuration(
            editor::atLeast(m_endDate.secondsSince(m_startDate), kRegularDurationFloorSeconds));
        const auto dates =
            EventEditorDateNormalizer::normalizedAllDayDates(m_startDate, m_endDate, systemCalendar());
        setStartDate(dates.start);
        setPreviousStartDate(dates.start);
        setEndDate(dates.end);
        return;
    }
    if (m_previousTimedStartDate)
        setStartDate(dayOfStartAtTimeOf(*m_previousTimedStartDate, *m_previousTimedStartDate));
    setEndDate(
        m_startDate.addingSeconds(editor::atLeast(m_previousTimedDuration, kRegularDurationFloorSeconds)));
    setPreviousStartDate(m_startDate);
}

void EventEditorModel::snapDatesToAllDay() {
    const GregorianCalendar calendar = wholeDayCalendar();
    const Date start = calendar.startOfDay(m_startDate);
    setStartDate(start);
    setEndDate(addingDays(calendar, 1, start));
    setPreviousStartDate(start);
}

GregorianCalendar EventEditorModel::wholeDayCalendar() const {
    return m_isAllDay ? systemCalendar() : editorCalendar();
}

Date EventEditorModel::displayedAllDayEndDate() const {
    return wholeDayCalendar().adding(CalendarComponent::Day, -1, m_endDate).value_or(m_endDate);
}

void EventEditorModel::setAllDayEndDay(Date day) {
    const GregorianCalendar calendar = wholeDayCalendar();
    const Date first = calendar.startOfDay(m_startDate);
    const Date picked = calendar.startOfDay(day);
    const Date last = first >= picked ? first : picked;
    setEndDate(addingDays(calendar, 1, last));
}

void EventEditorModel::moveAllDayStart(Date day) {
    const GregorianCalendar calendar = wholeDayCalendar();
    const std::optional<int> counted = daysBetween(calendar, m_startDate, m_endDate);
    const int days = counted && *counted >= 2 ? *counted : 1;
    const Date start = calendar.startOfDay(day);
    setStartDate(start);
    setEndDate(dayStartAfter(calendar, days, start));
    setPreviousStartDate(start);
    m_recurrenceState->updateStartDate(start);
}

std::optional<Date> EventEditorModel::endKeepingLength(Date start) const {
    if (!(m_endDate > m_previousStartDate)) return std::nullopt;
    if (!m_isAllDay) return start.addingSeconds(m_endDate.secondsSince(m_previousStartDate));
    // The calendar the save counts whole days in.
    const GregorianCalendar calendar = wholeDayCalendar();
    const std::optional<int> days = daysBetween(calendar, m_previousStartDate, m_endDate);
    if (!days || *days < 1) return start.addingSeconds(m_endDate.secondsSince(m_previousStartDate));
    return dayStartAfter(calendar, *days, start);
}

void EventEditorModel::normalizeDatesForSave() {
    if (m_isAllDay) {
        const auto dates =
            EventEditorDateNormalizer::normalizedAllDayDates(m_startDate, m_endDate, systemCalendar());
        setStartDate(dates.start);
        setEndDate(dates.end);
    } else {
        if (!(m_endDate > m_startDate))
            setEndDate(m_startDate.addingSeconds(editor::atLeast(m_previousTimedDuration, 0) > 0
                                                     ? m_previousTimedDuration
                                                     : kRegularDurationFloorSeconds));
        setPreviousTimedDuration(
            editor::atLeast(m_endDate.secondsSince(m_startDate), kRegularDurationFloorSeconds));
    }
    setPreviousStartDate(m_startDate);
}

void EventEditorModel::setTimedRange(Date start, Date end) {
    setStartDate(start);
    setEndDate(end);
    setPreviousTimedStartDate(start);
    setPreviousTimedDuration(end.secondsSince(start));
}

}  // namespace orvu
