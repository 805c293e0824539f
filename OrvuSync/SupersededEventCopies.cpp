#include "OrvuSync/SupersededEventCopies.h"

namespace orvu {

void SupersededEventCopies::note(const QString& rowID, const std::optional<QString>& replaced,
                                 const std::optional<QString>& current) {
    if (rowID.isEmpty() || !replaced || replaced->isEmpty() || !current || current->isEmpty() ||
        *replaced == *current)
        return;
    const std::lock_guard lock(m_mutex);
    if (m_count >= kCapacity) {
        m_replaced.clear();
        m_count = 0;
    }
    QSet<QString>& etags = m_replaced[rowID];
    if (etags.contains(*replaced)) return;
    etags.insert(*replaced);
    ++m_count;
}

bool SupersededEventCopies::isSuperseded(const QString& rowID, const std::optional<QString>& etag) const {
    if (!etag || etag->isEmpty()) return false;
    const std::lock_guard lock(m_mutex);
    const auto found = m_replaced.constFind(rowID);
    return found != m_replaced.constEnd() && found->contains(*etag);
}

}  // namespace orvu
