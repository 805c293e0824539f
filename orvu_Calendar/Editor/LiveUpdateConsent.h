#pragma once

#include <functional>
#include <memory>

#include "orvu_Calendar/Runtime/AppKeepAlive.h"

namespace orvu {

class PushChannel;
class UserDefaults;

// The user's live-updates consent ("mervikPushConsentStatus": 0 not asked,
// 1 granted, 2 declined; anything else reads as 0) and its effect on the
// push channel, applied at once. Only 1 allows live updates. The channel is
// switched through PushChannel::setEnabled alone: it owns its registration
// and its pending device unregistrations, and this build registers for no
// remote notifications. Main thread only.
class LiveUpdateConsent {
public:
    // `keepAliveChanged` re-evaluates the application's keep-alive rule,
    // which reads the consent; it may be empty.
    LiveUpdateConsent(std::shared_ptr<UserDefaults> defaults, PushChannel& channel,
                      std::function<void()> keepAliveChanged = {});

    ConsentStatus status() const;

    // Stores `status`, re-evaluates the keep-alive rule, then enables the
    // channel for a grant (when it is not enabled already) and disables it
    // for anything else.
    void setStatus(ConsentStatus status);

private:
    std::shared_ptr<UserDefaults> m_defaults;
    PushChannel& m_channel;
    std::function<void()> m_keepAliveChanged;
};

}  // namespace orvu
