/*
 * Looks an event up by id, builds its link from the stored id and start, and hands that link to
 * the callback.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantOpenEventIntent.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {

void AssistantOpenEventIntent::perform(const QString& eventID, ModelContext& context,
                                       const QString& linkScheme,
                                       const std::function<void(const QUrl&)>& openLink) {
    std::shared_ptr<Event> event;
    try {
        event = OrvuScripting::findEvent(eventID, context);
    } catch (const OrvuScripting::Failure&) {
        // This call has to leave by an exception: event is still null here and is dereferenced
        // right after.
        AssistantEventError::rethrowTranslated(std::current_exception());
    }
    const QUrl link = OrvuDeepLink::eventURL(linkScheme, event->id(), event->startDate());
    if (!link.isValid()) throw AssistantEventError(AssistantEventError::Case::eventNotFound);
    // An empty callback is allowed; the event is then only looked up and its link checked.
    if (openLink) openLink(link);
}

}  // namespace orvu
