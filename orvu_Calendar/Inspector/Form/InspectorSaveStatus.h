#pragma once

namespace orvu {

// Where an inspector's last save stands, as its header shows it: nothing to
// report, a save under way, the last save succeeded, the item needs a title
// before it can be saved, or the last save failed (a retry is offered).
enum class InspectorSaveStatus { idle, saving, saved, needsTitle, failed };

}  // namespace orvu
