#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// What a Zoom or Teams meeting is created or updated from: the event's title,
// start, end and time-zone identifier. A plain value made by the event writes
// and handed to a meeting provider; never stored by itself.
struct ZoomMeetingPayload {
    QString topic;
    Date startDate;
    Date endDate;
    std::optional<QString> timeZone;

    bool operator==(const ZoomMeetingPayload&) const = default;
};

}  // namespace orvu
