#pragma once

#include <memory>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"

namespace orvu {

// The three timed events a placeholder shows, with neutral titles that say
// what they stand for: the next event with a video call, another with a
// place, a call later in the day. Built
// on the first call, relative to that call's `now`, and handed back unchanged
// for the life of the process (later `now`s are ignored). Safe on any thread.
std::shared_ptr<const std::vector<WidgetEvent>> sampleAgendaEvents(Date now);

}  // namespace orvu
