#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// A Zoom meeting as the provider created or updated it. The event keeps the
// values as `zoomMeetingID`, `zoomJoinURL`, `zoomStartURL` and `zoomPasscode`.
struct ZoomMeetingResult {
    QString meetingID;
    QString joinURL;                  // the participants' link
    std::optional<QString> startURL;  // the host's start link
    std::optional<QString> passcode;

    bool operator==(const ZoomMeetingResult&) const = default;
};

}  // namespace orvu
