#pragma once

#include <QtCore/QString>
#include <memory>
#include <nlohmann/json.hpp>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuIntents/Snippets/IntentOutcome.h"

namespace orvu {

class Clock;
struct SnippetFormat;

// Starts a manual focus session through the starter the app registered in
// IntentFocusRegistry, calling it once, and answers with a dialog and the
// start-focus card: started (for how many minutes, until when), already
// running (the starter started nothing), or unavailable (no starter in this
// process, as in orvu-cli). Never fails; changes nothing but what the
// starter does.
//
// Main thread (the starter runs on it).
class StartFocusIntent {
public:
    enum class State { started, alreadyRunning, unavailable };

    struct Environment {
        std::shared_ptr<Clock> clock;
        // The snapshot folder whose appearance names the clock mode; empty:
        // the app-group folder.
        QString snapshotDirectory;
    };

    // The value is {"minutes", "until"} when a session started, else none.
    static IntentOutcome perform(const Environment& environment);

    // The card: {"kind": "startFocus", "state": "started" | "alreadyRunning"
    // | "unavailable", "headline", and for started "minutes", "until"
    // (ISO 8601, UTC) and "detail" (the length as a duration text), and the
    // format's "timeMode", "timeZone", "locale"}, as the painted card reads it.
    static nlohmann::json snippet(State state, int minutes, Date until, const SnippetFormat& format);
};

}  // namespace orvu
