#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>

#include "OrvuSync/TeamsMeetingResult.h"
#include "OrvuSync/ZoomMeetingPayload.h"

namespace orvu {

// Creates, moves and removes Microsoft Teams meetings for the events of one
// Google account; receives the same payload as the Zoom provider. Implemented
// by the application over its Microsoft sessions; the repository holds one
// optionally and, without it, writes events without a Teams meeting. Called
// and awaited on the main thread; the three meeting operations may throw.
class TeamsMeetingProvider {
public:
    virtual ~TeamsMeetingProvider() = default;

    // Whether a Microsoft account is connected for the Google account.
    virtual QCoro::Task<bool> isConnected(QString accountEmail) = 0;
    // Creates the meeting of a new event.
    virtual QCoro::Task<TeamsMeetingResult> createMeeting(QString accountEmail,
                                                          ZoomMeetingPayload payload) = 0;
    // Moves or renames the meeting `meetingID` when its event changed; the
    // meeting's new details when the service answers with them, else nothing.
    virtual QCoro::Task<std::optional<TeamsMeetingResult>> updateMeeting(QString meetingID,
                                                                         QString accountEmail,
                                                                         ZoomMeetingPayload payload) = 0;
    // Removes the meeting `meetingID` when its event is deleted.
    virtual QCoro::Task<void> deleteMeeting(QString meetingID, QString accountEmail) = 0;
};

}  // namespace orvu
