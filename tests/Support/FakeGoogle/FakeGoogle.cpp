#include "Support/FakeGoogle/FakeGoogle.h"

#include <nlohmann/json.hpp>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"

namespace orvu::test {
namespace {

// The canonical status text Google puts beside the numeric code.
const char* canonicalStatus(int status) {
    switch (status) {
        case 400:
            return "INVALID_ARGUMENT";
        case 401:
            return "UNAUTHENTICATED";
        case 403:
            return "PERMISSION_DENIED";
        case 404:
            return "NOT_FOUND";
        case 409:
            return "ALREADY_EXISTS";
        case 410:
            return "ABORTED";
        case 412:
            return "FAILED_PRECONDITION";
        case 429:
            return "RESOURCE_EXHAUSTED";
        case 500:
            return "INTERNAL";
        case 503:
            return "UNAVAILABLE";
        default:
            return "UNKNOWN";
    }
}

}  // namespace

FakeGoogle::FakeGoogle() = default;

QUrl FakeGoogle::origin() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()));
}

void FakeGoogle::pointHostsAt(UserDefaults& defaults) const {
    const QString text = origin().toString();
    for (const char* key : {GoogleServiceHosts::kCalendarKey, GoogleServiceHosts::kTasksKey,
                            GoogleServiceHosts::kPeopleKey, GoogleServiceHosts::kDirectoryKey})
        defaults.set(QString::fromLatin1(key), text);
}

void FakeGoogle::acceptToken(const std::string& token) {
    std::lock_guard lock(m_tokenMutex);
    m_tokens.insert(token);
}

void FakeGoogle::revokeToken(const std::string& token) {
    std::lock_guard lock(m_tokenMutex);
    m_tokens.erase(token);
}

bool FakeGoogle::isAuthorized(const RecordedRequest& request) const {
    static const std::string kScheme = "Bearer ";
    const std::string header = request.header("Authorization");
    if (header.compare(0, kScheme.size(), kScheme) != 0) return false;
    std::lock_guard lock(m_tokenMutex);
    return m_tokens.count(header.substr(kScheme.size())) > 0;
}

TestHttpServer::Route& FakeGoogle::authorizedRoute(const std::string& method, const std::string& pathPattern,
                                                   RequestHandler handler) {
    return m_server.route(method, pathPattern)
        .handle([this, handler = std::move(handler)](const RecordedRequest& request) {
            if (!isAuthorized(request)) return unauthorized();
            return handler(request);
        });
}

Reply FakeGoogle::googleError(int status, const std::string& reason, const std::string& message) {
    const nlohmann::json body = {
        {"error",
         {{"code", status},
          {"message", message},
          {"errors",
           nlohmann::json::array({{{"domain", "global"}, {"reason", reason}, {"message", message}}})},
          {"status", canonicalStatus(status)}}}};
    return Reply::json(status, body.dump());
}

Reply FakeGoogle::unauthorized() {
    return googleError(401, "authError", "Invalid Credentials")
        .withHeader("WWW-Authenticate",
                    "Bearer realm=\"https://accounts.google.com/\", error=\"invalid_token\"");
}

}  // namespace orvu::test
