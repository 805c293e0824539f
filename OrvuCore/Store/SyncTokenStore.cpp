/*
 * Stores sync tokens per calendar and account, and filters out holiday calendars on both reading
 * and writing. A token left under a holiday calendar's key is therefore never returned, and the
 * next setToken() for it removes the key. Bulk clearing works by key prefix, since the accounts
 * need not be known.
 */
#include "OrvuCore/Store/SyncTokenStore.h"

#include "OrvuCore/Store/GoogleCalendarSyncPolicy.h"
#include "OrvuCore/Store/StoreKeys.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {
namespace {

constexpr const char* kTokenPrefix = "syncToken_";

// Iterates over a snapshot, so the removals do not affect the loop.
void removeKeysWithPrefix(UserDefaults& defaults, const QString& prefix) {
    const QVariantMap snapshot = defaults.snapshot();
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
        if (it.key().startsWith(prefix)) defaults.remove(it.key());
}

}  // namespace

QString SyncTokenStore::tokenKey(const QString& calendarID, const QString& account) {
    return QLatin1String(kTokenPrefix) + StoreKeys::syncScope(calendarID, account);
}

std::optional<QString> SyncTokenStore::token(const QString& calendarID, const QString& account,
                                             const UserDefaults& defaults) {
    if (GoogleCalendarSyncPolicy::isHolidayCalendar(calendarID)) return std::nullopt;
    return defaults.string(tokenKey(calendarID, account));
}

void SyncTokenStore::setToken(const std::optional<QString>& token, const QString& calendarID,
                              const QString& account, UserDefaults& defaults) {
    const QString key = tokenKey(calendarID, account);
    if (GoogleCalendarSyncPolicy::isHolidayCalendar(calendarID) || !token)
        defaults.remove(key);
    else
        defaults.set(key, *token);
}

// The prefix must follow the layout of StoreKeys::syncScope(). The closing ":" keeps longer ids
// out: "abc" encodes to "YWJj" and "abcd" to "YWJjZA==", which begins with the same letters.
void SyncTokenStore::clearAllAccounts(const QString& calendarID, UserDefaults& defaults) {
    removeKeysWithPrefix(defaults, QLatin1String(kTokenPrefix) + QStringLiteral("v2:") +
                                       StoreKeys::base64Part(calendarID) + QLatin1Char(':'));
}

void SyncTokenStore::clearAll(UserDefaults& defaults) {
    removeKeysWithPrefix(defaults, QLatin1String(kTokenPrefix));
}

}  // namespace orvu
