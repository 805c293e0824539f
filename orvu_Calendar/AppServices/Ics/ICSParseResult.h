#pragma once

#include <QtCore/QString>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/AppServices/ICSParsedEvent.h"

namespace orvu {

// What one file's text gave, or the texts of several files read as one
// calendar: the events in file order, and what was left out and why.
struct ICSParseResult {
    enum class Refusal {
        none,
        // A property is longer than the reader takes: the whole file is
        // refused rather than imported in part (of several, that file).
        propertyTooLarge,
    };

    std::vector<ICSParsedEvent> events;
    // A file held more events than the reader takes; of it, `events` hold
    // the first.
    bool tooManyEvents = false;
    // A text ends inside a block (an event cut off, say): that block is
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
    // Changed occurrences (RECURRENCE-ID) of a repeating event the text, or
    // the texts read together, do not hold: each changed one became an
    // event of its own, each cancelled one was left out.
    int changesWithoutSeries = 0;
    int cancellationsWithoutSeries = 0;
    Refusal refusal = Refusal::none;
};

}  // namespace orvu
