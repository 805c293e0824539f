/*
 * Derives an event's usable meeting link, its display dates and whether it can be cut from its
 * stored fields.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

std::optional<QString> Event::effectiveConferenceLink() const {
    // The first link with text left after trimming wins, so a blank conference link falls through
    // to Zoom, then Teams.
    for (const auto& link : {conferenceLink(), zoomJoinURL(), teamsJoinURL()}) {
        if (!link) continue;
        const QString trimmed = text::trimmed(*link);
        if (!trimmed.isEmpty()) return trimmed;
    }
    return std::nullopt;
}

Date Event::displayStartDate() const {
    (void)isAllDay();
    return startDate();
}

Date Event::displayEndDate() const {
    (void)isAllDay();
    return endDate();
}

bool Event::canCut() const {
    return eventType() == QStringLiteral("default");
}

}  // namespace orvu
