#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <exception>
#include <memory>
#include <optional>

#include "OrvuGoogleAPI/BearerTokenScope.h"
#include "OrvuSync/ZoomMeetingPayload.h"
#include "OrvuSync/ZoomMeetingResult.h"

namespace orvu {

class HttpTransport;

// A refusal of the Zoom meetings service. `invalidResponse` carries Zoom's
// answer body (bounded, see serverText) or a fixed text; `invalidMeetingID`
// is a meeting id that is not Zoom's numeric form, refused before anything
// is sent.
class ZoomMeetingsServiceError : public std::exception {
public:
    enum class Case { invalidResponse, invalidMeetingID };

    static ZoomMeetingsServiceError invalidResponse(QString message);
    static ZoomMeetingsServiceError invalidMeetingID(QString meetingID);

    Case kind() const { return m_case; }
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    ZoomMeetingsServiceError(Case kind, QString message);

    Case m_case;
    QString m_message;
    QByteArray m_what;
};

// Creates, reschedules and deletes Zoom meetings through the Zoom REST API
// v2 for the user whose access token it is handed: one request per call, no
// retry, no token refresh (the caller brings a valid token). Meetings are
// scheduled (type 2) with the waiting room on and joining before the host
// off; a meeting of 15 minutes or less is sent as 15 minutes.
//
// The token goes only to an API root inside `bearerScope`; a root outside
// it fails every call unsent. Meeting ids must be Zoom's decimal ids and go
// as one path segment. Transport and decoding errors pass through.
// Immutable; calls may run at once from the thread that runs the transport.
class ZoomMeetingsService {
public:
    ZoomMeetingsService(QUrl baseURL, BearerTokenScope bearerScope, std::shared_ptr<HttpTransport> transport);

    QCoro::Task<ZoomMeetingResult> createMeeting(QString accessToken, ZoomMeetingPayload payload) const;
    // nullopt when Zoom answers without a meeting object carrying join_url
    // (Zoom answers an update with 204 and no body).
    QCoro::Task<std::optional<ZoomMeetingResult>> updateMeeting(QString accessToken, QString meetingID,
                                                                ZoomMeetingPayload payload) const;
    // An answer of 404 (the meeting is gone already) is success.
    QCoro::Task<void> deleteMeeting(QString accessToken, QString meetingID) const;

    // The JSON body of create and update.
    static QByteArray requestBody(const ZoomMeetingPayload& payload);

private:
    QUrl m_baseURL;
    BearerTokenScope m_bearerScope;
    std::shared_ptr<HttpTransport> m_transport;
};

}  // namespace orvu
