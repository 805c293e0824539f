#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <mutex>
#include <optional>

namespace orvu {

// Google's copies of events that a write of this process has replaced: for a
// stored row (by row id), the etags it held before the answers to its writes
// gave it newer ones. A fetch that Google served before such a write landed
// still carries the older copy; the merge keeps the row rather than take that
// copy back (a later fetch reads the event again, and a copy someone else
// wrote since has an etag of its own).
//
// Kept in memory for one store container, shared by its repository and its
// sync actor: a fetch does not outlive the process. Any thread. Holds at most
// kCapacity etags; past that it starts over (a fetch served before an answer
// is answered within its own time-out, long before that many writes).
class SupersededEventCopies {
public:
    static constexpr int kCapacity = 4096;

    // Notes that the row's copy `replaced` gave way to `current`; nothing
    // when either is missing or they are the same.
    void note(const QString& rowID, const std::optional<QString>& replaced,
              const std::optional<QString>& current);
    // Whether `etag` is a copy of the row that one of its writes replaced.
    bool isSuperseded(const QString& rowID, const std::optional<QString>& etag) const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, QSet<QString>> m_replaced;
    int m_count = 0;
};

}  // namespace orvu
