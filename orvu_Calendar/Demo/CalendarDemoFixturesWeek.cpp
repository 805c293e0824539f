#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

// The weekday content of the demo week (Tuesday to Friday and the working
// location row). Empty until the rows are written.

namespace orvu::CalendarDemoFixtures {

std::shared_ptr<Event> makeWorkingLocation(Date, bool) {
    return nullptr;
}

std::vector<std::shared_ptr<Event>> tuesdayEvents(Date, int) {
    return {};
}

std::vector<std::shared_ptr<Event>> wednesdayEvents(Date) {
    return {};
}

std::vector<std::shared_ptr<Event>> thursdayEvents(Date, int) {
    return {};
}

std::vector<std::shared_ptr<Event>> fridayEvents(Date, int) {
    return {};
}

}  // namespace orvu::CalendarDemoFixtures
