#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

// The one-off demo events of 2027. Empty until the rows are written.

namespace orvu::CalendarDemoFixtures {

std::vector<std::shared_ptr<Event>> fixedDateEvents() {
    return {};
}

std::shared_ptr<Event> makePendingInvite(Date) {
    return nullptr;
}

}  // namespace orvu::CalendarDemoFixtures
