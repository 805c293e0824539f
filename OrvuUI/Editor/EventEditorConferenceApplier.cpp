/*
 * Rewrites an event's conference fields in one pass: the change of option decides whether a Meet
 * conference is to be cleared, then a switch on the new option sets the link, name and request
 * flag. Each branch also wipes the meeting fields of the services not chosen, so Zoom and Teams
 * identifiers never both survive.
 */
#include "OrvuUI/Editor/EventEditorConferenceApplier.h"

#include "OrvuCore/Event/Event.h"

namespace orvu {
namespace {

void clearZoom(Event& event) {
    event.setZoomMeetingID(std::nullopt);
    event.setZoomJoinURL(std::nullopt);
    event.setZoomStartURL(std::nullopt);
    event.setZoomPasscode(std::nullopt);
    event.setZoomLastSyncedAt(std::nullopt);
}

void clearTeams(Event& event) {
    event.setTeamsMeetingID(std::nullopt);
    event.setTeamsJoinURL(std::nullopt);
    event.setTeamsLastSyncedAt(std::nullopt);
}

}  // namespace

void EventEditorConferenceApplier::apply(EventEditorConferenceOption option,
                                         EventEditorConferenceOption originalOption,
                                         const QString& manualLink, Event& event) {
    using Option = EventEditorConferenceOption;
    // Assigned on every call, true or false, so applying again after switching back to Google Meet
    // takes an earlier mark off.
    event.setShouldClearConference(originalOption == Option::googleMeet && option != Option::googleMeet);

    switch (option) {
        case Option::none:
            event.setConferenceLink(std::nullopt);
            event.setConferenceName(std::nullopt);
            event.setRequestConference(false);
            clearZoom(event);
            clearTeams(event);
            return;
        case Option::googleMeet: {
            const std::optional<QString> link = event.conferenceLink();
            if (link && EventEditorConferenceOptions::provider(*link) != ConferenceProvider::googleMeet) {
                event.setConferenceLink(std::nullopt);
                event.setConferenceName(std::nullopt);
            }
            // Must follow the step above: a leftover Zoom link has just been removed there, so a
            // conference is requested, while a Meet link that stayed requests none.
            event.setRequestConference(!event.conferenceLink().has_value());
            clearZoom(event);
            clearTeams(event);
            return;
        }
        case Option::zoom:
        case Option::teams:
        case Option::custom: {
            event.setRequestConference(false);
            const QString link = manualLink.trimmed();
            event.setConferenceLink(link.isEmpty() ? std::nullopt : std::optional<QString>(link));
            // savedName() has no value for custom, so this also removes a name left by an earlier
            // provider.
            event.setConferenceName(EventEditorConferenceOptions::savedName(option));
            if (option != Option::zoom) clearZoom(event);
            if (option != Option::teams) clearTeams(event);
            return;
        }
    }
}

}  // namespace orvu
