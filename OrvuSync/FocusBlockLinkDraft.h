#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// The task a new focus block is for, handed to event creation and kept by
// event deletion so that undo restores the link. Holds both ids or neither:
// an id that is absent or empty drops the other (no trimming).
class FocusBlockLinkDraft {
public:
    FocusBlockLinkDraft(const std::optional<QString>& taskGoogleID,
                        const std::optional<QString>& taskListGoogleID);

    const std::optional<QString>& taskGoogleID() const { return m_taskGoogleID; }
    const std::optional<QString>& taskListGoogleID() const { return m_taskListGoogleID; }

    bool operator==(const FocusBlockLinkDraft&) const = default;

private:
    std::optional<QString> m_taskGoogleID;
    std::optional<QString> m_taskListGoogleID;
};

}  // namespace orvu
