/*
 * Lays out one week of the phone's month as a scene. Each day gives a cell with its number and
 * marker, then an indicator with event bars and a task icon if it has either, then a border. Cells
 * split the width evenly, and the vertical positions are worked out once before the loop, so the
 * days line up. Each element's frame is its whole cell, with the parts placed from the cell's
 * corner.
 */
#include "OrvuUI/Grid/GridPhoneMonthBuilder.h"

#include <algorithm>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

constexpr double kMarkerGap = 3;
constexpr double kIndicatorHeight = 10;
constexpr double kBarInset = 3;  // from the indicator row's top
constexpr double kBarHeight = 4;
constexpr double kBarRadius = 2;
constexpr double kIconGap = 3;
constexpr double kIconPointSize = 9;
constexpr double kOtherMonthNumberOpacity = 0.45;
constexpr double kOtherMonthIndicatorAlpha = 0.4;
constexpr double kBorderOpacity = 0.18;
constexpr double kBorderWidth = 0.5;
const QString kChecklist = QStringLiteral("checklist");

// The bar's form: one bar is a capsule; several read as one strip rounded
// at its outer ends.
GridShape::Form barForm(qsizetype index, qsizetype count) {
    if (count == 1) return GridShape::Capsule{};
    // Three bars get the radii {2, 2, 0, 0}, {0, 0, 0, 0} and {0, 0, 2, 2}, so the inner ends meet
    // square.
    const double leading = index == 0 ? kBarRadius : 0;
    const double trailing = index == count - 1 ? kBarRadius : 0;
    return GridShape::Uneven{{leading, leading, trailing, trailing}};
}

}  // namespace

