/*
 * Proposes a few free positions for a focus block and labels the day a date falls on.
 * suggestedSlots takes the given window or the ones from defaultWindows, trims each to what is
 * still ahead, and has busyIntervals and freeGaps reduce it to free stretches that it cuts into
 * positions. The current time and the calendar are passed in, so no clock is read here.
 */
#include "orvu_Calendar/Focus/Planning/FocusSuggestions.h"

#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/Focus/Planning/FocusPlan.h"

namespace orvu {

namespace {

constexpr int kDefaultWindowDays = 7;
constexpr int kDayStartHour = 8;
constexpr int kDayEndHour = 20;

}  // namespace

std::vector<std::shared_ptr<Event>> FocusScheduling::futureEvents(
    const std::vector<std::shared_ptr<Event>>& events, Date after) {
    std::vector<std::shared_ptr<Event>> future;
    for (const auto& event : events)
        if (event->startDate() > after) future.push_back(event);
    return future;
}

std::vector<FocusTimeRange> FocusScheduling::defaultWindows(Date from, const GregorianCalendar& calendar) {
    std::vector<FocusTimeRange> windows;
    const Date firstDay = calendar.startOfDay(from);
    for (int offset = 0; offset < kDefaultWindowDays; ++offset) {
        // Days are stepped through the calendar instead of by adding 86400 seconds, because a day
        // with a clock change is shorter or longer than that.
        const std::optional<Date> day = calendar.adding(CalendarComponent::Day, offset, firstDay);
        if (!day) continue;
        const std::optional<Date> start = calendar.dateBySettingHour(kDayStartHour, 0, 0, *day);
        const std::optional<Date> end = calendar.dateBySettingHour(kDayEndHour, 0, 0, *day);
        if (!start || !end || !(*end > *start)) continue;
        windows.push_back({*start, *end});
    }
    return windows;
}

std::vector<FocusTimeRange> FocusScheduling::suggestedSlots(int minutes,
                                                            const std::optional<FocusTimeRange>& window,
                                                            const std::vector<FocusTimeCandidate>& candidates,
                                                            const QSet<QString>& visibleCalendarIDs, Date now,
                                                            const GregorianCalendar& calendar) {
    std::vector<FocusTimeRange> slots;
    // A zero or negative length would produce empty or backward ranges in the loop below.
    if (minutes < 1) return slots;
    const double length = 60.0 * minutes;
    // A window passed in is searched as it is, without the daytime hours of the default ones.
    const std::vector<FocusTimeRange> windows =
        window ? std::vector<FocusTimeRange>{*window} : defaultWindows(now, calendar);
    for (const FocusTimeRange& candidateWindow : windows) {
        if (!(candidateWindow.upper > candidateWindow.lower)) continue;
        // Rounding inward keeps positions inside the window and not before now: 09:05 to 12:10
        // with now at 09:20 is searched from 09:30 to 12:00. A window already past ends up with
        // its upper bound before its lower one and fails the length check.
        const FocusTimeRange search{roundUpToQuarterHour(std::max(now, candidateWindow.lower), calendar),
                                    roundDownToQuarterHour(candidateWindow.upper, calendar)};
        if (search.upper.secondsSince(search.lower) < length) continue;
        const auto busy = busyIntervals(search, candidates, visibleCalendarIDs, calendar);
        for (const FocusTimeRange& gap : freeGaps(search, busy, length)) {
            // For 45 minutes in a gap from 09:00 to 11:00 this gives 09:00 and 09:45; a third
            // position from 10:30 would end at 11:15, past the gap.
            for (Date start = gap.lower; start.addingSeconds(length) <= gap.upper;
                 start = start.addingSeconds(length)) {
                slots.push_back({start, start.addingSeconds(length)});
                // The count runs across gaps and windows, so the first free gap alone may supply
                // every suggestion.
                if (static_cast<int>(slots.size()) == kSuggestedSlotCount) return slots;
            }
        }
    }
    return slots;
}

QString FocusScheduling::dayLabel(Date date, Date now, const GregorianCalendar& calendar) {
    if (calendar.isDateInSameDay(date, now)) return localized("FocusPlanning", QStringLiteral("Today"));
    // Counting from the start of today by a calendar day stays right when a clock change makes the
    // day shorter or longer than 24 hours.
    const std::optional<Date> tomorrow = calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(now));
    if (tomorrow && calendar.isDateInSameDay(date, *tomorrow))
        return localized("FocusPlanning", QStringLiteral("Tomorrow"));
    // Dates before today also get a weekday name.
    return DateFormat::fromTemplate(QStringLiteral("EEE"), calendar.locale(), calendar.timeZone())
        .format(date);
}

}  // namespace orvu
