/*
 * Builds the Microsoft Graph requests for online meetings, sends them and turns the answers into
 * results or errors. The public calls pack the base URL and transport into a Target and hand it to
 * a free coroutine, which builds an authorized request, awaits the transport and checks the status
 * before it reads a body. A refused request becomes a TeamsMeetingsServiceError whose message
 * graphErrorMessage draws from the answer.
 */
#include "orvu_Calendar/Accounts/TeamsMeetingsService.h"

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/Accounts/MeetingProviderSession.h"

namespace orvu {

namespace {

// Copied into each coroutine, so a request under way does not depend on the service object's
// lifetime.
struct Target {
    QUrl baseURL;
    std::shared_ptr<HttpTransport> transport;
};

// The path must arrive percent-encoded: it is joined as bytes and parsed strictly. The slash check
// matters because a base ending in "v1.0" would otherwise give "v1.0me/onlineMeetings".
QUrl endpoint(const QUrl& baseURL, const QByteArray& relativePath) {
    QByteArray base = baseURL.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!base.endsWith('/')) base.append('/');
    return QUrl::fromEncoded(base + relativePath, QUrl::StrictMode);
}

// Percent-encoding keeps an id inside one segment: "a/b" becomes "a%2Fb". Dots are not encoded, so
// "." and ".." would act as path navigation, and an empty id would address the whole collection;
// hence the three refusals. Callers build the URL before sending, so a bad id causes no traffic.
QUrl meetingEndpoint(const QUrl& baseURL, const QString& meetingID) {
    if (meetingID.isEmpty() || meetingID == QLatin1String(".") || meetingID == QLatin1String(".."))
        throw TeamsMeetingsServiceError::invalidMeetingID();
    return endpoint(baseURL, "me/onlineMeetings/" + QUrl::toPercentEncoding(meetingID));
}

// Sets the whole header list, so further headers have to be appended afterwards, as create and
// update do with Content-Type.
HttpRequest authorized(QByteArray method, QUrl url, const QString& accessToken) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}};
    return request;
}

// Both ends are included: 200 and 299 succeed, while 199 and 300 do not, so a redirect answer
// counts as a refusal.
bool succeeded(const HttpResponse& response) {
    return response.status >= 200 && response.status <= 299;
}

TeamsMeetingsServiceError refusal(const HttpResponse& response) {
    return TeamsMeetingsServiceError::invalidResponse(TeamsMeetingsService::graphErrorMessage(response.body));
}

struct Meeting {
    QString id;
    std::optional<QString> joinWebURL;
};

// A missing id is a DecodeError, a missing join link is not; each caller decides what the absent
// link means. create lets the DecodeError out, update turns it into an empty result.
Meeting decodeMeeting(const QByteArray& body) {
    const json::Value object = json::parse(body);
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    return Meeting{json::requiredString(object, "id"), json::optionalString(object, "joinWebUrl")};
}

QCoro::Task<TeamsMeetingResult> create(Target target, QString accessToken, ZoomMeetingPayload payload) {
    HttpRequest request = authorized("POST", endpoint(target.baseURL, "me/onlineMeetings"), accessToken);
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    request.body = TeamsMeetingsService::requestBody(payload);
    auto sending = target.transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if (!succeeded(response)) throw refusal(response);
    const Meeting meeting = decodeMeeting(response.body);
    // A created meeting is of no use to the caller without its link, so a missing or empty one is
    // an error here even though the status was a success.
    if (!meeting.joinWebURL || meeting.joinWebURL->isEmpty())
        throw TeamsMeetingsServiceError::invalidResponse(
            QStringLiteral("Teams meeting created without joinWebUrl"));
    co_return TeamsMeetingResult{meeting.id, *meeting.joinWebURL};
}

QCoro::Task<std::optional<TeamsMeetingResult>> update(Target target, QString accessToken, QString meetingID,
                                                      ZoomMeetingPayload payload) {
    HttpRequest request = authorized("PATCH", meetingEndpoint(target.baseURL, meetingID), accessToken);
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    request.body = TeamsMeetingsService::requestBody(payload);
    auto sending = target.transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if (!succeeded(response)) throw refusal(response);
    // From here on the change has been accepted, so an answer that is empty, is not a meeting or
    // has no link yields nullopt and not an error.
    if (response.body.isEmpty()) co_return std::nullopt;
    try {
        const Meeting meeting = decodeMeeting(response.body);
        if (!meeting.joinWebURL) co_return std::nullopt;
        co_return TeamsMeetingResult{meeting.id, *meeting.joinWebURL};
    } catch (const json::DecodeError&) {
        co_return std::nullopt;
    }
}

QCoro::Task<void> remove(Target target, QString accessToken, QString meetingID) {
    const HttpRequest request = authorized("DELETE", meetingEndpoint(target.baseURL, meetingID), accessToken);
    auto sending = target.transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    // 404 has to be tested apart from the success range: the meeting is already absent, which is
    // the state the caller asked for.
    if (succeeded(response) || response.status == 404) co_return;
    throw refusal(response);
}

