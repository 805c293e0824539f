/*
 * Lays out the twelve small months of a year as a grid in which each month is one element holding
 * its title and day numbers as parts. The height of a month follows from the fonts alone, and the
 * same value serves as the ideal column width when the number of columns is chosen. The total
 * height and the placement of months build on that same size, so the row height and title band
 * helpers have to stay the single source for all of them.
 */
#include "OrvuUI/Grid/GridPhoneYearBuilder.h"

#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

constexpr int kMonths = 12;
// Enough for any month: at most 6 blanks before the first day plus 31 days take 37 cells, which is
// more than 5 weeks hold. Months that need fewer rows keep the same height, so the grid stays
// even.
constexpr int kWeekRows = 6;
constexpr int kDaysPerWeek = 7;
constexpr double kRowPadding = 6;
constexpr double kTitlePadding = 8;
constexpr double kTitleTop = 4;

double weekRowHeight(const GridStyle& style) {
    return style.font(GridFontRole::miniDayNumber).lineHeight + kRowPadding;
}
double titleBand(const GridStyle& style) {
    return style.font(GridFontRole::miniMonthName).lineHeight + kTitlePadding;
}

// How far a column width is from the ideal, by ratio.
double distance(double width, int columns, double ideal) {
    const double content = width - 2 * GridPhoneYearBuilder::kPageInset;
    const double columnWidth = (content - (columns - 1) * GridPhoneYearBuilder::kGap) / columns;
    // The logarithm weighs too narrow and too wide alike: against an ideal of 120, widths of 60
    // and 240 are equally far off. The lower bound of 1 keeps its argument positive when the page
    // is narrower than its insets and gaps.
    return std::abs(std::log(std::max(columnWidth, 1.0) / ideal));
}

}  // namespace

double GridPhoneYearBuilder::monthSize(const GridStyle& style) {
    return kWeekRows * weekRowHeight(style) + titleBand(style);
}

int GridPhoneYearBuilder::columns(double width, const GridStyle& style) {
    // Written as a negation so that a NaN width, for which every comparison is false, also ends
    // here.
    if (!(width > 0)) return 3;
    const double ideal = monthSize(style);
    // The strict comparisons settle a tie in favour of fewer columns. Six columns compete only
    // with the better of 3 and 4.
    int chosen = distance(width, 4, ideal) < distance(width, 3, ideal) ? 4 : 3;
    if (distance(width, 6, ideal) < distance(width, chosen, ideal)) chosen = 6;
    return chosen;
}

double GridPhoneYearBuilder::height(const GridStyle& style, int columns) {
    // Relies on a column count that divides 12, as those from columns() do: 3, 4 and 6 give 4, 3
    // and 2 rows.
    const int rows = kMonths / std::max(columns, 1);
    // The gaps between rows plus one more below the last row.
    return rows * monthSize(style) + (rows - 1) * kGap + kGap;
}

GridScene GridPhoneYearBuilder::year(const GridPhoneYearInputs& inputs, double width, const GridStyle& style,
                                     int columns, const GregorianCalendar& calendar) {
    // Has to come before the divisions and remainders by columns below, which a count of 0 would
    // break.
    columns = std::max(columns, 1);
    const GridColors& colors = style.colors();
    const GridFont& titleFont = style.font(GridFontRole::miniMonthName);
    const GridFont& dayFont = style.font(GridFontRole::miniDayNumber);
    const double size = monthSize(style);
    const double monthWidth = std::max((width - 2 * kPageInset - (columns - 1) * kGap) / columns, 0.0);
    const double cellWidth = monthWidth / kDaysPerWeek;
    const double rowHeight = weekRowHeight(style);
    const double band = titleBand(style);
    // The smaller side of a day cell, so that today's circle does not reach into neighbouring
    // cells.
    const double circleSide = std::min(rowHeight, cellWidth);

    const DateComponents today = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, inputs.today);
    const DateFormat titleFormat =
        DateFormat::fromTemplate(QStringLiteral("MMM"), QString(), calendar.timeZone());
    const DateFormat accessibleFormat =
        DateFormat::fromTemplate(QStringLiteral("yMMMM"), QString(), calendar.timeZone());

    GridScene scene;
    scene.size = QSizeF(width, height(style, columns));
    for (int month = 1; month <= kMonths; ++month) {
        DateComponents first;
        first.year = inputs.year;
        first.month = month;
        first.day = 1;
        const std::optional<Date> firstDay = calendar.date(first);
        // A skipped month leaves its place empty; the others do not move up, because positions
        // come from the month number.
        if (!firstDay) continue;
        const auto days = calendar.range(CalendarComponent::Day, CalendarComponent::Month, *firstDay);
        if (!days) continue;
        const bool isCurrent = today.year == inputs.year && today.month == month;
        const int weekday = calendar.component(CalendarComponent::Weekday, *firstDay);
        // Counts the empty cells before day 1. The remainder of a negative number is negative in
        // C++, hence the added 7: with weekday 1 and first weekday 2, -1 becomes 6 blanks; with
        // weekday 4 it is 2.
        const int blanks = ((weekday - inputs.firstWeekday) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek;
        // With 3 columns, month 8 has index 7 and lands in column 1 of row 2, both counted from 0.
        const int column = (month - 1) % columns;
        const int row = (month - 1) / columns;

        GridElement element;
        element.id = QStringLiteral("month-") + QString::number(month);
        element.kind = GridElementKind::dayNumber;
        element.frame =
            QRectF(column * (monthWidth + kGap) + kPageInset, row * (size + kGap), monthWidth, size);
        element.isInteractive = true;
        element.accessibilityLabel = accessibleFormat.format(*firstDay);
        element.parts.append(GridText{
            titleFormat.format(*firstDay), titleFont, isCurrent ? colors.red : colors.textPrimary,
            QRectF(0, kTitleTop, monthWidth, titleFont.lineHeight), 1, GridText::Align::leading, false});
        for (int day = 1; day <= days->count(); ++day) {
            // With 2 blanks, day 6 has position 7, the first cell of the second week row.
            const int position = blanks + day - 1;
            const QRectF cell((position % kDaysPerWeek) * cellWidth,
                              (position / kDaysPerWeek) * rowHeight + band, cellWidth, rowHeight);
            const bool isToday = isCurrent && today.day == day;
            if (isToday) {
                // The circle is added just before its number, which turns white to stand out from
                // the red.
                GridShape circle;
                circle.form = GridShape::Circle{};
                circle.rect = QRectF(cell.center().x() - circleSide * 0.5,
                                     cell.center().y() - circleSide * 0.5, circleSide, circleSide);
                circle.fill = colors.red;
                element.parts.append(circle);
            }
            element.parts.append(GridText{QString::number(day), dayFont,
                                          isToday ? colors.white : colors.textPrimary,
                                          QRectF(cell.left(), cell.center().y() - dayFont.lineHeight * 0.5,
                                                 cellWidth, dayFont.lineHeight),
                                          1, GridText::Align::center, false});
        }
        scene.elements.append(std::move(element));
    }
    return scene;
}

}  // namespace orvu
