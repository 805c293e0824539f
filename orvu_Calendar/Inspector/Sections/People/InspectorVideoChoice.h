#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <optional>

#include "OrvuUI/Editor/EventEditorConferenceOption.h"

namespace orvu {

class Event;

// What the inspector's Video menu shows as chosen: one of the conference
// options, or `other` — the option is "None" while the stored event still
// carries a meeting link (its own, or one in its description or location).
struct InspectorVideoChoice {
    enum class Kind { provider, other };

    Kind kind = Kind::provider;
    EventEditorConferenceOption option = EventEditorConferenceOption::none;  // provider only

    static InspectorVideoChoice provider(EventEditorConferenceOption option) {
        return {Kind::provider, option};
    }
    static InspectorVideoChoice other() { return {Kind::other, EventEditorConferenceOption::none}; }

    bool operator==(const InspectorVideoChoice& other) const {
        return kind == other.kind && (kind == Kind::other || option == other.option);
    }

    // The stored event's meeting link: its non-blank conference link, else
    // the first meeting link in its description, then its location. None
    // without an event.
    static std::optional<QString> existingConferenceLink(const Event* event);
    // `provider(linkOption)` while a link is being entered; `other` for
    // "None" with an existing link; else the model's option.
    static InspectorVideoChoice current(bool isAddingLink, EventEditorConferenceOption linkOption,
                                        EventEditorConferenceOption modelOption,
                                        const std::optional<QString>& existingLink);
    // The text standing for an option: the providers by name; "Custom Link"
    // and "None" without a link; with a link, the provider the link's host,
    // the event's conference name or a label before the link names.
    static QString title(EventEditorConferenceOption option, const std::optional<QString>& link,
                         const Event* event);
};

inline size_t qHash(const InspectorVideoChoice& choice, size_t seed = 0) {
    return choice.kind == InspectorVideoChoice::Kind::other
               ? qHashMulti(seed, 1)
               : qHashMulti(seed, 0, EventEditorConferenceOptions::rawValue(choice.option));
}

}  // namespace orvu
