#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {

class Clock;

// The status of a sign-in as the OAuth broker reports it: true/"approved",
// false/"failed"/"error"/"denied", "pending", and any other text as unknown
// (exact, case-sensitive comparison).
struct HostedOAuthStatus {
    enum class Case { unknown, approved, pending, failed };
    Case kind = Case::unknown;
    QString unknownText;
};

// The broker's answer while a sign-in is polled. Decoding throws
// json::DecodeError for text that is not a JSON object, a missing status or
// a status that is neither boolean nor text.
struct HostedOAuthResult {
    HostedOAuthStatus status;
    std::optional<QString> code;
    std::optional<QString> error;
    std::optional<qint64> errorCode;
    std::optional<QString> errorMessage;

    static HostedOAuthResult decode(const QByteArray& body);
};

// Opens an address in the user's browser; false when no browser could be
// started. Called on the main thread.
using OpenInBrowser = std::function<bool(const QUrl&)>;

// What one hosted sign-in poll needs: the browser to show the authorisation
// page in, the request that asks the broker for the result (sent unchanged
// every round), and the provider's label for messages ("Zoom", "Microsoft").
struct HostedAuthorizationPoll {
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<Clock> clock;
    OpenInBrowser openInBrowser;
    QUrl authorizationURL;
    HttpRequest pollRequest;
    QString provider;
    CancellationToken cancellation;
};

namespace meetingsession {

inline constexpr std::chrono::seconds kPollInterval{2};
inline constexpr std::chrono::seconds kPollWindow{180};

// Opens the authorisation page, then polls the broker every kPollInterval of
// the clock's monotonic time until it approves, refuses, fails or
// kPollWindow (from the opening) has passed; the window is checked before
// each request. 204 and 404 and a "pending" result keep waiting. Returns the
// approved answer's body. Failures are AppError::authentication with the
// provider's messages; transport, decoding and cancellation errors pass
// through. Broker texts in messages are bounded (serverText rules).
QCoro::Task<QByteArray> pollHostedAuthorization(HostedAuthorizationPoll poll);

}  // namespace meetingsession
}  // namespace orvu
