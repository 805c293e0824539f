#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

class Event;

// Where one focus block could go: the default daytime windows, up to three
// free positions in them, and the day a position is on. Pure, on the
// caller's thread.
namespace FocusScheduling {

inline constexpr int kSuggestedSlotCount = 3;

// The events starting after `after`, in the given order.
std::vector<std::shared_ptr<Event>> futureEvents(const std::vector<std::shared_ptr<Event>>& events,
                                                 Date after);

// 08:00 to 20:00 on the day of `from` and the six days after it, as the
// wall clock of `calendar` reads (a skipped time moves to the next existing
// one, a repeated one is taken at its first occurrence). A day whose times
// cannot be formed, or whose 20:00 is not after its 08:00, is left out.
std::vector<FocusTimeRange> defaultWindows(Date from, const GregorianCalendar& calendar);

// Up to three back-to-back positions of `minutes` on quarter hours in the
// free time of `window` (or of the default windows from `now`), counting
// from `now`, around the busy `candidates` of `visibleCalendarIDs`; in time
// order. Nothing for a length below a minute.
std::vector<FocusTimeRange> suggestedSlots(int minutes, const std::optional<FocusTimeRange>& window,
                                           const std::vector<FocusTimeCandidate>& candidates,
                                           const QSet<QString>& visibleCalendarIDs, Date now,
                                           const GregorianCalendar& calendar);

// "Today" or "Tomorrow" (localised) for a date on the day of `now` or the
// next one in `calendar`, else the date's abbreviated weekday name in the
// calendar's locale.
QString dayLabel(Date date, Date now, const GregorianCalendar& calendar);

}  // namespace FocusScheduling

}  // namespace orvu
