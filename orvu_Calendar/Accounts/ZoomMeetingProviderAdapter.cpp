#include "orvu_Calendar/Accounts/ZoomMeetingProviderAdapter.h"

#include "orvu_Calendar/Accounts/ZoomMeetingsService.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"

namespace orvu {

namespace {

using OAuth = std::shared_ptr<const ZoomOAuth>;
using Meetings = std::shared_ptr<const ZoomMeetingsService>;

QCoro::Task<bool> connected(OAuth oauth, QString account) {
    auto loading = oauth->loadSession(account);
    const std::optional<ZoomSession> session = co_await std::move(loading);
    co_return session.has_value();
}

QCoro::Task<ZoomMeetingResult> create(OAuth oauth, Meetings meetings, QString account,
                                      ZoomMeetingPayload payload) {
    auto tokenFetch = oauth->validAccessToken(account);
    const QString token = co_await std::move(tokenFetch);
    auto creating = meetings->createMeeting(token, payload);
    co_return co_await std::move(creating);
}

QCoro::Task<std::optional<ZoomMeetingResult>> update(OAuth oauth, Meetings meetings, QString meetingID,
                                                     QString account, ZoomMeetingPayload payload) {
    auto tokenFetch = oauth->validAccessToken(account);
    const QString token = co_await std::move(tokenFetch);
    auto updating = meetings->updateMeeting(token, meetingID, payload);
    std::optional<ZoomMeetingResult> result = co_await std::move(updating);
    co_return result;
}

QCoro::Task<void> remove(OAuth oauth, Meetings meetings, QString meetingID, QString account) {
    auto tokenFetch = oauth->validAccessToken(account);
    const QString token = co_await std::move(tokenFetch);
    auto deleting = meetings->deleteMeeting(token, meetingID);
    co_await std::move(deleting);
}

}  // namespace

AppZoomMeetingProvider::AppZoomMeetingProvider(std::shared_ptr<const ZoomOAuth> oauth,
                                               std::shared_ptr<const ZoomMeetingsService> meetings)
    : m_oauth(std::move(oauth)), m_meetings(std::move(meetings)) {}

QCoro::Task<bool> AppZoomMeetingProvider::isConnected(QString accountEmail) {
    return connected(m_oauth, accountEmail);
}

QCoro::Task<ZoomMeetingResult> AppZoomMeetingProvider::createMeeting(QString accountEmail,
                                                                     ZoomMeetingPayload payload) {
    return create(m_oauth, m_meetings, accountEmail, payload);
}

QCoro::Task<std::optional<ZoomMeetingResult>> AppZoomMeetingProvider::updateMeeting(
    QString meetingID, QString accountEmail, ZoomMeetingPayload payload) {
    return update(m_oauth, m_meetings, meetingID, accountEmail, payload);
}

QCoro::Task<void> AppZoomMeetingProvider::deleteMeeting(QString meetingID, QString accountEmail) {
    return remove(m_oauth, m_meetings, meetingID, accountEmail);
}

}  // namespace orvu
