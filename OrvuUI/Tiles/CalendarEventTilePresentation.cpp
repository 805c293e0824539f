/*
 * Copies an event into plain fields once, then answers a tile's questions from those fields and
 * the caller's arguments alone. The constructor taking an Event gathers the values and delegates
 * to the one that takes them singly. The queries are const, and the overloads taking account
 * emails only build the address set and forward, so each rule lives in the set overload.
 * metaSuffix() doesn't work out a state itself but relies on the one passed in.
 */
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"

#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

// Keeps the order of the event's attendees, which matters because rsvpIcon() lets the first own
// entry decide.
QList<CalendarEventAttendeeSnapshot> snapshots(const Event& event) {
    QList<CalendarEventAttendeeSnapshot> result;
    const auto attendees = event.attendees();
    result.reserve(attendees.size());
    for (const auto& attendee : attendees) result.append(CalendarEventAttendeeSnapshot::from(attendee));
    return result;
}

bool hasConferenceLink(const Event& event) {
    // A stored link settles the answer, so the text search runs only for events without one.
    if (event.effectiveConferenceLink()) return true;
    return ConferenceLinkResolver::extract({event.eventDescription(), event.location()}).has_value();
}

}  // namespace

// Arguments are matched by position, and several neighbours share a type (title and displayTitle,
// the run of bools), so a swapped pair would still compile.
CalendarEventTilePresentation::CalendarEventTilePresentation(const Event& event, bool isRoutine)
    : CalendarEventTilePresentation(
          event.id(), event.title(), event.displayTitle(), event.titleIcon(), event.startDate(),
          event.endDate(), event.isOutOfOffice(), event.isRecurring() || event.isRecurringException(),
          event.isTravelBlock(), event.colorID(), event.location(), hasConferenceLink(event),
          snapshots(event), Event::isFree(event.transparency()), isRoutine) {}

// Inside the initialisers the parameter names hide the fields, so code added to the body would see
// moved-from strings and lists. focusTask isn't a parameter and starts empty.
CalendarEventTilePresentation::CalendarEventTilePresentation(
    QString id, QString title, QString displayTitle, std::optional<QString> titleIcon, Date startDate,
    Date endDate, bool isOutOfOffice, bool isRecurring, bool isTravelBlock, std::optional<QString> colorID,
    std::optional<QString> location, bool hasConference, QList<CalendarEventAttendeeSnapshot> attendees,
    bool isFree, bool isRoutine)
    : id(std::move(id)),
      title(std::move(title)),
      displayTitle(std::move(displayTitle)),
      titleIcon(std::move(titleIcon)),
      startDate(startDate),
      endDate(endDate),
      isOutOfOffice(isOutOfOffice),
      isRecurring(isRecurring),
      isTravelBlock(isTravelBlock),
      colorID(std::move(colorID)),
      location(std::move(location)),
      hasConference(hasConference),
      attendees(std::move(attendees)),
      isFree(isFree),
      isRoutine(isRoutine) {}

TileState CalendarEventTilePresentation::tileState(bool isSelected, const QSet<QString>& loweredAccounts,
                                                   bool showsFree) const {
    // With showsFree off, a free event is resolved just like a busy one.
    return OrvuTileStateResolver::resolve(attendees, isSelected, loweredAccounts, showsFree && isFree);
}

TileState CalendarEventTilePresentation::tileState(bool isSelected, const QStringList& accountEmails,
                                                   bool showsFree) const {
    return tileState(isSelected, OrvuTileStateResolver::ownAddresses(accountEmails), showsFree);
}

std::optional<TileGlyph> CalendarEventTilePresentation::glyph(const QSet<QString>& loweredAccounts) const {
    // Order decides here: an unanswered travel block with a title symbol gives the invitation
    // glyph, and once answered the travel glyph. Its symbol is still carried by titleLabel().
    if (focusTask) return TileGlyph::task(focusTask->isCompleted);
    if (OrvuTileStateResolver::isUnanswered(attendees, loweredAccounts)) return TileGlyph::invitation();
    if (isTravelBlock) return TileGlyph::travel();
    if (isOutOfOffice) return TileGlyph::outOfOffice();
    if (titleIcon) return TileGlyph::titleIcon(*titleIcon);
    return std::nullopt;
}

std::optional<TileGlyph> CalendarEventTilePresentation::glyph(const QStringList& accountEmails) const {
    return glyph(OrvuTileStateResolver::ownAddresses(accountEmails));
}

std::optional<TileBadge> CalendarEventTilePresentation::badge() const {
    if (hasConference) return TileBadge::video;
    if (isRecurring) return TileBadge::repeating;
    return std::nullopt;
}

std::optional<TileMetaSuffix> CalendarEventTilePresentation::metaSuffix(TileState state, Date now) const {
    // Tested before the state, so even a declined or selected focus block keeps its focus suffix.
    if (focusTask) {
        if (focusTask->isCompleted) return TileMetaSuffix::focus(std::nullopt);
        return TileMetaSuffix::focus(EventTileGrammar::minutesLeft(startDate, endDate, now));
    }
    // There is no default label, so a compiler that checks enum switches can point out a TileState
    // added later.
    switch (state) {
        case TileState::tentative:
            return TileMetaSuffix::maybe();
        case TileState::pending:
            return TileMetaSuffix::reply();
        case TileState::free:
            return TileMetaSuffix::free();
        case TileState::declined:
            return TileMetaSuffix::declined();
        case TileState::accepted:
        case TileState::cancelled:
        case TileState::selected:
            break;
    }
    return std::nullopt;
}

std::optional<QString> CalendarEventTilePresentation::rsvpIcon(const QSet<QString>& loweredAccounts) const {
    // std::all_of is true for an empty list, so without this return an event with no guests would
    // get the checkmark.
    if (attendees.isEmpty()) return std::nullopt;
    for (const auto& attendee : attendees) {
        if (!OrvuTileStateResolver::isOwnAddress(attendee.email, loweredAccounts)) continue;
        // The match is exact and case-sensitive, and it comes before the organiser exemption
        // below, so an own organiser entry that declined still gives the xmark.
        if (attendee.responseStatus == u"declined") return QStringLiteral("person.fill.xmark");
        // Later own entries are not looked at: accepted followed by declined skips the xmark, and
        // the second entry, unless it is the organiser, then leads to the questionmark.
        break;
    }
    // An organiser counts as accepted whatever the status. One organiser without a reply plus two
    // accepted guests gives the checkmark; if either guest declines, the questionmark.
    const bool everyoneAccepted = std::all_of(attendees.cbegin(), attendees.cend(), [](const auto& attendee) {
        return attendee.isOrganizer || attendee.responseStatus == u"accepted";
    });
    return everyoneAccepted ? QStringLiteral("person.fill.checkmark")
                            : QStringLiteral("person.fill.questionmark");
}

std::optional<QString> CalendarEventTilePresentation::rsvpIcon(const QStringList& accountEmails) const {
    return rsvpIcon(OrvuTileStateResolver::ownAddresses(accountEmails));
}

}  // namespace orvu
