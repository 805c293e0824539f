#pragma once

#include <QtCore/QUrl>

namespace orvu {

// Where the onboarding pages send the user to turn a refused permission
// back on. The desktop has no settings page for either, so both are empty
// and the buttons that would open them are hidden.
struct OnboardingPermissionSettings {
    QUrl contactsSettingsURL;
    QUrl notificationsSettingsURL;

    static const OnboardingPermissionSettings& system() {
        static const OnboardingPermissionSettings settings;
        return settings;
    }
};

}  // namespace orvu
