/*
 * Checks the record that describes the outcome of one calendar's sync: the text form of its
 * outcome, the error fields it derives from an AppError, and the form it takes when the calendar
 * list itself could not be fetched. Setting an error fills kind, code and rate-limit flag
 * together, so the three always describe the same failure. The tests work on plain values, without
 * network or store.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuSync/CalendarSyncObservation.h"

namespace orvu {
namespace {

using Outcome = CalendarSyncObservation::Outcome;

TEST(CalendarSyncObservation, OutcomeIsCreatedOnlyFromItsExactRawText) {
    struct Case {
        QString text;
        std::optional<Outcome> expected;
    };
    // The text form is not the enumerator's name: "calendar_list_failed" is accepted and
    // "calendarListFailed" is not. Letter case and surrounding spaces count as well, and unknown
    // text gives no value rather than a fallback.
    const Case cases[] = {
        {"calendar_list_failed", Outcome::calendarListFailed},
        {"fetched", Outcome::fetched},
        {"failed", Outcome::failed},
        {"truncated", Outcome::truncated},
        {"Fetched", std::nullopt},
        {"calendarListFailed", std::nullopt},
        {" fetched", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalendarSyncObservation::outcomeFromRawValue(c.text), c.expected) << c.text.toStdString();
        if (c.expected) {
            // Checks the way back too, so a value written as text reads as the same outcome again.
            EXPECT_EQ(CalendarSyncObservation::rawValue(*c.expected), c.text);
        }
    }
}

TEST(CalendarSyncObservation, ErrorFieldsFollowTheFailingErrorsCase) {
    struct Case {
        const char* rule;
        AppError error;
        QString kind;
        std::optional<qint64> code;
        bool rateLimited;
    };
    const std::runtime_error other("disk on fire");
    // Status 429 is a rate limit whatever its message says. Status 403 is one only if the message
    // names a rate limit or quota, in any letter case, as "Quota exceeded" and
    // "userRateLimitExceeded" show; the same words with status 400 do not count. Only network and
    // api errors carry a code.
    const Case cases[] = {
        {"network keeps the URL-loading code", AppError::network(AppError::NetworkFailure{-1009, "offline"}),
         "network", -1009, false},
        {"api keeps the status", AppError::api(500, "backendError"), "api", 500, false},
        {"429 is a rate limit", AppError::api(429, "Too Many Requests"), "api", 429, true},
        {"403 naming a rate limit", AppError::api(403, "reason: rateLimitExceeded"), "api", 403, true},
        {"403 naming a user rate limit", AppError::api(403, "userRateLimitExceeded"), "api", 403, true},
        {"403 naming a quota", AppError::api(403, "Quota exceeded for quota metric"), "api", 403, true},
        {"403 without a limit is no rate limit", AppError::api(403, "forbidden"), "api", 403, false},
        {"a limit message on another status is no rate limit", AppError::api(400, "quotaExceeded"), "api",
         400, false},
        {"authentication has no code", AppError::authentication("expired"), "authentication", std::nullopt,
         false},
        {"sync has no code", AppError::sync("token"), "sync", std::nullopt, false},
        {"parsing has no code", AppError::parsing("bad json"), "parsing", std::nullopt, false},
        {"unknown has no code", AppError::unknown(other), "unknown", std::nullopt, false},
    };
    for (const auto& c : cases) {
        CalendarSyncObservation observation;
        observation.calendarID = "work";
        observation.outcome = Outcome::failed;
        observation.setError(c.error);
        EXPECT_EQ(observation.errorKind, c.kind) << c.rule;
        EXPECT_EQ(observation.errorCode, c.code) << c.rule;
        EXPECT_EQ(observation.isRateLimited, c.rateLimited) << c.rule;
    }
}

TEST(CalendarSyncObservation, ANewErrorReplacesEveryErrorFieldOfTheOldOne) {
    CalendarSyncObservation observation;
    observation.setError(AppError::api(429, "slow down"));
    // The first error left code 429 and a raised flag. This one has neither, so both must be
    // cleared; otherwise an expired login would be reported as a rate limit.
    observation.setError(AppError::authentication("expired"));
    EXPECT_EQ(observation.errorKind, "authentication");
    EXPECT_FALSE(observation.errorCode.has_value());
    EXPECT_FALSE(observation.isRateLimited);
}

TEST(CalendarSyncObservation, FailedCalendarListCarriesOnlyTheErrorFields) {
    const auto observation = CalendarSyncObservation::calendarListFailure(AppError::api(429, "slow down"));
    CalendarSyncObservation expected;
    // A failed list belongs to no single calendar, so the id is empty and the outcome alone tells
    // this record from a failed calendar.
    expected.calendarID = "";
    expected.outcome = Outcome::calendarListFailed;
    expected.isIncremental = false;
    expected.fetchedEventCount = 0;
    expected.isRateLimited = true;
    expected.errorKind = "api";
    expected.errorCode = 429;
    EXPECT_EQ(observation, expected);
    // The comparison above cannot catch a wrong default, as both sides would share it. These
    // checks name the fields that `expected` never sets.
    EXPECT_FALSE(observation.hadSyncToken);
    // Fails as soon as one of the three optionals holds a value, even a stored count of 0.
    EXPECT_FALSE(observation.fullHistoryLoadedAt || observation.lastSuccessfulSyncAt ||
                 observation.storedEventCount);
    EXPECT_FALSE(observation.didIgnoreUnseededToken);
}

}  // namespace
}  // namespace orvu
