#pragma once

#include <vector>

#include "orvu_Calendar/AppServices/ICSParsedEvent.h"

namespace orvu {

// What one file's text gave: its events in file order, or the reason none of
// them is taken.
struct ICSParseResult {
    enum class Refusal {
        none,
        // A property is longer than the reader takes: the whole file is
        // refused rather than imported in part.
        propertyTooLarge,
    };

    std::vector<ICSParsedEvent> events;
    // The file held more events than the reader takes; `events` are the first.
    bool tooManyEvents = false;
    // The text ends inside a block (an event cut off, say): that block is
    // left out, every block before it is read.
    bool cutShort = false;
    // Repeating events left out (with the occurrences they moved) because
    // no IANA zone has their zone's offsets over the series.
    int seriesWithUnknownZone = 0;
    Refusal refusal = Refusal::none;
};

}  // namespace orvu
