#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace orvu {

class PushRelayClient;
class UserDefaults;

// The device's registration with the push relay, per signed-in account:
// "register-device" and "unregister-device", the durable list of pending
// device unregistrations (which outlives a quit and is flushed at the next
// start), the relay user id (the account's Google subject) and the
// per-account unregistration depth that keeps registration away from an
// account while it is being removed.
//
// The push-channel service owns one and supplies its state through the
// Environment's functions, which are asked again after every suspension.
// uploadDeviceToken and unregisterDevice never throw; failures are logged
// (account masked, no token) and retried at the next start.
//
// Stored values (user defaults): kPushUserIDsKey (account -> subject),
// kPendingDeviceUnregistrationsKey (account -> device token hex; the older
// array-of-accounts form is converted on first read), and
// kLastDeviceTokenKey (read as the fallback token).
//
// Main thread. Calls keep the object alive while they run.
class PushDeviceRegistration : public std::enable_shared_from_this<PushDeviceRegistration> {
public:
    static constexpr const char* kPushUserIDsKey = "orvu.pushUserIDs";
    static constexpr const char* kPendingDeviceUnregistrationsKey = "orvu.pushPendingDeviceUnregistrations";
    static constexpr const char* kLastDeviceTokenKey = "orvu.pushLastDeviceToken";

    struct Environment {
        std::shared_ptr<PushRelayClient> relay;
        std::shared_ptr<UserDefaults> defaults;
        // The service is enabled (consent granted, not demo mode).
        std::function<bool()> isEnabled;
        // The work in progress was cancelled (the service stopped); absent: never.
        std::function<bool()> isCancelled;
        // The signed-in accounts, or nullopt when the account source is gone.
        std::function<std::optional<QStringList>()> signedInAccounts;
        // The account's Google subject; absent when the account source is gone.
        std::function<QCoro::Task<std::optional<QString>>(QString account)> googleSubject;
        // Told after every change of the unregistration depths.
        std::function<void()> depthsChanged;
    };

    static std::shared_ptr<PushDeviceRegistration> create(Environment environment);

    // The current device identity (hex); unknown until the service learns it.
    void setDeviceTokenHex(std::optional<QString> tokenHex) { m_deviceTokenHex = std::move(tokenHex); }
    const std::optional<QString>& deviceTokenHex() const { return m_deviceTokenHex; }

    // The account's Google subject, stored under kPushUserIDsKey when it
    // changed; nullopt when unavailable.
    QCoro::Task<std::optional<QString>> relayUserID(QString account);
    std::optional<QString> storedPushUserID(const QString& account) const;

    // The registration gate: configured relay, enabled, not cancelled, no
    // unregistration running or pending for the account, and the account signed in.
    bool canRegisterDevice(const QString& account) const;
    // Enabled, not cancelled and no unregistration of the account running.
    bool canWorkOnAccount(const QString& account) const;

    // "register-device" for one account with `tokenHex`. When the account
    // became ineligible while the request ran (signed out, push disabled, an
    // unregistration began), it records a pending entry and unregisters at once.
    QCoro::Task<void> uploadDeviceToken(QString account, QString tokenHex);
    // "unregister-device" for one account; the pending entry is written
    // before anything else and removed only when the relay confirmed it or
    // when there is nothing to unregister (no token, no stored subject).
    QCoro::Task<void> unregisterDevice(QString account, std::optional<QString> token);
    // Unregisters every pending entry, in ascending order of account, each
    // inside begin/endAccountUnregistration.
    QCoro::Task<void> flushPendingUnregistrations();

    QMap<QString, QString> pendingDeviceUnregistrations();
    void rememberPendingDeviceUnregistration(const QString& account, const std::optional<QString>& token);
    void clearPendingDeviceUnregistration(const QString& account, const std::optional<QString>& token);

    void beginAccountUnregistration(const QString& account);
    void endAccountUnregistration(const QString& account);
    const QMap<QString, int>& accountUnregistrationDepths() const { return m_depths; }

private:
    explicit PushDeviceRegistration(Environment environment);
    std::optional<QString> currentToken() const;
    void writePending(const QMap<QString, QString>& pending);

    Environment m_environment;
    std::optional<QString> m_deviceTokenHex;
    QMap<QString, int> m_depths;
};

}  // namespace orvu
