/*
 * Computes a group's display order and remembers it as positions in the caller's list, not as
 * calendars. ordered() gathers what the order depends on into a key, answers from a per-group
 * table while that key is unchanged, and otherwise sorts and replaces the group's entry.
 * saveManualOrder() leaves the table alone: the stored list and the manual flag are part of the
 * key, so a change to them makes the next request miss. merged() and moving() are list functions
 * that use none of this state.
 */
#include "orvu_Calendar/Runtime/CalendarSidebarOrderStore.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <algorithm>
#include <atomic>
#include <mutex>

#include "OrvuCore/Preferences/CalendarSidebarOrder.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

// Everything a group's order depends on.
struct OrderKey {
    struct Entry {
        QString id;
        QString name;
        qint64 sortOrder = 0;
        bool operator==(const Entry&) const = default;
    };
    // Kept in input order, so the same calendars arriving in another sequence count as a change;
    // the remembered positions index the input and would otherwise pick the wrong calendars.
    std::vector<Entry> entries;
    QString defaultCalendarID;
    QStringList stored;
    bool manual = false;
    bool operator==(const OrderKey&) const = default;
};

// Holds no calendar pointers, so a hit returns the objects the caller just passed in and the table
// keeps no calendar alive.
struct Memo {
    OrderKey key;
    std::vector<std::size_t> positions;  // input positions in display order
};

std::mutex g_memoLock;
std::atomic<int> g_computations{0};
// Callers hold g_memoLock for as long as they use the table or an iterator into it.
QHash<QString, Memo>& memos() {
    static QHash<QString, Memo> table;
    return table;
}

// Positions are not range-checked: each must be below calendars.size(). On a memo hit the equal
// keys guarantee that, since they hold one entry per calendar.
CalendarSidebarOrderStore::Calendars pick(const CalendarSidebarOrderStore::Calendars& calendars,
                                          const std::vector<std::size_t>& positions) {
    CalendarSidebarOrderStore::Calendars result;
    result.reserve(positions.size());
    for (const std::size_t position : positions) result.push_back(calendars[position]);
    return result;
}

}  // namespace

CalendarSidebarOrderStore::Calendars CalendarSidebarOrderStore::ordered(const Calendars& calendars,
                                                                        const QString& groupKey,
                                                                        const QString& defaultCalendarID,
                                                                        const UserDefaults& defaults) {
    OrderKey key;
    key.stored = CalendarSidebarOrder::storedIDs(groupKey, defaults);
    // A stored list counts as manual even when the flag is unset; the flag alone covers a group
    // marked by hand without a list.
    key.manual = !key.stored.isEmpty() || defaults.boolValue(CalendarSidebarOrder::manualKey(groupKey));
    key.defaultCalendarID = defaultCalendarID;
    key.entries.reserve(calendars.size());
    for (const auto& calendar : calendars)
        key.entries.push_back({calendar->googleID(), calendar->name(), calendar->sortOrder()});

    {
        const std::lock_guard lock(g_memoLock);
        const auto found = memos().constFind(groupKey);
        // The result is built under the lock because `found` points into the table, which another
        // thread's insert could change.
        if (found != memos().constEnd() && found->key == key) return pick(calendars, found->positions);
    }

    // Two threads that miss together both sort and both count. The later insert wins, which does
    // no harm because each entry carries the key it was computed from.
    ++g_computations;
    std::vector<std::size_t> positions(calendars.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    if (key.manual) {
        positions = CalendarSidebarOrder::sorted<std::size_t>(
            std::move(positions), [&](const std::size_t& i) { return calendars[i]->googleID(); }, key.stored,
            [&](const std::size_t& a, const std::size_t& b) {
                return CalendarSidebarOrder::bySortOrder(*calendars[a], *calendars[b]);
            });
    } else {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // The default calendar goes first, then names ignoring case; the stable sort keeps input
        // order for names that compare equal. For Work, home (the default) and Art the positions
        // become 1, 2, 0.
        std::stable_sort(positions.begin(), positions.end(), [&](std::size_t a, std::size_t b) {
            const bool aDefault = calendars[a]->googleID() == defaultCalendarID;
            const bool bDefault = calendars[b]->googleID() == defaultCalendarID;
            if (aDefault != bDefault) return aDefault;
            return collator.compare(calendars[a]->name(), calendars[b]->name()) < 0;
        });
    }

    // Must come before the insert below, which moves `positions` away.
    Calendars result = pick(calendars, positions);
    const std::lock_guard lock(g_memoLock);
    memos().insert(groupKey, Memo{std::move(key), std::move(positions)});
    return result;
}

// With current a, b, c and stored c, x, a the result is c, a, b: x is gone, and b follows as the
// one not stored.
QStringList CalendarSidebarOrderStore::merged(const QStringList& current, const QStringList& stored) {
    QStringList result;
    for (const QString& id : stored)
        if (current.contains(id)) result.append(id);
    for (const QString& id : current)
        if (!stored.contains(id)) result.append(id);
    return result;
}

std::optional<QStringList> CalendarSidebarOrderStore::moving(const QString& id,
                                                             const std::optional<QString>& target,
                                                             const QStringList& ids) {
    if (!ids.contains(id)) return std::nullopt;
    QStringList result = ids;
    if (target) {
        if (*target == id || !ids.contains(*target)) return std::nullopt;
        result.removeAt(result.indexOf(id));
        // The target is looked up after the removal, which may have shifted it: moving a before c
        // in a, b, c leaves b, c, finds c at 1 and gives b, a, c.
        result.insert(result.indexOf(*target), id);
        return result;
    }
    // last() needs a non-empty list, which the contains() check at the top ensures.
    if (ids.last() == id) return std::nullopt;
    result.removeAll(id);
    result.append(id);
    return result;
}

// Without calendars only the flag is set and the list already stored stays as it is.
void CalendarSidebarOrderStore::saveManualOrder(const std::optional<Calendars>& calendars,
                                                const QString& groupKey, UserDefaults& defaults) {
    if (calendars) {
        QStringList ids;
        for (const auto& calendar : *calendars) ids.append(calendar->googleID());
        CalendarSidebarOrder::store(ids, groupKey, defaults);
    }
    defaults.set(CalendarSidebarOrder::manualKey(groupKey), true);
}

void CalendarSidebarOrderStore::resetMemoForTesting() {
    const std::lock_guard lock(g_memoLock);
    memos().clear();
    g_computations = 0;
}

int CalendarSidebarOrderStore::computationsForTesting() {
    return g_computations;
}

}  // namespace orvu
