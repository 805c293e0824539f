#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <chrono>
#include <functional>
#include <memory>

#include "orvu_Calendar/Push/Relay/PushChannelRecord.h"
#include "orvu_Calendar/Push/Relay/PushRelayEndpoint.h"

namespace orvu {

class HttpTransport;
class Keychain;

// The push relay's requests, for one process. Every request is a POST of a
// JSON object with "Authorization: Bearer <relay credential>"; the response
// body is never read. The relay credential of an account is had by trading
// the account's Google ID token (audience: our OAuth client id) at
// "/auth/exchange"; the relay binds it to the token's subject. Only that ID
// token ever goes to the relay, never a Google access or refresh token.
//
// Credentials live in the keychain under the service kCredentialService +
// account (item account: the account e-mail) and in memory once read. A
// 401 drops the credential, trades a fresh one and sends the request once
// more; a second 401 throws PushServiceError::workerHTTP(401). An account
// whose exchange cannot be made (no ID token, the relay refuses it) is
// paused: its requests throw PushServiceError::credentialUnavailable unsent
// until resumeAccount() (a sign-in of the account).
//
// Unconfigured (empty or refused webhook URL): every request throws
// PushServiceError::invalidWebhookURL and nothing is sent.
//
// Failures: PushServiceError (see its cases), HttpTransportError for a
// transport failure (a self-signed or otherwise untrusted relay: Kind::Tls;
// TLS checks are never switched off), what the ID-token source throws, and
// KeychainError. No ID token, credential or device identity is logged;
// accounts are logged masked.
//
// Main thread. Calls keep the client alive while they run.
class PushRelayClient : public std::enable_shared_from_this<PushRelayClient> {
public:
    static constexpr const char* kCredentialService = "app.quillet.orvu.push-relay.";
    static constexpr const char* kBundleId = "app.quillet.orvu";
    static constexpr const char* kApnsEnvironment = "production";
    static constexpr std::chrono::seconds kUnregisterTimeout{5};
    static constexpr std::chrono::seconds kRegisterTimeout{8};

    struct Environment {
        PushRelayEndpoint endpoint;
        std::shared_ptr<HttpTransport> transport;
        std::shared_ptr<Keychain> keychain;
        // The account's newest Google ID token (AuthenticationService::idToken):
        // empty or a throw when there is none (the account is signed out).
        std::function<QCoro::Task<QString>(QString account)> idToken;
    };

    static std::shared_ptr<PushRelayClient> create(Environment environment);

    bool isConfigured() const { return m_environment.endpoint.isConfigured(); }
    const PushRelayEndpoint& endpoint() const { return m_environment.endpoint; }

    // ---- Requests ----
    // One relay request (any of the four "/google/..." paths) for `account`;
    // 5 s idle limit for "/unregister-" paths, 8 s otherwise.
    QCoro::Task<void> send(QString path, QVariantMap body, QString account);

    // "register-device" / "unregister-device": "userId", "apnsToken" (the
    // device identity in hex), "apnsEnv" "production", "bundleId".
    QCoro::Task<void> registerDevice(QString account, QString userId, QString deviceTokenHex);
    QCoro::Task<void> unregisterDevice(QString account, QString userId, QString deviceTokenHex);
    // "register-channel": "channelId", "userId", "calendarId", "resourceId",
    // "expiresAt" (ms since 1970), "channelToken"; sent for the record's account.
    QCoro::Task<void> registerChannel(PushChannelRecord record, QString userId, QString channelToken);
    // "unregister-channel": "channelId".
    QCoro::Task<void> unregisterChannel(QString account, QString channelId);

    // ---- Credentials ----
    // The account's relay credential: the one held, else the keychain's,
    // else a new exchange (stored in the keychain).
    QCoro::Task<QString> credential(QString account);
    // Forgets the account's credential (memory and keychain), e.g. after a
    // 401; the next credential() trades a new one.
    QCoro::Task<void> dropCredential(QString account);
    // Forgets the credential and the pause: the account signed out or was removed.
    QCoro::Task<void> forgetAccount(QString account);

    bool isPaused(const QString& account) const { return m_paused.contains(account); }
    // The account signed in again: its requests may trade a credential.
    void resumeAccount(const QString& account) { m_paused.remove(account); }

private:
    explicit PushRelayClient(Environment environment);
    QCoro::Task<QString> exchange(QString account);

    Environment m_environment;
    QMap<QString, QString> m_credentials;
    QSet<QString> m_paused;
};

}  // namespace orvu
