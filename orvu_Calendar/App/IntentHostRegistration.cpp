#include "orvu_Calendar/App/IntentHostRegistration.h"

#include "OrvuIntents/Registries/IntentAuthRegistry.h"
#include "OrvuIntents/Registries/IntentFocusRegistry.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Runtime/LaunchSetup.h"

namespace orvu {

QStringList AuthenticationIntentProvider::accounts() const {
    return m_service->accounts();
}

std::shared_ptr<TokenProvider> AuthenticationIntentProvider::makeTokenProvider() {
    return std::make_shared<AuthTokenProvider>(m_service);
}

std::optional<int> startIntentFocus(PomodoroControl& pomodoro) {
    if (pomodoro.isRunning()) return std::nullopt;
    return startManualFocus(pomodoro);
}

void registerIntentHosts(std::shared_ptr<AuthenticationService> authentication,
                         std::function<PomodoroControl*()> pomodoro) {
    IntentAuthRegistry::shared().setProvider(
        std::make_shared<AuthenticationIntentProvider>(std::move(authentication)));
    IntentFocusRegistry::shared().setStartManualFocus(
        [pomodoro = std::move(pomodoro)]() -> std::optional<int> {
            PomodoroControl* control = pomodoro ? pomodoro() : nullptr;
            return control ? startIntentFocus(*control) : std::nullopt;
        });
}

}  // namespace orvu
