#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <functional>
#include <optional>

namespace orvu {

class EventAttendee;

// One guest of an event as a tile sees it: the address as stored (not
// normalised), the name, Google's raw reply ("needsAction", "accepted",
// "declined", "tentative") and whether the guest organises the event.
// A plain value; its identity is `email`.
struct CalendarEventAttendeeSnapshot {
    QString email;
    std::optional<QString> displayName;
    std::optional<QString> responseStatus;
    bool isOrganizer = false;

    // Copies address, name and reply; the organiser flag only when present and true.
    static CalendarEventAttendeeSnapshot from(const EventAttendee& attendee);

    const QString& id() const { return email; }
    bool operator==(const CalendarEventAttendeeSnapshot&) const = default;
};

// Over all four fields; each optional feeds a presence marker before its text.
size_t qHash(const CalendarEventAttendeeSnapshot& snapshot, size_t seed = 0) noexcept;

}  // namespace orvu

template <>
struct std::hash<orvu::CalendarEventAttendeeSnapshot> {
    size_t operator()(const orvu::CalendarEventAttendeeSnapshot& snapshot) const noexcept {
        return orvu::qHash(snapshot);
    }
};
