#pragma once

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

namespace orvu {

// Per account (address in lower case): the scopes its last sign-in granted
// and the required scopes at the last dismissal of the reconnect reminder.
// No state of its own: every call reads or writes the defaults at once, from
// any thread. Every change is announced as "orvu.grantedScopesDidChange",
// posted later from the main thread's event loop.
class GrantedScopeStore {
public:
    static constexpr const char* didChangeNotification = "orvu.grantedScopesDidChange";
    static constexpr const char* kScopesKeyPrefix = "google.grantedScopes.";
    static constexpr const char* kDismissedKeyPrefix = "google.dismissedScopeReminder.";

    explicit GrantedScopeStore(std::shared_ptr<UserDefaults> defaults,
                               NotificationCenter* center = &NotificationCenter::defaultCenter());

    std::optional<QString> scopes(const QString& account) const;
    void save(const QString& scopes, const QString& account);
    void clear(const QString& account);
    // Stores the empty list (every required scope missing); announces only
    // when that changes something.
    void markStale(const QString& account);
    QStringList missingScopes(const QString& account, const QString& required) const;
    void dismissReconnectReminder(const QString& account, const QString& required);
    // True when a scope is missing that was not required at the last dismissal.
    bool shouldRemindReconnect(const QString& account, const QString& required) const;

private:
    void announce() const;

    std::shared_ptr<UserDefaults> m_defaults;
    NotificationCenter* m_center;
};

}  // namespace orvu
