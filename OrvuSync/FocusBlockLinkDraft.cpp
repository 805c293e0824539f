/*
 * Accepts a task id and its list id only as a pair: "t1" with an empty list id leaves both members
 * absent.
 */
#include "OrvuSync/FocusBlockLinkDraft.h"

namespace orvu {

FocusBlockLinkDraft::FocusBlockLinkDraft(const std::optional<QString>& taskGoogleID,
                                         const std::optional<QString>& taskListGoogleID) {
    if (taskGoogleID && !taskGoogleID->isEmpty() && taskListGoogleID && !taskListGoogleID->isEmpty()) {
        m_taskGoogleID = taskGoogleID;
        m_taskListGoogleID = taskListGoogleID;
    }
}

}  // namespace orvu
