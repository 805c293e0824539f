#pragma once

#include "OrvuIntents/SnippetViews/SnippetCanvas.h"
#include "OrvuIntents/Snippets/IntentOutcome.h"

namespace orvu {

// The one-message snippet: a symbol and the message in the secondary
// colour, and with actions an "Open orvu" button at the trailing edge.
struct StatusSnippet {
    StatusSnippetContent content;

    double draw(SnippetCanvas& canvas, QPointF origin, double width) const;
};

// The padding every result snippet keeps around its content.
struct SnippetContainer {
    static constexpr double kHorizontalPadding = 16;
    static constexpr double kVerticalPadding = 14;
};

}  // namespace orvu
