/*
 * Deletes focus blocks one event id at a time, and wraps that deletion in a callback that can be
 * kept and run later. The callback guards its handler and asks it for the repository on each run,
 * but holds a plain context pointer, so the context must outlive it.
 */
#include "orvu_Calendar/Focus/Planning/FocusScheduling.h"

#include <exception>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

void FocusScheduling::removeBlocks(const QStringList& eventIDs, ModelContext& context,
                                   CalendarRepository& repository) {
    for (const QString& eventID : eventIDs) {
        std::shared_ptr<Event> block;
        // Only the read is guarded: a failure leaves the block null and the loop goes on to the
        // next id.
        try {
            FetchDescriptor descriptor;
            descriptor.predicate = Predicate::field(QStringLiteral("id")) == eventID;
            descriptor.fetchLimit = 1;
            const auto events = context.fetch<Event>(descriptor);
            if (!events.empty()) block = events.front();
        } catch (const std::exception& error) {
            qCWarning(log::category("FocusScheduling")) << "A focus block could not be read:" << error.what();
        }
        if (block) repository.deleteEvent(block, QStringLiteral("none"));
    }
}

std::function<void(const QStringList&)> FocusScheduling::blockRemover(
    const QPointer<EventActionHandler>& handler, ModelContext* context) {
    // Test the empty function before calling it, since invoking it throws.
    if (!handler || !handler->repository() || !context) return {};
    return [handler, context](const QStringList& eventIDs) {
        if (handler && handler->repository()) removeBlocks(eventIDs, *context, *handler->repository());
    };
}

}  // namespace orvu
