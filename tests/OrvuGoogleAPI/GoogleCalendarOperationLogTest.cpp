#include <gtest/gtest.h>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuGoogleAPI/GoogleCalendarOperationLog.h"
#include "OrvuGoogleAPI/GoogleCalendarServiceTestSupport.h"

namespace orvu {
namespace {

using Classification = GoogleCalendarOperationLog::Classification;

TEST(GoogleCalendarOperationLog, ClassifiesEveryFailureIntoAStatusClassAndACategory) {
    struct Case {
        std::exception_ptr error;
        Classification expected;
    };
    const auto api = [](qint64 status, const char* message) {
        return std::make_exception_ptr(AppError::api(status, QString::fromLatin1(message)));
    };
    const Case cases[] = {
        {api(0, "refused"), {"local", "api"}},
        {api(-3, "odd"), {"local", "api"}},
        {api(403, "Rate Limit Exceeded [reason=rateLimitExceeded]"), {"4xx", "rate_limited"}},
        {api(403, "Forbidden"), {"4xx", "permission"}},
        {api(429, "slow down"), {"4xx", "rate_limited"}},
        {api(401, "who"), {"4xx", "authentication"}},
        {api(404, "Not Found"), {"4xx", "not_found"}},
        {api(410, "Gone"), {"4xx", "not_found"}},
        {api(503, "Backend Error"), {"5xx", "server"}},
        {api(409, "Conflict"), {"4xx", "api"}},
        {api(42, "odd"), {"0xx", "api"}},
        {std::make_exception_ptr(AppError::authentication("x")), {"local", "authentication"}},
        {std::make_exception_ptr(AppError::sync("x")), {"local", "sync"}},
        {std::make_exception_ptr(AppError::parsing("x")), {"local", "decode"}},
        {std::make_exception_ptr(AppError::network(AppError::NetworkFailure{-1001, "timed out"})),
         {"network", "network"}},
        {std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::ConnectionLost, "host")),
         {"network", "network"}},
        {std::make_exception_ptr(AppError::unknown(std::runtime_error("x"))), {"unknown", "unknown"}},
        {std::make_exception_ptr(json::DecodeError("items[0]", "missing")), {"unknown", "unknown"}},
        {std::make_exception_ptr(CancelledError()), {"unknown", "unknown"}},
        {nullptr, {"unknown", "unknown"}},
    };
    for (const Case& c : cases) {
        const Classification got = GoogleCalendarOperationLog::classifyError(c.error);
        EXPECT_EQ(got.statusClass, c.expected.statusClass) << c.expected.errorCategory.toStdString();
        EXPECT_EQ(got.errorCategory, c.expected.errorCategory) << c.expected.statusClass.toStdString();
    }
}

TEST(GoogleCalendarOperationLog, RecognisesGooglesMissingScopeTextsWithTheirExactCase) {
    const std::pair<const char*, bool> cases[] = {
        {"Request had insufficient authentication scopes.", true},
        {"request had insufficient authentication scopes.", false},
        {"Insufficient Permission", true},
        {"reason insufficientPermissions", true},
        {"ACCESS_TOKEN_SCOPE_INSUFFICIENT", true},
        {"Forbidden", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GoogleCalendarOperationLog::isInsufficientPermissionMessage(text), expected) << text;

    // The request path's own text for Google's 403 counts as a missing scope too.
    EXPECT_TRUE(
        GoogleCalendarOperationLog::isMissingScopeFailure(std::make_exception_ptr(AppError::authentication(
            "Insufficient permissions. Please sign out and reconnect this Google account."))));
    EXPECT_FALSE(GoogleCalendarOperationLog::isMissingScopeFailure(
        std::make_exception_ptr(AppError::authentication("Access token expired and refresh failed"))));
    EXPECT_FALSE(GoogleCalendarOperationLog::isMissingScopeFailure(
        std::make_exception_ptr(AppError::api(403, "Insufficient Permission"))));
}

TEST(GoogleCalendarOperationLog, AnOperationIsOneLineOfItsFieldsAndItsDurationInMilliseconds) {
    struct Case {
        const char* name;
        std::chrono::nanoseconds elapsed;
        std::string expected;
    };
    const Case cases[] = {
        {"success", std::chrono::microseconds(1500),
         "google_operation operation=update_event endpoint=events.patch outcome=success status_class=2xx "
         "error_category=none duration_ms=1.500000"},
        {"instant", std::chrono::nanoseconds(0),
         "google_operation operation=update_event endpoint=events.patch outcome=success status_class=2xx "
         "error_category=none duration_ms=0.000000"},
        {"long", std::chrono::seconds(75) + std::chrono::nanoseconds(1234567),
         "google_operation operation=update_event endpoint=events.patch outcome=success status_class=2xx "
         "error_category=none duration_ms=75001.234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        const Clock::Duration started = clock.monotonicNow();
        clock.advance(std::chrono::duration_cast<Clock::Duration>(c.elapsed));
        test::OperationLogCapture log;
        GoogleCalendarOperationLog::logSuccess("update_event", "events.patch", started, clock);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.expected});
    }
}

}  // namespace
}  // namespace orvu
