#pragma once

#include <QtCore/QString>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The small values of the assistant's event vocabulary. Each enumeration
// reads only its exact raw values ("Confirmed" is no status); display names
// are the English ones, translated in the "OrvuAutomation" context.

enum class AssistantEventStatus { confirmed, tentative, cancelled };
enum class AssistantAttendeeStatus { accepted, declined, tentative };
enum class AssistantAttendeeType { unknown };

struct AssistantEventValues {
    AssistantEventValues() = delete;

    static QString rawValue(AssistantEventStatus status);
    static QString displayName(AssistantEventStatus status);
    static std::optional<AssistantEventStatus> eventStatus(const QString& rawValue);

    static QString rawValue(AssistantAttendeeStatus status);
    static QString displayName(AssistantAttendeeStatus status);
    static std::optional<AssistantAttendeeStatus> attendeeStatus(const QString& rawValue);

    static QString rawValue(AssistantAttendeeType type);
    static QString displayName(AssistantAttendeeType type);
    static std::optional<AssistantAttendeeType> attendeeType(const QString& rawValue);
};

// An alarm: a duration before the event ("duration", in seconds) or an
// instant ("date"). No stored event carries one; the type completes the
// event entity's vocabulary.
struct AssistantEventAlarm {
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
    bool operator==(const AssistantEventAlarm&) const = default;
};

}  // namespace orvu
