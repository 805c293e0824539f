#include "orvu_Calendar/Accounts/AuthenticationService.h"

#include <algorithm>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Text/Hashing.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Accounts/PushAuthInterface.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {

namespace {

using Map = GoogleAccountRegistry::Map;

std::shared_ptr<AuthenticationService>& sharedSlot() {
    static std::shared_ptr<AuthenticationService> slot;
    return slot;
}

// The sample facts of the demo accounts; they name no real organisation.
constexpr const char* kDemoWorkspaceDomain = "wrenhalloway.example";
constexpr const char* kDemoMicrosoftLabel = "Wren Halloway · orvu";

const char* const kZoomSessionPrefix = "com.kestrowan.orvu.zoom.oauth.";
const char* const kMicrosoftSessionPrefix = "com.kestrowan.orvu.microsoft.oauth.";

}  // namespace

std::shared_ptr<AuthenticationService> AuthenticationService::create(Environment environment) {
    std::shared_ptr<AuthenticationService> service(new AuthenticationService(std::move(environment)));
    service->loadRegistry();
    return service;
}

AuthenticationService::AuthenticationService(Environment environment)
    : m_environment(std::move(environment)),
      m_push(m_environment.push ? m_environment.push
                                : std::make_shared<PushAuthActions>(m_environment.defaults)),
      m_keychainManager(m_environment.keychain),
      m_sessionStore(m_environment.keychain),
      m_refreshCoordinator(m_environment.clock),
      m_sessionRecoveryCoordinator(m_environment.clock) {
    m_environment.google.clientId = m_environment.clients.googleClientID;
    m_environment.google.clientSecret = m_environment.clients.googleClientSecret;
    m_client.emplace(m_environment.google, m_environment.transport, m_environment.clock);
}

AuthenticationService::~AuthenticationService() = default;

std::shared_ptr<AuthenticationService> AuthenticationService::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        slot = create(processEnvironment());
        auto restoring = slot->restoreAccountsFromKeychain();  // runs on; the service keeps itself alive
    }
    return slot;
}

void AuthenticationService::setShared(std::shared_ptr<AuthenticationService> service) {
    sharedSlot() = std::move(service);
}

void AuthenticationService::loadRegistry() {
    if (m_environment.previewHost) return;
    UserDefaults& defaults = *m_environment.defaults;
    if (defaults.object(QLatin1String(DemoMode::kLegacyFlagKey)).isValid())
        defaults.remove(QLatin1String(DemoMode::kLegacyFlagKey));
    if (m_environment.demoMode) {
        applyDemoAccounts();
        return;
    }
    const QString primaryDemo = DemoMode::primaryAccountEmail();
    QStringList stored = GoogleAccountRegistry::loadAccounts(defaults);
    if (stored.removeAll(primaryDemo) > 0) GoogleAccountRegistry::saveAccounts(defaults, stored);
    std::sort(stored.begin(), stored.end());
    m_storedAccountsAtLaunch = stored;
    m_registry.accounts = stored;
    for (const Map which : GoogleAccountRegistry::kAllMaps) m_registry.loadMap(defaults, which);
    m_registry.removeFromAllMaps(primaryDemo);
    m_registry.saveAllMaps(defaults);
}

void AuthenticationService::setAccounts(QStringList accounts) {
    if (accounts == m_registry.accounts) return;
    m_registry.accounts = std::move(accounts);
    Q_EMIT accountsChanged();
}

void AuthenticationService::saveAccounts() {
    GoogleAccountRegistry::saveAccounts(*m_environment.defaults, m_registry.accounts);
}

void AuthenticationService::saveMaps(std::initializer_list<Map> maps) {
    for (const Map which : maps) m_registry.saveMap(*m_environment.defaults, which);
    Q_EMIT registryChanged();
}

double AuthenticationService::secondsSince1970() const {
    constexpr double kReferenceDateSince1970 = 978307200.0;
    return m_environment.clock->now().secondsSinceReferenceDate() + kReferenceDateSince1970;
}

void AuthenticationService::throwOffline() const {
    throw AppError::network(HttpTransportError(HttpTransportError::Kind::NotConnected,
                                               QStringLiteral("Google is not reached in this mode")));
}

QString AuthenticationService::displayName(const QString& account) const {
    return m_registry.displayNames.value(account, account);
}

QString AuthenticationService::currentEmail(const QString& account) const {
    return m_registry.currentEmails.value(account, account);
}

void AuthenticationService::setDisplayName(const QString& name, const QString& account) {
    if (!name.isEmpty() && name != account)
        m_registry.displayNames.insert(account, name);
    else
        m_registry.displayNames.remove(account);
    saveMaps({Map::displayNames});
}

bool AuthenticationService::isWorkspaceAccount(const QString& account) const {
    return !m_registry.workspaceDomains.value(account).trimmed().isEmpty();
}

void AuthenticationService::loadDisplayNames() {
    m_registry.loadMap(*m_environment.defaults, Map::displayNames);
    Q_EMIT registryChanged();
}

QCoro::Task<void> AuthenticationService::restoreAccountsFromKeychain() {
    const auto self = shared_from_this();
    // Offline modes keep their stand-in accounts and read no keychain item.
    if (m_environment.previewHost || isOffline()) co_return;
    QStringList candidates = m_storedAccountsAtLaunch;
    auto discovering = m_keychainManager.discoverGoogleAccounts();
    candidates += co_await std::move(discovering);
    candidates.removeDuplicates();
    std::sort(candidates.begin(), candidates.end());
    QStringList restored;
    for (const QString& account : candidates) {
        auto checking = m_keychainManager.hasToken(account);
        if (co_await std::move(checking)) restored.append(account);
    }
    setAccounts(restored);
    saveAccounts();
    if (m_storedAccountsAtLaunch.isEmpty() && !restored.isEmpty())
        m_restoredAccountsFromKeychainAtLaunch = true;
    auto refreshing = refreshGoogleIdentities(false);
    co_await std::move(refreshing);
}

