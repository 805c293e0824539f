#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuIntents/SnippetViews/SnippetCanvas.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"

namespace orvu {

// The orange card answering "start focus": until when and for how long a
// started session runs, or that one already runs, or that orvu must be
// opened once first.
//
// Reply form: {"kind": "startFocus", "state": "started" | "alreadyRunning" |
// "unavailable", "minutes" and "until" (ISO 8601) when started, and the
// format's "timeMode", "timeZone", "locale"}.
struct StartFocusSnippet {
    enum class State { started, alreadyRunning, unavailable };

    State state = State::unavailable;
    int minutes = 0;  // started only
    Date until;       // started only
    SnippetFormat format;

    QString headline() const;
    // The session's length, for a started one.
    std::optional<QString> detail() const;

    nlohmann::json toJson() const;
    static std::optional<StartFocusSnippet> fromJson(const nlohmann::json& snippet);

    double draw(SnippetCanvas& canvas, QPointF origin, double width) const;
};

}  // namespace orvu
