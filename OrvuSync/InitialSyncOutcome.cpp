#include "OrvuSync/InitialSyncOutcome.h"

#include "OrvuSync/CalendarRepositorySyncSummary.h"

namespace orvu {

InitialSyncOutcome InitialSyncOutcome::fromSummary(const CalendarRepositorySyncSummary& summary) {
    using Outcome = CalendarSyncObservation::Outcome;
    qint64 fetched = 0;
    qint64 remaining = 0;
    bool calendarListFailed = false;
    for (const auto& observation : summary.observations) {
        switch (observation.outcome) {
            case Outcome::fetched:
                ++fetched;
                break;
            case Outcome::failed:
            case Outcome::truncated:
                ++remaining;
                break;
            case Outcome::calendarListFailed:
                calendarListFailed = true;
                break;
        }
    }
    if (fetched == 0 || calendarListFailed) return failed();
    if (remaining == 0) return complete();
    return partial(remaining);
}

}  // namespace orvu
