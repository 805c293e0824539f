/*
 * Works out which entry the video menu shows as chosen and the text for it. A caller looks up the
 * event's stored link, passes it with the two options to choose the entry, and asks for the title
 * separately. The functions are static and keep no state.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorVideoChoice.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"

namespace orvu {

std::optional<QString> InspectorVideoChoice::existingConferenceLink(const Event* event) {
    if (!event) return std::nullopt;
    // A blank conference link counts as absent, so the search goes on to the description and
    // location.
    if (const auto link = event->conferenceLink(); link && !link->trimmed().isEmpty()) return link->trimmed();
    return ConferenceLinkResolver::extract({event->eventDescription(), event->location()});
}

InspectorVideoChoice InspectorVideoChoice::current(bool isAddingLink, EventEditorConferenceOption linkOption,
                                                   EventEditorConferenceOption modelOption,
                                                   const std::optional<QString>& existingLink) {
    if (isAddingLink) return provider(linkOption);
    // With the model at `none` and a link found in the location, the result is `other`, not
    // "None".
    if (modelOption == EventEditorConferenceOption::none && existingLink) return other();
    return provider(modelOption);
}

QString InspectorVideoChoice::title(EventEditorConferenceOption option, const std::optional<QString>& link,
                                    const Event* event) {
    using O = EventEditorConferenceOption;
    // These three return before `link` and `event` are looked at, so both may be empty here.
    switch (option) {
        case O::googleMeet:
        case O::zoom:
        case O::teams:
            return EventEditorConferenceOptions::rawValue(option);
        case O::custom:
        case O::none:
            break;
    }
    if (!link) return EventEditorConferenceOptions::title(option);
    std::optional<QString> name;
    if (event) {
        name = event->conferenceName();
        // The label in the event's texts is consulted only when the event has no conference name.
        if (!name)
            name = ConferenceLinkResolver::labeledProviderName(
                *link, {event->eventDescription(), event->location()});
    }
    return conferenceProviderInfo(*link, name).name;
}

}  // namespace orvu
