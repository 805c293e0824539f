#pragma once

namespace orvu {

// Who announces a local write's change ("app.quillet.orvu.calendarDidMutate"
// and the store change): the write itself, or its caller, who makes a run of
// such writes (an import's batches) and announces them once when the run
// ends (CalendarRepository::announceLocalChanges()), so that views read the
// store once per run rather than once per write.
enum class ChangeAnnouncement { now, byCaller };

}  // namespace orvu
