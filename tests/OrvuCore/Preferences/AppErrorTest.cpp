/*
 * Pins down how AppError values turn into text and how much of that text reaches the log. Each
 * error is built through a named factory, then read back through its description, suggestion, kind
 * and status, or passed to logSummary. The tests share no state, so they can run in any order. Two
 * boundaries matter most: what tokenEndpointFailure copies out of a server's reply, and the rule
 * that a log line leaves out the message unless the error came from refusal.
 */
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/LogSummary.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

// One description serves three checks: it must equal errorDescription(), id() and, as UTF-8,
// what(). Changing the wording of an error therefore changes its id too.
struct ErrorCase {
    const char* name;
    AppError error;
    QString description;
    std::optional<QString> suggestion;
    bool needsReauthorization;
};

TEST(AppError, DescriptionsSuggestionsAndReauthorizationFollowTheCaseTable) {
    // The api rows show that the status picks the suggestion: 429 advises waiting, 401 asks for a
    // new sign-in and is the one api row that needs reauthorization. 403, 404, 500 and the
    // negative status carry no suggestion. The status is printed as given, so -7 reads "API error
    // (-7): odd".
    const ErrorCase cases[] = {
        {"network", AppError::network({-1009, QStringLiteral("The Internet connection appears to be offline.")}),
         QStringLiteral("Network error: The Internet connection appears to be offline."),
         QStringLiteral("Check your internet connection and try again."), false},
        {"api 404", AppError::api(404, QStringLiteral("Not Found")), QStringLiteral("API error (404): Not Found"),
         std::nullopt, false},
        {"api 429", AppError::api(429, QStringLiteral("Slow down")), QStringLiteral("API error (429): Slow down"),
         QStringLiteral("Too many requests. Please try again later."), false},
        {"api 401", AppError::api(401, QStringLiteral("Unauthorized")), QStringLiteral("API error (401): Unauthorized"),
         QStringLiteral("Please sign in again."), true},
        {"api 403", AppError::api(403, QStringLiteral("Forbidden")), QStringLiteral("API error (403): Forbidden"),
         std::nullopt, false},
        {"api 500", AppError::api(500, QStringLiteral("Oops")), QStringLiteral("API error (500): Oops"), std::nullopt,
         false},
        {"api negative", AppError::api(-7, QStringLiteral("odd")), QStringLiteral("API error (-7): odd"), std::nullopt,
         false},
        {"authentication", AppError::authentication(QStringLiteral("token revoked")),
         QStringLiteral("Authentication failed: token revoked"), QStringLiteral("Please sign in again."), true},
        {"sync", AppError::sync(QStringLiteral("calendar gone")), QStringLiteral("Sync failed: calendar gone"),
         QStringLiteral("Try refreshing manually."), false},
        {"parsing", AppError::parsing(QStringLiteral("bad JSON")), QStringLiteral("Data error: bad JSON"), std::nullopt,
         false},
        {"unknown", AppError::unknown(std::runtime_error("disk on fire")), QStringLiteral("Unknown error: disk on fire"),
         std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.errorDescription(), c.description) << c.name;
        EXPECT_EQ(c.error.id(), c.description) << c.name;
        // Both sides are optionals, so a row with std::nullopt fails if the error returns an empty
        // string instead of no suggestion.
        EXPECT_EQ(c.error.recoverySuggestion(), c.suggestion) << c.name;
        EXPECT_EQ(c.error.needsReauthorization(), c.needsReauthorization) << c.name;
        // The QByteArray from toUtf8() lives until the comparison has run, so the pointer from
        // constData() stays valid for it. Keeping that pointer in a variable on an earlier line
        // would leave it dangling.
        EXPECT_STREQ(c.error.what(), c.description.toUtf8().constData()) << c.name;
    }
}

TEST(AppError, UnknownKeepsTheWrappedErrorsOwnDescription) {
    const AppError inner = AppError::sync(QStringLiteral("x"));
    // The prefixes stack: the inner error reads "Sync failed: x", and wrapping puts "Unknown
    // error: " in front of that whole text.
    const AppError wrapped = AppError::unknown(inner);
    EXPECT_EQ(wrapped.errorDescription(), QStringLiteral("Unknown error: Sync failed: x"));
    // This has to stop the test on failure, because rethrowing a null exception_ptr is undefined
    // behaviour.
    ASSERT_TRUE(wrapped.wrapped());
    // Catching it as AppError proves that the wrapped exception keeps its own type and is not
    // reduced to a std::exception or to bare text.
    EXPECT_THROW(std::rethrow_exception(wrapped.wrapped()), AppError);
}

