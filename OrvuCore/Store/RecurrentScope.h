#pragma once

namespace orvu {

// Which occurrences a change to a recurring event applies to.
enum class RecurrentScope {
    thisEvent,      // only the chosen occurrence
    thisAndFuture,  // the chosen occurrence and all later ones
    allEvents,      // the whole series
};

}  // namespace orvu
