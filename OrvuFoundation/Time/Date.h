#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <compare>
#include <optional>

namespace orvu {

// An instant in time: seconds since 2001-01-01 00:00:00 UTC as a double, the
// reference date of the original platform, so encoded values match the ones
// that stored files and peers already hold. A value type; cheap to copy.
class Date {
public:
    static constexpr double kUnixOffsetSeconds = 978307200.0;  // 1970 -> 2001

    constexpr Date() = default;
    constexpr explicit Date(double secondsSinceReferenceDate) : m_seconds(secondsSinceReferenceDate) {}

    static constexpr Date fromUnixSeconds(double unixSeconds) { return Date(unixSeconds - kUnixOffsetSeconds); }
    // Throws std::invalid_argument for an invalid QDateTime.
    static Date fromQDateTime(const QDateTime& dateTime);
    static constexpr Date distantPast() { return Date(-63114076800.0); }
    static constexpr Date distantFuture() { return Date(63113904000.0); }

    constexpr double secondsSinceReferenceDate() const { return m_seconds; }
    constexpr double unixSeconds() const { return m_seconds + kUnixOffsetSeconds; }
    QDateTime toQDateTime() const;  // UTC, millisecond precision

    constexpr Date addingSeconds(double seconds) const { return Date(m_seconds + seconds); }
    constexpr double secondsSince(Date other) const { return m_seconds - other.m_seconds; }

    // ISO 8601 in UTC ("2026-02-01T09:30:00Z"); withFractionalSeconds adds ".SSS".
    QString iso8601(bool withFractionalSeconds = false) const;
    // Accepts "YYYY-MM-DDTHH:MM:SS[.fff](Z|±HH:MM|±HHMM)"; a value without a zone,
    // an impossible date or trailing text gives nullopt.
    static std::optional<Date> fromIso8601(const QString& text);

    constexpr auto operator<=>(const Date&) const = default;

private:
    double m_seconds = 0.0;
};

}  // namespace orvu
