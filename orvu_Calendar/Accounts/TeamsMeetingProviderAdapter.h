#pragma once

#include <memory>

#include "OrvuSync/TeamsMeetingProvider.h"

namespace orvu {

class TeamsMeetingsService;
class MicrosoftOAuth;

// The sync engine's Teams meeting provider over the Microsoft sessions and
// the Teams meetings service; it gets the same payload as the Zoom provider
// (its time zone plays no part). Every meeting call first gets a valid
// access token for the Google account's Microsoft session (refreshing it
// when it expires within 30 s); when that fails nothing is sent. Results and
// errors pass through unchanged, except that an update Graph answers
// without a meeting (the provider interface has no "no result") fails with
// TeamsMeetingsServiceError::invalidResponse. A session whose token expired
// still counts as connected. Holds no state; main thread.
class AppTeamsMeetingProvider : public TeamsMeetingProvider {
public:
    AppTeamsMeetingProvider(std::shared_ptr<const MicrosoftOAuth> oauth,
                            std::shared_ptr<const TeamsMeetingsService> meetings);

    QCoro::Task<bool> isConnected(QString accountEmail) override;
    QCoro::Task<TeamsMeetingResult> createMeeting(QString accountEmail, ZoomMeetingPayload payload) override;
    QCoro::Task<std::optional<TeamsMeetingResult>> updateMeeting(QString meetingID, QString accountEmail,
                                                                 ZoomMeetingPayload payload) override;
    QCoro::Task<void> deleteMeeting(QString meetingID, QString accountEmail) override;

private:
    std::shared_ptr<const MicrosoftOAuth> m_oauth;
    std::shared_ptr<const TeamsMeetingsService> m_meetings;
};

}  // namespace orvu
