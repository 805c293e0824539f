#pragma once

#include <QtCore/QString>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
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
    // A repeating event left out (with the occurrences it changed) because
    // no IANA zone has its zone's offsets over the series.
    struct LeftOutSeries {
        QString title;
        Date firstStart;
        friend bool operator==(const LeftOutSeries&, const LeftOutSeries&) = default;
    };
    std::vector<LeftOutSeries> seriesWithUnknownZone;
    // Copies of an event (one UID, or one UID and RECURRENCE-ID) that the
    // file holds more than once, left out for the latest copy.
    int olderCopies = 0;
    // Events the file marks cancelled (STATUS:CANCELLED), left out; a
    // cancelled occurrence of a series is taken out of the series instead.
    int cancelledEvents = 0;
    Refusal refusal = Refusal::none;
};

}  // namespace orvu