TEST(AppError, TokenEndpointFailureTakesOnlyAShortLetterCodeFromTheBody) {
    struct Case {
        const char* body;
        QString message;
    };
    const QString context = QStringLiteral("Invalid token exchange response");
    // The message expected whenever the body yields no acceptable code. Rows that do yield one add
    // ": " and the code.
    const QString base = context + QStringLiteral(" (HTTP 400)");
    const QString fortyLetters(40, QLatin1Char('a'));
    const QString fortyOneLetters(41, QLatin1Char('a'));
    // A code counts only if it is a string under "error" in a top-level object. Letters and
    // underscores pass, Cyrillic ones included, while a hyphen, space or digit rejects the whole
    // value: "code2" adds nothing, not "code". An empty string passes, which leaves a bare ": " at
    // the end. The text of "error_description" stays out of the message even when the code beside
    // it is used.
    const Case cases[] = {
        {R"({"error":"invalid_grant"})", base + QStringLiteral(": invalid_grant")},
        {R"({"error":"invalid_client","error_description":"secret leaked"})", base + QStringLiteral(": invalid_client")},
        {"<html>Bad Request</html>", base},
        {R"({"error":"bad-client"})", base},
        {R"({"error":"bad client"})", base},
        {R"({"error":"code2"})", base},
        {R"({"error":42})", base},
        {R"({"error":null})", base},
        {R"({"message":"invalid_grant"})", base},
        {R"(["invalid_grant"])", base},
        {R"({"error":""})", base + QStringLiteral(": ")},
        {R"({"error":"ошибка_входа"})", base + QStringLiteral(": ошибка_входа")},
        {"", base},
    };
    for (const auto& c : cases) {
        const AppError error = AppError::tokenEndpointFailure(context, 400, QByteArray(c.body));
        // The kind stays authentication for unreadable bodies as well, so the caller's handling
        // doesn't depend on what the server sent.
        EXPECT_EQ(error.kind(), AppError::Case::authentication) << c.body;
        EXPECT_EQ(error.message(), c.message) << c.body;
    }
    // These two bodies mark the length limit: 40 letters are copied in full, while 41 are dropped
    // entirely rather than cut to 40.
    const QByteArray fortyBody = QByteArray(R"({"error":")") + fortyLetters.toUtf8() + "\"}";
    const QByteArray fortyOneBody = QByteArray(R"({"error":")") + fortyOneLetters.toUtf8() + "\"}";
    EXPECT_EQ(AppError::tokenEndpointFailure(context, 400, fortyBody).message(), base + QStringLiteral(": ") + fortyLetters);
    EXPECT_EQ(AppError::tokenEndpointFailure(context, 400, fortyOneBody).message(), base);
    // A status of -1 is printed like any other number, and an object without "error" adds no
    // suffix.
    EXPECT_EQ(AppError::tokenEndpointFailure(context, -1, "{}").message(), context + QStringLiteral(" (HTTP -1)"));
}

TEST(AppError, ARefusalLogsItsReasonAndReadsAsAnApiErrorWithoutStatus) {
    const QString reason =
        QStringLiteral("events.list refused: the configured host may not receive the account's access token");
    // A refusal shares kind, status 0 and description with api(0, reason), so those accessors
    // can't tell the two apart.
    const AppError refusal = AppError::refusal(reason);
    EXPECT_EQ(refusal.kind(), AppError::Case::api);
    EXPECT_EQ(refusal.statusCode(), 0);
    EXPECT_EQ(refusal.errorDescription(), AppError::api(0, reason).errorDescription());
    // The reason is logged here because the program wrote it itself. The plain api error below has
    // the same text but logs just its domain and code, so the difference must be carried inside
    // the error and must survive the copy into an exception_ptr.
    EXPECT_EQ(logSummary(refusal), QStringLiteral("OrvuCore.AppError#1 (") + reason + QLatin1Char(')'));
    EXPECT_EQ(logSummary(std::make_exception_ptr(refusal)), logSummary(refusal));
    EXPECT_EQ(logSummary(AppError::api(0, reason)), QStringLiteral("OrvuCore.AppError#1"));
}

TEST(AppError, LogSummaryCarriesDomainAndCodeButNeverTheMessage) {
    struct Case {
        const char* name;
        QString summary;
        QString expected;
    };
    // The number after "#" identifies the kind of error, not its status: the network error made
    // with -1001 logs 0 and the token failure with HTTP 400 logs 2. Reordering the kinds could
    // change these numbers and so the meaning of existing logs. An exception that isn't an
    // AppError logs its type name with 0, and its text "token=abc" is left out.
    const Case cases[] = {
        {"sync", logSummary(AppError::sync(QStringLiteral("secret title"))), QStringLiteral("OrvuCore.AppError#3")},
        {"authentication", logSummary(AppError::tokenEndpointFailure(QStringLiteral("x"), 400, "{\"error\":\"t\"}")),
         QStringLiteral("OrvuCore.AppError#2")},
        {"network", logSummary(AppError::network({-1001, QStringLiteral("timed out")})),
         QStringLiteral("OrvuCore.AppError#0")},
        {"unknown", logSummary(AppError::unknown(std::runtime_error("body"))), QStringLiteral("OrvuCore.AppError#5")},
        {"exception_ptr", logSummary(std::make_exception_ptr(AppError::parsing(QStringLiteral("p")))),
         QStringLiteral("OrvuCore.AppError#4")},
        {"other", logSummary(std::runtime_error("token=abc")), QStringLiteral("std.runtime_error#0")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.summary, c.expected) << c.name;
}

}  // namespace
}  // namespace orvu
