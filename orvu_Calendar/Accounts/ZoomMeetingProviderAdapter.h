#pragma once

#include <memory>

#include "OrvuSync/ZoomMeetingProvider.h"

namespace orvu {

class ZoomMeetingsService;
class ZoomOAuth;

// The sync engine's Zoom meeting provider over the Zoom sessions and the
// Zoom meetings service. Every meeting call first gets a valid access token
// for the Google account's Zoom session (refreshing it when it expires
// within 30 s); when that fails nothing is sent. Results and errors pass
// through unchanged, except that an update Zoom answers without a meeting
// (the provider interface has no "no result") fails with
// ZoomMeetingsServiceError::invalidResponse. A session whose token expired
// still counts as connected. Holds no state; main thread.
class AppZoomMeetingProvider : public ZoomMeetingProvider {
public:
    AppZoomMeetingProvider(std::shared_ptr<const ZoomOAuth> oauth,
                           std::shared_ptr<const ZoomMeetingsService> meetings);

    QCoro::Task<bool> isConnected(QString accountEmail) override;
    QCoro::Task<ZoomMeetingResult> createMeeting(QString accountEmail, ZoomMeetingPayload payload) override;
    QCoro::Task<std::optional<ZoomMeetingResult>> updateMeeting(QString meetingID, QString accountEmail,
                                                                ZoomMeetingPayload payload) override;
    QCoro::Task<void> deleteMeeting(QString meetingID, QString accountEmail) override;

private:
    std::shared_ptr<const ZoomOAuth> m_oauth;
    std::shared_ptr<const ZoomMeetingsService> m_meetings;
};

}  // namespace orvu
