#include "orvu_Calendar/Accounts/ZoomMeetingsService.h"

#include <cmath>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Accounts/MeetingProviderSession.h"

namespace orvu {

namespace {

struct Target {
    QUrl baseURL;
    BearerTokenScope bearerScope;
    std::shared_ptr<HttpTransport> transport;
};

QString bodyOrUnknown(const QByteArray& body, const QStringList& secrets) {
    return meetingsession::serverText(body, secrets).value_or(QStringLiteral("unknown"));
}

bool isDecimalID(const QString& meetingID) {
    if (meetingID.isEmpty() || meetingID.size() > 20) return false;
    for (const QChar character : meetingID)
        if (character < QLatin1Char('0') || character > QLatin1Char('9')) return false;
    return true;
}

// baseURL followed by `relativePath` (already percent-encoded).
QUrl endpoint(const QUrl& baseURL, const QByteArray& relativePath) {
    QByteArray base = baseURL.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!base.endsWith('/')) base.append('/');
    return QUrl::fromEncoded(base + relativePath, QUrl::StrictMode);
}

QUrl meetingEndpoint(const QUrl& baseURL, const QString& meetingID) {
    if (!isDecimalID(meetingID)) throw ZoomMeetingsServiceError::invalidMeetingID(meetingID);
    return endpoint(baseURL, "meetings/" + QUrl::toPercentEncoding(meetingID));
}

HttpRequest authorized(const Target& target, QByteArray method, QUrl url, const QString& accessToken) {
    if (!target.bearerScope.covers(url))
        throw ZoomMeetingsServiceError::invalidResponse(
            QStringLiteral("The Zoom API address is not a Zoom host; the request was not sent"));
    HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}};
    return request;
}

ZoomMeetingResult resultFrom(const json::Value& object, const QString& joinURL) {
    ZoomMeetingResult result;
    result.meetingID = QString::number(object.at("id").get<qint64>());
    result.joinURL = joinURL;
    result.startURL = json::optionalString(object, "start_url");
    result.passcode = json::optionalString(object, "password");
    return result;
}

// The meeting object: "id" must be a JSON integer (a text id is a decoding error).
json::Value decodeMeeting(const QByteArray& body) {
    json::Value object = json::parse(body);
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    const auto id = object.find("id");
    if (id == object.end() || id->is_null())
        throw json::DecodeError(QStringLiteral("id"), QStringLiteral("missing"));
    if (!id->is_number_integer())
        throw json::DecodeError(QStringLiteral("id"), QStringLiteral("expected an integer"));
    json::optionalString(object, "join_url");
    json::optionalString(object, "start_url");
    json::optionalString(object, "password");
    return object;
}

// Sends the meeting as the request's JSON body; the answer when its status
// is 2xx, else invalidResponse with Zoom's text (the token redacted).
QCoro::Task<HttpResponse> sendPayload(Target target, HttpRequest request, QString accessToken,
                                      ZoomMeetingPayload payload) {
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    request.body = ZoomMeetingsService::requestBody(payload);
    auto sending = target.transport->send(request);
    HttpResponse response = co_await std::move(sending);
    if (response.status < 200 || response.status > 299)
        throw ZoomMeetingsServiceError::invalidResponse(bodyOrUnknown(response.body, {accessToken}));
    co_return response;
}

QCoro::Task<ZoomMeetingResult> create(Target target, QString accessToken, ZoomMeetingPayload payload) {
    const HttpRequest request =
        authorized(target, "POST", endpoint(target.baseURL, "users/me/meetings"), accessToken);
    auto sending = sendPayload(target, request, accessToken, payload);
    const HttpResponse response = co_await std::move(sending);
    const json::Value meeting = decodeMeeting(response.body);
    const std::optional<QString> joinURL = json::optionalString(meeting, "join_url");
    if (!joinURL)
        throw ZoomMeetingsServiceError::invalidResponse(
            QStringLiteral("Zoom meeting created without join_url"));
    co_return resultFrom(meeting, *joinURL);
}

