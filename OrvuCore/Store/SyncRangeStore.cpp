/*
 * Remembers which dates of a calendar have been fetched, as one span with two ends plus the time
 * of the last full load. Each value has its own preference key, built from a prefix and the shared
 * calendar-and-account scope. The coverage check asks for a fresh full load first and falls back
 * to the span, so either one can answer it. No state is held in memory: each call reads or writes
 * the preferences it is given.
 */
#include "OrvuCore/Store/SyncRangeStore.h"

#include "OrvuCore/Store/StoreKeys.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {
namespace {

constexpr const char* kStartPrefix = "syncRangeStart_";
constexpr const char* kEndPrefix = "syncRangeEnd_";
constexpr const char* kFullHistoryPrefix = "syncFullHistoryDate_";

// Walks a copy of the preferences taken beforehand, so removing keys does not disturb the
// iteration.
void removeKeysWithPrefixes(UserDefaults& defaults, std::initializer_list<const char*> prefixes) {
    const QVariantMap snapshot = defaults.snapshot();
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        for (const char* prefix : prefixes) {
            if (it.key().startsWith(QLatin1String(prefix))) {
                defaults.remove(it.key());
                // The key is gone after its first match, so the remaining prefixes need no test.
                break;
            }
        }
    }
}

}  // namespace

QString SyncRangeStore::startKey(const QString& calendarID, const QString& account) {
    return QLatin1String(kStartPrefix) + StoreKeys::syncScope(calendarID, account);
}

QString SyncRangeStore::endKey(const QString& calendarID, const QString& account) {
    return QLatin1String(kEndPrefix) + StoreKeys::syncScope(calendarID, account);
}

QString SyncRangeStore::fullHistoryKey(const QString& calendarID, const QString& account) {
    return QLatin1String(kFullHistoryPrefix) + StoreKeys::syncScope(calendarID, account);
}

std::optional<std::pair<Date, Date>> SyncRangeStore::range(const QString& calendarID, const QString& account,
                                                           const UserDefaults& defaults) {
    const std::optional<Date> start = defaults.date(startKey(calendarID, account));
    const std::optional<Date> end = defaults.date(endKey(calendarID, account));
    // A lone end is treated as no range at all, so the next expandRange() overwrites it instead of
    // widening it.
    if (!start || !end) return std::nullopt;
    return std::pair{*start, *end};
}

void SyncRangeStore::expandRange(Date start, Date end, const QString& calendarID, const QString& account,
                                 UserDefaults& defaults) {
    Date newStart = start;
    Date newEnd = end;
    // Each end moves on its own: a stored range of days 10 to 20 and a new one of days 5 to 15
    // give days 5 to 20. A new range inside the stored one writes the same ends back.
    if (const auto stored = range(calendarID, account, defaults)) {
        newStart = start < stored->first ? start : stored->first;
        newEnd = end >= stored->second ? end : stored->second;
    }
    defaults.set(startKey(calendarID, account), QVariant::fromValue(newStart));
    defaults.set(endKey(calendarID, account), QVariant::fromValue(newEnd));
}

bool SyncRangeStore::isFullHistoryLoaded(const QString& calendarID, const QString& account,
                                         const UserDefaults& defaults, Date now) {
    const std::optional<Date> loadedAt = fullHistoryLoadedAt(calendarID, account, defaults);
    // The limit is exclusive: a load exactly 5,184,000 seconds old is already stale. A missing
    // date gives false before the subtraction.
    return loadedAt && now.secondsSince(*loadedAt) < kFullHistoryFreshnessSeconds;
}

std::optional<Date> SyncRangeStore::fullHistoryLoadedAt(const QString& calendarID, const QString& account,
                                                        const UserDefaults& defaults) {
    return defaults.date(fullHistoryKey(calendarID, account));
}

void SyncRangeStore::setFullHistoryLoaded(const QString& calendarID, const QString& account,
                                          UserDefaults& defaults, Date now) {
    defaults.set(fullHistoryKey(calendarID, account), QVariant::fromValue(now));
}

bool SyncRangeStore::isDateInSyncedRange(Date date, const QString& calendarID, const QString& account,
                                         const UserDefaults& defaults, Date now) {
    // A fresh full load covers every date, even with no stored range. Once it is stale, the range
    // alone decides.
    if (isFullHistoryLoaded(calendarID, account, defaults, now)) return true;
    const auto stored = range(calendarID, account, defaults);
    return stored && stored->first <= date && date <= stored->second;
}

void SyncRangeStore::clear(const QString& calendarID, const QString& account, UserDefaults& defaults) {
    defaults.remove(startKey(calendarID, account));
    defaults.remove(endKey(calendarID, account));
    defaults.remove(fullHistoryKey(calendarID, account));
}

// The ranges stay, so isDateInSyncedRange() goes on answering from them after this call.
void SyncRangeStore::clearHistoryMarkers(UserDefaults& defaults) {
    removeKeysWithPrefixes(defaults, {kFullHistoryPrefix});
}

// These prefixes must cover each kind of key written above; a new kind of key has to be added here
// and in clear().
void SyncRangeStore::clearAll(UserDefaults& defaults) {
    removeKeysWithPrefixes(defaults, {kStartPrefix, kEndPrefix, kFullHistoryPrefix});
}

}  // namespace orvu
