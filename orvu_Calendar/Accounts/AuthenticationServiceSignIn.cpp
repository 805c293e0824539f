/*
 * Assembles the collaborators of a normal or a demo run and carries out the browser sign-in to
 * Google. A sign-in discovers the endpoints, waits for the browser's callback, exchanges the code,
 * reads the profile and only then stores anything: first the refresh token, then scopes and
 * session, at last the registry. Each sign-in carries its own cancellation token and checks it
 * after the waits that come before storing. The order matters, because a step that throws leaves
 * the later ones undone and the account unlisted.
 */
#include <QtCore/QFileInfo>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "orvu_Calendar/Accounts/AccountKey.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/BrowserLauncher.h"
#include "orvu_Calendar/Accounts/ImageCache.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Accounts/PushAuthInterface.h"
#include "orvu_Calendar/Accounts/WebAuthenticator.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"

namespace orvu {

namespace {

// Sign-in steps report failures of the OAuth exchange as authentication
// errors carrying the failure's own description (which names no secret); a
// request that never reached Google stays a network error, and one the
// user's cancel ended is the sign-in's cancellation.
[[noreturn]] void rethrowAsAuthentication(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppError&) {
        throw;
    } catch (const CancelledError&) {
        throw AuthenticationFlowError::canceled();
    } catch (const HttpTransportError& unreached) {
        throw AppError::network(unreached);
    } catch (const std::exception& other) {
        throw AppError::authentication(QString::fromUtf8(other.what()));
    }
}

constexpr const char* kRoomsUnavailablePrefix = "directory.rooms.unavailable.";

// Builds the browser URL for the listener's redirect and remembers that
// redirect for the code exchange. Not a coroutine: it only fills values.
std::function<QUrl(const QUrl&)> authorizationUrlBuilder(std::shared_ptr<AuthorizationRequest> request,
                                                         QUrl authorizationEndpoint) {
    // The lambda shares ownership of the request, so the redirect it writes here is the one
    // signIn() later hands to exchangeCode(). OAuth requires the same redirect URI in both
    // requests.
    return [request, authorizationEndpoint](const QUrl& redirectUri) {
        request->redirectUri = redirectUri;
        return request->url(authorizationEndpoint);
    };
}

}  // namespace

AuthenticationService::Environment AuthenticationService::processEnvironment() {
    static DesktopBrowserLauncher browser;
    const bool demo = DemoMode::isEnabled();
    // Made once per process: the clock is chosen by the demo flag of the first call, and later
    // calls reuse it.
    static const std::shared_ptr<Clock> clock = DemoMode::makeClock(makeSystemClock(), demo);
    static WebAuthenticator* authenticator = new WebAuthenticator(browser, *clock);  // lives with the process

    Environment environment;
    environment.clock = clock;
    environment.transport = makeNetworkTransport(nullptr, clock);
    environment.defaults = UserDefaults::standard();
    environment.keychain = makeSystemKeychain();
    // The account pictures, on disk in the user's cache folder across launches.
    environment.images = std::make_shared<ImageCache>(environment.transport);
    const QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
    environment.clients = OAuthClientSettings::load(process);
    // Built from the clients loaded just above, so the two lines cannot change places.
    environment.google = GoogleOAuthSettings::fromConfiguration(environment.clients, process);
    environment.webAuthentication = [](std::function<QUrl(const QUrl&)> makeAuthorizationUrl) {
        // The authenticator is a static, so the lambda needs no capture and stays valid in copies
        // of the environment. All of them share this one authenticator.
        return authenticator->performWebAuthentication(std::move(makeAuthorizationUrl));
    };
    environment.cancelWebAuthentication = [] { authenticator->cancel(); };
    environment.demoMode = demo;
    // Compares the file name alone, so the folder the store lies in makes no difference.
    environment.largeDebugStore = QFileInfo(LargeDatasetSeeder::storeURL()).fileName() ==
                                  QLatin1String(LargeDatasetSeeder::kLargeStoreFileName);
    environment.previewHost = qEnvironmentVariable("XCODE_RUNNING_FOR_PREVIEWS") == QLatin1String("1");
    return environment;
}

