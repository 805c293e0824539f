#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace orvu {

class Calendar;
class ModelContext;

// The hand-made order of the calendar list, per group of calendars ("<account>|owned",
// "<account>|other", or "unassigned|all"), kept in user defaults as Google calendar
// identifiers one per line. Stateless; runs on the main thread.
class CalendarSidebarOrder {
public:
    static constexpr const char* revisionKey = "calendarSidebarOrder.revision";
    static constexpr const char* kOrderKeyPrefix = "calendarSidebarOrder.v1.";
    static constexpr const char* kManualKeyPrefix = "calendarSidebarManualOrder.v1.";
    static constexpr const char* kSeedKeyPrefix = "calendarSidebarOrder.seed.v1.";
    static constexpr qsizetype kMaxStoredIDs = 200;

    static QString groupKey(const Calendar& calendar);
    static QString manualKey(const QString& group);

    // Line-feed separated identifiers: empty lines and repeats dropped (first
    // wins), at most 200 kept.
    static QStringList readList(const QString& text);

    static QStringList storedIDs(const QString& group, const UserDefaults& defaults);
    // Writes the cleaned list (the empty text for an empty one).
    static void store(const QStringList& ids, const QString& group, UserDefaults& defaults);

    // Items ranked by their first position in `stored`; unranked items follow
    // the ranked ones; ties and unranked pairs go by `fallback`.
    template <typename T>
    static std::vector<T> sorted(std::vector<T> items, const std::function<QString(const T&)>& id,
                                 const QStringList& stored, const std::function<bool(const T&, const T&)>& fallback);

    // The default order: sortOrder ascending, then name in the user's locale,
    // case-insensitively.
    static bool bySortOrder(const Calendar& a, const Calendar& b);

    // Writes the seed of every hand-ordered group that has no stored order yet:
    // its visible calendars in the default order. A failed fetch does nothing.
    static void seedMissing(ModelContext& context, UserDefaults& defaults);
};

template <typename T>
std::vector<T> CalendarSidebarOrder::sorted(std::vector<T> items, const std::function<QString(const T&)>& id,
                                            const QStringList& stored,
                                            const std::function<bool(const T&, const T&)>& fallback) {
    QHash<QString, qsizetype> rank;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (!rank.contains(stored.at(i)))
            rank.insert(stored.at(i), i);
    }
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        const auto rankA = rank.constFind(id(a));
        const auto rankB = rank.constFind(id(b));
        const bool hasA = rankA != rank.constEnd();
        const bool hasB = rankB != rank.constEnd();
        if (hasA && hasB && *rankA != *rankB)
            return *rankA < *rankB;
        if (hasA != hasB)
            return hasA;
        return fallback(a, b);
    });
    return items;
}

}  // namespace orvu
