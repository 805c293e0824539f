#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

class Calendar;
struct CalendarRenderEvent;
class Event;
class ModelContext;

namespace FocusScheduling {

// Focusing on a task right now: the block to write (absent when less than
// ten minutes are free) and the session's whole minutes (at least 1, also
// without a block). Equal when both fields are.
struct StartNowPlan {
    std::optional<FocusTimeRange> range;
    int sessionMinutes = 1;
    bool operator==(const StartNowPlan&) const = default;
};

// What planning a block needs from the store, read once.
struct PlanningData {
    std::vector<std::shared_ptr<Calendar>> calendars;
    // Timed events overlapping the eight days from `now`, the 1000 that start
    // first (by start, then id) read, without `excludingEventID` and without
    // those the user declined; in that order.
    std::vector<std::shared_ptr<Event>> events;
    // Google ids of the calendars that are visible and show their events.
    QSet<QString> visibleCalendarIDs;
};

inline constexpr double kPlanningWindowSeconds = 691200;  // eight days
inline constexpr qint64 kPlanningEventLimit = 1000;
inline constexpr double kShortestBlockSeconds = 600;

// The focus length of a pomodoro mode: 5, 15, 25 or 45 minutes.
int preferredMinutes(PomodoroMode mode);

// Start at `now` cut to the whole minute, for `sessionMinutes` (at least 1),
// ending earlier at `nextBusyStart` cut to the whole minute. Pure.
StartNowPlan startNowPlan(Date now, int sessionMinutes, std::optional<Date> nextBusyStart);

// The earliest start after `after` of a candidate that is timed, not
// transparent and on a calendar of `visibleCalendarIDs` (an empty set admits
// none). Events under way at `after` do not count. Pure.
std::optional<Date> nextBusyStart(Date after, const std::vector<FocusTimeCandidate>& candidates,
                                  const QSet<QString>& visibleCalendarIDs);

// The Google ids of the calendars that are visible and show their events:
// the only ones whose events count as busy.
QSet<QString> visibleCalendarIDs(const std::vector<std::shared_ptr<Calendar>>& calendars);

// The stored events as planning candidates.
std::vector<FocusTimeCandidate> candidates(const std::vector<std::shared_ptr<Event>>& events);
// The grids' render snapshots as planning candidates: declined when the
// tile of the event is drawn declined for `accountEmails`. On the thread
// that made the snapshots' tiles (the GUI thread).
std::vector<FocusTimeCandidate> candidates(const std::vector<CalendarRenderEvent>& events,
                                           const QStringList& accountEmails);

// Reads calendars and events in `context` on its thread; a failed read
// gives empty lists.
PlanningData planningData(ModelContext& context, Date now, const std::optional<QString>& excludingEventID,
                          const QStringList& myAccounts);

}  // namespace FocusScheduling

}  // namespace orvu
