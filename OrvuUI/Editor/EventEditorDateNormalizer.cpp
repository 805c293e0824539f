/*
 * Works out the start and end to save from an edited pair, counting whole days by the calendar.
 * recurringSeriesDates() first decides whether the edit shifts the whole series, using
 * seriesStart() to tell if the occurrence is the first one. If so, the edited pair replaces the
 * master's; if not, the master keeps its day and takes the edited length and, for timed events,
 * the edited time. Pairs that end no later than they start get a fallback length.
 */
#include "OrvuUI/Editor/EventEditorDateNormalizer.h"

#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Time/DateFormat.h"

namespace orvu {
namespace {

constexpr double kDaySeconds = 86'400;
constexpr double kHourSeconds = 3'600;

// A day can last 23 or 25 hours when the clocks change, so the calendar does the step; 86,400
// seconds per day serve only when it gives no date.
Date addingDays(const GregorianCalendar& calendar, Date date, int days) {
    return calendar.adding(CalendarComponent::Day, days, date)
        .value_or(date.addingSeconds(days * kDaySeconds));
}

// `timeSource`'s wall-clock time on `daySource`'s day. A time the day skips
// gives the next existing time (without the fraction of a second); a time it
// repeats gives its first occurrence.
std::optional<Date> wallTimeOnDay(Date daySource, Date timeSource, const GregorianCalendar& calendar) {
    const DateComponents time = calendar.components(
        CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second, timeSource);
    if (!time.hour || !time.minute || !time.second) return std::nullopt;
    const auto whole = calendar.dateBySettingHour(*time.hour, *time.minute, *time.second, daySource);
    if (!whole) return std::nullopt;
    // Reading the time back shows whether the day has it: 02:30 on a day that skips it comes back
    // different, and then no fraction is added.
    const DateComponents landed = calendar.components(
        CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second, *whole);
    if (landed.hour != time.hour || landed.minute != time.minute || landed.second != time.second)
        return whole;
    const double seconds = timeSource.secondsSinceReferenceDate();
    // floor() keeps the fraction at 0 or above even before the reference date: -0.25 gives 0.75.
    return whole->addingSeconds(seconds - std::floor(seconds));
}

bool sameSecond(Date a, Date b) {
    return std::floor(a.secondsSinceReferenceDate()) == std::floor(b.secondsSinceReferenceDate());
}

}  // namespace

EventEditorDateNormalizer::Dates EventEditorDateNormalizer::normalizedAllDayDates(
    Date start, Date end, const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(start);
    const Date endDay = calendar.startOfDay(end);
    // An end at 15:00 on the start's own day falls back to the same midnight, so one day is added;
    // an end at a later midnight stays as it is.
    if (endDay > dayStart) return {dayStart, endDay};
    return {dayStart, addingDays(calendar, dayStart, 1)};
}

EventEditorDateNormalizer::Dates EventEditorDateNormalizer::normalizedTimedDates(
    Date start, Date end, double fallbackDurationSeconds) {
    if (end > start) return {start, end};
    // A NaN or infinite fallback is no usable length.
    const bool usable = std::isfinite(fallbackDurationSeconds) && fallbackDurationSeconds > 0;
    return {start, start.addingSeconds(usable ? fallbackDurationSeconds : kHourSeconds)};
}

std::optional<Date> EventEditorDateNormalizer::seriesStart(const Event& occurrence,
                                                           const GregorianCalendar& calendar) {
    const std::optional<GoogleEventDateTime> original = occurrence.originalStartTime();
    if (!original) return occurrence.startDate();
    if (original->dateTime) return Date::fromIso8601(*original->dateTime);
    if (original->date) {
        const DateFormat format = DateFormat::fromPattern(QStringLiteral("yyyy-MM-dd"),
                                                          QStringLiteral("en_US_POSIX"), calendar.timeZone());
        return format.parse(*original->date);
    }
    return std::nullopt;
}

EventEditorDateNormalizer::Dates EventEditorDateNormalizer::recurringSeriesDates(
    Date masterStart, Date masterEnd, Date editedStart, Date editedEnd, bool isAllDay,
    const Event* editedOccurrence, const GregorianCalendar& calendar) {
    // At least an hour, so a 30-minute master also yields 3,600 seconds; used only when a timed
    // edit has no positive length.
    const double masterLength = std::max(masterEnd.secondsSince(masterStart), kHourSeconds);

    // Needs an occurrence, a changed day, the master's weekday and a readable original start equal
    // to the master's. Moving the first occurrence from Monday the 1st to Monday the 8th shifts
    // the series; moving it to Tuesday does not.
    const bool movesFirstOccurrence = [&] {
        if (!editedOccurrence) return false;
        if (calendar.isDateInSameDay(editedOccurrence->startDate(), editedStart)) return false;
        if (calendar.component(CalendarComponent::Weekday, masterStart) !=
            calendar.component(CalendarComponent::Weekday, editedStart))
            return false;
        const std::optional<Date> original = seriesStart(*editedOccurrence, calendar);
        return original && sameSecond(*original, masterStart);
    }();
    if (movesFirstOccurrence) {
        if (isAllDay) return normalizedAllDayDates(editedStart, editedEnd, calendar);
        if (editedEnd > editedStart) return {editedStart, editedEnd};
        return {editedStart, editedStart.addingSeconds(masterLength)};
    }

    if (isAllDay) {
        const std::optional<int> days = calendar.difference(
            CalendarComponent::Day, calendar.startOfDay(editedStart), calendar.startOfDay(editedEnd));
        // Counted between midnights, Monday to Wednesday gives 2; a count of 0, a negative one or
        // no result gives 1, so the end stays after the start.
        const int length = days && *days >= 2 ? *days : 1;
        return {masterStart, addingDays(calendar, masterStart, length)};
    }
    const Date start = wallTimeOnDay(masterStart, editedStart, calendar).value_or(masterStart);
    const double edited = editedEnd.secondsSince(editedStart);
    return {start, start.addingSeconds(edited > 0 ? edited : masterLength)};
}

}  // namespace orvu