AuthenticationService::Environment AuthenticationService::demoEnvironment(
    std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Clock> clock) {
    Environment environment;
    environment.clock = clock;
    environment.transport = makeNetworkTransport(nullptr, clock);
    environment.defaults = std::move(defaults);
    environment.keychain = makeInMemoryKeychain();
    // This flag makes isOffline() true. The clients and the browser callbacks keep their empty
    // defaults.
    environment.demoMode = true;
    return environment;
}

void AuthenticationService::cancelSignIn() {
    // Ends a request to Google in flight at once, and marks the sign-in so it
    // goes no further whatever step it is in.
    m_signInCancellation.cancel();
    // The token alone does not reach a sign-in waiting for the browser; this call ends that wait.
    // The callback may be absent, and calling an empty std::function would throw.
    if (m_environment.cancelWebAuthentication) m_environment.cancelWebAuthentication();
}

QCoro::Task<Credentials> AuthenticationService::signIn() {
    const auto self = shared_from_this();
    // A newer sign-in ends this one, as cancelSignIn() does.
    m_signInCancellation.cancel();
    // The local copy matters: a newer sign-in replaces the member while this one is suspended, and
    // the checks below must still see this sign-in's own token.
    const CancellationToken cancellation = CancellationToken::create();
    m_signInCancellation = cancellation;
    // Missing client settings fail here, before any port or browser.
    m_environment.clients.requireGoogle();
    if (!m_environment.webAuthentication)
        throw AppError::authentication(QStringLiteral("Failed to start authentication session"));

    std::optional<OIDCConfiguration> configuration;
    std::exception_ptr failure;
    try {
        auto discovering = m_client->discover(cancellation);
        configuration = co_await std::move(discovering);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) rethrowAsAuthentication(failure);

    // Cancelled while the discovery ran: the browser is never opened.
    if (cancellation.isCancelled()) throw AuthenticationFlowError::canceled();

    const QString scope = OAuthConfiguration::googleScope();
    // Shared with the URL builder, which fills in the redirect once the listener has its address.
    auto request = std::make_shared<AuthorizationRequest>(m_client->makeAuthorizationRequest(scope, true));
    QUrl callback;
    {
        auto authenticating = m_environment.webAuthentication(
            authorizationUrlBuilder(request, configuration->authorizationEndpoint));
        callback = co_await std::move(authenticating);
    }
    if (cancellation.isCancelled()) throw AuthenticationFlowError::canceled();

    const QString code = GoogleOIDCClient::authorizationCode(callback, *request);
    // Both lookups come before the inserts; the other way round every sign-in would look replayed.
    // Inserting before the exchange also uses up the code when that exchange fails, so it is not
    // sent twice.
    const bool replayed = m_usedStates.contains(request->state) || m_usedCodes.contains(code);
    m_usedStates.insert(request->state);
    m_usedCodes.insert(code);
    if (replayed) throw AppError::authentication(QStringLiteral("Failed to create token exchange request"));

    std::optional<OAuthTokenResponse> exchanged;
    try {
        auto exchanging = m_client->exchangeCode(*request, code, cancellation);
        exchanged = co_await std::move(exchanging);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) rethrowAsAuthentication(failure);
    const OAuthTokenResponse& tokens = *exchanged;
    // Read once the answer is here, so the token's lifetime does not count the time spent in the
    // browser.
    const Date receivedAt = m_environment.clock->now();
    if (tokens.accessToken.isEmpty() || tokens.refreshToken.isEmpty())
        throw AppError::authentication(QStringLiteral("Missing OAuth tokens in authorization response"));
    // A lifetime Google leaves out counts as 3600 seconds, one hour; one that is sent is taken as
    // it is, even 0. An omitted scope means, by the OAuth standard, that the requested one was
    // granted.
    Credentials credentials(tokens.accessToken, tokens.refreshToken, tokens.expiresIn.value_or(3600),
                            tokens.tokenType.isEmpty() ? QStringLiteral("Bearer") : tokens.tokenType,
                            tokens.scope.isEmpty() ? scope : tokens.scope, receivedAt);

    GoogleOpenIDProfile profile;
    // Only cancellation is caught here. Any other profile failure leaves signIn() as it is, with
    // nothing stored. `failure` is still null at this point, since the earlier steps throw
    // whenever it is set.
    try {
        auto fetching = fetchProfileWithFallback(credentials.accessToken, cancellation);
        profile = co_await std::move(fetching);
    } catch (const CancelledError&) {
        failure = std::current_exception();
    }
    // Nothing of a sign-in cancelled up to here is kept.
    if (failure || cancellation.isCancelled()) throw AuthenticationFlowError::canceled();
    {
        auto refreshing = refreshGoogleIdentities(false);
        co_await std::move(refreshing);
    }
    // The identities pass is every account's, not this sign-in's: it runs on,
    // and a sign-in cancelled meanwhile stores nothing.
    if (cancellation.isCancelled()) throw AuthenticationFlowError::canceled();

    // Worked out after the identities pass, which can merge accounts, so that the key is matched
    // against the current registry.
    const QString account =
        accountKey(profile.subject, profile.email, m_registry.accounts, m_registry.subjects);
    {
        // The keyring comes first: if it refuses the token, the error ends the sign-in before
        // scopes, session or registry are touched.
        auto saving = m_keychainManager.saveToken(credentials.refreshToken, account);
        co_await std::move(saving);
    }
    GrantedScopeStore(m_environment.defaults).save(credentials.scope, account);
    m_environment.defaults->remove(QLatin1String(kRoomsUnavailablePrefix) + account.toLower());

    OAuthSession session;
    session.refreshToken = credentials.refreshToken;
    session.accessToken = credentials.accessToken;
    session.accessTokenExpiresAt = credentials.expiresAt();
    session.tokenType = credentials.tokenType;
    session.scope = credentials.scope;
    {
        auto storing = storeSignedInSession(account, session);
        co_await std::move(storing);
    }

    applyOpenIDProfile(profile, account);
    keepIdToken(account, tokens.idToken, credentials.expiresAt());
    // An account that signs in again is already listed and must not appear twice.
    if (!m_registry.accounts.contains(account)) setAccounts(m_registry.accounts + QStringList{account});
    {
        // Runs once the new account and its profile are in the registry, so it can be merged with
        // another key of the same identity. The list is saved after that, in its merged form.
        auto consolidating = consolidateDuplicateAccounts();
        co_await std::move(consolidating);
    }
    saveAccounts();
    m_push->clearAuthBroken(account);
    if (!m_environment.demoMode) m_push->startIfConsented();
    // An outcome remembered from before belongs to the replaced session, so it is dropped.
    m_sessionRecoveryCoordinator.forgetOutcome(account);
    co_return credentials;
}

