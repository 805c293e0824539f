/*
 * Reads the week settings from the user defaults and turns a flat list of events into day columns.
 * build() first fixes the day starts and the range they lie in, then filters the events once for
 * the whole range, and last hands the survivors to each day they touch. Within a day an event goes
 * to one of three places: locations, the all-day row or the timed layout. Nothing is kept between
 * calls, so equal inputs and an equal calendar give equal content.
 */
#include "orvu_Calendar/ViewData/CalendarLabWeekContent.h"

#include <algorithm>
#include <optional>

#include "OrvuCore/EventHelpers/TimedEventLayout.h"
#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateComponents.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {

namespace {

// Weekdays count from Sunday as 1, so Monday to Friday is 2 to 6.
constexpr int kMonday = 2;
constexpr int kFriday = 6;

}  // namespace

int CalendarLabWeekSettings::resolvedFirstWeekday(qint64 stored) {
    if (stored == 0) return GregorianCalendar::current().firstWeekday();
    return int(std::clamp<qint64>(stored, 1, 7));
}

CalendarLabWeekSettings CalendarLabWeekSettings::from(const UserDefaults& defaults) {
    CalendarLabWeekSettings settings;
    const qint64 days = defaults.integer(QString::fromLatin1(kDayCountKey)).value_or(7);
    // Clamped before narrowing, so a huge stored number cannot wrap into a special one: 4294967299
    // would otherwise become 3.
    settings.dayCount = int(std::clamp<qint64>(days, INT_MIN, INT_MAX));
    settings.firstWeekday =
        resolvedFirstWeekday(defaults.integer(QString::fromLatin1(kFirstWeekdayKey)).value_or(0));
    settings.hourHeight = defaults.dbl(QString::fromLatin1(kHourHeightKey)).value_or(60);
    settings.defaultCalendarID =
        defaults.string(QString::fromLatin1(kDefaultCalendarKey)).value_or(QString());
    settings.showsTravel = defaults.boolean(QString::fromLatin1(kShowsTravelKey)).value_or(true);
    settings.showsLocations = defaults.boolean(QString::fromLatin1(kShowsLocationsKey)).value_or(true);
    return settings;
}

CalendarLabWeekContent CalendarLabWeekContent::build(Date date,
                                                     const std::vector<CalendarRenderEvent>& events,
                                                     const QSet<QString>& visibleCalendarIDs,
                                                     const CalendarLabWeekSettings& settings,
                                                     const GregorianCalendar& calendar) {
    const bool threeDays = settings.dayCount == 3;
    const Date rangeStart = threeDays ? calendar.startOfDay(date)
                                      : CalendarDates::startOfWeek(calendar, date, settings.firstWeekday);
    const int length = threeDays ? 3 : 7;

    std::vector<Date> dayStarts;
    for (int offset = 0; offset < length; ++offset) {
        const std::optional<Date> day = calendar.adding(CalendarComponent::Day, offset, rangeStart);
        if (!day) continue;
        // Five days still walk all seven and drop the weekend, so the result does not depend on
        // the first weekday. A week starting on Wednesday gives Wednesday, Thursday, Friday,
        // Monday, Tuesday.
        if (settings.dayCount == 5) {
            const int weekday = calendar.component(CalendarComponent::Weekday, *day);
            if (weekday < kMonday || weekday > kFriday) continue;
        }
        dayStarts.push_back(*day);
    }
    const std::optional<Date> rangeEnd = calendar.adding(CalendarComponent::Day, length, rangeStart);
    if (!rangeEnd || dayStarts.empty()) return {};

    const QSet<QString> hidden =
        CalendarRenderData::crossCalendarDuplicates(events, visibleCalendarIDs, settings.defaultCalendarID)
            .hiddenIDs;
    // Collected in a pass of its own, because a master may stand before its instances in the list.
    QSet<QString> seriesWithInstances;
    for (const CalendarRenderEvent& event : events)
        if (event.recurringEventID && !event.recurringEventID->isEmpty())
            seriesWithInstances.insert(*event.recurringEventID);

    std::vector<const CalendarRenderEvent*> kept;
    for (const CalendarRenderEvent& event : events) {
        const bool isMaster =
            event.isRecurring && (!event.recurringEventID || event.recurringEventID->isEmpty());
        if (isMaster && seriesWithInstances.contains(event.googleEventID)) continue;
        if (!settings.showsTravel && event.isTravelBlock) continue;
        if (event.blockedFromCalendarID) continue;
        if (hidden.contains(event.id)) continue;
        if (!visibleCalendarIDs.contains(event.calendarID)) continue;
        // Both ends are exclusive: an event that ends exactly at the range's start, or starts
        // exactly at its end, is left out.
        if (!(event.startDate < *rangeEnd && rangeStart < event.calendarSpanEndDate)) continue;
        kept.push_back(&event);
    }

    CalendarLabWeekContent content;
    content.days.reserve(dayStarts.size());
    for (const Date dayStart : dayStarts) {
        // A day the calendar cannot end is taken as 24 hours long.
        const Date next =
            calendar.adding(CalendarComponent::Day, 1, dayStart).value_or(dayStart.addingSeconds(86400));
        std::vector<const CalendarRenderEvent*> onDay;
        // An event is copied to every day it touches: Monday 22:00 to Tuesday 02:00 appears on
        // both.
        for (const CalendarRenderEvent* event : kept)
            if (event->startDate < next && dayStart < event->calendarSpanEndDate) onDay.push_back(event);
        std::stable_sort(onDay.begin(), onDay.end(),
                         [](const CalendarRenderEvent* a, const CalendarRenderEvent* b) {
                             return a->startDate < b->startDate;
                         });

        Day day;
        day.date = dayStart;
        std::vector<CalendarRenderEvent> timed;
        for (const CalendarRenderEvent* event : onDay) {
            // Tested before the all-day case, so with locations switched off an all-day working
            // location disappears instead of moving to the all-day row.
            if (event->isWorkingLocation) {
                if (settings.showsLocations) day.locations.push_back(*event);
            } else if (event->presentsAsAllDay) {
                day.allDay.push_back(*event);
            } else {
                timed.push_back(*event);
            }
        }
        const auto never = [](const CalendarRenderEvent&) { return false; };
        // The layout gets the event's own start and end, not clipped to the day.
        // calendarSpanEndDate only decided which days it is on.
        day.timed = TimedEventLayout::layout(
            timed, [](const CalendarRenderEvent& e) { return e.startDate; },
            [](const CalendarRenderEvent& e) { return e.endDate; }, never, never, never);
        content.days.push_back(std::move(day));
    }
    return content;
}

}  // namespace orvu
