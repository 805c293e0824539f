#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/GoogleWire/GoogleEventDateTime.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/ConferenceLinkPattern.h"

namespace orvu {

class Clock;

// What the event writes read from the event record Google returns: its
// meeting link, the meeting service's name and its start or end instant.
// Pure functions over the process-wide meeting-link pattern (or the one
// given); safe on any thread.
class GoogleEventConversions {
public:
    // The `uri` of the first entry point of type "video" (none when that
    // entry has no uri); without a "video" entry the hangout link; else the
    // first meeting link in the location, then in the description.
    static std::optional<QString> conferenceLink(
        const GoogleEvent& googleEvent, const ConferenceLinkPattern& links = ConferenceLinkPattern::shared());

    // The conference solution's name when present; else the service of the
    // meeting link: Zoom, Microsoft Teams, Google Meet or Hedepy. A Webex link
    // gives no name here, so a write keeps the event's stored name.
    static std::optional<QString> conferenceName(
        const GoogleEvent& googleEvent, const ConferenceLinkPattern& links = ConferenceLinkPattern::shared());

    // The instant of a Google date or date-time, read by parseGoogleEventDate
    // with the merge readers of the current time zone: an all-day `date` is
    // its local midnight; a `dateTime` needs its offset. Absent or unreadable
    // values give the clock's current time; never fails.
    static Date date(const GoogleEventDateTime& value, const Clock& clock);
};

}  // namespace orvu