// Writes the session and, if that fails, clears the item names and writes once more. The first
// failure is swallowed; a second one reaches signIn() and stops it before the account is listed.
QCoro::Task<void> AuthenticationService::storeSignedInSession(QString account, OAuthSession session) {
    const auto self = shared_from_this();
    const QString current = OAuthSessionStore::currentItemName(account);
    bool stored = false;
    try {
        auto writing = m_sessionStore.write(current, session);
        co_await std::move(writing);
        stored = true;
    } catch (const std::exception&) {
        // Retried below after clearing both item names.
    }
    if (stored) co_return;
    // Each removal has its own try, so a failure on one name stops neither the other removal nor
    // the retry.
    for (const QString& itemName : {current, OAuthSessionStore::legacyItemName(account)}) {
        try {
            auto removing = m_sessionStore.remove(itemName);
            co_await std::move(removing);
        } catch (const std::exception&) {
        }
    }
    auto retrying = m_sessionStore.write(current, session);
    co_await std::move(retrying);
}

// Asks the current userinfo address first and the legacy one after any standard exception. Only
// the second request's error reaches the caller, so a failed first attempt leaves no trace.
QCoro::Task<GoogleOpenIDProfile> AuthenticationService::fetchProfileWithFallback(
    QString accessToken, CancellationToken cancellation) {
    const auto self = shared_from_this();
    std::optional<GoogleOpenIDProfile> profile;
    try {
        auto fetching = m_client->fetchProfile(accessToken, m_environment.google.userInfoURL, cancellation);
        profile = co_await std::move(fetching);
    } catch (const std::exception&) {
        // The older userinfo form below (a cancelled one fails at once there).
    }
    // The fallback is awaited out here because a co_await is not allowed inside a catch handler.
    if (profile) co_return *profile;
    auto fetchingLegacy =
        m_client->fetchProfile(accessToken, m_environment.google.legacyUserInfoURL, cancellation);
    co_return co_await std::move(fetchingLegacy);
}

}  // namespace orvu
