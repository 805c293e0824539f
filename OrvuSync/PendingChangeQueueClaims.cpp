/*
 * Guards two independent tables with one mutex: the set of claimed row ids, and a cache of row
 * keys whose loss leaves claims untouched.
 */
#include "OrvuSync/PendingChangeQueueClaims.h"

namespace orvu {

namespace {

// A queue far longer than any real one; past it the memory starts afresh.
constexpr qsizetype kRememberedRowKeys = 100000;

}  // namespace

bool PendingChangeQueueClaims::claim(const QString& rowID) {
    const std::lock_guard lock(m_mutex);
    // Test and insert share one lock, so of two threads racing for a row just one gets true.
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
    // The copy is a snapshot: claims may change once the lock is gone.
    return m_rowIDs;
}

void PendingChangeQueueClaims::rememberRowKey(const QString& rowID, qint64 rowKey) const {
    if (rowKey <= 0) return;
    const std::lock_guard lock(m_mutex);
    // With 100000 ids held, a new id empties the map and ends up alone in it; a known id just gets
    // its key replaced.
    if (m_rowKeys.size() >= kRememberedRowKeys && !m_rowKeys.contains(rowID)) m_rowKeys.clear();
    m_rowKeys.insert(rowID, rowKey);
}

qint64 PendingChangeQueueClaims::rowKey(const QString& rowID) const {
    const std::lock_guard lock(m_mutex);
    // 0 can't be mistaken for a stored key, as rememberRowKey ignores keys below 1.
    return m_rowKeys.value(rowID, 0);
}

void PendingChangeQueueClaims::forgetRowKey(const QString& rowID) const {
    const std::lock_guard lock(m_mutex);
    m_rowKeys.remove(rowID);
}

}  // namespace orvu
