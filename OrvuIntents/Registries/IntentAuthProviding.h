#pragma once

#include <QtCore/QStringList>
#include <memory>

namespace orvu {

class TokenProvider;

// What the free-time intent needs of the process's Google sign-in: the
// signed-in accounts and a source of their access tokens. The application's
// authentication service answers it; other processes have none.
//
// Called on the main thread, outside any registry lock.
class IntentAuthProviding {
public:
    virtual ~IntentAuthProviding() = default;

    // The e-mail addresses of the signed-in Google accounts, in the host's
    // order; empty when none is signed in.
    virtual QStringList accounts() const = 0;
    // A new token source for the Google clients of one intent run.
    virtual std::shared_ptr<TokenProvider> makeTokenProvider() = 0;
};

}  // namespace orvu
