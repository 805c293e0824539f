#include "orvu_Calendar/Popovers/CalendarEventSource.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"

namespace orvu {

CalendarEventSource CalendarEventSource::of(const Event& event) {
    return CalendarEventSource(event.id());
}

CalendarEventSource CalendarEventSource::of(const CalendarRenderEvent& snapshot) {
    return CalendarEventSource(snapshot.id);
}

std::shared_ptr<Event> CalendarEventSource::resolve(ModelContext& context) const {
    if (m_id.isEmpty()) return nullptr;
    try {
        auto event = context.fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == m_id);
        if (!event || event->isDeleted()) return nullptr;
        return event;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace orvu
