#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <exception>
#include <memory>
#include <optional>

#include "OrvuSync/TeamsMeetingResult.h"
#include "OrvuSync/ZoomMeetingPayload.h"

namespace orvu {

class HttpTransport;

// A refusal of the Teams meetings service: Graph's error made into one
// readable message (graphErrorMessage), or a fixed text. `invalidMeetingID`
// is a meeting id that cannot be one path segment, refused unsent.
class TeamsMeetingsServiceError : public std::exception {
public:
    enum class Case { invalidResponse, invalidMeetingID };

    static TeamsMeetingsServiceError invalidResponse(QString message);
    static TeamsMeetingsServiceError invalidMeetingID();

    Case kind() const { return m_case; }
    const QString& message() const { return m_message; }
    // The message with Graph's 9024 refusal explained (teamsDisplayMessage).
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    TeamsMeetingsServiceError(Case kind, QString message);

    Case m_case;
    QString m_message;
    QByteArray m_what;
};

// Creates, reschedules and deletes Microsoft Teams online meetings through
// Microsoft Graph v1.0 for the user whose access token it is handed: one
// request per call, no retry, no token refresh. The payload's time zone is
// not used: start and end go in UTC.
//
// Meeting ids go as one percent-encoded path segment; an empty id, "." and
// ".." are refused unsent. Transport and decoding errors pass through.
// Immutable; calls may run at once from the thread that runs the transport.
class TeamsMeetingsService {
public:
    TeamsMeetingsService(QUrl baseURL, std::shared_ptr<HttpTransport> transport);

    QCoro::Task<TeamsMeetingResult> createMeeting(QString accessToken, ZoomMeetingPayload payload) const;
    // nullopt when Graph answers without an onlineMeeting carrying joinWebUrl.
    QCoro::Task<std::optional<TeamsMeetingResult>> updateMeeting(QString accessToken, QString meetingID,
                                                                 ZoomMeetingPayload payload) const;
    // An answer of 404 (the meeting is gone already) is success.
    QCoro::Task<void> deleteMeeting(QString accessToken, QString meetingID) const;

    static QByteArray requestBody(const ZoomMeetingPayload& payload);
    // Graph's error body as one message: error.message, else error.code,
    // else "Microsoft Graph request failed", explained by teamsDisplayMessage,
    // plus " Request ID: <id>" when innerError names one. A body that is no
    // Graph error gives its own (bounded) text.
    static QString graphErrorMessage(const QByteArray& body);
    // The fixed explanation of Graph's 9024 TeamsMeetingProcessorException;
    // any other text unchanged.
    static QString teamsDisplayMessage(const QString& message);

private:
    QUrl m_baseURL;
    std::shared_ptr<HttpTransport> m_transport;
};

}  // namespace orvu
