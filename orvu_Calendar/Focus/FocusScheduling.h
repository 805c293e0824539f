#pragma once

#include <QtCore/QStringList>

namespace orvu {

class CalendarRepository;
class ModelContext;

// Scheduling of focus blocks: the events that hold focus time.
namespace FocusScheduling {

// Deletes the focus blocks with these event ids, in order, through the
// repository's event deletion (removed locally at once with undo, the
// Google delete queued), telling no guests. An id whose event is no longer
// stored, or cannot be read, is skipped. Main thread, main context.
void removeBlocks(const QStringList& eventIDs, ModelContext& context, CalendarRepository& repository);

}  // namespace FocusScheduling

}  // namespace orvu
