#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Event/EventAttendee.h"

namespace orvu {

// One guest as the inspector's guest list shows it: the attendee unchanged
// and the name to show. Identified by the attendee's e-mail as stored.
struct InspectorGuest {
    EventAttendee attendee;
    QString name;

    const QString& id() const { return attendee.email(); }

    // The ordered, named list of an event's guests. The first attendee
    // flagged organizer moves to the front; without one, a trimmed organizer
    // address no attendee has (letter case ignored) is put first as an
    // accepted organizer entry. Names: an own address (`ownAddresses`,
    // lower-cased) without a display name, or an own calendar address
    // (group. / import. calendar ids), shows `selfName`; else the trimmed
    // display name; else an ordinary address shows itself; a calendar
    // address shows `calendarName`, and is left out without one. No
    // attendees: no list, organizer or not. Pure.
    static QList<InspectorGuest> makeList(const QList<EventAttendee>& attendees,
                                          const std::optional<QString>& organizerEmail,
                                          const std::optional<QString>& organizerDisplayName,
                                          const std::optional<QString>& calendarName,
                                          const QSet<QString>& ownAddresses, const QString& selfName);

    // The line under the name: "Organizer" for the organizer, none for an
    // exact "accepted", "Declined", "Maybe", else "Awaiting response".
    std::optional<QString> statusText() const;

    enum class Glyph { checkmark, xmark, questionmark };
    // By the exact answer alone: "accepted" a checkmark, "declined" an x,
    // anything else a question mark.
    Glyph responseGlyph() const;
};

}  // namespace orvu