QCoro::Task<std::optional<ZoomMeetingResult>> update(Target target, QString accessToken, QString meetingID,
                                                     ZoomMeetingPayload payload) {
    const HttpRequest request =
        authorized(target, "PATCH", meetingEndpoint(target.baseURL, meetingID), accessToken);
    auto sending = sendPayload(target, request, accessToken, payload);
    const HttpResponse response = co_await std::move(sending);
    if (response.body.isEmpty()) co_return std::nullopt;
    try {
        const json::Value meeting = decodeMeeting(response.body);
        const std::optional<QString> joinURL = json::optionalString(meeting, "join_url");
        if (!joinURL) co_return std::nullopt;
        co_return resultFrom(meeting, *joinURL);
    } catch (const json::DecodeError&) {
        co_return std::nullopt;
    }
}

QCoro::Task<void> remove(Target target, QString accessToken, QString meetingID) {
    const HttpRequest request =
        authorized(target, "DELETE", meetingEndpoint(target.baseURL, meetingID), accessToken);
    auto sending = target.transport->send(request);
    const HttpResponse response = co_await std::move(sending);
    if ((response.status >= 200 && response.status <= 299) || response.status == 404) co_return;
    throw ZoomMeetingsServiceError::invalidResponse(bodyOrUnknown(response.body, {accessToken}));
}

}  // namespace

ZoomMeetingsServiceError::ZoomMeetingsServiceError(Case kind, QString message)
    : m_case(kind), m_message(std::move(message)), m_what(m_message.toUtf8()) {}

ZoomMeetingsServiceError ZoomMeetingsServiceError::invalidResponse(QString message) {
    return ZoomMeetingsServiceError(Case::invalidResponse, std::move(message));
}

ZoomMeetingsServiceError ZoomMeetingsServiceError::invalidMeetingID(QString meetingID) {
    Q_UNUSED(meetingID);
    return ZoomMeetingsServiceError(Case::invalidMeetingID, QStringLiteral("Zoom meeting ID is not numeric"));
}

ZoomMeetingsService::ZoomMeetingsService(QUrl baseURL, BearerTokenScope bearerScope,
                                         std::shared_ptr<HttpTransport> transport)
    : m_baseURL(std::move(baseURL)),
      m_bearerScope(std::move(bearerScope)),
      m_transport(std::move(transport)) {}

QByteArray ZoomMeetingsService::requestBody(const ZoomMeetingPayload& payload) {
    const double seconds = payload.endDate.secondsSince(payload.startDate);
    const double minutes = std::trunc(seconds / 60.0);
    const qint64 duration = minutes < 16.0 ? 15 : static_cast<qint64>(minutes);
    json::Value body = json::Value::object();
    body["topic"] = json::fromString(payload.topic.isEmpty() ? QStringLiteral("Meeting") : payload.topic);
    body["type"] = 2;
    body["start_time"] = json::fromString(payload.startDate.iso8601());
    body["duration"] = duration;
    body["timezone"] = json::fromString(payload.timeZone.value_or(TimeZone::current().identifier()));
    json::Value settings = json::Value::object();
    settings["join_before_host"] = false;
    settings["waiting_room"] = true;
    body["settings"] = settings;
    return json::encode(body);
}

QCoro::Task<ZoomMeetingResult> ZoomMeetingsService::createMeeting(QString accessToken,
                                                                  ZoomMeetingPayload payload) const {
    return create(Target{m_baseURL, m_bearerScope, m_transport}, accessToken, payload);
}

QCoro::Task<std::optional<ZoomMeetingResult>> ZoomMeetingsService::updateMeeting(
    QString accessToken, QString meetingID, ZoomMeetingPayload payload) const {
    return update(Target{m_baseURL, m_bearerScope, m_transport}, accessToken, meetingID, payload);
}

QCoro::Task<void> ZoomMeetingsService::deleteMeeting(QString accessToken, QString meetingID) const {
    return remove(Target{m_baseURL, m_bearerScope, m_transport}, accessToken, meetingID);
}

}  // namespace orvu
