#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// What one calendar's fetch of a sync pass brought back, handed to the actor
// for merging: the whole default window, or (isIncremental) the changes
// since the committed sync token. syncTokenReset: Google refused the token
// and the calendar was fetched as a full window instead.
//
// An incremental fetch may also carry `rangeExtension`: the events of the
// days from the stored range's end to the end of today's window, read when
// the window had moved more than a day past the range, so the range the
// checkpoint records only ever grows by what was actually fetched.
//
// isCut (and a range's isCut): Google's listing was cut short at the client's
// caps, so it is not all of Google's events; it is merged without removing
// anything and without moving the checkpoint (EventMergeEngine::applyCutListing).
struct CalendarFetchResult {
    struct RangeFetch {
        Date from;
        Date to;
        QList<GoogleEvent> events;
        bool isCut = false;
    };

    QString calendarID;
    GoogleEventsResponse response;
    bool isIncremental = false;
    bool syncTokenReset = false;
    bool isCut = false;
    std::optional<RangeFetch> rangeExtension;

    qint64 itemCount() const { return response.items ? response.items->size() : 0; }
};

}  // namespace orvu
