#pragma once

#include <functional>
#include <memory>

#include "orvu_Calendar/Runtime/AppKeepAlive.h"

namespace orvu {

class Diagnostics;
class UserDefaults;

// The three stored choices of the first-run page and the general settings,
// and the services each one switches: live updates ("mervikPushConsentStatus",
// the push channels), crash reports ("mervikTelemetryConsentStatus",
// Diagnostics) and anonymous usage counts ("anonymousUsageCountsEnabled", the
// usage counters). A change takes effect at once: each writer stores the value
// first and then starts or stops the service, whose start reads the stored
// value itself. Switching a consent off stores "declined" (2), never "not
// asked", so the one-time live-updates grant for earlier users
// (migrateLiveUpdatesConsent) never turns it back on. Main thread only.
class ConsentWriters {
public:
    // The services owned elsewhere. Each start reads its own stored value
    // (and, for push, demo mode; for usage counts, the test-run check) and
    // does nothing when already running; each stop does nothing when not
    // running. An unset hook means the service does not exist in this build.
    struct Services {
        std::function<void()> startPushChannels;
        std::function<void()> stopPushChannels;
        std::function<void()> startUsageCounts;
        std::function<void()> stopUsageCounts;
    };

    static constexpr const char* kUsageCountsKey = "anonymousUsageCountsEnabled";

    // `defaults` is the suite `diagnostics` reads (the standard suite in the app).
    ConsentWriters(std::shared_ptr<UserDefaults> defaults, Diagnostics& diagnostics, Services services);

    // What the switches show: on exactly when the consent is 1 (any other
    // stored value reads as off), and when the usage-count Bool is true.
    bool liveUpdatesEnabled() const;
    bool crashReportsEnabled() const;
    bool usageCountsEnabled() const;

    // Stores the push consent, then starts the push channels when it is
    // granted and stops them otherwise.
    void setPushConsentStatus(ConsentStatus status);
    // The live-updates switch: 1 when on, 2 when off.
    void setLiveUpdatesEnabled(bool on);
    // The crash-reports switch: stores 1 or 2, then starts crash reporting
    // (on) or closes a running client (off).
    void setDiagnosticsConsent(bool on);
    // The usage-counts switch: stores the Bool, then starts or stops the counters.
    void setUsageCountsEnabled(bool on);

private:
    std::shared_ptr<UserDefaults> m_defaults;
    Diagnostics& m_diagnostics;
    Services m_services;
};

}  // namespace orvu
