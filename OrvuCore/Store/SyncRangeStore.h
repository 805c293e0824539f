#pragma once

#include <QtCore/QString>
#include <optional>
#include <utility>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class UserDefaults;

// The date range of events already fetched for a calendar under an account,
// and when its whole history was last loaded, kept in the preferences under
// "syncRangeStart_", "syncRangeEnd_" and "syncFullHistoryDate_" followed by
// the scope StoreKeys::syncScope(calendar id, account). A value that is not a
// date reads as absent. Nothing here fails or writes other keys.
class SyncRangeStore {
public:
    static constexpr double kFullHistoryFreshnessSeconds = 5'184'000;  // 60 days

    static QString startKey(const QString& calendarID, const QString& account);
    static QString endKey(const QString& calendarID, const QString& account);
    static QString fullHistoryKey(const QString& calendarID, const QString& account);

    // Both ends, or nothing when either is missing.
    static std::optional<std::pair<Date, Date>> range(const QString& calendarID, const QString& account,
                                                      const UserDefaults& defaults);
    // Widens the stored range to cover [start, end]; stores them as given when
    // no range is stored. The range only ever grows.
    static void expandRange(Date start, Date end, const QString& calendarID, const QString& account,
                            UserDefaults& defaults);
    // A full-history date younger than 60 days at `now` (a future one counts).
    static bool isFullHistoryLoaded(const QString& calendarID, const QString& account,
                                    const UserDefaults& defaults, Date now);
    static std::optional<Date> fullHistoryLoadedAt(const QString& calendarID, const QString& account,
                                                   const UserDefaults& defaults);
    static void setFullHistoryLoaded(const QString& calendarID, const QString& account,
                                     UserDefaults& defaults, Date now);
    // Fresh full history, else start <= date <= end of the stored range.
    static bool isDateInSyncedRange(Date date, const QString& calendarID, const QString& account,
                                    const UserDefaults& defaults, Date now);
    static void clear(const QString& calendarID, const QString& account, UserDefaults& defaults);
    // Every "syncFullHistoryDate_" key of every calendar and account.
    static void clearHistoryMarkers(UserDefaults& defaults);
    // Every range and full-history key; tokens stay.
    static void clearAll(UserDefaults& defaults);
};

}  // namespace orvu
