/*
 * Maps the conferencing options to raw names, picker labels, symbols, tints and prompts, and works
 * out which option an existing event shows. The three provider names are shared by the labels, by
 * savedName() and by resolve(), which compares an event's conference name with them. resolve()
 * takes the stored link, else one found in the text, and passes it to provider(), which completes
 * a link without a scheme and leaves the recognition to conferenceProvider().
 */
#include "OrvuUI/Editor/EventEditorConferenceOption.h"

#include <QtCore/QUrl>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/ConferenceProvider.h"
#include "OrvuFoundation/Text/Localization.h"

namespace orvu {
namespace {

// Compared letter for letter with an event's conference name, so changing or translating one stops
// resolve() from recognising events by that name.
const QString kMeetName = QStringLiteral("Google Meet");
const QString kZoomName = QStringLiteral("Zoom");
const QString kTeamsName = QStringLiteral("Microsoft Teams");

}  // namespace

QString EventEditorConferenceOptions::rawValue(EventEditorConferenceOption option) {
    switch (option) {
        case EventEditorConferenceOption::none:
            return QStringLiteral("None");
        case EventEditorConferenceOption::googleMeet:
            return kMeetName;
        case EventEditorConferenceOption::zoom:
            return kZoomName;
        case EventEditorConferenceOption::teams:
            return kTeamsName;
        case EventEditorConferenceOption::custom:
            return QStringLiteral("Custom Link");
    }
    // Reached only with a value outside the enumerators; the switch has no default, so a compiler
    // can warn about an option added without a case.
    return {};
}

QString EventEditorConferenceOptions::title(EventEditorConferenceOption option) {
    switch (option) {
        case EventEditorConferenceOption::none:
            return localized("Inspector", QStringLiteral("None"));
        case EventEditorConferenceOption::custom:
            return localized("Inspector", QStringLiteral("Custom Link"));
        case EventEditorConferenceOption::googleMeet:
        case EventEditorConferenceOption::zoom:
        case EventEditorConferenceOption::teams:
            break;
    }
    // Provider names are not translated, so the raw value doubles as the label; only none and
    // custom go through localized().
    return rawValue(option);
}

std::optional<EventEditorConferenceOption> EventEditorConferenceOptions::fromRawValue(const QString& raw) {
    // Searching rawValue() over allCases keeps both directions in step: an option missing from
    // that list could not be read back, and "zoom" in lower case gives nothing.
    for (EventEditorConferenceOption option : allCases) {
        if (rawValue(option) == raw) return option;
    }
    return std::nullopt;
}

QString EventEditorConferenceOptions::icon(EventEditorConferenceOption option) {
    switch (option) {
        case EventEditorConferenceOption::none:
            return QStringLiteral("video.slash");
        case EventEditorConferenceOption::custom:
            return QStringLiteral("link");
        case EventEditorConferenceOption::googleMeet:
        case EventEditorConferenceOption::zoom:
        case EventEditorConferenceOption::teams:
            return QStringLiteral("video.fill");
    }
    return {};
}

EventEditorConferenceIconColor EventEditorConferenceOptions::iconColor(EventEditorConferenceOption option) {
    switch (option) {
        case EventEditorConferenceOption::none:
            return EventEditorConferenceIconColor::secondary;
        case EventEditorConferenceOption::googleMeet:
            return EventEditorConferenceIconColor::green;
        case EventEditorConferenceOption::zoom:
            return EventEditorConferenceIconColor::blue;
        case EventEditorConferenceOption::teams:
            return EventEditorConferenceIconColor::indigo;
        case EventEditorConferenceOption::custom:
            return EventEditorConferenceIconColor::orange;
    }
    return EventEditorConferenceIconColor::secondary;
}

// Custom has no name of its own, and Google Meet gives none here although resolve() recognises its
// name.
std::optional<QString> EventEditorConferenceOptions::savedName(EventEditorConferenceOption option) {
    if (option == EventEditorConferenceOption::zoom) return kZoomName;
    if (option == EventEditorConferenceOption::teams) return kTeamsName;
    return std::nullopt;
}

QString EventEditorConferenceOptions::linkPrompt(EventEditorConferenceOption option) {
    switch (option) {
        case EventEditorConferenceOption::none:
        case EventEditorConferenceOption::googleMeet:
            return {};
        case EventEditorConferenceOption::zoom:
            return localized("OrvuUI", QStringLiteral("Paste Zoom meeting link"));
        case EventEditorConferenceOption::teams:
            return localized("OrvuUI", QStringLiteral("Paste Teams meeting link"));
        case EventEditorConferenceOption::custom:
            return localized("OrvuUI", QStringLiteral("Paste meeting link"));
    }
    return {};
}

bool EventEditorConferenceOptions::needsManualLink(EventEditorConferenceOption option) {
    return option == EventEditorConferenceOption::zoom || option == EventEditorConferenceOption::teams ||
           option == EventEditorConferenceOption::custom;
}

EventEditorConferenceOption EventEditorConferenceOptions::resolve(
    const Event& event, const MeetingLinkInTextFinder& findLinkInText) {
    std::optional<QString> link = event.conferenceLink();
    if (link && link->trimmed().isEmpty()) link.reset();  // a blank stored link is no link
    // The text is searched only without a stored link, and an empty finder is skipped, because
    // calling an empty std::function throws.
    if (!link && findLinkInText) link = findLinkInText({event.eventDescription(), event.location()});
    if (!link)
        return event.requestConference() ? EventEditorConferenceOption::googleMeet
                                         : EventEditorConferenceOption::none;

    const std::optional<QString> name = event.conferenceName();
    const std::optional<ConferenceProvider> provider = EventEditorConferenceOptions::provider(*link);
    // The tests run in order and each accepts either the name or the provider: a Meet link on an
    // event named "Zoom" gives googleMeet, while an unrecognised link with that name gives zoom.
    // An absent name or provider matches none of them, so a link with neither ends as custom.
    if (name == kMeetName || provider == ConferenceProvider::googleMeet)
        return EventEditorConferenceOption::googleMeet;
    if (name == kZoomName || provider == ConferenceProvider::zoom) return EventEditorConferenceOption::zoom;
    if (name == kTeamsName || provider == ConferenceProvider::teams)
        return EventEditorConferenceOption::teams;
    return EventEditorConferenceOption::custom;
}

std::optional<ConferenceProvider> EventEditorConferenceOptions::provider(const QString& link) {
    const QString trimmed = link.trimmed();
    // QUrl reads a bare "meet.google.com/abc" as a relative path with no scheme or host; the
    // prefix turns its first part into the host.
    if (QUrl(trimmed).scheme().isEmpty()) return conferenceProvider(QStringLiteral("https://") + trimmed);
    return conferenceProvider(trimmed);
}

}  // namespace orvu
