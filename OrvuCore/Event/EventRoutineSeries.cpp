/*
 * Passes the event's series id, Google id and reconciled recurrence state to RoutineSeriesSet,
 * which decides the routine series id.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/RoutineSeriesSet.h"

namespace orvu {

std::optional<QString> Event::routineSeriesID() const {
    const std::optional<QStringList> lines = recurrenceLinesForSync();
    return RoutineSeriesSet::seriesID(recurringEventID(), googleEventID(), lines && !lines->isEmpty());
}

}  // namespace orvu
