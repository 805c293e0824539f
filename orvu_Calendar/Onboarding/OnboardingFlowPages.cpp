#include "orvu_Calendar/Onboarding/OnboardingFlowPages.h"

namespace orvu {

OnboardingFlowView::Pages makeOnboardingFlowPages(OnboardingFlowPageServices services) {
    static_cast<void>(services);
    return {};
}

}  // namespace orvu
