#pragma once

#include <memory>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"

namespace orvu {

// The three made-up timed events a placeholder shows: a stand-up with a
// video call, a lunch with a place, a code review with a video call. Built
// on the first call, relative to that call's `now`, and handed back unchanged
// for the life of the process (later `now`s are ignored). Safe on any thread.
std::shared_ptr<const std::vector<WidgetEvent>> sampleAgendaEvents(Date now);

}  // namespace orvu
