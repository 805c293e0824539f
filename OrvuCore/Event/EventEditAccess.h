#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// The facts that decide whether an event's details may be edited, copied off
// the record so a render snapshot can judge them against any calendar account
// and access role. A plain value, usable on any thread.
struct EventEditAccess {
    std::optional<bool> guestsCanModify;
    std::optional<QString> organizer;  // organizer's address, or absent
    QString calendarID;
    bool hasSelfOrganizerAttendee = false;

    bool operator==(const EventEditAccess&) const = default;

    // Only the roles "owner" and "writer" grant anything. A writer may edit
    // what it organises (by address or by the calendar's identifier) and
    // events whose guests may modify them; an owner also events where its own
    // entry is organizer and self.
    bool canEditDetails(const std::optional<QString>& calendarAccountEmail,
                        const std::optional<QString>& calendarAccessRole) const;
};

size_t qHash(const EventEditAccess& access, size_t seed = 0);

}  // namespace orvu
