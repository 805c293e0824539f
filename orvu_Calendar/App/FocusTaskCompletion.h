#pragma once

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class ModelContext;
class TaskChipCompletion;
struct FocusBlockSnapshot;

// Marks done the Google task a focus block carries, when the focus-block
// coordinator asks for it at the block's end. The task is found by the id
// built from the block's task, list and account (so a block of another
// account never touches a task with the same Google ids) and is completed
// through the same path as a click on its chip, with the block left out of
// the follow-up prompt. It only completes: a task already completed stays as
// it is, and a block without a task or a task no longer stored changes
// nothing. Never fails visibly.
void completeLinkedTask(const FocusBlockSnapshot& block, ModelContext& context,
                        TaskChipCompletion& completion,
                        const GregorianCalendar& calendar = GregorianCalendar::current());

}  // namespace orvu
