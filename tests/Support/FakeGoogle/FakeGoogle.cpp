#include "Support/FakeGoogle/FakeGoogle.h"

#include <QtCore/QDateTime>
#include <cmath>
#include <nlohmann/json.hpp>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "Support/FakeGoogle/Rfc3339.h"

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

FakeGoogle::FakeGoogle() : m_clock(std::make_shared<ManualClock>()) {}

void FakeGoogle::useClock(std::shared_ptr<const Clock> clock) {
    std::lock_guard lock(m_tokenMutex);
    m_clock = std::move(clock);
}

void FakeGoogle::setClockSkew(std::chrono::milliseconds skew) {
    std::lock_guard lock(m_tokenMutex);
    m_skew = skew;
}

Date FakeGoogle::now() const {
    std::lock_guard lock(m_tokenMutex);
    return m_clock->now().addingSeconds(std::chrono::duration<double>(m_skew).count());
}

std::string FakeGoogle::rfc3339(Date instant) {
    return rfc3339::formatInstant(static_cast<std::int64_t>(std::llround(instant.unixSeconds() * 1000.0)));
}

std::optional<Date> FakeGoogle::parseRfc3339(const std::string& text) {
    const auto parsed = rfc3339::parseRfc3339(text);
    if (!parsed) return std::nullopt;
    return Date::fromUnixSeconds(static_cast<double>(parsed->epochMs) / 1000.0);
}

std::string FakeGoogle::nowText() const {
    return rfc3339(now());
}

void FakeGoogle::rateLimit(const std::string& token, RateLimit kind, std::chrono::milliseconds period) {
    const Date until = now().addingSeconds(std::chrono::duration<double>(period).count());
    std::lock_guard lock(m_tokenMutex);
    m_rateLimits[token] = {kind, until};
}

void FakeGoogle::perUserQuota(const std::string& token, int perMinute, RateLimit kind) {
    std::lock_guard lock(m_tokenMutex);
    m_quotas[token] = Quota{perMinute, kind, {}};
}

int FakeGoogle::rateLimitedRequests(const std::string& token) const {
    std::lock_guard lock(m_tokenMutex);
    const auto found = m_rateLimited.find(token);
    return found == m_rateLimited.end() ? 0 : found->second;
}

Reply FakeGoogle::rateLimitError(RateLimit kind) {
    switch (kind) {
        case RateLimit::RateLimitExceeded:
            return googleError(403, "rateLimitExceeded", "Rate Limit Exceeded", "usageLimits");
        case RateLimit::UserRateLimitExceeded:
            return googleError(403, "userRateLimitExceeded", "User Rate Limit Exceeded", "usageLimits");
        case RateLimit::TooManyRequests:
            return googleError(429, "rateLimitExceeded", "Rate Limit Exceeded", "usageLimits");
        case RateLimit::QuotaExceeded:
            break;
    }
    return googleError(403, "quotaExceeded", "Calendar usage limits exceeded.", "usageLimits");
}

std::optional<Reply> FakeGoogle::refusal(const RecordedRequest& request) {
    if (!isAuthorized(request)) return unauthorized();
    const std::string token = request.header("Authorization").substr(7);
    const Date current = now();
    std::lock_guard lock(m_tokenMutex);
    const auto limit = m_rateLimits.find(token);
    if (limit != m_rateLimits.end() && current < limit->second.until) {
        ++m_rateLimited[token];
        return rateLimitError(limit->second.kind);
    }
    const auto quota = m_quotas.find(token);
    if (quota == m_quotas.end()) return std::nullopt;
    std::deque<Date>& served = quota->second.served;
    while (!served.empty() && current.secondsSince(served.front()) >= 60) served.pop_front();
    if (int(served.size()) >= quota->second.perMinute) {
        ++m_rateLimited[token];
        return rateLimitError(quota->second.kind);
    }
    served.push_back(current);
    return std::nullopt;
}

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
        .guard([this](const RecordedRequest& request) { return refusal(request); })
        .handle(std::move(handler));
}

Reply FakeGoogle::googleError(int status, const std::string& reason, const std::string& message,
                              const std::string& domain) {
    const nlohmann::json body = {
        {"error",
         {{"code", status},
          {"message", message},
          {"errors", nlohmann::json::array({{{"domain", domain}, {"reason", reason}, {"message", message}}})},
          {"status", canonicalStatus(status)}}}};
    return Reply::json(status, body.dump());
}

Reply FakeGoogle::unauthorized() {
    return googleError(401, "authError", "Invalid Credentials")
        .withHeader("WWW-Authenticate",
                    "Bearer realm=\"https://accounts.google.com/\", error=\"invalid_token\"");
}

}  // namespace orvu::test
