#pragma once

#include "orvu_Calendar/Inspector/Form/InspectorSections.h"

namespace orvu {

// Registers the makers of the event inspector's "Guests", "Location &
// Video" and "Notes" sections.
void addPeopleAndPlaceSections(InspectorSectionMakers& makers);

}  // namespace orvu
