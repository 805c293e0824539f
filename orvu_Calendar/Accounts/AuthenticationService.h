#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Store/Credentials.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "OrvuSync/AccountProvider.h"
#include "orvu_Calendar/Accounts/GoogleAccessRevocation.h"
#include "orvu_Calendar/Accounts/GoogleAccountRegistry.h"
#include "orvu_Calendar/Accounts/GoogleOIDCClient.h"
#include "orvu_Calendar/Accounts/OAuthClientSettings.h"
#include "orvu_Calendar/Accounts/OAuthSessionStore.h"
#include "orvu_Calendar/Accounts/SessionRecoveryCoordinator.h"
#include "orvu_Calendar/Accounts/TokenRefreshCoordinator.h"

namespace orvu {

class Clock;
class HttpTransport;
class ImageCache;
class Keychain;
class MeetingAccountLinks;
class PushAuthInterface;
class UserDefaults;

// The one owner of the user's connected Google accounts: the registry of
// account keys and what Google told us of each (kept in the user defaults,
// never a secret), the Google sign-in, the access tokens every Google call
// asks for, and the daily identity refresh that merges keys of one identity.
//
// Secrets live only in the keyring: the refresh token under the account key
// (KeychainManager) and the signed-in session as JSON under
// OAuthSessionStore's item names. No token, code, verifier or client secret
// is logged, stored elsewhere or put into an error message.
//
// Main thread only. Calls keep the service alive while they run. In demo
// mode and while the large debug store is open no token is fetched and no
// keychain item is read: token requests fail at once as offline. Demo
// accounts live only in memory (demo mode runs no identity pass).
//
//   auto service = AuthenticationService::create(environment);
//   co_await service->restoreAccountsFromKeychain();
//   const Credentials credentials = co_await service->signIn();
//   const QString token = co_await service->accessToken(service->accounts().first());
class AuthenticationService : public QObject, public std::enable_shared_from_this<AuthenticationService> {
    Q_OBJECT
public:
    // Opens the authorisation URL that `makeAuthorizationUrl` builds for the
    // loopback redirect URI it is given and returns the callback URL.
    using WebAuthentication =
        std::function<QCoro::Task<QUrl>(std::function<QUrl(const QUrl& redirectUri)> makeAuthorizationUrl)>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<HttpTransport> transport;
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Keychain> keychain;
        // The client registration; signIn() refuses to start (before any
        // port or browser) when the Google id or secret is missing.
        OAuthClientSettings clients;
        // Google's endpoints; the client id and secret are taken from `clients`.
        GoogleOAuthSettings google;
        WebAuthentication webAuthentication;
        // Ends a waiting webAuthentication with AuthenticationFlowError::canceled.
        std::function<void()> cancelWebAuthentication;
        std::shared_ptr<PushAuthInterface> push;  // absent: PushAuthActions over `defaults`
        bool demoMode = false;
        bool largeDebugStore = false;  // the open store is "large-debug.store"
        bool previewHost = false;
        // Told when an account is removed (the search index forgets it).
        std::function<void(const QString& account)> accountRemoved;
        // The account rows' Zoom and Microsoft links; with them, removing an
        // account revokes its Zoom grant before the sessions are deleted.
        std::shared_ptr<const MeetingAccountLinks> meetingLinks;
        // The shared cache the accounts' pictures come through; absent: no pictures.
        std::shared_ptr<ImageCache> images;
    };

    // Builds the service and loads the registry from the user defaults; the
    // keychain restore is restoreAccountsFromKeychain().
    static std::shared_ptr<AuthenticationService> create(Environment environment);
    ~AuthenticationService() override;

    // The process's service: the one given to setShared(), else one made on
    // first use from the process environment (AuthenticationServiceProcess.cpp).
    static std::shared_ptr<AuthenticationService> shared();
    static void setShared(std::shared_ptr<AuthenticationService> service);
    // The process's collaborators: system clock (the demo clock in demo
    // mode), network transport, standard defaults, the user's keyring, the
    // configured clients and endpoints, and the default browser.
    static Environment processEnvironment();
    // A demo run's collaborators: `clock` (the demo clock), `defaults`, a
    // keychain in memory (a demo run holds no keyring item) and no OAuth
    // client. The service made over them holds the demo accounts in memory
    // only and is offline: nothing it does reaches Google or the keyring, and
    // it writes nothing of its registry to `defaults`.
    static Environment demoEnvironment(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Clock> clock);

    // The Zoom and Microsoft links made after the service (the process's
    // meeting sign-ins); removing an account then revokes its Zoom grant.
    void setMeetingLinks(std::shared_ptr<const MeetingAccountLinks> links) {
        m_environment.meetingLinks = std::move(links);
    }
    const std::shared_ptr<const MeetingAccountLinks>& meetingLinks() const {
        return m_environment.meetingLinks;
    }
    void setImageCache(std::shared_ptr<ImageCache> images) { m_environment.images = std::move(images); }
    // Where the registry and the granted scopes are kept.
    const std::shared_ptr<UserDefaults>& defaults() const { return m_environment.defaults; }

