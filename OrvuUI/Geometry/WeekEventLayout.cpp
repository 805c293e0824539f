/*
 * Adapts shared event pointers to the shared overlap layout, passing it two date readers and the
 * caller's three predicates, each wrapped to take a pointer.
 */
#include "OrvuUI/Geometry/WeekEventLayout.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/TimedEventLayout.h"

namespace orvu {

std::vector<TimedEventLayoutItem<WeekEventLayout::EventPointer>> WeekEventLayout::layout(
    const std::vector<EventPointer>& events, const Predicate& isBackground, const Predicate& isBackdrop,
    const Predicate& isUnanswered) {
    // The wrappers hold the predicates by reference, and an empty predicate throws
    // std::bad_function_call when called.
    return TimedEventLayout::layout(
        events, [](const EventPointer& event) { return event->startDate(); },
        [](const EventPointer& event) { return event->endDate(); },
        [&](const EventPointer& event) { return isBackground(*event); },
        [&](const EventPointer& event) { return isBackdrop(*event); },
        [&](const EventPointer& event) { return isUnanswered(*event); });
}

}  // namespace orvu
