#pragma once

#include <memory>
#include <mutex>

#include "OrvuIntents/Registries/IntentAuthProviding.h"

namespace orvu {

// The process's one slot for the Google sign-in the intents may use. The
// application fills it once at launch; orvu-cli and the widgets program never
// do, so the intents there find it empty and answer with their sign-in
// message.
//
// Thread-safe: every read copies the stored pointer (taking a strong
// reference) and every write swaps it, each under the registry's own lock;
// the previous provider is released after the lock. Callers use what they
// read only after the read returns.
//
//   IntentAuthRegistry::shared().setProvider(authentication);
//   if (const auto provider = IntentAuthRegistry::shared().provider()) provider->accounts();
class IntentAuthRegistry {
public:
    static IntentAuthRegistry& shared();

    IntentAuthRegistry(const IntentAuthRegistry&) = delete;
    IntentAuthRegistry& operator=(const IntentAuthRegistry&) = delete;

    std::shared_ptr<IntentAuthProviding> provider() const;
    // Stores `provider` (nullptr empties the slot).
    void setProvider(std::shared_ptr<IntentAuthProviding> provider);

private:
    IntentAuthRegistry() = default;

    mutable std::mutex m_lock;
    std::shared_ptr<IntentAuthProviding> m_storage;
};

}  // namespace orvu
