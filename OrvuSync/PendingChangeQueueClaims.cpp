#include "OrvuSync/PendingChangeQueueClaims.h"

namespace orvu {

bool PendingChangeQueueClaims::claim(const QString& rowID) {
    const std::lock_guard lock(m_mutex);
    if (m_rowIDs.contains(rowID)) return false;
    m_rowIDs.insert(rowID);
    return true;
}

void PendingChangeQueueClaims::release(const QString& rowID) {
    const std::lock_guard lock(m_mutex);
    m_rowIDs.remove(rowID);
}

bool PendingChangeQueueClaims::isClaimed(const QString& rowID) const {
    const std::lock_guard lock(m_mutex);
    return m_rowIDs.contains(rowID);
}

QSet<QString> PendingChangeQueueClaims::claimedRowIDs() const {
    const std::lock_guard lock(m_mutex);
    return m_rowIDs;
}

}  // namespace orvu
