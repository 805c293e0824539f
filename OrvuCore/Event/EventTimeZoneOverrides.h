#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

class UserDefaults;

// The start and end zones of events whose zones differ from the event's
// shared `timeZone`, kept in the preferences under
// "eventTimeZoneOverrides.v1." + the event's id, as UTF-8 JSON data
// {"start": ..., "end": ...} with absent members left out. No operation fails:
// data that does not decode reads as no entry. Safe from any thread (the
// preferences store is).
class EventTimeZoneOverrides {
public:
    static constexpr const char* kKeyPrefix = "eventTimeZoneOverrides.v1.";

    struct Value {
        std::optional<QString> start;
        std::optional<QString> end;
        bool operator==(const Value&) const = default;
    };

    static QString key(const QString& eventID);

    static std::optional<Value> value(const QString& eventID, const UserDefaults& defaults);
    // Stores the entry; a stored entry that already decodes to the same pair
    // is not rewritten.
    static void set(const std::optional<QString>& start, const std::optional<QString>& end,
                    const QString& eventID, UserDefaults& defaults);
    static void remove(const QString& eventID, UserDefaults& defaults);
    // Moves the stored data, undecoded, to another id; nothing happens when the
    // ids are equal or the source has no entry.
    static void move(const QString& fromEventID, const QString& toEventID, UserDefaults& defaults);
};

}  // namespace orvu
