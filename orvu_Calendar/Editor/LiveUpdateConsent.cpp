/*
 * Stores the push consent in the user defaults and switches the push channel to match it.
 */
#include "orvu_Calendar/Editor/LiveUpdateConsent.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {

LiveUpdateConsent::LiveUpdateConsent(std::shared_ptr<UserDefaults> defaults, PushChannel& channel,
                                     std::function<void()> keepAliveChanged)
    : m_defaults(std::move(defaults)), m_channel(channel), m_keepAliveChanged(std::move(keepAliveChanged)) {}

ConsentStatus LiveUpdateConsent::status() const {
    return pushConsentStatus(*m_defaults);
}

void LiveUpdateConsent::setStatus(ConsentStatus status) {
    m_defaults->set(QString::fromLatin1(kPushConsentStatusKey), static_cast<qint64>(status));
    // Called after the status is stored, so the callback can already read the new one, but before
    // the channel is switched.
    if (m_keepAliveChanged) m_keepAliveChanged();
    if (status == ConsentStatus::granted) {
        if (!m_channel.isEnabled()) m_channel.setEnabled(true);
    } else {
        // Any status other than granted turns the channel off.
        m_channel.setEnabled(false);
    }
}

}  // namespace orvu
