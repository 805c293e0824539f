#pragma once

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

// The title of a focus block that nobody named, from the calendar around it
// and without a language model: "Focus: " and a ticket id (two or more
// capitals, a hyphen, digits) of a neighbouring event's title, else "Focus: "
// and the most frequent meaningful word of those titles, else "Focus". The
// neighbours are the block's surroundings (the event before it that day, the
// events after it), as the title prompt takes them. Pure functions of their
// arguments that read only the candidates' titles; any thread.
//
//   heuristicFocusTitle(slot, events, calendar)  // "Focus: PAY-142"
QString heuristicFocusTitle(const FocusTimeSlot& slot, const std::vector<FocusTimeCandidate>& candidates,
                            const GregorianCalendar& calendar);

// The first ticket id of the titles in order, exactly as typed; none when no
// title holds one.
std::optional<QString> ticketID(const std::vector<FocusTimeCandidate>& candidates);

// The most frequent word of the titles (lower-cased, at least four
// characters, not a stop word; ties to the one sorting first), with its first
// character upper-cased; none when no word counts.
std::optional<QString> topicKeyword(const std::vector<FocusTimeCandidate>& candidates);

}  // namespace orvu
