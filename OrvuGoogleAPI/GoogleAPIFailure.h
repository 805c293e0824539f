#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {

// A failed Google request as the error mapping reads it: the HTTP status
// (or a negative URL-loading code when no response came), the message, the
// `reason` codes of Google's error items in order, and, for a transport
// failure, the URL error itself.
struct GoogleAPIFailure {
    qint64 code = 0;
    QString message;
    QStringList reasons;
    std::optional<AppError::NetworkFailure> urlError;

    // Reads Google's error body {"error": {"message", "errors": [{"reason"}]}};
    // a body that is not of that shape keeps the status with the message
    // "HTTP status <code>". Nothing else of the body is taken.
    static GoogleAPIFailure fromResponse(const HttpResponse& response);
    static GoogleAPIFailure fromTransportError(const HttpTransportError& error);
};

// The shared error for a failed Google request, first rule that applies:
//   401                              -> authentication "Access token expired and refresh failed"
//   403 for missing permissions      -> authentication "Insufficient permissions. Please sign
//                                       out and reconnect this Google account."
//   410, and 400 "Invalid sync token value." -> api 410 "Sync token expired. Full sync required."
//   429                              -> api 429, message unchanged
//   403 with a rate-limit text/reason -> api 403, message + " [reason=<code>]"
//   other 403 and codes >= 400       -> api <code>, message unchanged
//   codes < 400                      -> network (the URL error, or code -1 "unknown")
AppError mapGoogleAPIError(const GoogleAPIFailure& failure);

}  // namespace orvu
