#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtGui/QColor>
#include <optional>

#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Theme/AppThemePalette.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The "Join" capsule of an event with a meeting link. In full colour: white
// text on the meeting service's brand colour with a faint white rim; in the
// accented form: primary text on primary at 16 %, tinted, without the rim.
struct WidgetJoinPill {
    static constexpr double kFontSize = 9;
    static constexpr double kHorizontalPadding = 7;
    static constexpr double kVerticalPadding = 2;

    // The brand colour of the service `link` belongs to; the palette's
    // success colour for no link or a service it does not know.
    static QColor color(const std::optional<QString>& link, const AppThemePalette& palette);
    // The capsule's size for `font` (the text plus the paddings).
    static QSizeF size(const GridFont& font, const WidgetViewContext& context);
    // The capsule as an element at `topLeft`.
    static GridElement element(const QString& id, QPointF topLeft, const std::optional<QString>& link,
                               const GridFont& font, const WidgetViewContext& context);
};

}  // namespace orvu
