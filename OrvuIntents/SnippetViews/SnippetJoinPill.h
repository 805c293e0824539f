#pragma once

#include <QtCore/QRectF>
#include <QtCore/QUrl>
#include <QtGui/QColor>

#include "OrvuIntents/SnippetViews/SnippetCanvas.h"

namespace orvu {

// The "Join" capsule of a meeting link, tinted with the service's brand
// colour (Google Meet, Zoom, Teams, Webex) or green for any other link. It
// only draws: the view that shows it registers the press.
struct SnippetJoinPill {
    static constexpr double kMinWidth = 44;
    static constexpr double kMinHeight = 30;

    QUrl link;

    static QColor accent(const QUrl& link, const SnippetStyle& style);
    // The frame it takes (at least 44 × 30 points; the capsule is centred in it).
    static QSizeF size();
    void draw(SnippetCanvas& canvas, const QRectF& frame) const;
};

}  // namespace orvu
