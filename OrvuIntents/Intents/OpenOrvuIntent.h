#pragma once

#include "OrvuIntents/Snippets/IntentOutcome.h"

namespace orvu {

class NotificationCenter;

// Brings orvu's main window forward: posts "orvu.showMainWindow" once, with
// no user info. The answer has no dialog, snippet or value. Main thread.
class OpenOrvuIntent {
public:
    static IntentOutcome perform(NotificationCenter& center);
};

}  // namespace orvu
