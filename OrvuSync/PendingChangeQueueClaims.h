#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <mutex>

namespace orvu {

// The pending-change rows whose send is under way in this process: a row is
// sent only by the sender that claimed it, so two passes (or a first send and
// a pass) never send one row at once. Held in memory by whoever owns the
// senders (one per store); claims vanish with the process, and a row a crash
// left "inFlight" is simply unclaimed afterwards. Any thread.
class PendingChangeQueueClaims {
public:
    // True when the row was not claimed and now is; false leaves it to the
    // sender that holds it.
    bool claim(const QString& rowID);
    // Ends a claim; every sender that got true releases on every way out.
    void release(const QString& rowID);
    bool isClaimed(const QString& rowID) const;
    QSet<QString> claimedRowIDs() const;

    // Where rows were last seen in the store (row id to row key), so that a
    // row is found again without a search. A store never gives a row key to a
    // second row: a remembered key denotes that row or nothing. 0: not known.
    void rememberRowKey(const QString& rowID, qint64 rowKey) const;
    qint64 rowKey(const QString& rowID) const;
    void forgetRowKey(const QString& rowID) const;

private:
    mutable std::mutex m_mutex;
    QSet<QString> m_rowIDs;
    mutable QHash<QString, qint64> m_rowKeys;
};

}  // namespace orvu
