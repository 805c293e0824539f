#pragma once

#include <QtCore/QString>
#include <functional>

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class ModelContext;
struct FocusBlockSnapshot;
struct TaskCalendarChip;

// Marks done the Google task a focus block carries, when the focus-block
// coordinator asks for it at the block's end. The task is found by the id
// built from the block's task, list and account (so a block of another
// account never touches a task with the same Google ids) and is completed
// through `complete`, the path of a click on its chip (which records the
// status for Google and sends it), with the block's event id to leave out of
// the follow-up prompt. It only completes: a task already completed stays as
// it is, and a block without a task or a task no longer stored changes
// nothing. Never fails visibly.
using LinkedTaskCompletion =
    std::function<void(const TaskCalendarChip& chip, const QString& excludingEventID)>;
void completeLinkedTask(const FocusBlockSnapshot& block, ModelContext& context,
                        const LinkedTaskCompletion& complete,
                        const GregorianCalendar& calendar = GregorianCalendar::current());

}  // namespace orvu
