#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Google's answer to opening a push channel on a calendar's events. "id" and
// "resourceId" are required; other keys are ignored.
struct GoogleWatchResponse {
    std::optional<QString> kind;
    QString id;          // the channel id the caller chose
    QString resourceId;  // needed to stop the channel
    std::optional<QString> resourceUri;
    std::optional<QString> token;
    std::optional<QString> expiration;  // milliseconds since 1970 UTC, decimal text

    // `expiration` as a signed 64-bit number: an optional "+" or "-" and at
    // least one digit, nothing else, within range; absent otherwise.
    std::optional<qint64> expirationMs() const;
    // expirationMs after 1970-01-01 UTC, milliseconds kept.
    std::optional<Date> expirationDate() const;

    // Throws json::DecodeError for malformed JSON or a missing required key.
    static GoogleWatchResponse decodeText(const QByteArray& utf8);
};

}  // namespace orvu
