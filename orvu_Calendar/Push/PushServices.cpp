/*
 * Wires the push stack together and passes its results to a delegate. The constructor builds the
 * relay client, then the stream reader and the channel service on top of it, and joins them with
 * callbacks. The account service and the delegate arrive later through attach() and connect(), so
 * callbacks look both up when they run. A streamed push goes from the transport's handler to the
 * delegate, while the channel service calls back here to start or stop the streams and to request
 * the device identity.
 */
#include "orvu_Calendar/Push/PushServices.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QProcessEnvironment>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/RemoteNotifications.h"
#include "orvu_Calendar/Push/PushChannelService.h"
#include "orvu_Calendar/Push/PushTransport.h"
#include "orvu_Calendar/Push/Relay/PushDeviceIdentity.h"
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"
#include "orvu_Calendar/Push/Relay/PushRelayEndpoint.h"

namespace orvu {

namespace {

// Hands the stored (or a new) device identity to the delegate.
// `life` guards `delegate` where it is a QObject; a delegate without one
// lives as long as the services.
QCoro::Task<void> deliverDeviceIdentity(std::shared_ptr<Keychain> keychain, RemoteNotificationRouter* delegate,
                                        QPointer<QObject> life, bool guarded) {
    QString identity;
    try {
        auto loading = PushDeviceIdentity::loadOrCreate(keychain);
        // The parameters are copies in the coroutine's frame, so this wait may outlast the
        // PushServices that started it. The delegate may die meanwhile, hence the check of `life`
        // after it.
        identity = co_await std::move(loading);
    } catch (...) {
        // For a QObject delegate, `guarded` is true and `life` turns null on its destruction, so
        // the call is skipped. For any other delegate `guarded` is false and the pointer alone
        // decides.
        if (delegate && (life || !guarded))
            delegate->didFailToRegisterForRemoteNotifications(QStringLiteral("no device identity"));
        co_return;
    }
    // The identity is hex text and the delegate gets raw bytes: "0aff" would become the two bytes
    // 0x0a and 0xff.
    if (delegate && (life || !guarded)) delegate->didRegisterForRemoteNotifications(QByteArray::fromHex(identity.toLatin1()));
}

// The account's ID token for the relay, or none when the account service went.
QCoro::Task<QString> readIDToken(std::shared_ptr<AuthenticationService> authentication, QString account) {
    // The by-value shared pointer keeps the account service alive until the token is read.
    if (!authentication) co_return QString();
    auto reading = authentication->idToken(std::move(account));
    co_return co_await std::move(reading);
}

// The account's Google subject, or none when the account service went.
QCoro::Task<std::optional<QString>> readGoogleSubject(std::shared_ptr<AuthenticationService> authentication,
                                                      QString account) {
    if (!authentication) co_return std::nullopt;
    auto asking = authentication->googleSubject(std::move(account));
    co_return co_await std::move(asking);
}

}  // namespace

PushServices::PushServices(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    // The relay client and the channel service outlive these services (the
    // account service keeps the channel service): what they call back holds
    // the account service through the shared cell and these services through
    // a checked pointer, never `this`.
    const std::shared_ptr<std::weak_ptr<AuthenticationService>> authenticationCell = m_authentication;
    const QPointer<PushServices> self(this);
    // One transport serves both the relay client and every calendar service made below.
    const std::shared_ptr<HttpTransport> transport = makeNetworkTransport(nullptr, m_environment.clock);
    PushRelayClient::Environment relay;
    relay.endpoint = PushRelayEndpoint::fromConfiguration(QProcessEnvironment::systemEnvironment(),
                                                          QString::fromUtf8(app_build::pushWebhookURL));
    relay.transport = transport;
    relay.keychain = m_environment.keychain;
    // Captures the cell, not the account service: none is attached yet, and a strong pointer would
    // form an ownership cycle through the channel service.
    relay.idToken = [authenticationCell](QString account) {
        return readIDToken(authenticationCell->lock(), std::move(account));
    };
    m_relay = PushRelayClient::create(std::move(relay));

    m_reachability = std::make_unique<NetworkReachability>();
    PushTransport::Environment stream{m_environment.clock, m_relay, nullptr, {}};
    stream.center = &NotificationCenter::defaultCenter();
    // A raw pointer: m_reachability is declared before m_transport and so is destroyed after it.
    stream.reachability = m_reachability.get();
    m_transport = std::make_unique<PushTransport>(std::move(stream));
    // Reads the delegate at each push, so connect() may come after construction; a push that
    // arrives with no delegate is dropped.
    m_transport->setPushHandler([self](const QString&, const QVariantMap& userInfo) {
        if (self && self->m_delegate && (self->m_delegateLife || !self->m_delegateGuarded))
            self->m_delegate->handleRemoteNotification(userInfo);
    });

    PushChannelService::Environment service;
    service.clock = m_environment.clock;
    service.defaults = m_environment.defaults;
    service.relay = m_relay;
    service.signedInAccounts = [authenticationCell]() -> std::optional<QStringList> {
        const std::shared_ptr<AuthenticationService> authentication = authenticationCell->lock();
        // No account service gives nullopt, which differs from an empty list, where the service
        // exists but has no accounts.
        if (!authentication) return std::nullopt;
        return authentication->accounts();
    };
    service.googleSubject = [authenticationCell](QString account) {
        return readGoogleSubject(authenticationCell->lock(), std::move(account));
    };
    service.makeCalendarService = [authenticationCell, transport](QString account, GoogleRequestTimeoutPolicy policy) {
        return std::make_unique<GoogleCalendarService>(
            std::move(account), std::make_shared<AuthTokenProvider>(authenticationCell->lock()), transport, policy);
    };
    // Asks the keychain directly, so the answer does not depend on attach().
    service.hasGoogleToken = [](QString account) { return KeychainManager::shared().hasToken(std::move(account)); };
    service.startTransport = [self] {
        if (self) self->startTransport();
    };
    service.stopTransport = [self] {
        if (self) self->stopTransport();
    };
    service.registerForRemoteNotifications = [self] {
        if (self) self->registerForRemoteNotifications();
    };
    // A copy, so the channel service can still ask after these services are gone.
    service.isConsented = m_environment.isConsented;
    m_service = std::make_shared<PushChannelService>(std::move(service));
}

PushServices::~PushServices() {
    // Ends the streams while the members their handler reads still exist.
    m_transport->stopAll();
    // The delegate may outlive the channel service it was handed.
    if (m_delegate && (m_delegateLife || !m_delegateGuarded)) m_delegate->setSilentPushReceiver(nullptr);
}

std::shared_ptr<PushAuthInterface> PushServices::authInterface() const {
    return m_service;
}

// Writes through the shared cell, so callbacks made in the constructor see the new service at
// once. The cell holds it weakly, so the caller must keep it alive. Nothing is started here.
void PushServices::attach(std::shared_ptr<AuthenticationService> authentication) {
    *m_authentication = authentication;
}

void PushServices::connect(RemoteNotificationRouter& delegate) {
    m_delegate = &delegate;
    // Yields null when the delegate's class does not also derive from QObject.
    m_delegateLife = dynamic_cast<QObject*>(&delegate);
    // Recorded now because a null m_delegateLife is ambiguous later: with the flag true the
    // delegate has died, with it false there was never a QObject to watch.
    m_delegateGuarded = !m_delegateLife.isNull();
    delegate.setSilentPushReceiver(m_service.get());
}

void PushServices::registerForRemoteNotifications() {
    if (!m_relay->isConfigured()) return;
    // Dropping the task does not cancel it; the coroutine runs on by itself. It takes the delegate
    // as it is now, so connect() must come first for anyone to receive the identity.
    static_cast<void>(deliverDeviceIdentity(m_environment.keychain, m_delegate, m_delegateLife, m_delegateGuarded));
}

void PushServices::startTransport() {
    const std::shared_ptr<AuthenticationService> authentication = m_authentication->lock();
    if (!authentication || !m_relay->isConfigured()) return;
    // Accounts are read afresh on each call: with two signed in, start() runs twice, once for
    // each.
    for (const QString& account : authentication->accounts()) m_transport->start(account);
}

// Closes the streams of all accounts, not of a single one.
void PushServices::stopTransport() {
    m_transport->stopAll();
}

}  // namespace orvu
