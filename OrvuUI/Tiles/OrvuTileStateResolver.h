#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuUI/Tiles/CalendarEventAttendeeSnapshot.h"

namespace orvu {

class Event;

// Decides the state an event tile is drawn in from selection, the free flag
// and the reply on the user's own guest entry. "Own" is any address of the
// set of own addresses: lower-case account addresses and their aliases.
//
// Precedence: selected; then pending (any own entry still "needsAction");
// then the first own entry's "declined" or "tentative"; then free; then
// accepted. Attendee addresses are lower-cased (never trimmed) before the set
// is asked; replies compare exactly with Google's raw values. Never yields
// `cancelled`.
//
// The `loweredAccounts` variants take a prepared set and touch no
// preferences: a caller that draws many tiles builds the set once with
// `ownAddresses` and passes it to every tile. The `accountEmails` variants
// read the alias dictionary from the standard preferences on each call.
// Pure apart from that read; safe from any thread.
class OrvuTileStateResolver {
public:
    OrvuTileStateResolver() = delete;

    using Attendees = QList<CalendarEventAttendeeSnapshot>;

    // The accounts in lower case (empty ones dropped) plus their aliases from
    // the standard preferences: one read of the alias dictionary.
    static QSet<QString> ownAddresses(const QStringList& accountEmails);
    // Whether `email`, fully lower-cased (never trimmed), is in the set.
    static bool isOwnAddress(const QString& email, const QSet<QString>& loweredAccounts);

    static TileState resolve(const Attendees& attendees, bool isSelected,
                             const QSet<QString>& loweredAccounts, bool isFree);
    static TileState resolve(const Attendees& attendees, bool isSelected, const QStringList& accountEmails,
                             bool isFree);
    // Free is `showsFree` and a transparency of exactly "transparent".
    static TileState resolve(const Event& event, bool isSelected, const QStringList& accountEmails,
                             bool showsFree);

    // Out of office, or (not selected, with `isFree`) free, declined or cancelled.
    static bool isBackdrop(const Attendees& attendees, bool isOutOfOffice, bool isFree,
                           const QSet<QString>& loweredAccounts);
    // As above for a stored event, always showing free time.
    static bool isBackdrop(const Event& event, const QStringList& accountEmails);
    // An own entry still awaits the user's reply (transparency plays no part).
    static bool isUnanswered(const Attendees& attendees, const QSet<QString>& loweredAccounts);
};

}  // namespace orvu
