#pragma once

namespace orvu {

// How a repeating event ends in the editor's repeat control.
enum class EventEditorRecurrenceEndType { never, onDate, afterCount };

}  // namespace orvu
