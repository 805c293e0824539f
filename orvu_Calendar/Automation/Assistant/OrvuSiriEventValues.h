#pragma once

#include <QtCore/QString>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The small values of the assistant's event vocabulary. Each enumeration
// reads only its exact raw values ("Confirmed" is no status); display names
// are the English ones, translated in the "OrvuAutomation" context.

enum class OrvuSiriEventStatus { confirmed, tentative, cancelled };
enum class OrvuSiriAttendeeStatus { accepted, declined, tentative };
enum class OrvuSiriAttendeeType { unknown };

struct OrvuSiriEventValues {
    OrvuSiriEventValues() = delete;

    static QString rawValue(OrvuSiriEventStatus status);
    static QString displayName(OrvuSiriEventStatus status);
    static std::optional<OrvuSiriEventStatus> eventStatus(const QString& rawValue);

    static QString rawValue(OrvuSiriAttendeeStatus status);
    static QString displayName(OrvuSiriAttendeeStatus status);
    static std::optional<OrvuSiriAttendeeStatus> attendeeStatus(const QString& rawValue);

    static QString rawValue(OrvuSiriAttendeeType type);
    static QString displayName(OrvuSiriAttendeeType type);
    static std::optional<OrvuSiriAttendeeType> attendeeType(const QString& rawValue);
};

// An alarm: a duration before the event ("duration", in seconds) or an
// instant ("date"). No stored event carries one; the type completes the
// event entity's vocabulary.
struct OrvuSiriEventAlarm {
    enum class Kind { duration, date };
    std::variant<double, Date> value;

    Kind kind() const { return value.index() == 0 ? Kind::duration : Kind::date; }
    static QString rawValue(Kind kind) {
        return kind == Kind::duration ? QStringLiteral("duration") : QStringLiteral("date");
    }
    static std::optional<Kind> kindFromRawValue(const QString& raw) {
        if (raw == QLatin1String("duration")) return Kind::duration;
        if (raw == QLatin1String("date")) return Kind::date;
        return std::nullopt;
    }
    bool operator==(const OrvuSiriEventAlarm&) const = default;
};

}  // namespace orvu