    // ---- Registry ----
    const QStringList& accounts() const { return m_registry.accounts; }
    const GoogleAccountRegistry& registry() const { return m_registry; }
    bool restoredAccountsFromKeychainAtLaunch() const { return m_restoredAccountsFromKeychainAtLaunch; }
    bool isRefreshingGoogleIdentities() const { return m_isRefreshingGoogleIdentities; }
    bool isOffline() const { return m_environment.demoMode || m_environment.largeDebugStore; }
    // The accounts are the demo's, made up and kept in memory: none can be
    // added or removed.
    bool isDemoMode() const { return m_environment.demoMode; }
    // The OAuth clients this installation is configured with (signIn() needs the Google one).
    const OAuthClientSettings& clientSettings() const { return m_environment.clients; }
    // Takes the Google client id and secret of `clients` (the rest of it
    // too) for every request to Google's sign-in from now on; a request
    // already sent finishes with the client it was sent with. Announced by
    // clientSettingsChanged.
    void setClientSettings(const OAuthClientSettings& clients);

    QString displayName(const QString& account) const;
    QString currentEmail(const QString& account) const;
    void setDisplayName(const QString& name, const QString& account);
    bool isWorkspaceAccount(const QString& account) const;
    void loadDisplayNames();

    // Adds the stored accounts whose refresh token the keychain holds and the
    // Google accounts the keychain lists, keeps only those with a token,
    // writes the list, then refreshes identities when due.
    QCoro::Task<void> restoreAccountsFromKeychain();
    // Unregisters push, revokes (Zoom, through `meetingLinks`) and drops the
    // Zoom and Microsoft links, deletes the refresh token from the keyring
    // (its failure is thrown and stops the removal, before Google is asked),
    // sends that token to Google's revocation endpoint, clears granted scopes
    // and sessions, and forgets the account. A revocation that fails (no
    // network, an answer outside 2xx) stops nothing: the answer is notTold
    // and the log keeps why. A token revoked by revokeGoogleAccess() before
    // is not sent again.
    QCoro::Task<GoogleAccessRevocation> removeAccount(QString account);
    // Unregisters push and sends the stored refresh token to Google's
    // revocation endpoint; the request's error is thrown, no token is no
    // error. The registry is not changed.
    QCoro::Task<void> revokeGoogleAccess(QString account);
    void applyDemoAccounts();
    void removeDemoAccounts();

    // ---- Pictures ----
    // The account's picture at its recorded address, through the shared
    // image cache; nothing without an address, a cache or a picture that
    // loads. Never throws.
    QCoro::Task<std::optional<QImage>> avatarImage(QString account);
    // The picture of the account's Zoom link (MeetingAccountLinks::zoomAvatarImage).
    // Never throws.
    QCoro::Task<std::optional<QImage>> zoomAvatarImage(QString account);

    // ---- Meeting providers ----
    // In demo mode the pictures are the bundled ones (nothing is fetched),
    // the links are the demo registry's in memory (a recorded label stands
    // for a session) and a connect fails as offline.
    // The account's Zoom and Microsoft links, through `meetingLinks` (without
    // them: nothing is linked and a connect fails). The e-mails: the recorded
    // label, else the stored session's e-mail, else its user id; nothing when
    // neither is there. Reads never throw.
    QCoro::Task<std::optional<QString>> zoomAccountEmail(QString account);
    QCoro::Task<std::optional<QString>> microsoftAccountEmail(QString account);
    QCoro::Task<bool> hasZoomSession(QString account);
    QCoro::Task<bool> hasMicrosoftSession(QString account);
    // Run the provider's authorisation and record the link; a failure,
    // time-out or cancellation is thrown and records nothing.
    QCoro::Task<void> connectZoom(QString account);
    QCoro::Task<void> connectMicrosoft(QString account);
    // What a user reads where this installation has no Zoom (Microsoft)
    // client to sign in with: the connects' error and the disabled connect
    // buttons' help. How to configure one is for the log, not the screen.
    static QString zoomNotSetUpText();
    static QString microsoftNotSetUpText();
    // Delete the provider's session (best effort: one that cannot be
    // deleted stays, so the account still shows as connected) and the
    // recorded link. Never throw.
    QCoro::Task<void> disconnectZoom(QString account);
    QCoro::Task<void> disconnectMicrosoft(QString account);

    // ---- Sign-in ----
    // Connects one Google account through the browser (PKCE S256, a 256-bit
    // state compared exactly, a code or state seen before refused) and
    // returns its credentials.
    QCoro::Task<Credentials> signIn();
    // Ends a running sign-in with AuthenticationFlowError::canceled at once,
    // also one that has not reached the browser yet or waits for Google's
    // answer (the request is aborted); nothing of it is stored.
    void cancelSignIn();

