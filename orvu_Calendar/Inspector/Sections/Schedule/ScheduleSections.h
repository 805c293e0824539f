#pragma once

#include "orvu_Calendar/Inspector/Form/InspectorSections.h"

namespace orvu {

// Adds the makers of the event inspector's schedule sections: the task
// fields of a draft turned into a task, "Going?", date and time (with its
// repeat rows), "Calendar", "Alerts", auto-decline and the working location.
// Each section follows the form state's theme.
void addScheduleSections(InspectorSectionMakers& makers);

}  // namespace orvu
