#pragma once

namespace orvu {

// What the inspector header says about the item's saving: nothing yet, a save
// under way (or waiting for Google), saved, a title is needed before anything
// can be saved, or the last save failed (the header offers Retry).
enum class InspectorSaveStatus { idle, saving, saved, needsTitle, failed };

}  // namespace orvu
