#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>

#include "OrvuSync/ZoomMeetingPayload.h"
#include "OrvuSync/ZoomMeetingResult.h"

namespace orvu {

// Creates, moves and removes Zoom meetings for the events of one Google
// account. Implemented by the application over its Zoom sessions; the
// repository holds one optionally and, without it, writes events without a
// Zoom meeting. Called and awaited on the main thread; the three meeting
// operations may throw (the event writes decide what the event keeps and
// what the user is told).
class ZoomMeetingProvider {
public:
    virtual ~ZoomMeetingProvider() = default;

    // Whether a Zoom account is connected for the Google account.
    virtual QCoro::Task<bool> isConnected(QString accountEmail) = 0;
    // Creates the meeting of a new event.
    virtual QCoro::Task<ZoomMeetingResult> createMeeting(QString accountEmail,
                                                         ZoomMeetingPayload payload) = 0;
    // Moves or renames the meeting `meetingID` when its event changed; the
    // meeting's new details when the service answers with them, else nothing
    // (Zoom answers an update with no body).
    virtual QCoro::Task<std::optional<ZoomMeetingResult>> updateMeeting(QString meetingID,
                                                                        QString accountEmail,
                                                                        ZoomMeetingPayload payload) = 0;
    // Removes the meeting `meetingID` when its event is deleted.
    virtual QCoro::Task<void> deleteMeeting(QString meetingID, QString accountEmail) = 0;
};

}  // namespace orvu
