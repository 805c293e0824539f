#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/KeychainSessionError.h"

#include <nlohmann/json.hpp>

namespace orvu {

namespace {

const QLoggingCategory& authLog() {
    return log::category("Authentication");
}

constexpr double kRefreshLeewaySeconds = 120;
constexpr double kRecoveredTokenLifetimeSeconds = 3600;

}  // namespace

QCoro::Task<QString> AuthenticationService::accessToken(QString account) {
    if (isOffline()) throwOffline();
    const auto self = shared_from_this();
    // Not a coroutine: it hands the coordinator this account's fetch.
    TokenRefreshCoordinator::RefreshOperation fetch = [self, account](bool forced) {
        return self->fetchAccessToken(account, forced);
    };
    auto requesting = m_refreshCoordinator.accessToken(account, std::move(fetch));
    co_return co_await std::move(requesting);
}

QCoro::Task<AccessTokenGrant> AuthenticationService::fetchAccessToken(QString account, bool forceRefresh) {
    const auto self = shared_from_this();
    if (isOffline()) throwOffline();
    std::exception_ptr failure;
    try {
        auto locating = authSessionStore(account);
        LocatedSession located = co_await std::move(locating);
        auto authorizing = authorizeAccessToken(std::move(located), forceRefresh);
        co_return co_await std::move(authorizing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!isKeychainSessionError(failure)) std::rethrow_exception(failure);

    auto loading = storedRefreshToken(account);
    const std::optional<QString> refreshToken = co_await std::move(loading);
    if (!refreshToken) throw AppError::authentication(QStringLiteral("No refresh token found"));
    // Not a coroutine: it binds the recovery to this account and token.
    SessionRecoveryCoordinator::Operation recovery = [self, account, token = *refreshToken]() {
        return self->recoverSession(account, token);
    };
    auto recovering = m_sessionRecoveryCoordinator.recover(account, std::move(recovery));
    const QString token = co_await std::move(recovering);
    co_return AccessTokenGrant{token,
                               m_environment.clock->now().addingSeconds(kRecoveredTokenLifetimeSeconds)};
}

QCoro::Task<AuthenticationService::LocatedSession> AuthenticationService::authSessionStore(QString account) {
    const auto self = shared_from_this();
    const QString current = OAuthSessionStore::currentItemName(account);
    std::optional<OAuthSession> session;
    try {
        auto reading = m_sessionStore.read(current);
        session = co_await std::move(reading);
    } catch (const KeychainSessionError&) {
        // The legacy item name below; its error is the one reported.
    }
    if (session) co_return LocatedSession{account, current, *session};
    const QString legacy = OAuthSessionStore::legacyItemName(account);
    auto readingLegacy = m_sessionStore.read(legacy);
    OAuthSession legacySession = co_await std::move(readingLegacy);
    co_return LocatedSession{account, legacy, std::move(legacySession)};
}

QCoro::Task<AccessTokenGrant> AuthenticationService::authorizeAccessToken(LocatedSession located,
                                                                          bool forceRefresh) {
    const auto self = shared_from_this();
    OAuthSession& session = located.session;
    if (forceRefresh) session.needsTokenRefresh = true;
    const Date now = m_environment.clock->now();
    // Refreshed while the coordinator would still ask again soon, so a token
    // it is about to drop is never handed back to it.
    const bool usable = !session.needsTokenRefresh && !session.accessToken.isEmpty() &&
                        session.accessTokenExpiresAt &&
                        session.accessTokenExpiresAt->secondsSince(now) > kRefreshLeewaySeconds;
    if (usable) co_return AccessTokenGrant{session.accessToken, *session.accessTokenExpiresAt};

    auto refreshing = m_client->refresh(session.refreshToken);
    const GoogleOIDCClient::RefreshResult refreshed = co_await std::move(refreshing);
    if (refreshed.accessToken.isEmpty())
        throw AppError::authentication(QStringLiteral("Missing access token after authorization refresh"));
    session.accessToken = refreshed.accessToken;
    session.accessTokenExpiresAt = refreshed.expiresAt;
    keepIdToken(located.account, refreshed.response.idToken, refreshed.expiresAt);
    session.needsTokenRefresh = false;
    if (!refreshed.response.scope.isEmpty()) session.scope = refreshed.response.scope;
    if (!refreshed.response.tokenType.isEmpty()) session.tokenType = refreshed.response.tokenType;
    const QString& rotated = refreshed.response.refreshToken;
    const bool replacesRefreshToken = !rotated.isEmpty() && rotated != session.refreshToken;
    if (replacesRefreshToken) session.refreshToken = rotated;
    try {
        auto writing = m_sessionStore.write(located.itemName, session);
        co_await std::move(writing);
    } catch (const KeychainSessionError& error) {
        // The token is good; the next fetch refreshes again from the old session.
        qCWarning(authLog()) << "Storing the refreshed Google session failed:" << toString(error.kind());
    }
    if (replacesRefreshToken) {
        auto keeping = keepRotatedRefreshToken(located.account, rotated);
        co_await std::move(keeping);
    }
    co_return AccessTokenGrant{refreshed.accessToken, refreshed.expiresAt};
}

// The "exp" claim of a JSON Web Token, unverified: the token came from
// Google's token endpoint over TLS, and only its expiry is read here.
static std::optional<Date> idTokenExpiry(const QString& idToken) {
    const QStringList parts = idToken.split(QLatin1Char('.'));
    if (parts.size() != 3) return std::nullopt;
    const QByteArray payload = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    const nlohmann::json claims = nlohmann::json::parse(payload.toStdString(), nullptr, false);
    if (!claims.is_object()) return std::nullopt;
    const auto exp = claims.find("exp");
    if (exp == claims.end() || !exp->is_number()) return std::nullopt;
    return Date::fromUnixSeconds(exp->get<double>());
}

void AuthenticationService::keepIdToken(const QString& account, const QString& idToken, Date expiresAt) {
    if (idToken.isEmpty()) return;
    m_idTokens.insert(account, HeldIdToken{idToken, idTokenExpiry(idToken).value_or(expiresAt)});
}

QCoro::Task<QString> AuthenticationService::idToken(QString account) {
    const auto self = shared_from_this();
    const auto isFresh = [this, &account] {
        const auto held = m_idTokens.constFind(account);
        return held != m_idTokens.constEnd() &&
               held->expiresAt.secondsSince(m_environment.clock->now()) > kRefreshLeewaySeconds;
    };
    if (!isFresh()) {
        // A forced refresh brings a new ID token beside the access token.
        m_refreshCoordinator.invalidate(account);
        auto fetching = accessToken(account);
        co_await std::move(fetching);
    }
    if (!isFresh()) co_return QString();
    co_return m_idTokens.value(account).token;
}

QCoro::Task<void> AuthenticationService::keepRotatedRefreshToken(QString account, QString refreshToken) {
    const auto self = shared_from_this();
    // Google may retire the old token at once: the keychain manager's copy,
    // which recovers a lost session, must be the new one too.
    try {
        auto saving = m_keychainManager.saveToken(refreshToken, account);
        co_await std::move(saving);
    } catch (const std::exception&) {
        qCWarning(authLog()) << "Storing the rotated Google refresh token failed";
    }
}

QCoro::Task<std::optional<QString>> AuthenticationService::storedRefreshToken(QString account) {
    const auto self = shared_from_this();
    if (isOffline()) co_return std::nullopt;
    auto loading = m_keychainManager.loadToken(account);
    const std::optional<QString> stored = co_await std::move(loading);
    if (stored && !stored->isEmpty()) co_return stored;
    std::optional<LocatedSession> located;
    try {
        auto locating = authSessionStore(account);
        located = co_await std::move(locating);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (located->session.refreshToken.isEmpty()) co_return std::nullopt;
    try {
        auto saving = m_keychainManager.saveToken(located->session.refreshToken, account);
        co_await std::move(saving);
    } catch (const std::exception&) {
        // The token still answers this call; the copy is tried again next time.
    }
    co_return located->session.refreshToken;
}

QCoro::Task<void> AuthenticationService::removeStoredAuthSessions(QString account) {
    const auto self = shared_from_this();
    for (const QString& itemName :
         {OAuthSessionStore::currentItemName(account), OAuthSessionStore::legacyItemName(account)}) {
        try {
            auto removing = m_sessionStore.remove(itemName);
            co_await std::move(removing);
        } catch (const std::exception&) {
            // Best effort.
        }
    }
}

QCoro::Task<QString> AuthenticationService::recoverSession(QString account, QString refreshToken) {
    const auto self = shared_from_this();
    auto removing = removeStoredAuthSessions(account);
    co_await std::move(removing);
    std::optional<GoogleOIDCClient::RefreshResult> refreshed;
    try {
        auto refreshing = m_client->refresh(refreshToken);
        refreshed = co_await std::move(refreshing);
    } catch (...) {
    }
    if (!refreshed)
        throw AppError::authentication(QStringLiteral("Google auth session invalid - reconnect required"));
    keepIdToken(account, refreshed->response.idToken, refreshed->expiresAt);
    const QString& rotated = refreshed->response.refreshToken;
    if (!rotated.isEmpty() && rotated != refreshToken) {
        auto keeping = keepRotatedRefreshToken(account, rotated);
        co_await std::move(keeping);
    }
    co_return refreshed->accessToken;
}

}  // namespace orvu
