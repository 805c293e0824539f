/*
 * Makes a QFont, has the style's measurer prepare it, and pairs the prepared font with metrics
 * taken from that same font, so the two halves of the GridFont agree.
 */
#include "OrvuWidgets/Views/WidgetFonts.h"

#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/TextMeasurer.h"

namespace orvu {

GridFont WidgetFonts::font(const GridStyle& style, double size, GridFontWeight weight, bool monospaced) {
    const TextMeasurer& measurer = style.measurer();
    const QFont made = monospaced
                           ? style.typography().font(size, qtWeight(weight), FontDesign::monospaced)
                           : style.platform().font(style.typography(), size, weight, GridFontDesign::system);
    const QFont prepared = measurer.prepared(made);
    return GridFont(prepared, measurer.metrics(prepared));
}

}  // namespace orvu
