#include "OrvuCore/Preferences/GrantedScopeStore.h"

#include "OrvuCore/Preferences/GrantedScopes.h"
#include "OrvuFoundation/Text/TextTransforms.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace orvu {

namespace {

QString scopesKey(const QString& account) {
    return QString::fromLatin1(GrantedScopeStore::kScopesKeyPrefix) + account.toLower();
}

QString dismissedKey(const QString& account) {
    return QString::fromLatin1(GrantedScopeStore::kDismissedKeyPrefix) + account.toLower();
}

}  // namespace

GrantedScopeStore::GrantedScopeStore(std::shared_ptr<UserDefaults> defaults, NotificationCenter* center)
    : m_defaults(std::move(defaults)), m_center(center) {}

std::optional<QString> GrantedScopeStore::scopes(const QString& account) const {
    return m_defaults->string(scopesKey(account));
}

void GrantedScopeStore::save(const QString& scopes, const QString& account) {
    m_defaults->set(scopesKey(account), scopes);
    announce();
}

void GrantedScopeStore::clear(const QString& account) {
    m_defaults->remove(scopesKey(account));
    announce();
}

void GrantedScopeStore::markStale(const QString& account) {
    if (m_defaults->string(scopesKey(account)) == QString())
        return;
    m_defaults->set(scopesKey(account), QString());
    announce();
}

QStringList GrantedScopeStore::missingScopes(const QString& account, const QString& required) const {
    return GrantedScopes::missing(required, scopes(account));
}

void GrantedScopeStore::dismissReconnectReminder(const QString& account, const QString& required) {
    const QSet<QString> canonical = GrantedScopes::canonical(required);
    QStringList sorted(canonical.cbegin(), canonical.cend());
    std::sort(sorted.begin(), sorted.end(), text::codePointLess);
    m_defaults->set(dismissedKey(account), sorted.join(QLatin1Char(' ')));
    announce();
}

bool GrantedScopeStore::shouldRemindReconnect(const QString& account, const QString& required) const {
    const QStringList missing = missingScopes(account, required);
    if (missing.isEmpty())
        return false;
    const std::optional<QString> dismissed = m_defaults->string(dismissedKey(account));
    if (!dismissed)
        return true;
    const QSet<QString> dismissedScopes = GrantedScopes::canonical(dismissed);
    return std::any_of(missing.cbegin(), missing.cend(),
                       [&](const QString& scope) { return !dismissedScopes.contains(scope); });
}

void GrantedScopeStore::announce() const {
    // A center that is gone by the time the event loop runs hears nothing.
    if (m_center)
        m_center->postLater(QString::fromLatin1(didChangeNotification));
}

}  // namespace orvu
