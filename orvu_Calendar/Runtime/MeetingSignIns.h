#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <functional>
#include <memory>

#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionPolling.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuthSettings.h"
#include "orvu_Calendar/Accounts/ZoomOAuthSettings.h"

namespace orvu {

class Clock;
class HttpTransport;
class Keychain;
class UserDefaults;

// The Zoom and Microsoft sign-ins of this installation, over the pieces the
// Google sign-in uses (network, clock, keyring, browser): one
// MeetingAccountLinks whose connects the editor's video section starts. A
// provider without a configured client (oauth-clients.json or its
// environment variables; see OAuthClientSettings) offers no connect.
// Main thread only.
class MeetingSignIns {
public:
    using Connect = std::function<QCoro::Task<void>(QString googleAccount)>;

    struct Services {
        std::shared_ptr<HttpTransport> transport;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<Keychain> keychain;
        std::shared_ptr<UserDefaults> defaults;       // where the account links are recorded
        OpenInBrowser openInBrowser;                  // the hosted (Zoom) sign-in
        LoopbackWebAuthentication webAuthentication;  // the Microsoft sign-in
        ZoomOAuthSettings zoom;                       // an empty client id: not configured
        MicrosoftOAuthSettings microsoft;
    };

    explicit MeetingSignIns(Services services);

    // The process's: the Google sign-in's collaborators and the configured
    // clients, the links kept in `defaults`.
    static Services processServices(std::shared_ptr<UserDefaults> defaults);

    const std::shared_ptr<MeetingAccountLinks>& links() const { return m_links; }
    const std::shared_ptr<MeetingAccountLinks::Maps>& maps() const { return m_maps; }
    // Empty when the provider is not configured.
    Connect connectZoom() const;
    Connect connectMicrosoft() const;

private:
    std::shared_ptr<MeetingAccountLinks::Maps> m_maps;
    std::shared_ptr<MeetingAccountLinks> m_links;
    bool m_zoomConfigured = false;
    bool m_microsoftConfigured = false;
};

}  // namespace orvu