QCoro::Task<GoogleAccessRevocation> AuthenticationService::removeAccount(QString account) {
    const auto self = shared_from_this();
    auto unregistering = m_push->unregisterAccounts({account});
    co_await std::move(unregistering);

    if (const auto links = m_environment.meetingLinks) {
        // Each disconnect is best effort and never throws.
        auto zoom = links->disconnectZoom(account);
        co_await std::move(zoom);
        auto microsoft = links->disconnectMicrosoft(account);
        co_await std::move(microsoft);
    }
    for (const char* prefix : {kZoomSessionPrefix, kMicrosoftSessionPrefix}) {
        try {
            auto deleting = m_keychainManager.deleteToken(QLatin1String(prefix) + account);
            co_await std::move(deleting);
        } catch (const std::exception&) {
            // Best effort: a stale link session is harmless without its Google account.
        }
    }
    m_registry.zoomAccounts.remove(account);
    m_registry.zoomAvatarURLs.remove(account);
    m_registry.microsoftAccounts.remove(account);
    saveMaps({Map::zoomAccounts, Map::zoomAvatarURLs, Map::microsoftAccounts});

    auto loadingToken = storedRefreshToken(account);
    const std::optional<QString> refreshToken = co_await std::move(loadingToken);
    auto deletingToken = m_keychainManager.deleteToken(account);
    co_await std::move(deletingToken);  // a failure stops the removal here
    // Google is told once the keyring let go of the token; whatever it
    // answers, the removal goes on.
    GoogleAccessRevocation revocation = GoogleAccessRevocation::revoked;
    if (refreshToken) {
        std::exception_ptr failure;
        try {
            auto revoking = revokeRefreshToken(account, *refreshToken);
            co_await std::move(revoking);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            revocation = GoogleAccessRevocation::notTold;
            QString detail;
            try {
                std::rethrow_exception(failure);
            } catch (const AppError& error) {
                detail = error.errorDescription();
            } catch (const std::exception& error) {
                detail = QString::fromUtf8(error.what());
            }
            qCWarning(log::category("AuthenticationService")).noquote()
                << "Google was not told of a removed account:" << log::privateValue(detail);
        }
    }

    GrantedScopeStore(m_environment.defaults).clear(account);
    auto removingSessions = removeStoredAuthSessions(account);
    co_await std::move(removingSessions);

    m_idTokens.remove(account);
    m_revokedTokenDigests.remove(account);
    QStringList remaining = m_registry.accounts;
    remaining.removeAll(account);
    setAccounts(remaining);
    for (const Map which :
         {Map::displayNames, Map::avatarURLs, Map::subjects, Map::currentEmails, Map::workspaceDomains})
        m_registry.map(which).remove(account);
    saveAccounts();
    saveMaps({Map::displayNames, Map::avatarURLs, Map::subjects, Map::currentEmails, Map::workspaceDomains});
    if (m_environment.accountRemoved && !account.isEmpty()) m_environment.accountRemoved(account);
    co_return revocation;
}

QCoro::Task<void> AuthenticationService::revokeGoogleAccess(QString account) {
    const auto self = shared_from_this();
    auto unregistering = m_push->unregisterAccounts({account});
    co_await std::move(unregistering);
    if (isOffline()) co_return;
    auto loading = storedRefreshToken(account);
    const std::optional<QString> refreshToken = co_await std::move(loading);
    if (!refreshToken) co_return;
    auto revoking = revokeRefreshToken(account, *refreshToken);
    co_await std::move(revoking);
}

QCoro::Task<void> AuthenticationService::revokeRefreshToken(QString account, QString refreshToken) {
    const auto self = shared_from_this();
    const QString digest = text::sha256Hex(refreshToken);
    if (m_revokedTokenDigests.value(account) == digest) co_return;
    auto revoking = m_client->revoke(refreshToken);
    co_await std::move(revoking);
    m_revokedTokenDigests.insert(account, digest);
}

void AuthenticationService::applyDemoAccounts() {
    const auto& profiles = DemoMode::accountProfiles();
    QStringList emails;
    for (const auto& profile : profiles) {
        emails.append(profile.email);
        m_registry.displayNames.insert(profile.email, profile.displayName);
        m_registry.avatarURLs.insert(profile.email, profile.avatarSourceURL);
        m_registry.currentEmails.insert(profile.email, profile.email);
        m_registry.workspaceDomains.insert(profile.email, QLatin1String(kDemoWorkspaceDomain));
    }
    if (!profiles.empty()) {
        const QString primary = profiles.front().email;
        m_registry.zoomAccounts.insert(primary, primary);
        m_registry.microsoftAccounts.insert(primary, QString::fromUtf8(kDemoMicrosoftLabel));
    }
    setAccounts(emails);
    Q_EMIT registryChanged();
}

void AuthenticationService::removeDemoAccounts() {
    QStringList remaining = m_registry.accounts;
    for (const auto& profile : DemoMode::accountProfiles()) {
        remaining.removeAll(profile.email);
        m_registry.removeFromAllMaps(profile.email);
    }
    setAccounts(remaining);
    Q_EMIT registryChanged();
}

AuthAccountProvider::AuthAccountProvider(std::shared_ptr<AuthenticationService> service)
    : m_service(std::move(service)) {}

QStringList AuthAccountProvider::accounts() const {
    return (m_service ? m_service : AuthenticationService::shared())->accounts();
}

}  // namespace orvu
