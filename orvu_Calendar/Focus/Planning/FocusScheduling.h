#pragma once

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <functional>

namespace orvu {

class CalendarRepository;
class EventActionHandler;
class ModelContext;

// Scheduling of focus blocks: the events that hold focus time.
namespace FocusScheduling {

// Deletes the focus blocks with these event ids, in order, through the
// repository's event deletion (removed locally at once with undo, the
// Google delete queued), telling no guests. An id whose event is no longer
// stored, or cannot be read, is skipped. Main thread, main context.
void removeBlocks(const QStringList& eventIDs, ModelContext& context, CalendarRepository& repository);

// "Remove Block" of a focus-task menu: removes through the handler's
// repository as it is when run; none when the handler has no repository now
// (the entry then does nothing).
std::function<void(const QStringList& eventIDs)> blockRemover(const QPointer<EventActionHandler>& handler,
                                                              ModelContext* context);

}  // namespace FocusScheduling

}  // namespace orvu
