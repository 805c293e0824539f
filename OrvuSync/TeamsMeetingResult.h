#pragma once

#include <QtCore/QString>

namespace orvu {

// A Microsoft Teams meeting as the provider created or updated it. The event
// keeps the values as `teamsMeetingID` and `teamsJoinURL`.
struct TeamsMeetingResult {
    QString meetingID;
    QString joinURL;

    bool operator==(const TeamsMeetingResult&) const = default;
};

}  // namespace orvu