    // ---- Tokens ----
    QCoro::Task<QString> accessToken(QString account);
    QCoro::Task<AccessTokenGrant> fetchAccessToken(QString account, bool forceRefresh);
    QCoro::Task<std::optional<QString>> storedRefreshToken(QString account);
    QCoro::Task<void> removeStoredAuthSessions(QString account);
    // The account's newest Google ID token (audience: our OAuth client id),
    // as its last sign-in or token refresh brought it, held in memory only.
    // One that has expired (by its "exp" claim, else with the access token
    // it came with) is refreshed first. Empty when Google gave none. Only
    // the push relay's credential exchange asks for it; never logged.
    QCoro::Task<QString> idToken(QString account);
    TokenRefreshCoordinator& refreshCoordinator() { return m_refreshCoordinator; }
    SessionRecoveryCoordinator& sessionRecoveryCoordinator() { return m_sessionRecoveryCoordinator; }

    // ---- Identity ----
    QCoro::Task<void> refreshGoogleIdentities(bool force);
    QCoro::Task<std::optional<QString>> googleSubject(QString account);
    void applyOpenIDProfile(const GoogleOpenIDProfile& profile, const QString& account);
    QCoro::Task<void> consolidateDuplicateAccounts();

Q_SIGNALS:
    void accountsChanged();
    void registryChanged();
    // A connect or disconnect of the account's Zoom or Microsoft link ended
    // (whether it went through or not).
    void meetingLinksChanged(const QString& account);
    // setClientSettings() gave the service another client registration.
    void clientSettingsChanged();

private:
    struct LocatedSession {
        QString account;
        QString itemName;
        OAuthSession session;
    };

    explicit AuthenticationService(Environment environment);
    void loadRegistry();
    void setAccounts(QStringList accounts);
    void saveAccounts();
    void saveMaps(std::initializer_list<GoogleAccountRegistry::Map> maps);
    [[noreturn]] void throwOffline() const;
    double secondsSince1970() const;

    QCoro::Task<LocatedSession> authSessionStore(QString account);
    QCoro::Task<AccessTokenGrant> authorizeAccessToken(LocatedSession located, bool forceRefresh);
    QCoro::Task<QString> recoverSession(QString account, QString refreshToken);
    // Google replaced the account's refresh token: the keychain manager keeps
    // the new one (a failure is logged; the session holds it too).
    QCoro::Task<void> keepRotatedRefreshToken(QString account, QString refreshToken);
    QCoro::Task<GoogleOpenIDProfile> fetchProfileWithFallback(QString accessToken,
                                                              CancellationToken cancellation = {});
    // Sends the token to Google's revocation endpoint unless it was revoked
    // before; a failure is thrown.
    QCoro::Task<void> revokeRefreshToken(QString account, QString refreshToken);
    QCoro::Task<void> storeSignedInSession(QString account, OAuthSession session);
    void mergeAccountMetadata(const QString& from, const QString& into);
    // Keeps a token answer's ID token; it expires at its "exp" claim, else at `expiresAt`.
    void keepIdToken(const QString& account, const QString& idToken, Date expiresAt);

    Environment m_environment;
    std::shared_ptr<PushAuthInterface> m_push;
    KeychainManager m_keychainManager;
    OAuthSessionStore m_sessionStore;
    std::optional<GoogleOIDCClient> m_client;
    GoogleAccountRegistry m_registry;
    QStringList m_storedAccountsAtLaunch;
    bool m_restoredAccountsFromKeychainAtLaunch = false;
    bool m_isRefreshingGoogleIdentities = false;
    TokenRefreshCoordinator m_refreshCoordinator;
    SessionRecoveryCoordinator m_sessionRecoveryCoordinator;
    struct HeldIdToken {
        QString token;
        Date expiresAt;
    };
    QMap<QString, HeldIdToken> m_idTokens;
    // The SHA-256 of each account's refresh token that Google revoked, so a
    // removal after "delete all data" does not send it again.
    QMap<QString, QString> m_revokedTokenDigests;
    QSet<QString> m_usedStates;
    QSet<QString> m_usedCodes;
    // The running sign-in's: cancelled by cancelSignIn() and by a newer sign-in.
    CancellationToken m_signInCancellation;
};

// The sync engine's account source: the accounts of the given service, or
// of AuthenticationService::shared() when none is given. Main thread.
class AuthAccountProvider : public AccountProvider {
public:
    explicit AuthAccountProvider(std::shared_ptr<AuthenticationService> service = nullptr);
    QStringList accounts() const override;

private:
    std::shared_ptr<AuthenticationService> m_service;
};

}  // namespace orvu
