#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "OrvuCore/EventHelpers/TimedEventLayoutItem.h"

namespace orvu {

class Event;

// Lays out the stored events of one day column side by side: the shared
// overlap layout keyed by each event's start and end dates. Which events count
// as background, backdrop or unanswered is the caller's choice; the predicates
// are called during the call only. Pure; runs on the thread that owns the
// events.
//
//   auto items = WeekEventLayout::layout(events, isBackground, isBackdrop, isUnanswered);
class WeekEventLayout {
public:
    WeekEventLayout() = delete;

    using EventPointer = std::shared_ptr<Event>;
    using Predicate = std::function<bool(const Event&)>;

    // One item per event (none may be null), in the shared layout's drawing
    // order. No events give no items.
    static std::vector<TimedEventLayoutItem<EventPointer>> layout(const std::vector<EventPointer>& events,
                                                                  const Predicate& isBackground,
                                                                  const Predicate& isBackdrop,
                                                                  const Predicate& isUnanswered);
};

}  // namespace orvu
