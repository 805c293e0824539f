/*
 * Asks for the main window through a notification and returns an empty outcome without waiting for
 * any reply.
 */
#include "OrvuIntents/Intents/OpenOrvuIntent.h"

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"

namespace orvu {

IntentOutcome OpenOrvuIntent::perform(NotificationCenter& center) {
    center.post(AppNotificationNames::showMainWindow);
    return IntentOutcome{};
}

}  // namespace orvu
