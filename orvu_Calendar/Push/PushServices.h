#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>

namespace orvu {

class RemoteNotificationRouter;
class AuthenticationService;
class Clock;
class Keychain;
class NetworkReachability;
class PushAuthInterface;
class PushChannelService;
class PushRelayClient;
class PushTransport;
class UserDefaults;

// The push channels of the running application: the relay client (its
// address from ORVU_PUSH_WEBHOOK_URL; none configured, nothing is sent and
// the service idles), the relay's event stream reader, and the
// PushChannelService over the Google accounts of the authentication service.
// A push read from the stream goes to the delegate's
// handleRemoteNotification(), and the device identity, once read from the
// keychain, to its didRegisterForRemoteNotifications().
//
// Made once per process outside demo mode; main thread only.
class PushServices : public QObject {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Keychain> keychain;
        // Push may start after a sign-in: the consent is granted and this is not demo mode.
        std::function<bool()> isConsented;
    };

    explicit PushServices(Environment environment, QObject* parent = nullptr);
    ~PushServices() override;

    PushChannelService& service() const { return *m_service; }
    // What the authentication service calls on sign-in and removal. It may
    // outlive these services: it then starts and stops nothing of theirs.
    std::shared_ptr<PushAuthInterface> authInterface() const;
    // The accounts, subjects, ID tokens and Google clients come from `authentication`.
    void attach(std::shared_ptr<AuthenticationService> authentication);
    // Pushes and the device identity go to `delegate`, which outlives no run.
    void connect(RemoteNotificationRouter& delegate);
    // Reads (or makes) the device identity and hands it to the delegate.
    void registerForRemoteNotifications();
    // The relay's streams of every signed-in account, opened or closed.
    void startTransport();
    void stopTransport();

private:
    Environment m_environment;
    // The account service, once attached; shared with what the relay client
    // and the channel service call back, which may outlive these services.
    std::shared_ptr<std::weak_ptr<AuthenticationService>> m_authentication =
        std::make_shared<std::weak_ptr<AuthenticationService>>();
    std::shared_ptr<PushRelayClient> m_relay;
    // The streams reconnect at once on wake and when the network returns.
    std::unique_ptr<NetworkReachability> m_reachability;
    std::unique_ptr<PushTransport> m_transport;
    std::shared_ptr<PushChannelService> m_service;
    // The delegate, and (where it is a QObject) the guard that says whether it
    // still lives when a push or the device identity arrives.
    RemoteNotificationRouter* m_delegate = nullptr;
    QPointer<QObject> m_delegateLife;
    bool m_delegateGuarded = false;
};

}  // namespace orvu
