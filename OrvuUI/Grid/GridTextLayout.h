#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridText.h"
#include "OrvuUI/Grid/GridTextLine.h"

namespace orvu {

class TextMeasurer;

// Measuring and line layout of grid text over a TextMeasurer: the one rule
// by which builders size boxes and the painter draws lines. Pure functions;
// thread-safe as the measurer is.
//
// Line layout of a GridText: nothing for empty text or `lines` below 1.
// With w = the rectangle's width (0 when negative), lines are taken at the
// measurer's suggested breaks for width max(w, 1); the last permitted line
// holds the whole remainder and, when wider than w + 0.01, is cut and ends
// in "…"; a cut line still wider than w + 0.01 is dropped.
namespace GridTextLayout {

using Line = GridTextLine;

// Tolerance by which a line may exceed its width and still be drawn whole.
inline constexpr double kWidthTolerance = 0.01;

double width(const TextMeasurer& measurer, const QString& text, const GridFont& font);
// The width rounded up to the next half point; builders size boxes with it.
double layoutWidth(const TextMeasurer& measurer, const QString& text, const GridFont& font);
// Lines the text takes broken at `width` (at least 1 is used as the width);
// at least 1.
int naturalLineCount(const TextMeasurer& measurer, const QString& text, const GridFont& font, double width);
// The width of the single line drawn for `text` within `available`; 0 when
// nothing would be drawn.
double shownWidth(const TextMeasurer& measurer, const QString& text, const GridFont& font, double available);
QList<Line> layout(const TextMeasurer& measurer, const GridText& text);

}  // namespace GridTextLayout

}  // namespace orvu
