#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

#include <algorithm>

#include "orvu_Calendar/Focus/Planning/BusyTimeIndex.h"
#include "orvu_Calendar/Focus/Planning/WallClockGrid.h"

namespace orvu {
namespace {

constexpr double kQuarterHourSeconds = 900;

Date roundToQuarterHour(Date date, const GregorianCalendar& calendar, bool up) {
    constexpr auto fields = CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day |
                            CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second;
    DateComponents parts = calendar.components(fields, date);
    if (!parts.hour || !parts.minute) return date;
    const int minute = *parts.minute;
    const int remainder = minute % 15;
    int rounded = minute - remainder;
    if (up && (remainder != 0 || parts.second.value_or(0) != 0)) rounded += 15;
    parts.minute = rounded;  // 60 carries into the next hour as the calendar builds it
    parts.second = 0;
    parts.nanosecond = 0;
    const std::optional<Date> built = calendar.date(parts);
    if (!built) return date;
    // A wall time that the autumn change repeats is built as its first
    // occurrence; the quarter hour of an instant in the second occurrence (or
    // the one after the first, which is the second's start) is the same wall
    // time at the other offset. A quarter hour lies under 15 minutes from the
    // instant it rounds (a fraction of a second either way aside).
    const auto nearby = [&](Date candidate) {
        const double shift = candidate.unixSeconds() - date.unixSeconds();
        return up ? shift > -1 && shift <= kQuarterHourSeconds : shift <= 0 && shift > -kQuarterHourSeconds;
    };
    if (nearby(*built)) return *built;
    const TimeZone& zone = calendar.timeZone();
    const Date otherOccurrence =
        built->addingSeconds(zone.secondsFromGMT(*built) - zone.secondsFromGMT(date));
    return nearby(otherOccurrence) ? otherOccurrence : *built;
}

}  // namespace

Date roundUpToQuarterHour(Date date, const GregorianCalendar& calendar) {
    return roundToQuarterHour(date, calendar, true);
}

Date roundDownToQuarterHour(Date date, const GregorianCalendar& calendar) {
    return roundToQuarterHour(date, calendar, false);
}

std::vector<FocusTimeCandidate> busyCandidates(const FocusTimeRange& window,
                                               const std::vector<FocusTimeCandidate>& candidates,
                                               const QSet<QString>& visibleCalendarIDs) {
    std::vector<FocusTimeCandidate> busy;
    for (const auto& candidate : candidates) {
        if (!(candidate.endDate > window.lower && candidate.startDate < window.upper)) continue;
        if (!BusyTimeIndex::canBeBusy(candidate, visibleCalendarIDs)) continue;
        busy.push_back(candidate);
    }
    std::stable_sort(busy.begin(), busy.end(), [](const FocusTimeCandidate& a, const FocusTimeCandidate& b) {
        return a.startDate < b.startDate;
    });
    return busy;
}

std::vector<FocusTimeRange> busyIntervals(const FocusTimeRange& window,
                                          const std::vector<FocusTimeCandidate>& candidates,
                                          const QSet<QString>& visibleCalendarIDs,
                                          const GregorianCalendar& calendar) {
    const WallClockGrid grid(calendar, window.lower.addingSeconds(-kQuarterHourSeconds),
                             window.upper.addingSeconds(kQuarterHourSeconds));
    return BusyTimeIndex(candidates, visibleCalendarIDs).busyIntervals(window, grid);
}

}  // namespace orvu
