#include <gtest/gtest.h>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuGoogleAPI/GoogleCalendarOperationLog.h"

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

}  // namespace
}  // namespace orvu
