#include <gtest/gtest.h>

#include "OrvuGoogleAPI/GoogleAPIFailure.h"

namespace orvu {
namespace {

TEST(GoogleAPIFailure, MapsStatusesMessagesAndReasonsToTheSharedError) {
    const QString permissions =
        "Insufficient permissions. Please sign out and reconnect this Google account.";
    struct Case {
        qint64 code;
        QString message;
        QStringList reasons;
        AppError::Case kind;
        qint64 status;
        QString expected;
    };
    const Case cases[] = {
        {401,
         "Invalid Credentials",
         {"rateLimitExceeded"},
         AppError::Case::authentication,
         0,
         "Access token expired and refresh failed"},
        {403,
         "Request had insufficient authentication scopes.",
         {},
         AppError::Case::authentication,
         0,
         permissions},
        {403, "Forbidden", {"insufficientPermissions"}, AppError::Case::authentication, 0, permissions},
        {403, "ACCESS_TOKEN_SCOPE_INSUFFICIENT", {}, AppError::Case::authentication, 0, permissions},
        {410, "Gone", {}, AppError::Case::api, 410, "Sync token expired. Full sync required."},
        {400,
         "Invalid sync token value.",
         {"invalid"},
         AppError::Case::api,
         410,
         "Sync token expired. Full sync required."},
        {400, "Bad Request", {"invalid"}, AppError::Case::api, 400, "Bad Request"},
        {403,
         "Rate Limit Exceeded",
         {"forbidden", "userRateLimitExceeded"},
         AppError::Case::api,
         403,
         "Rate Limit Exceeded [reason=userRateLimitExceeded]"},
        {403,
         "Rate Limit Exceeded",
         {},
         AppError::Case::api,
         403,
         "Rate Limit Exceeded [reason=rateLimitExceeded]"},
        {403,
         "Quota exceeded for quota metric",
         {},
         AppError::Case::api,
         403,
         "Quota exceeded for quota metric [reason=rateLimitExceeded]"},
        {403,
         "Calendar usage limits exceeded.",
         {"QuotaExceeded"},
         AppError::Case::api,
         403,
         "Calendar usage limits exceeded. [reason=QuotaExceeded]"},
        {403,
         "The user does not have writer access",
         {"forbidden"},
         AppError::Case::api,
         403,
         "The user does not have writer access"},
        {429, "Rate Limit Exceeded", {"rateLimitExceeded"}, AppError::Case::api, 429, "Rate Limit Exceeded"},
        {404, "Not Found", {"notFound"}, AppError::Case::api, 404, "Not Found"},
        {500, "Backend Error", {"backendError"}, AppError::Case::api, 500, "Backend Error"},
    };
    for (const auto& c : cases) {
        const AppError error =
            mapGoogleAPIError(GoogleAPIFailure{c.code, c.message, c.reasons, std::nullopt});
        EXPECT_EQ(error.kind(), c.kind) << c.code << " " << c.message.toStdString();
        EXPECT_EQ(error.statusCode(), c.status) << c.message.toStdString();
        EXPECT_EQ(error.message(), c.expected);
    }
}

TEST(GoogleAPIFailure, FailuresWithoutAnHttpErrorBecomeNetworkErrors) {
    const auto transport = GoogleAPIFailure::fromTransportError(
        HttpTransportError(HttpTransportError::Kind::NotConnected, "www.googleapis.com"));
    const AppError offline = mapGoogleAPIError(transport);
    EXPECT_EQ(offline.kind(), AppError::Case::network);
    EXPECT_EQ(offline.networkFailure().code, -1009);

    const AppError other = mapGoogleAPIError(GoogleAPIFailure{0, "decoder", {}, std::nullopt});
    EXPECT_EQ(other.kind(), AppError::Case::network);
    EXPECT_EQ(other.networkFailure().code, -1);
}

TEST(GoogleAPIFailure, ReadsGooglesErrorBodyAndNothingElse) {
    struct Case {
        int status;
        QByteArray body;
        QString message;
        QStringList reasons;
    };
    const Case cases[] = {
        {403,
         R"({"error":{"code":403,"message":"Rate Limit Exceeded","errors":[{"domain":"usageLimits","reason":"rateLimitExceeded"},{"domain":"x"}]}})",
         "Rate Limit Exceeded",
         {"rateLimitExceeded"}},
        {502, "<html>Bad gateway secret=abc</html>", "HTTP status 502", {}},
        {404, R"({"error":"not_found"})", "HTTP status 404", {}},
    };
    for (const auto& c : cases) {
        HttpResponse response;
        response.status = c.status;
        response.body = c.body;
        const GoogleAPIFailure failure = GoogleAPIFailure::fromResponse(response);
        EXPECT_EQ(failure.code, c.status);
        EXPECT_EQ(failure.message, c.message);
        EXPECT_EQ(failure.reasons, c.reasons);
    }
}

}  // namespace
}  // namespace orvu
