#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace orvu {

class Calendar;
class UserDefaults;

// The displayed order of one group of the calendar list ("<account>|owned",
// "<account>|other" or "unassigned|all"): alphabetical with the default
// calendar first until the user drags a calendar, then the order the user made
// (kept by CalendarSidebarOrder).
//
// The list asks on every redraw, so the last answer of each group is
// remembered with everything it depended on; an unchanged request costs one
// comparison. Safe from any thread: the memo is guarded by one lock that is
// never held while sorting or reading preferences.
class CalendarSidebarOrderStore {
public:
    using Calendars = std::vector<std::shared_ptr<Calendar>>;

    // The calendars of one group, in display order.
    static Calendars ordered(const Calendars& calendars, const QString& groupKey,
                             const QString& defaultCalendarID, const UserDefaults& defaults);

    // The stored identifiers that still exist, in stored order, then the
    // current ones the stored list lacks, in current order.
    static QStringList merged(const QStringList& current, const QStringList& stored);

    // `ids` with `id` moved before `target` (to the end without one), or
    // nothing when the move changes nothing.
    static std::optional<QStringList> moving(const QString& id, const std::optional<QString>& target,
                                             const QStringList& ids);

    // Stores the calendars' order (when given) and marks the group as ordered by hand.
    static void saveManualOrder(const std::optional<Calendars>& calendars, const QString& groupKey,
                                UserDefaults& defaults);

    static void resetMemoForTesting();
    // How many orders were computed rather than taken from the memo.
    static int computationsForTesting();
};

}  // namespace orvu
