#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

class UserDefaults;

// Google's sync token of a calendar under an account, kept in the preferences
// under "syncToken_" + StoreKeys::syncScope(calendar id, account), exactly as
// Google gave it. Holiday calendars never keep one. Nothing here fails.
class SyncTokenStore {
public:
    static QString tokenKey(const QString& calendarID, const QString& account);

    // Nothing for a holiday calendar, without reading the store.
    static std::optional<QString> token(const QString& calendarID, const QString& account,
                                        const UserDefaults& defaults);
    // Stores a present token, removes the key for an absent one; for a holiday
    // calendar always removes it.
    static void setToken(const std::optional<QString>& token, const QString& calendarID,
                         const QString& account, UserDefaults& defaults);
    // The calendar's token under every account.
    static void clearAllAccounts(const QString& calendarID, UserDefaults& defaults);
    // Every "syncToken_" key.
    static void clearAll(UserDefaults& defaults);
};

}  // namespace orvu
