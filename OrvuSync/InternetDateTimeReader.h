#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Reads an RFC 3339 internet date-time ("2025-03-14T09:00:00Z",
// "2025-03-14T10:00:00.250+01:00") in one of two strict forms: with
// fractional seconds (a text without them is refused) or without them (a text
// with them is refused). The sync readers try the first form and fall back to
// the second, as Google writes either. Immutable; safe on any thread.
class InternetDateTimeReader {
public:
    enum class FractionalSeconds { required, refused };

    static InternetDateTimeReader withFractionalSeconds() {
        return InternetDateTimeReader(FractionalSeconds::required);
    }
    static InternetDateTimeReader withoutFractionalSeconds() {
        return InternetDateTimeReader(FractionalSeconds::refused);
    }

    FractionalSeconds fractionalSeconds() const { return m_fractionalSeconds; }

    // The instant of `text`, or nullopt when it is not a date-time of this
    // reader's form (no zone, an impossible date, extra text).
    std::optional<Date> read(const QString& text) const;

private:
    explicit InternetDateTimeReader(FractionalSeconds fractionalSeconds)
        : m_fractionalSeconds(fractionalSeconds) {}

    FractionalSeconds m_fractionalSeconds;
};

}  // namespace orvu
