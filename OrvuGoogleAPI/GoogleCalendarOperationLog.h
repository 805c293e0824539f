#pragma once

#include <QtCore/QString>
#include <exception>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

class UserDefaults;

// The outcome line every calendar write leaves in the log (category
// "app.quillet.orvu.GoogleCalendarService", info level, every field public):
//
//   google_operation operation=create_event endpoint=events.insert outcome=failure
//       status_class=4xx error_category=api duration_ms=12.500000
//
// and the classification of a failure into a status class and an error
// category. Logging never fails and never changes a write's outcome; when
// info is disabled for the category nothing is formatted.
struct GoogleCalendarOperationLog {
    struct Classification {
        QString statusClass;    // "4xx", "5xx", "local", "network", "unknown"
        QString errorCategory;  // "rate_limited", "permission", "authentication", "not_found",
                                // "server", "api", "sync", "decode", "network", "unknown"
        friend bool operator==(const Classification&, const Classification&) = default;
    };

    // Writes one line; the duration runs from `startedAt` (the clock's
    // monotonic time) to the clock's reading now.
    static void logOperation(const QString& operation, const QString& endpoint, const QString& outcome,
                             const QString& statusClass, const QString& errorCategory,
                             Clock::Duration startedAt, const Clock& clock);
    static void logSuccess(const QString& operation, const QString& endpoint, Clock::Duration startedAt,
                           const Clock& clock);

    // Accepts every error (a null pointer counts as unknown).
    static Classification classifyError(const std::exception_ptr& error);

    // Google's own texts for a token that lacks a scope: "Insufficient
    // Permission", "insufficientPermissions", "ACCESS_TOKEN_SCOPE_INSUFFICIENT"
    // or "Request had insufficient authentication scopes", case-sensitive.
    static bool isInsufficientPermissionMessage(const QString& message);

    // Whether a failed write shows that the account's token lacks a scope:
    // an authentication error carrying one of Google's texts above, or the
    // error the request path makes of Google's 403 for missing permissions.
    static bool isMissingScopeFailure(const std::exception_ptr& error);

    // The failure half of a write's report: a missing-scope failure marks the
    // account's granted scopes stale in `defaults` (so the reconnect prompt
    // appears), then a "failure" line with the classification is written.
    static void reportFailure(const QString& operation, const QString& endpoint,
                              const std::exception_ptr& error, const QString& account,
                              const std::shared_ptr<UserDefaults>& defaults, Clock::Duration startedAt,
                              const Clock& clock);
};

}  // namespace orvu
