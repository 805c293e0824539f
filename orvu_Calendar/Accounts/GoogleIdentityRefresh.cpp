#include <QtCore/QHash>
#include <algorithm>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Accounts/AccountKey.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Demo/DemoMode.h"

// The identity members of AuthenticationService: the daily userinfo pass and
// the merge of account keys that share one OpenID subject.

namespace orvu {

namespace {

using Map = GoogleAccountRegistry::Map;

constexpr double kIdentityRefreshIntervalSeconds = 86400;
constexpr const char* kUnresolvedGroupPrefix = "unresolved:";

}  // namespace

QCoro::Task<void> AuthenticationService::refreshGoogleIdentities(bool force) {
    const auto self = shared_from_this();
    // Demo accounts live only in memory: a pass would fetch nothing for them
    // and its closing merge would write them over the user's stored registry.
    if (m_environment.demoMode) co_return;
    const double now = secondsSince1970();
    const double last =
        m_environment.defaults->doubleValue(QLatin1String(GoogleAccountRegistry::kIdentityRefreshDateKey));
    const bool subjectMissing =
        std::any_of(m_registry.accounts.cbegin(), m_registry.accounts.cend(),
                    [this](const QString& key) { return !m_registry.subjects.contains(key); });
    if (!subjectMissing && !force && now - last < kIdentityRefreshIntervalSeconds) co_return;
    if (m_isRefreshingGoogleIdentities) co_return;
    m_isRefreshingGoogleIdentities = true;

    const QStringList snapshot = m_registry.accounts;
    for (const QString& account : snapshot) {
        // Offline modes send nothing: no token is asked for.
        if (isOffline()) continue;
        std::optional<QString> token;
        try {
            auto requesting = accessToken(account);
            token = co_await std::move(requesting);
        } catch (...) {
        }
        if (!token) continue;
        std::optional<GoogleOpenIDProfile> profile;
        try {
            auto fetching = fetchProfileWithFallback(*token);
            profile = co_await std::move(fetching);
        } catch (...) {
        }
        if (profile) applyOpenIDProfile(*profile, account);
    }
    auto consolidating = consolidateDuplicateAccounts();
    co_await std::move(consolidating);
    m_environment.defaults->set(QLatin1String(GoogleAccountRegistry::kIdentityRefreshDateKey), now);
    m_isRefreshingGoogleIdentities = false;
}

QCoro::Task<std::optional<QString>> AuthenticationService::googleSubject(QString account) {
    const auto self = shared_from_this();
    if (m_registry.subjects.contains(account)) co_return m_registry.subjects.value(account);
    auto refreshing = refreshGoogleIdentities(false);
    co_await std::move(refreshing);
    if (m_registry.subjects.contains(account)) co_return m_registry.subjects.value(account);
    co_return std::nullopt;
}

void AuthenticationService::applyOpenIDProfile(const GoogleOpenIDProfile& profile, const QString& account) {
    m_registry.subjects.insert(account, profile.subject);
    m_registry.currentEmails.insert(account, profile.email);
    if (profile.picture) {
        m_registry.avatarURLs.insert(account, *profile.picture);
        saveMaps({Map::avatarURLs});
    }
    if (profile.name && !m_registry.displayNames.contains(account)) {
        m_registry.displayNames.insert(account, *profile.name);
        saveMaps({Map::displayNames});
    }
    m_registry.workspaceDomains.insert(account, profile.hostedDomain.value_or(QString()));
    saveMaps({Map::subjects, Map::currentEmails, Map::workspaceDomains});
}

void AuthenticationService::mergeAccountMetadata(const QString& from, const QString& into) {
    for (const Map which : {Map::displayNames, Map::avatarURLs, Map::workspaceDomains, Map::zoomAccounts,
                            Map::zoomAvatarURLs, Map::microsoftAccounts}) {
        QMap<QString, QString>& entries = m_registry.map(which);
        if (!entries.contains(into) && entries.contains(from)) entries.insert(into, entries.value(from));
    }
    m_registry.removeFromAllMaps(from);
}

QCoro::Task<void> AuthenticationService::consolidateDuplicateAccounts() {
    const auto self = shared_from_this();
    QHash<QString, QStringList> groups;
    QStringList groupOrder;
    for (const QString& account : m_registry.accounts) {
        const auto subject = m_registry.subjects.constFind(account);
        const QString group = subject != m_registry.subjects.constEnd()
                                  ? *subject
                                  : QLatin1String(kUnresolvedGroupPrefix) + account;
        if (!groups.contains(group)) groupOrder.append(group);
        groups[group].append(account);
    }

    for (const QString& group : groupOrder) {
        const QStringList members = groups.value(group);
        if (group.startsWith(QLatin1String(kUnresolvedGroupPrefix)) || members.size() < 2) continue;
        QString preferred = members.first();
        for (const QString& member : members) {
            if (m_registry.currentEmails.contains(member)) {
                preferred = m_registry.currentEmails.value(member);
                break;
            }
        }
        const QString canonical = accountKey(group, preferred, members, m_registry.subjects);
        for (const QString& member : members) {
            if (member == canonical) continue;
            try {
                auto checking = m_keychainManager.hasToken(canonical);
                if (!co_await std::move(checking)) {
                    auto loading = m_keychainManager.loadToken(member);
                    const std::optional<QString> token = co_await std::move(loading);
                    if (token) {
                        auto saving = m_keychainManager.saveToken(*token, canonical);
                        co_await std::move(saving);
                    }
                }
            } catch (const std::exception&) {
                // Keychain failures during a merge are ignored.
            }
            try {
                auto deleting = m_keychainManager.deleteToken(member);
                co_await std::move(deleting);
            } catch (const std::exception&) {
            }
            auto removingSessions = removeStoredAuthSessions(member);
            co_await std::move(removingSessions);
            m_refreshCoordinator.invalidate(member);
            m_sessionRecoveryCoordinator.forgetOutcome(member);
            mergeAccountMetadata(member, canonical);
            QStringList remaining = m_registry.accounts;
            remaining.removeAll(member);
            setAccounts(remaining);
        }
    }
    saveAccounts();
    m_registry.saveAllMaps(*m_environment.defaults);
    Q_EMIT registryChanged();
}

}  // namespace orvu
