/*
 * Fills the set of fonts that the agenda and month layouts draw and measure with. Untracked fonts
 * come straight from WidgetFonts, while header labels pass through a helper that adds letter
 * spacing and measures again. Several roles share a font by copying a field set earlier, so the
 * order of the assignments matters.
 */
#include "OrvuWidgets/Views/WidgetAgendaFonts.h"

#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/TextMeasurer.h"
#include "OrvuWidgets/Views/WidgetFonts.h"

namespace orvu {

namespace {

constexpr double kLabelTracking = 0.25;

// The font with letter spacing added; the spacing is part of the font's key,
// so the text cache never mixes it with the untracked font.
GridFont tracked(const GridStyle& style, double size, GridFontWeight weight) {
    // This is a copy, so the spacing set next does not reach the font that WidgetFonts returned.
    QFont font = WidgetFonts::font(style, size, weight).qt;
    font.setLetterSpacing(QFont::AbsoluteSpacing, kLabelTracking);
    const TextMeasurer& measurer = style.measurer();
    // Spacing changes the advance of each letter, so the font is prepared after it is set and the
    // metrics are read from that prepared font.
    const QFont prepared = measurer.prepared(font);
    return GridFont(prepared, measurer.metrics(prepared));
}

}  // namespace

WidgetAgendaFonts WidgetAgendaFonts::make(const GridStyle& style) {
    WidgetAgendaFonts fonts;
    fonts.headerLabel = tracked(style, 11, GridFontWeight::semibold);
    fonts.compactHeaderLabel = tracked(style, 10, GridFontWeight::semibold);
    fonts.dayNumber = WidgetFonts::font(style, 28, GridFontWeight::light);
    fonts.compactDayNumber = WidgetFonts::font(style, 24, GridFontWeight::light);
    fonts.rowTitle = WidgetFonts::font(style, 12, GridFontWeight::medium);
    fonts.rowTime = WidgetFonts::font(style, 10, GridFontWeight::regular, true);
    // Copies `rowTitle`, which must already be set; `monthTitle`, `gridDay` and `rowAllDay` depend
    // on earlier lines in the same way.
    fonts.message = fonts.rowTitle;
    fonts.more = WidgetFonts::font(style, 10, GridFontWeight::regular);
    fonts.pill = WidgetFonts::font(style, 9, GridFontWeight::semibold);
    fonts.featuredTitle = WidgetFonts::font(style, 14, GridFontWeight::semibold);
    fonts.monthTitle = fonts.headerLabel;
    fonts.gridSymbol = WidgetFonts::font(style, 9, GridFontWeight::medium);
    fonts.weekNumber = WidgetFonts::font(style, 9, GridFontWeight::regular);
    fonts.gridDay = fonts.more;
    fonts.gridToday = WidgetFonts::font(style, 10, GridFontWeight::bold);
    fonts.monthEmpty = WidgetFonts::font(style, 11, GridFontWeight::regular);
    fonts.rowAllDay = fonts.more;
    return fonts;
}

}  // namespace orvu
