#pragma once

#include <functional>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowView.h"

namespace orvu {

class AuthenticationService;
class Clock;
class ConsentWriters;
class Diagnostics;
class ModelContext;
class SyncManager;
class UserDefaults;

// The application's pages of the onboarding flow: welcome, the Google
// connection, the first download and the first-run preferences, each over
// the process's services, and the card scene around the first two.
struct OnboardingFlowPageServices {
    OnboardingFlowModel* model = nullptr;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;  // the standard suite
    SyncManager* syncManager = nullptr;
    std::shared_ptr<AuthenticationService> authentication;  // absent: sign-in fails
    ProductAnalytics* analytics = nullptr;
    Diagnostics* diagnostics = nullptr;
    ConsentWriters* consents = nullptr;
    // The store the connect page counts its import in (absent: no counts).
    std::function<std::shared_ptr<ModelContext>()> store;
    // The window's current theme; pages read it when they are made.
    std::function<AppTheme()> theme;
};

OnboardingFlowView::Pages makeOnboardingFlowPages(OnboardingFlowPageServices services);

}  // namespace orvu
