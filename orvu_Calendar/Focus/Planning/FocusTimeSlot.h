#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// One proposed or planned block of focus time. A fresh slot gets a new
// random id and the title "Focus Time Block" until a better title is chosen.
struct FocusTimeSlot {
    QUuid id;
    QString title;
    Date startDate;
    Date endDate;

    bool operator==(const FocusTimeSlot&) const = default;
};

// A calendar item as busy-time planning sees it, whatever it was made from
// (a stored event, a render snapshot, an agenda item).
struct FocusTimeCandidate {
    QString title;
    Date startDate;
    Date endDate;
    bool isAllDay = false;
    QString calendarID;
    std::optional<QString> transparency;  // "transparent": blocks no time
    bool isDeclined = false;
};

// A half-open range of instants, [lower, upper).
struct FocusTimeRange {
    Date lower;
    Date upper;
    bool operator==(const FocusTimeRange&) const = default;
};

// The first quarter hour at or after `date` in `calendar` (a whole second
// past a quarter moves to the next one, a fraction of a second does not;
// seconds are dropped). Minute 60 carries into the next hour and day, a
// quarter hour that a spring change skips gives the next existing time, and
// one that an autumn change repeats is taken at the occurrence next to
// `date`. `date` unchanged when the calendar cannot split it or build the
// rounded time.
Date roundUpToQuarterHour(Date date, const GregorianCalendar& calendar);
// The quarter hour at or before `date`, under the same rules.
Date roundDownToQuarterHour(Date date, const GregorianCalendar& calendar);

// The candidates that occupy `window`: timed, not declined, of a calendar in
// `visibleCalendarIDs` (an empty set admits none), not "transparent", and
// overlapping the window by more than a touch; sorted by start, stable.
std::vector<FocusTimeCandidate> busyCandidates(const FocusTimeRange& window,
                                               const std::vector<FocusTimeCandidate>& candidates,
                                               const QSet<QString>& visibleCalendarIDs);
// The busy time inside `window`: each busy candidate widened out to quarter
// hours and clipped to the window, empty ranges dropped, then sorted and
// merged so that no two ranges overlap or touch.
std::vector<FocusTimeRange> busyIntervals(const FocusTimeRange& window,
                                          const std::vector<FocusTimeCandidate>& candidates,
                                          const QSet<QString>& visibleCalendarIDs,
                                          const GregorianCalendar& calendar);

}  // namespace orvu
