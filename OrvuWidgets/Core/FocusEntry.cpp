/*
 * Derives what a focus widget shows from one payload, judged at the entry's own date rather than
 * the current clock.
 */
#include "OrvuWidgets/Core/FocusEntry.h"

#include <algorithm>

namespace orvu {

std::optional<WidgetFocusPayload::Running> FocusEntry::activeRunning() const {
    if (!payload || !payload->running) return std::nullopt;
    const WidgetFocusPayload::Running& running = *payload->running;
    // A session ending exactly at `date` is already over, so an entry made at that instant shows
    // none.
    if (running.endsAt && *running.endsAt <= date) return std::nullopt;
    return running;
}

qint64 FocusEntry::todayFocusSeconds(const GregorianCalendar& calendar) const {
    if (!payload || !calendar.isDateInSameDay(payload->today.start, date)) return 0;
    return std::max<qint64>(payload->today.focusSeconds, 0);
}

double FocusEntry::goalProgress(const GregorianCalendar& calendar) const {
    // Raising the goal to 1 avoids a division by zero; 2,700 seconds of a 7,200 second goal give
    // 0.375.
    const qint64 goal = payload ? std::max<qint64>(payload->goalSeconds, 1) : kDefaultGoalSeconds;
    const double progress = static_cast<double>(todayFocusSeconds(calendar)) / static_cast<double>(goal);
    return std::clamp(progress, 0.0, 1.0);
}

qint64 FocusEntry::shownGoalSeconds() const {
    return payload ? payload->goalSeconds : kDefaultGoalSeconds;
}

}  // namespace orvu
