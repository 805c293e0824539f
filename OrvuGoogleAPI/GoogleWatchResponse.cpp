/*
 * Turns Google's JSON reply for a push channel into a struct and reads its expiry on demand.
 * Decoding keeps the expiry as raw text, so a malformed one never fails decodeText; it only makes
 * expirationMs, and expirationDate built on it, come back empty.
 */
#include "OrvuGoogleAPI/GoogleWatchResponse.h"

#include <limits>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

std::optional<qint64> GoogleWatchResponse::expirationMs() const {
    if (!expiration || expiration->isEmpty()) return std::nullopt;
    const QString& text = *expiration;
    qsizetype index = 0;
    bool negative = false;
    if (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) {
        negative = text.at(0) == QLatin1Char('-');
        index = 1;
    }
    // A lone "+" or "-" has no digits and is refused here.
    if (index >= text.size()) return std::nullopt;
    // Accumulate as a negative number so that the minimum value fits.
    qint64 value = 0;
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    for (; index < text.size(); ++index) {
        const QChar c = text.at(index);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        const int digit = c.unicode() - '0';
        // Tests for overflow before multiplying. With -922337203685477580 accumulated, a next
        // digit 8 lands exactly on the minimum and passes, while 9 is refused.
        if (value < (kMin + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // 9223372036854775808 without a minus has no positive 64-bit form, and negating the minimum
    // would overflow.
    if (value == kMin) return std::nullopt;
    return -value;
}

std::optional<Date> GoogleWatchResponse::expirationDate() const {
    const std::optional<qint64> milliseconds = expirationMs();
    if (!milliseconds) return std::nullopt;
    // Dividing as double keeps the fraction: "1500" becomes 1.5 seconds.
    return Date::fromUnixSeconds(static_cast<double>(*milliseconds) / 1000.0);
}

GoogleWatchResponse GoogleWatchResponse::decodeText(const QByteArray& utf8) {
    const json::Value root = json::parse(utf8);
    if (!root.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    GoogleWatchResponse response;
    response.kind = json::optionalString(root, "kind");
    response.id = json::requiredString(root, "id");
    response.resourceId = json::requiredString(root, "resourceId");
    response.resourceUri = json::optionalString(root, "resourceUri");
    response.token = json::optionalString(root, "token");
    response.expiration = json::optionalString(root, "expiration");
    return response;
}

}  // namespace orvu
