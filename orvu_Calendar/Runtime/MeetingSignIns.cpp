/*
 * Wires Zoom and Microsoft sign-in over one set of services and hands out a connect function for
 * each provider. processServices() collects the services of the running process, and the
 * constructor builds both providers and the account links from them. connectZoom() and
 * connectMicrosoft() then forward to those links, or return an empty function when the provider
 * has no client id.
 */
#include "orvu_Calendar/Runtime/MeetingSignIns.h"

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/BrowserLauncher.h"
#include "orvu_Calendar/Accounts/ImageCache.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionRefresh.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionStore.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"

namespace orvu {

// The two flags are read in the initializer list because the body moves the provider settings out
// of `services`.
MeetingSignIns::MeetingSignIns(Services services)
    : m_maps(std::make_shared<MeetingAccountLinks::DefaultsMaps>(services.defaults)),
      m_zoomConfigured(!services.zoom.clientID.isEmpty()),
      m_microsoftConfigured(!services.microsoft.clientID.isEmpty()) {
    // One session store and one refresh object serve both providers, and the account links get the
    // same store, so a session saved through one is seen by the others.
    auto sessions = std::make_shared<MeetingProviderSessionStore>(
        std::make_shared<const KeychainManager>(services.keychain));
    auto refreshes = std::make_shared<MeetingProviderSessionRefresh>();
    const MeetingOAuthServices shared{services.transport, services.clock, sessions, refreshes,
                                      services.openInBrowser};
    auto zoom = std::make_shared<ZoomOAuth>(std::move(services.zoom), shared);
    auto microsoft = std::make_shared<MicrosoftOAuth>(
        std::move(services.microsoft),
        MicrosoftOAuth::Services{shared, std::move(services.webAuthentication)});
    m_links = std::make_shared<MeetingAccountLinks>(
        MeetingAccountLinks::Services{m_maps, std::move(zoom), std::move(microsoft), sessions,
                                      std::make_shared<ImageCache>(services.transport), services.transport});
    // The screen says only that a provider is not set up; how to set it up is here.
    if (!m_zoomConfigured)
        qCInfo(log::category("MeetingSignIns"))
            << "Zoom sign-in is not configured: it needs a Zoom client id and an OAuth broker"
            << "(ORVU_ZOOM_CLIENT_ID and ORVU_OAUTH_BROKER_URL, or oauth-clients.json)";
    if (!m_microsoftConfigured)
        qCInfo(log::category("MeetingSignIns"))
            << "Microsoft sign-in is not configured: it needs a Microsoft client id"
            << "(ORVU_MICROSOFT_CLIENT_ID, or oauth-clients.json)";
}

// A null `defaults` falls back to the ones of the authentication environment; everything else
// comes from that environment, apart from the browser.
MeetingSignIns::Services MeetingSignIns::processServices(std::shared_ptr<UserDefaults> defaults) {
    // Static because the lambda below uses it without capturing it and outlives this call.
    static DesktopBrowserLauncher browser;
    AuthenticationService::Environment google = AuthenticationService::processEnvironment();
    Services services;
    services.transport = google.transport;
    services.clock = google.clock;
    services.keychain = google.keychain;
    services.defaults = defaults ? std::move(defaults) : google.defaults;
    services.openInBrowser = [](const QUrl& url) { return browser.openUrl(url); };
    services.webAuthentication = google.webAuthentication;
    services.zoom = ZoomOAuthSettings::fromConfiguration(google.clients);
    services.microsoft = MicrosoftOAuthSettings::fromConfiguration(google.clients);
    return services;
}

MeetingSignIns::Connect MeetingSignIns::connectZoom() const {
    // The empty function is how a caller learns that the provider is not set up.
    if (!m_zoomConfigured) return {};
    // Captures the shared links rather than `this`, so the function keeps them alive and still
    // works after this object is gone.
    return [links = m_links](QString account) { return links->connectZoom(std::move(account)); };
}

MeetingSignIns::Connect MeetingSignIns::connectMicrosoft() const {
    // Depends on its own flag, so either provider can be offered without the other.
    if (!m_microsoftConfigured) return {};
    return [links = m_links](QString account) { return links->connectMicrosoft(std::move(account)); };
}

}  // namespace orvu
