#pragma once

namespace orvu {

// What the inspector header says about the item's saving: nothing yet, a save
// under way, saved, a title is needed before anything can be saved, the last
// save failed (the change was not kept; the header offers Retry), or the
// change is kept and waits in the queue for Google (its send failed; it goes
// when Google can be reached, and the header offers to send it now).
enum class InspectorSaveStatus { idle, saving, saved, needsTitle, failed, waiting };

}  // namespace orvu
