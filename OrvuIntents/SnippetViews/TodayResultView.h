#pragma once

#include <optional>

#include "OrvuIntents/SnippetViews/SnippetCanvas.h"
#include "OrvuIntents/Today/TodayContent.h"

namespace orvu {

// The today intents' snippet: the today card for loaded content, else the
// status snippet asking the user to open orvu once.
struct TodayResultView {
    std::optional<TodayContent> content;
    bool showsActions = false;

    double draw(SnippetCanvas& canvas, QPointF origin, double width) const;
};

// Paints the snippet of an intent reply ({"kind": "today", "status",
// "createdEvent", "startFocus" or "freeSlots", …}):
// nullopt for a snippet of another kind or one that does not read.
std::optional<SnippetPicture> renderSnippetReply(const nlohmann::json& snippet, double width,
                                                 double devicePixelRatio, ColorScheme scheme);

}  // namespace orvu
