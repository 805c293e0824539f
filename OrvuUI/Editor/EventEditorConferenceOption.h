#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <functional>
#include <optional>

#include "OrvuCore/EventHelpers/ConferenceProvider.h"

namespace orvu {

class Event;

// How people join a meeting, as the event editor's conferencing row offers it.
// The raw value is also the English label.
enum class EventEditorConferenceOption { none, googleMeet, zoom, teams, custom };

// The named system colour an option's symbol is tinted with.
enum class EventEditorConferenceIconColor { secondary, green, blue, indigo, orange };

// Finds a meeting link in an event's free text. It is given the description
// and the location, in that order (either may be absent), and returns the
// first link it finds; the conference link resolver of the tiles is the one
// the application passes.
using MeetingLinkInTextFinder =
    std::function<std::optional<QString>(const QList<std::optional<QString>>& texts)>;

// Presentation of EventEditorConferenceOption and the reading of an event's
// choice. Pure; safe from any thread (`linkPrompt` reads the translation
// tables; `resolve` only reads the event).
//
//   const auto shown = EventEditorConferenceOptions::resolve(event, ConferenceLinkResolver::extract);
struct EventEditorConferenceOptions {
    static constexpr std::array<EventEditorConferenceOption, 5> allCases = {
        EventEditorConferenceOption::none, EventEditorConferenceOption::googleMeet,
        EventEditorConferenceOption::zoom, EventEditorConferenceOption::teams,
        EventEditorConferenceOption::custom};

    // "None", "Google Meet", "Zoom", "Microsoft Teams", "Custom Link".
    static QString rawValue(EventEditorConferenceOption option);
    static std::optional<EventEditorConferenceOption> fromRawValue(const QString& raw);
    // The option as the pickers list it in the current language: the
    // providers by their own names, no video and a link of one's own in
    // the interface's words.
    static QString title(EventEditorConferenceOption option);
    // "video.slash" for none, "link" for custom, else "video.fill".
    static QString icon(EventEditorConferenceOption option);
    static EventEditorConferenceIconColor iconColor(EventEditorConferenceOption option);
    // The conference name the option stands for: "Zoom", "Microsoft Teams", else none.
    static std::optional<QString> savedName(EventEditorConferenceOption option);
    // The link field's placeholder in the current locale; empty for none and Google Meet.
    static QString linkPrompt(EventEditorConferenceOption option);
    // Whether the option takes a pasted link (Zoom, Teams, custom).
    static bool needsManualLink(EventEditorConferenceOption option);

    // The option that describes the event: its conference link, else the
    // link `findLinkInText` finds in its description and location, classified
    // by the link's host (exact conference names win); without any link,
    // Google Meet when a Meet conference is requested, else none. A link on no
    // known meeting host is `custom`.
    static EventEditorConferenceOption resolve(const Event& event,
                                               const MeetingLinkInTextFinder& findLinkInText);
    // The meeting service a link belongs to by its host (any letter case); a
    // link pasted without a scheme ("meet.google.com/abc-defg-hij") is read as https.
    static std::optional<ConferenceProvider> provider(const QString& link);
};

}  // namespace orvu
