#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>

#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridText.h"

namespace orvu {

// The scene elements the focus widgets are made of. Every element is named
// by its id and read out by its accessibility label.
struct FocusElements {
    // One line of `string` filling `frame` (its parts at the element's
    // origin), read out as the text itself.
    static GridElement text(const QString& id, const QString& string, const GridFont& font,
                            const GridColor& color, const QRectF& frame,
                            GridText::Align align = GridText::Align::leading);
    // An element with no parts yet.
    static GridElement empty(const QString& id, const QRectF& frame, const QString& accessibilityLabel);
};

}  // namespace orvu
