/*
 * Stores the user's consent choices and switches the matching services. Each setter writes the
 * preference before it starts or stops anything, because a starting service reads the stored
 * value. Push channels and usage counters are reached through optional hooks, crash reporting
 * through the Diagnostics object directly.
 */
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"

namespace orvu {
namespace {

void call(const std::function<void()>& hook) {
    // Calling an empty std::function throws std::bad_function_call, so an unset hook is skipped.
    if (hook) hook();
}

}  // namespace

// Diagnostics is held by reference, so it must outlive this object.
ConsentWriters::ConsentWriters(std::shared_ptr<UserDefaults> defaults, Diagnostics& diagnostics,
                               Services services)
    : m_defaults(std::move(defaults)), m_diagnostics(diagnostics), m_services(std::move(services)) {}

bool ConsentWriters::liveUpdatesEnabled() const {
    return pushConsentStatus(*m_defaults) == ConsentStatus::granted;
}

bool ConsentWriters::crashReportsEnabled() const {
    return m_diagnostics.crashReportsConsent() == ConsentStatus::granted;
}

bool ConsentWriters::usageCountsEnabled() const {
    // A preference that was never set reads as off.
    return m_defaults->boolean(QString::fromLatin1(kUsageCountsKey)).value_or(false);
}

void ConsentWriters::setPushConsentStatus(ConsentStatus status) {
    m_defaults->set(QString::fromLatin1(kPushConsentStatusKey), static_cast<qint64>(status));
    // Any status other than granted stops the channels, not just declined.
    call(status == ConsentStatus::granted ? m_services.startPushChannels : m_services.stopPushChannels);
}

void ConsentWriters::setLiveUpdatesEnabled(bool on) {
    setPushConsentStatus(on ? ConsentStatus::granted : ConsentStatus::declined);
}

void ConsentWriters::setDiagnosticsConsent(bool on) {
    const ConsentStatus status = on ? ConsentStatus::granted : ConsentStatus::declined;
    m_defaults->set(QString::fromLatin1(Diagnostics::kConsentKey), static_cast<qint64>(status));
    if (on)
        m_diagnostics.start();
    else
        m_diagnostics.stop();
}

void ConsentWriters::setUsageCountsEnabled(bool on) {
    m_defaults->set(QString::fromLatin1(kUsageCountsKey), on);
    call(on ? m_services.startUsageCounts : m_services.stopUsageCounts);
}

}  // namespace orvu
