#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuSync/ZoomMeetingPayload.h"

namespace orvu {

// One of the sync engine's meeting provider interfaces (`Provider`) over a
// provider's OAuth sessions (`OAuth`: loadSession, validAccessToken) and its
// meetings service (`Meetings`: create, update and delete with a bearer
// token). Every meeting call first gets a valid access token for the Google
// account's session (refreshing it when it expires within 30 s); when that
// fails nothing is sent. Results and errors pass through unchanged. A
// session whose token expired still counts as connected. Holds no state of
// its own; the calls keep the session and service objects alive while they
// run. Main thread.
template <class Provider, class OAuth, class Meetings, class Result>
class MeetingProviderAdapter : public Provider {
public:
    MeetingProviderAdapter(std::shared_ptr<const OAuth> oauth, std::shared_ptr<const Meetings> meetings)
        : m_oauth(std::move(oauth)), m_meetings(std::move(meetings)) {}

    QCoro::Task<bool> isConnected(QString accountEmail) override { return connected(m_oauth, accountEmail); }

    QCoro::Task<Result> createMeeting(QString accountEmail, ZoomMeetingPayload payload) override {
        return create(m_oauth, m_meetings, accountEmail, payload);
    }

    QCoro::Task<std::optional<Result>> updateMeeting(QString meetingID, QString accountEmail,
                                                     ZoomMeetingPayload payload) override {
        return update(m_oauth, m_meetings, meetingID, accountEmail, payload);
    }

    QCoro::Task<void> deleteMeeting(QString meetingID, QString accountEmail) override {
        return remove(m_oauth, m_meetings, meetingID, accountEmail);
    }

private:
    using OAuthPtr = std::shared_ptr<const OAuth>;
    using MeetingsPtr = std::shared_ptr<const Meetings>;

    static QCoro::Task<bool> connected(OAuthPtr oauth, QString account) {
        auto loading = oauth->loadSession(account);
        const auto session = co_await std::move(loading);
        co_return session.has_value();
    }

    static QCoro::Task<Result> create(OAuthPtr oauth, MeetingsPtr meetings, QString account,
                                      ZoomMeetingPayload payload) {
        auto tokenFetch = oauth->validAccessToken(account);
        const QString token = co_await std::move(tokenFetch);
        auto creating = meetings->createMeeting(token, payload);
        co_return co_await std::move(creating);
    }

    static QCoro::Task<std::optional<Result>> update(OAuthPtr oauth, MeetingsPtr meetings, QString meetingID,
                                                     QString account, ZoomMeetingPayload payload) {
        auto tokenFetch = oauth->validAccessToken(account);
        const QString token = co_await std::move(tokenFetch);
        auto updating = meetings->updateMeeting(token, meetingID, payload);
        std::optional<Result> result = co_await std::move(updating);
        co_return result;
    }

    static QCoro::Task<void> remove(OAuthPtr oauth, MeetingsPtr meetings, QString meetingID,
                                    QString account) {
        auto tokenFetch = oauth->validAccessToken(account);
        const QString token = co_await std::move(tokenFetch);
        auto deleting = meetings->deleteMeeting(token, meetingID);
        co_await std::move(deleting);
    }

    OAuthPtr m_oauth;
    MeetingsPtr m_meetings;
};

}  // namespace orvu
