/*
 * Connects the meeting provider interface to the Microsoft session store and the Teams service.
 * Creating, updating and deleting follow one path: obtain a valid access token for the account,
 * then make one service call with it. The member functions are plain forwarders; the work is done
 * by free coroutines that take the shared pointers by value, so both collaborators stay alive
 * until the task ends, even if the provider is gone by then.
 */
#include "orvu_Calendar/Accounts/TeamsMeetingProviderAdapter.h"

#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/TeamsMeetingsService.h"

namespace orvu {

namespace {

using OAuth = std::shared_ptr<const MicrosoftOAuth>;
using Meetings = std::shared_ptr<const TeamsMeetingsService>;

// Connected means that a stored session exists; its token is neither validated nor refreshed here.
// A failure while loading reaches the caller as an exception and does not read as false.
QCoro::Task<bool> connected(OAuth oauth, QString account) {
    auto loading = oauth->loadSession(account);
    const std::optional<MicrosoftSession> session = co_await std::move(loading);
    co_return session.has_value();
}

// If no token can be had, the exception leaves here before a meeting request is made. The same
// order holds in update and remove.
QCoro::Task<TeamsMeetingResult> create(OAuth oauth, Meetings meetings, QString account,
                                       ZoomMeetingPayload payload) {
    auto tokenFetch = oauth->validAccessToken(account);
    const QString token = co_await std::move(tokenFetch);
    auto creating = meetings->createMeeting(token, payload);
    co_return co_await std::move(creating);
}

// An empty result is passed on as it is: the update was accepted, but the answer held no usable
// meeting.
QCoro::Task<std::optional<TeamsMeetingResult>> update(OAuth oauth, Meetings meetings, QString meetingID,
                                                      QString account, ZoomMeetingPayload payload) {
    auto tokenFetch = oauth->validAccessToken(account);
    const QString token = co_await std::move(tokenFetch);
    auto updating = meetings->updateMeeting(token, meetingID, payload);
    std::optional<TeamsMeetingResult> result = co_await std::move(updating);
    co_return result;
}

// The service counts an answer of 404 as success, so deleting a meeting that is already gone
// completes normally.
QCoro::Task<void> remove(OAuth oauth, Meetings meetings, QString meetingID, QString account) {
    auto tokenFetch = oauth->validAccessToken(account);
    const QString token = co_await std::move(tokenFetch);
    auto deleting = meetings->deleteMeeting(token, meetingID);
    co_await std::move(deleting);
}

}  // namespace

AppTeamsMeetingProvider::AppTeamsMeetingProvider(std::shared_ptr<const MicrosoftOAuth> oauth,
                                                 std::shared_ptr<const TeamsMeetingsService> meetings)
    : m_oauth(std::move(oauth)), m_meetings(std::move(meetings)) {}

// Not a coroutine itself: the call hands its arguments to the coroutine and returns that task, as
// the three members below do.
QCoro::Task<bool> AppTeamsMeetingProvider::isConnected(QString accountEmail) {
    return connected(m_oauth, accountEmail);
}

QCoro::Task<TeamsMeetingResult> AppTeamsMeetingProvider::createMeeting(QString accountEmail,
                                                                       ZoomMeetingPayload payload) {
    return create(m_oauth, m_meetings, accountEmail, payload);
}

QCoro::Task<std::optional<TeamsMeetingResult>> AppTeamsMeetingProvider::updateMeeting(
    QString meetingID, QString accountEmail, ZoomMeetingPayload payload) {
    return update(m_oauth, m_meetings, meetingID, accountEmail, payload);
}

QCoro::Task<void> AppTeamsMeetingProvider::deleteMeeting(QString meetingID, QString accountEmail) {
    return remove(m_oauth, m_meetings, meetingID, accountEmail);
}

}  // namespace orvu
