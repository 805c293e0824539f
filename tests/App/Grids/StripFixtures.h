/*
 * Builds the small inputs that grid tests start from and reads back what a widget paints. A style
 * is resolved from the system theme with a 24-hour clock, elements and event presentations are
 * filled with just enough to be laid out, and days are counted from one fixed Monday. The helpers
 * keep no state, so they can be called in any order.
 */
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"

namespace orvu::test {

inline std::shared_ptr<const GridStyle> stripStyle(ColorScheme scheme = ColorScheme::light,
                                                   double scale = 1) {
    const AppTheme theme =
        AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
    return WeekGridStyle::style(theme, scheme, TimeDisplayMode::twentyFourHour, scale);
}

// An element filled with one colour over its whole frame.
inline GridElement filledElement(const QString& id, const QRectF& frame, bool interactive,
                                 std::optional<QString> label, QColor color = QColor(200, 30, 30)) {
    GridElement element;
    element.id = id;
    element.kind = GridElementKind::timedTile;
    element.frame = frame;
    element.isInteractive = interactive;
    element.accessibilityLabel = std::move(label);
    GridShape shape;
    // A part is placed relative to its element, so the rectangle starts at (0, 0) and takes only
    // the size of the frame.
    shape.rect = QRectF(QPointF(0, 0), frame.size());
    shape.fill = GridColor(color);
    element.parts.append(shape);
    return element;
}

// The start of the `offset`-th day after Monday 14 December 2026, in the
// user's current calendar (the one the strips build in).
inline Date stripDay(int offset) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    DateComponents parts;
    parts.year = 2026;
    parts.month = 12;
    parts.day = 14 + offset;
    // Noon lies well inside the day in any zone; startOfDay then cuts it back, so an offset of 2
    // gives the start of Wednesday the 16th.
    parts.hour = 12;
    return calendar.startOfDay(*calendar.date(parts));
}

inline CalendarEventTilePresentation presentation(const QString& id, const QString& title, Date start,
                                                  Date end) {
    return CalendarEventTilePresentation(id, title, title, std::nullopt, start, end, false, false, false,
                                         std::nullopt, std::nullopt, false, {}, false, false);
}

// The colour of one pixel of a widget as it paints itself.
inline QColor pixelAt(QWidget& widget, QPoint point) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so what the widget leaves unpainted reads as magenta.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image.pixelColor(point);
}

}  // namespace orvu::test
