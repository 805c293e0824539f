#pragma once

#include <QtCore/QString>

#include "OrvuUI/Editor/EventEditorConferenceOption.h"

namespace orvu {

class Event;

// Writes the editor's conferencing choice into an event's conference fields
// before the event is saved. It only sets the fields that ask the save path
// to create or remove a conference; it creates nothing itself.
//
// Stateless; runs on the thread of the event's context.
class EventEditorConferenceApplier {
public:
    EventEditorConferenceApplier() = delete;

    // `originalOption` is what the editor showed when it opened (none for a
    // new event); `manualLink` the link field's text, trimmed here. Removing a
    // Google Meet choice marks the Meet conference to be cleared. Choosing
    // Google Meet keeps a Meet link and requests a conference when there is
    // none; Zoom, Teams and custom store the pasted link (none when blank).
    // The chosen provider's own meeting fields are always kept, so a meeting
    // already created for the event keeps its identifiers; the other
    // provider's are cleared.
    static void apply(EventEditorConferenceOption option, EventEditorConferenceOption originalOption,
                      const QString& manualLink, Event& event);
};

}  // namespace orvu
