#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuCore/Event/EventTitleLabel.h"
#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Tiles/CalendarEventAttendeeSnapshot.h"
#include "OrvuUI/Tiles/TileBadge.h"
#include "OrvuUI/Tiles/TileGlyph.h"
#include "OrvuUI/Tiles/TileMetaSuffix.h"

namespace orvu {

class Event;

// The one value an event tile is drawn from: everything a tile needs, copied
// once out of a stored event, so that layout and painting never read the
// store. Answers the tile's questions: its state, leading glyph, trailing
// badge, meta suffix, reply symbol and title.
//
// A snapshot: it does not follow later changes of the event; `focusTask` is
// the only field set after construction (by the caller that knows which task
// a focus block is bound to). Plain data, safe to copy and compare across
// threads; construct it where the event's store context may be read.
//
// Operations that take `accountEmails` widen the accounts to the user's own
// addresses by reading the alias dictionary from the standard preferences on
// each call; a caller that draws many tiles builds that set once
// (OrvuTileStateResolver::ownAddresses) and uses the `loweredAccounts`
// overloads instead.
class CalendarEventTilePresentation {
public:
    struct FocusTask {
        QString title;
        bool isCompleted = false;
        std::optional<QColor> color;

        bool operator==(const FocusTask&) const = default;
    };

    // Copies the event's fields. `hasConference` is set by a stored meeting
    // link, else by a link ConferenceLinkResolver finds in the description,
    // then the location. An instance that names its series counts as
    // recurring. Free only for a transparency of exactly "transparent".
    CalendarEventTilePresentation(const Event& event, bool isRoutine);
    CalendarEventTilePresentation(QString id, QString title, QString displayTitle,
                                  std::optional<QString> titleIcon, Date startDate, Date endDate,
                                  bool isOutOfOffice, bool isRecurring, bool isTravelBlock,
                                  std::optional<QString> colorID, std::optional<QString> location,
                                  bool hasConference, QList<CalendarEventAttendeeSnapshot> attendees,
                                  bool isFree, bool isRoutine);

    QString id;
    QString title;
    QString displayTitle;
    std::optional<QString> titleIcon;  // symbol name shown before the title
    Date startDate;
    Date endDate;
    bool isOutOfOffice = false;
    bool isRecurring = false;
    bool isTravelBlock = false;
    std::optional<QString> colorID;
    std::optional<QString> location;
    bool hasConference = false;
    QList<CalendarEventAttendeeSnapshot> attendees;
    bool isFree = false;
    bool isRoutine = false;
    std::optional<FocusTask> focusTask;

    // The resolver's state; free only when the caller shows free time and the
    // event is free.
    TileState tileState(bool isSelected, const QSet<QString>& loweredAccounts, bool showsFree) const;
    TileState tileState(bool isSelected, const QStringList& accountEmails, bool showsFree) const;

    // First that holds: the focus task's check; an invitation still to
    // answer (selection ignored); travel; out of office; the title symbol.
    std::optional<TileGlyph> glyph(const QSet<QString>& loweredAccounts) const;
    std::optional<TileGlyph> glyph(const QStringList& accountEmails) const;

    // `video` with a meeting link, else `repeating` for a series, else none.
    std::optional<TileBadge> badge() const;

    // A focus block always gets the focus suffix (with minutes left while it
    // runs and its task is open); otherwise the suffix of `state`.
    std::optional<TileMetaSuffix> metaSuffix(TileState state, Date now) const;

    // "person.fill.xmark" when the first own entry declined;
    // "person.fill.checkmark" when every guest organises or accepted;
    // "person.fill.questionmark" otherwise; none without guests.
    std::optional<QString> rsvpIcon(const QSet<QString>& loweredAccounts) const;
    std::optional<QString> rsvpIcon(const QStringList& accountEmails) const;

    // The shown title with the symbol drawn before it, if any; the title is
    // shown verbatim, never looked up in the string tables.
    EventTitleLabel titleLabel() const { return {titleIcon, displayTitle}; }

    bool operator==(const CalendarEventTilePresentation&) const = default;
};

}  // namespace orvu
