#pragma once

namespace orvu {

// How an onboarding page lays out. The application always uses the default:
// the desktop layout with a 500-point content column. The phone values exist
// as values only, for pages that read the flags.
struct OnboardingPageMetrics {
    bool usesPhoneLayout = false;
    bool isCompact = false;
    bool centersContent = false;
    double contentWidth = 500;

    bool operator==(const OnboardingPageMetrics&) const = default;
};

}  // namespace orvu