const QLatin1String kGraphRequestFailed("Microsoft Graph request failed");

}  // namespace

// m_what is built from m_message because the parameter has been moved from by then. Members are
// initialized in declaration order, so m_message must stay declared before m_what. Keeping the
// bytes as a member gives what() a pointer that lives as long as the exception.
TeamsMeetingsServiceError::TeamsMeetingsServiceError(Case kind, QString message)
    : m_case(kind), m_message(std::move(message)), m_what(m_message.toUtf8()) {}

TeamsMeetingsServiceError TeamsMeetingsServiceError::invalidResponse(QString message) {
    return TeamsMeetingsServiceError(Case::invalidResponse, std::move(message));
}

TeamsMeetingsServiceError TeamsMeetingsServiceError::invalidMeetingID() {
    return TeamsMeetingsServiceError(Case::invalidMeetingID, QStringLiteral("Teams meeting ID is not valid"));
}

// Safe to apply to a text that graphErrorMessage has already explained: the explanation contains
// "(9024)" but not "9024:", so it comes back unchanged.
QString TeamsMeetingsServiceError::errorDescription() const {
    return TeamsMeetingsService::teamsDisplayMessage(m_message);
}

TeamsMeetingsService::TeamsMeetingsService(QUrl baseURL, std::shared_ptr<HttpTransport> transport)
    : m_baseURL(std::move(baseURL)), m_transport(std::move(transport)) {}

// Creation and update send this same body, so an update always writes subject, start and end
// together. An empty topic is sent as "Meeting".
QByteArray TeamsMeetingsService::requestBody(const ZoomMeetingPayload& payload) {
    json::Value body = json::Value::object();
    body["subject"] = json::fromString(payload.topic.isEmpty() ? QStringLiteral("Meeting") : payload.topic);
    body["startDateTime"] = json::fromString(payload.startDate.iso8601());
    body["endDateTime"] = json::fromString(payload.endDate.iso8601());
    return json::encode(body);
}

QString TeamsMeetingsService::graphErrorMessage(const QByteArray& body) {
    const std::optional<json::Value> parsed = json::tryParse(body);
    // Points into parsed, which therefore has to stay alive and unmodified until the fields are
    // read.
    const json::Value* error = nullptr;
    if (parsed && parsed->is_object()) {
        const auto found = parsed->find("error");
        if (found != parsed->end() && found->is_object()) error = &*found;
    }
    if (!error) return meetingsession::serverText(body).value_or(kGraphRequestFailed);
    std::optional<QString> message;
    std::optional<QString> code;
    std::optional<QString> requestID;
    try {
        // A DecodeError from any of these reads discards the fields gathered so far, and the
        // body's own text is used.
        message = json::optionalString(*error, "message");
        code = json::optionalString(*error, "code");
        if (const json::Value* inner = json::optionalObject(*error, "innerError"))
            requestID = json::optionalString(*inner, "request-id");
    } catch (const json::DecodeError&) {
        return meetingsession::serverText(body).value_or(kGraphRequestFailed);
    }
    // The explanation is chosen before the text is bounded, since cutting first could remove the
    // markers it looks for. An error holding only the code "Forbidden" gives "Forbidden"; with the
    // request id "ab1" the result is "Forbidden Request ID: ab1". The id is bounded on its own, so
    // a long message does not push it out.
    QString text = meetingsession::boundedServerText(
        teamsDisplayMessage(message.value_or(code.value_or(kGraphRequestFailed))));
    if (requestID && !requestID->isEmpty())
        text += QLatin1String(" Request ID: ") + meetingsession::boundedServerText(*requestID);
    return text;
}

// Both markers must be present; a text with just one of them is returned as it is.
QString TeamsMeetingsService::teamsDisplayMessage(const QString& message) {
    if (message.contains(QLatin1String("9024:")) &&
        message.contains(QLatin1String("TeamsMeetingProcessorException")))
        return QStringLiteral(
            "Microsoft rejected Teams meeting creation (9024). Check that this is a work/school account with "
            "an "
            "active Teams license and a meeting policy that allows scheduling.");
    return message;
}

QCoro::Task<TeamsMeetingResult> TeamsMeetingsService::createMeeting(QString accessToken,
                                                                    ZoomMeetingPayload payload) const {
    return create(Target{m_baseURL, m_transport}, accessToken, payload);
}

QCoro::Task<std::optional<TeamsMeetingResult>> TeamsMeetingsService::updateMeeting(
    QString accessToken, QString meetingID, ZoomMeetingPayload payload) const {
    return update(Target{m_baseURL, m_transport}, accessToken, meetingID, payload);
}

// An invalid id is not thrown by this call itself: the check runs inside the coroutine, so the
// error appears when the task is awaited, as with updateMeeting.
QCoro::Task<void> TeamsMeetingsService::deleteMeeting(QString accessToken, QString meetingID) const {
    return remove(Target{m_baseURL, m_transport}, accessToken, meetingID);
}

}  // namespace orvu