GridScene GridPhoneMonthBuilder::week(const QList<GridPhoneMonthDay>& days, double width, double cellHeight,
                                      double markerSize, const GridStyle& style,
                                      const GregorianCalendar& calendar) {
    GridScene scene;
    scene.size = QSizeF(width, cellHeight);
    // Leaving here also keeps the cell width below from being divided by zero.
    if (days.isEmpty()) return scene;

    const GridColors& colors = style.colors();
    const double cellWidth = width / static_cast<double>(days.size());
    // Marker, gap and indicator row are centred as one block: in a cell 60 high a marker of 30
    // makes 43, so it starts at 8.5 and the row at 41.5. A block taller than the cell starts at 0
    // and runs out at the bottom.
    const double markerTop = std::max((cellHeight - (markerSize + kMarkerGap + kIndicatorHeight)) * 0.5, 0.0);
    const double markerLeft = (cellWidth - markerSize) * 0.5;
    const QRectF marker(markerLeft, markerTop, markerSize, markerSize);
    const double rowTop = markerTop + markerSize + kMarkerGap;
    const double barTop = rowTop + kBarInset;
    const GridColor borderColor = colors.border.opacity(kBorderOpacity);
    // Uses the calendar's time zone, so the spoken date names the same day as the number drawn
    // from that calendar.
    const DateFormat accessibleFormat = DateFormat::fromStyles(
        DateFormat::Style::Full, DateFormat::Style::None, QString(), calendar.timeZone());

    for (qsizetype i = 0; i < days.size(); ++i) {
        const GridPhoneMonthDay& day = days.at(i);
        const QString index = QString::number(i);
        const QRectF cell(static_cast<double>(i) * cellWidth, 0, cellWidth, cellHeight);

        const GridFont& numberFont =
            style.font(day.isToday || day.isSelected ? GridFontRole::monthDayNumberStrong
                                                     : GridFontRole::monthDayNumber);
        GridElement number;
        number.id = QStringLiteral("cell-") + index;
        number.kind = GridElementKind::dayNumber;
        number.frame = cell;
        number.isInteractive = true;
        number.accessibilityLabel = accessibleFormat.format(day.date);
        GridColor numberColor =
            day.isCurrentMonth ? colors.textPrimary : colors.textSecondary.opacity(kOtherMonthNumberOpacity);
        // Today wins over selected: a day that is both gets the red circle and a white number. A
        // day only selected keeps the number colour its month gives it.
        if (day.isToday) {
            number.parts.append(GridShape::filled(GridShape::Circle{}, marker, colors.red));
            numberColor = colors.white;
        } else if (day.isSelected) {
            number.parts.append(GridShape::filled(GridShape::Circle{}, marker, colors.selection));
        }
        number.parts.append(GridText{
            QString::number(calendar.component(CalendarComponent::Day, day.date)), numberFont, numberColor,
            QRectF(markerLeft, markerTop + markerSize * 0.5 - numberFont.lineHeight * 0.5, markerSize,
                   numberFont.lineHeight),
            1, GridText::Align::center, false});
        scene.elements.append(std::move(number));

        std::optional<GridSymbolBitmap> icon;
        // The bitmap is used here just for its measures. The symbol part further down must name
        // the same symbol, size and weight, or the icon would not fit the space reserved for it.
        if (day.taskCount > 0) icon = style.symbol(kChecklist, kIconPointSize, GridFontWeight::semibold);
        const double iconWidth = icon ? icon->alignmentRect.width() : 0;

        GridElement indicator;
        indicator.id = QStringLiteral("dots-") + index;
        indicator.kind = GridElementKind::dayNumber;
        indicator.frame = cell;
        // Fades bars and icon together, where the number is dimmed through its own colour.
        indicator.alpha = day.isCurrentMonth ? 1 : kOtherMonthIndicatorAlpha;
        // Centres an icon that stands alone; with bars this is replaced below.
        double left = (cellWidth - iconWidth) * 0.5;
        if (const qsizetype count = day.barColors.size(); count > 0) {
            const double room = cellWidth - 6 - (icon ? iconWidth + kIconGap : 0);
            // In a cell 50 wide with an icon of 10 the room is 31: two bars take 26, while three
            // would want 33 and are held to 31.
            const double strip = std::min(room, 7.0 * static_cast<double>(count) + 12);
            const double gap = icon && strip > 0 ? kIconGap : 0;
            // Strip, gap and icon are centred together: 26 + 3 + 10 in a cell of 50 starts at 5.5,
            // which puts the icon at 34.5.
            left = (cellWidth - (iconWidth + gap + strip)) * 0.5;
            if (strip > 0) {
                // The bars share the strip however many there are: ten in 31 are 3.1 wide each.
                const double barWidth = strip / static_cast<double>(count);
                for (qsizetype j = 0; j < count; ++j)
                    indicator.parts.append(GridShape::filled(
                        barForm(j, count),
                        QRectF(left + static_cast<double>(j) * barWidth, barTop, barWidth, kBarHeight),
                        style.color(day.barColors.at(j))));
                left += strip + kIconGap;
            }
        }
        if (icon)
            indicator.parts.append(
                GridSymbol{kChecklist, kIconPointSize, GridFontWeight::semibold, colors.textSecondary,
                           QPointF(left, rowTop + (kIndicatorHeight - icon->size.height()) * 0.5)});
        if (!indicator.parts.isEmpty()) scene.elements.append(std::move(indicator));

        GridElement border;
        border.id = QStringLiteral("border-") + index;
        border.kind = GridElementKind::cellBackground;
        border.frame = cell;
        // Just the top and right edges are drawn, so neighbouring cells have one line between them
        // instead of two side by side.
        border.parts.append(
            GridShape::filled(GridShape::Rect{}, QRectF(0, 0, cellWidth, kBorderWidth), borderColor));
        border.parts.append(GridShape::filled(
            GridShape::Rect{}, QRectF(cellWidth - kBorderWidth, 0, kBorderWidth, cellHeight), borderColor));
        scene.elements.append(std::move(border));
    }
    return scene;
}

}  // namespace orvu
