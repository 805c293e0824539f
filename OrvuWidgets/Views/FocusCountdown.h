#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridFont.h"
#include "OrvuWidgets/Views/WidgetScene.h"

namespace orvu {

// The running session's countdown: the time left over the interval from
// the entry's date to the later of that date and the session's end, read
// at the live time, and the elements that draw it.
//
// The text is drawn one character to a cell of the monospaced font's
// advance, each cell an element of its own: a digit in a cell looks the
// same every time it comes back, so the painter composites its kept image
// instead of setting text each second, and a tick only rewrites the cells'
// characters (retext) instead of building the widget again.
struct FocusCountdown {
    static inline const QString kId = QStringLiteral("focus.session.countdown");

    // Whole seconds left at `now` (a part second counts as a whole one, so
    // the text reads 0:00 exactly from `endsAt` on), never below 0 and never
    // above the interval's length (a clock set back before `from`).
    static qint64 remainingSeconds(Date from, Date endsAt, Date now);
    // "M:SS" below an hour, "H:MM:SS" from an hour on; negative counts as 0.
    static QString text(qint64 seconds);

    // "focus.session.countdown" over `frame`, read out as `text` and drawing
    // nothing, then one element per character, "focus.session.countdown.<i>",
    // `cellWidth` wide from the frame's left edge, each holding its character.
    static QList<GridElement> elements(const QString& text, const GridFont& font, const GridColor& color,
                                       const QRectF& frame, double cellWidth);
    // Writes `text` into the countdown elements of `scene` (as elements()
    // made them); false, the scene unchanged, when it has none or `text` has
    // another number of characters (the scene is then built again).
    static bool retext(WidgetScene& scene, const QString& text);
};

}  // namespace orvu
