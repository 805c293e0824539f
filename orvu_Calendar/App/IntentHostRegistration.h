#pragma once

#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuIntents/Registries/IntentAuthProviding.h"

namespace orvu {

class AuthenticationService;
class PomodoroControl;

// The app's Google sign-in as the intents see it: the signed-in accounts in
// the service's order, and a token source over the same service.
class AuthenticationIntentProvider : public IntentAuthProviding {
public:
    explicit AuthenticationIntentProvider(std::shared_ptr<AuthenticationService> service)
        : m_service(std::move(service)) {}

    QStringList accounts() const override;
    std::shared_ptr<TokenProvider> makeTokenProvider() override;

private:
    std::shared_ptr<AuthenticationService> m_service;
};

// The start-focus intent's starter: nothing while the pomodoro runs or is
// paused part-way; otherwise it starts a fresh focus phase and answers its
// remaining whole minutes, or nothing when the phase did not start. (The
// automation commands' startManualFocus answers a running timer's minutes
// instead.)
std::optional<int> startIntentFocus(PomodoroControl& pomodoro);

// Fills the intents' two slots, once at launch, before any window: the
// sign-in of `authentication` and the starter over the pomodoro that
// `pomodoro` answers (none while there is none). Main thread.
void registerIntentHosts(std::shared_ptr<AuthenticationService> authentication,
                         std::function<PomodoroControl*()> pomodoro);

}  // namespace orvu
