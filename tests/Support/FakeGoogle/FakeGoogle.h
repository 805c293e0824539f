#pragma once

#include <QtCore/QUrl>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "OrvuFoundation/Time/Date.h"
#include "Support/TestHttpServer.h"

namespace orvu {
class Clock;
class UserDefaults;
}  // namespace orvu

namespace orvu::test {

// A fake of Google's HTTP APIs on 127.0.0.1, shared by the fakes of each API.
// It owns the server, the bearer tokens it accepts and Google's error bodies;
// each API adds its routes and its state in a class of its own constructed on
// it (FakeGoogleCalendar, FakeGoogleTasks, ...):
//
//   FakeGoogle google;
//   FakeGoogleCalendar calendar(google);          // installs the Calendar v3 routes
//   google.pointHostsAt(*defaults);               // clients now talk to the fake
//   google.server().route("GET", FakeGoogleCalendar::kEventsPath)
//       .enqueue(FakeGoogle::googleError(503, "backendError", "Backend Error"));
//
// Routes added with authorizedRoute() answer Google's 401 to a request whose
// "Authorization" header is not "Bearer <an accepted token>", and Google's 403
// while the token's account is rate-limited (rateLimit()). The check comes
// first for one-off replies queued on the route too, so a scripted answer
// reaches only a request Google would have served; a reply marked
// Reply::unguarded() is played without it.
//
// The fake's time is the test's clock (useClock(), a ManualClock at its
// default start until then) plus a settable skew: every "updated" stamp and
// every expiry the fakes compute reads now(). Thread-safe: handlers run on the
// server's threads; API fakes guard their own state with mutex().
class FakeGoogle {
public:
    static constexpr const char* kDefaultToken = "test-access-token";

    FakeGoogle();
    FakeGoogle(const FakeGoogle&) = delete;
    FakeGoogle& operator=(const FakeGoogle&) = delete;

    TestHttpServer& server() { return m_server; }
    // http://127.0.0.1:<port>, the origin every API host points at.
    QUrl origin() const;
    // Sets the "google.host.*" keys of `defaults` to origin().
    void pointHostsAt(UserDefaults& defaults) const;

    // The tokens a request may carry. At first only kDefaultToken.
    void acceptToken(const std::string& token);
    void revokeToken(const std::string& token);
    bool isAuthorized(const RecordedRequest& request) const;

    // A route whose handler sees only requests with an accepted bearer token.
    TestHttpServer::Route& authorizedRoute(const std::string& method, const std::string& pathPattern,
                                           RequestHandler handler);

    // The clock the fake reads; the skew is added to its wall time, as a
    // server whose clock runs ahead (positive) or behind the client's.
    void useClock(std::shared_ptr<const Clock> clock);
    void setClockSkew(std::chrono::milliseconds skew);
    Date now() const;
    // now() as Google writes "updated": UTC with milliseconds, "2026-01-05T09:00:00.000Z".
    std::string nowText() const;
    static std::string rfc3339(Date instant);
    // An RFC 3339 date-time with its offset ("2026-01-05T09:00:00Z",
    // "2026-01-05T10:00:00.250+01:00"), as Google's time parameters require;
    // nullopt for anything else, a text without offset included.
    static std::optional<Date> parseRfc3339(const std::string& text);

    // The rate-limit answers Google gives (Calendar API "Handle API errors";
    // a rateLimitExceeded comes as a 403 or as a 429).
    enum class RateLimit {
        RateLimitExceeded,      // 403 usageLimits/rateLimitExceeded "Rate Limit Exceeded"
        UserRateLimitExceeded,  // 403 usageLimits/userRateLimitExceeded "User Rate Limit Exceeded"
        QuotaExceeded,          // 403 usageLimits/quotaExceeded "Calendar usage limits exceeded."
        TooManyRequests,        // 429 usageLimits/rateLimitExceeded "Rate Limit Exceeded"
    };
    // Every authorized route answers requests carrying `token` with that
    // answer from now() until now() + `period`.
    void rateLimit(const std::string& token, RateLimit kind, std::chrono::milliseconds period);
    // The per-user quota of the Calendar API ("Queries per minute per user",
    // counted over a sliding minute): every authorized route serves at most
    // `perMinute` requests carrying `token` in any 60 seconds of now() and
    // answers the others with `kind`. A refused request uses no quota.
    void perUserQuota(const std::string& token, int perMinute, RateLimit kind);
    // How many requests carrying `token` a rate limit or the quota refused.
    int rateLimitedRequests(const std::string& token) const;
    static Reply rateLimitError(RateLimit kind);

    // Google's JSON error answer:
    // {"error":{"code":status,"message":message,
    //           "errors":[{"domain":domain,"reason":reason,"message":message}],"status":<canonical>}}
    static Reply googleError(int status, const std::string& reason, const std::string& message,
                             const std::string& domain = "global");
    // The answer to a missing, unknown or expired token.
    static Reply unauthorized();

    // Guards the state of the API fakes built on this server.
    std::recursive_mutex& mutex() { return m_stateMutex; }

private:
    struct RateLimitWindow {
        RateLimit kind;
        Date until;
    };
    struct Quota {
        int perMinute = 0;
        RateLimit kind = RateLimit::RateLimitExceeded;
        std::deque<Date> served;  // the instants of the requests served in the last minute
    };
    std::optional<Reply> refusal(const RecordedRequest& request);

    TestHttpServer m_server;
    mutable std::mutex m_tokenMutex;
    std::set<std::string> m_tokens{kDefaultToken};
    std::map<std::string, RateLimitWindow> m_rateLimits;
    std::map<std::string, Quota> m_quotas;
    std::map<std::string, int> m_rateLimited;
    std::shared_ptr<const Clock> m_clock;
    std::chrono::milliseconds m_skew{0};
    std::recursive_mutex m_stateMutex;
};

}  // namespace orvu::test
