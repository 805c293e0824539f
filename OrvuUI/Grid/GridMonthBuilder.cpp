/*
 * Turns one week of days into a flat list of elements, cell by cell. build() works out the shared
 * geometry once; for each day it then appends background and number, asks MonthCellRowBudget how
 * many events and tasks to show, stacks those rows downwards with a running y, and closes the cell
 * with its border. rowOriginY places the rows and rowIndex maps a y back to a row, so both must
 * use the same first-row top and pitch. The only state kept between calls is a small per-thread
 * store of date formats.
 */
#include "OrvuUI/Grid/GridMonthBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "OrvuCore/Preferences/MonthCellRowBudget.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Grid/GridMeasuredWidth.h"
#include "OrvuUI/Grid/GridMonthRows.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

// Room above the item rows besides the day number, and below them.
constexpr double kNumberGap = 4;
constexpr double kMoreRoom = 16;
constexpr double kBottomRoom = 4;

constexpr double kSelectionAlphaDark = 0.52;
constexpr double kSelectionAlphaLight = 0.42;
constexpr double kDropInset = 1;
constexpr double kDropRadius = 4;
constexpr double kDropWidth = 2;

// The least width of the day number's box and its fixed height; a wide number stretches the box
// sideways only.
constexpr double kNumberBox = 24;
constexpr double kNumberPadding = 4;
constexpr double kNumberTrailing = 6;
constexpr double kOtherMonthNumberAlpha = 0.45;
constexpr double kWeekNumberX = 4;
constexpr double kWeekNumberAlpha = 0.5;
constexpr double kLocationGap = 4;
constexpr double kLocationLeading = 6;
constexpr double kLocationSlot = 24;
constexpr double kLocationSymbolSize = 11;

constexpr double kPillInset = 2;
constexpr double kMoreLeading = 4;

constexpr double kBorderTop = 1;

// The full date format of the current locale in `zone`, made once per
// thread, locale and zone: an ICU formatter is costly to make, and a row is
// built for every week of a month. Keyed by the locale identifier and the
// zone, so a change of either makes a new one; a thread keeps at most
// kKeptDateFormats of them.
DateFormat fullDateFormat(const TimeZone& zone) {
    constexpr std::size_t kKeptDateFormats = 8;
    struct Kept {
        QString locale;
        QString zone;
        DateFormat format;
    };
    // One list per thread, so lookups and changes need no lock.
    thread_local std::vector<Kept> kept;
    const QString locale = currentLocaleIdentifier();
    for (const Kept& entry : kept)
        if (entry.locale == locale && entry.zone == zone.identifier()) return entry.format;
    // Drops the entry made first, not the one used least recently; a lookup does not reorder the
    // list.
    if (kept.size() >= kKeptDateFormats) kept.erase(kept.begin());
    kept.push_back(
        Kept{locale, zone.identifier(),
             DateFormat::fromStyles(DateFormat::Style::Full, DateFormat::Style::None, locale, zone)});
    // Returned by value, since a reference into the vector would dangle after a later erase or
    // push_back.
    return kept.back().format;
}

// Index 3 with "-bg" gives "cell-3-bg". The index is the day's position in the week row, so these
// ids are unique within one scene only.
QString cellID(qsizetype index, const char* suffix) {
    return QStringLiteral("cell-") + QString::number(index) + QLatin1String(suffix);
}

// This element carries the interaction and the spoken date for the whole cell. The selection
// colour replaces the canvas fill instead of being laid over it, so a selected cell has no opaque
// fill of its own.
GridElement background(const GridMonthDay& day, qsizetype index, const QRectF& cell, const GridStyle& style,
                       const DateFormat& dateLabel) {
    const GridColors& colors = style.colors();
    const double w = cell.width();
    const double h = cell.height();
    GridElement element;
    element.id = cellID(index, "-bg");
    element.kind = GridElementKind::cellBackground;
    element.frame = cell;
    element.isInteractive = true;
    element.accessibilityLabel = dateLabel.format(day.date);
    const bool dark = style.inputs().theme.scheme == ColorScheme::dark;
    element.parts.append(GridShape::filled(
        GridShape::Rect{}, QRectF(0, 0, w, h),
        day.isSelected ? colors.selection.opacity(dark ? kSelectionAlphaDark : kSelectionAlphaLight)
                       : colors.canvas));
    if (day.isDropTarget) {
        GridShape outline;
        outline.form = GridShape::RoundedRect{kDropRadius};
        outline.rect = QRectF(kDropInset, kDropInset, w - 2 * kDropInset, h - 2 * kDropInset);
        GridStroke stroke;
        stroke.color = colors.accent;
        stroke.width = kDropWidth;
        stroke.inside = false;
        outline.stroke = stroke;
        element.parts.append(outline);
    }
    return element;
}

// The frame is the whole cell, so the number, the week number and the location symbol are all
// placed from the cell's top left corner, and the single alpha dims them together on past days.
GridElement dayNumber(const GridMonthDay& day, qsizetype index, const QRectF& cell, double pastFactor,
                      const GridStyle& style, const GregorianCalendar& calendar) {
    const GridColors& colors = style.colors();
    const double dnh = style.metrics().monthDayNumberHeight;
    GridElement element;
    element.id = cellID(index, "-number");
    element.kind = GridElementKind::dayNumber;
    element.frame = cell;
    element.alpha = pastFactor;

    const GridFont& font =
        style.font(day.isToday ? GridFontRole::monthDayNumberStrong : GridFontRole::monthDayNumber);
    const QString number = QString::number(calendar.component(CalendarComponent::Day, day.date));
    // Text 17 wide plus 4 of padding is 21, so the box stays at 24; text 22 wide gives 26.
    const double boxWidth =
        std::max(GridMeasuredWidth::layoutWidth(style, number, font) + kNumberPadding, kNumberBox);
    const QRectF box(cell.width() - kNumberTrailing - boxWidth, (dnh - kNumberBox) * 0.5, boxWidth,
                     kNumberBox);
    // Today's branch below replaces this colour with white, also when today falls outside the
    // current month.
    GridColor numberColor =
        day.isCurrentMonth ? colors.textPrimary : colors.textSecondary.opacity(kOtherMonthNumberAlpha);
    if (day.isToday) {
        GridShape marker;
        // The exact comparison is sound because std::max returns kNumberBox itself when the text
        // is narrower. A box of 26 fails it and gets a capsule, as a circle would not fill the
        // wider box.
        if (boxWidth == kNumberBox) {
            marker.form = GridShape::Circle{};
        } else {
            marker.form = GridShape::Capsule{};
        }
        marker.rect = box;
        marker.fill = colors.today;
        element.parts.append(marker);
        numberColor = colors.white;
    }
    element.parts.append(GridText::oneLine(
        number, font, numberColor,
        QRectF(box.left(), box.center().y() - font.lineHeight * 0.5, boxWidth, font.lineHeight),
        GridText::Align::center));

    // Where the location symbol's slot starts: 6 without a week number, otherwise just past it. A
    // week number 12 wide moves the slot to 12 + 4 + 4 = 20.
    double locationX = kLocationLeading;
    if (day.weekNumber) {
        const GridFont& weekFont = style.font(GridFontRole::monthWeekNumber);
        const QString text = QString::number(*day.weekNumber);
        const double width = GridMeasuredWidth::layoutWidth(style, text, weekFont);
        element.parts.append(GridText::oneLine(
            text, weekFont, colors.textSecondary.opacity(kWeekNumberAlpha),
            QRectF(kWeekNumberX, (dnh - weekFont.lineHeight) * 0.5, width + 1, weekFont.lineHeight),
            GridText::Align::leading));
        locationX = width + kWeekNumberX + kLocationGap;
    }

    if (day.workingLocation) {
        const GridTilePalette palette =
            style.palette(day.workingLocation->color, TileState::accepted, GridTileVariant::plain);
        // Without a bitmap there is no size to centre by, so the symbol is left out; the rest of
        // the element is unaffected.
        if (const auto bitmap =
                style.symbol(day.workingLocation->icon, kLocationSymbolSize, GridFontWeight::semibold)) {
            element.parts.append(GridSymbol{day.workingLocation->icon, kLocationSymbolSize,
                                            GridFontWeight::semibold, palette.accent,
                                            QPointF(locationX + (kLocationSlot - bitmap->size.width()) * 0.5,
                                                    (dnh - bitmap->size.height()) * 0.5)});
        }
    }
    return element;
}

// Draws only the top and left edges, since the neighbouring cells supply the others. The top edge
// is 1 point high, the left one 1 / scale wide, which is 0.5 at a scale of 2.
GridElement border(qsizetype index, const QRectF& cell, const GridStyle& style) {
    GridElement element;
    element.id = cellID(index, "-border");
    element.kind = GridElementKind::cellBackground;
    element.frame = cell;
    const GridColor& color = style.colors().border;
    element.parts.append(GridShape::filled(GridShape::Rect{}, QRectF(0, 0, cell.width(), kBorderTop), color));
    element.parts.append(
        GridShape::filled(GridShape::Rect{}, QRectF(0, 0, 1 / style.scale(), cell.height()), color));
    return element;
}

}  // namespace

int GridMonthBuilder::maxVisibleEvents(double rowHeight, const GridMetrics& metrics) {
    const double rows = (rowHeight - (metrics.monthDayNumberHeight + kNumberGap) - kMoreRoom - kBottomRoom) /
                        metrics.monthRowHeight;
    // Catches NaN and infinity, as from a row height of 0 in the metrics, as well as small and
    // negative results, before the cast to int.
    if (!std::isfinite(rows) || rows < 2) return 1;
    // The cap keeps the cast defined, because converting a double beyond int's range is undefined
    // behaviour.
    return static_cast<int>(std::min(rows, static_cast<double>(std::numeric_limits<int>::max())));
}

// With the default metrics the rows start at 27, 48, 69 and so on: 26 for the day number, 1 of
// spacing, then a pitch of 21.
double GridMonthBuilder::rowOriginY(int index, const GridMetrics& metrics) {
    return metrics.monthDayNumberHeight + metrics.monthRowSpacing +
           index * (metrics.monthRowHeight + metrics.monthRowSpacing);
}

std::optional<int> GridMonthBuilder::rowIndex(double y, int count, const GridMetrics& metrics) {
    const double pitch = metrics.monthRowHeight + metrics.monthRowSpacing;
    const double d = y - (metrics.monthDayNumberHeight + metrics.monthRowSpacing);
    if (!std::isfinite(d) || d < 0 || count <= 0) return std::nullopt;
    // The spacing below the last row is not part of it: three default rows end at 3 * 21 - 1 = 62
    // below the first row's top, so a y of 89 already gives none.
    if (d >= count * pitch - metrics.monthRowSpacing) return std::nullopt;
    // A y of 47.5 is 20.5 below the first row's top, and 20.5 / 21 truncates to row 0; a y of 48
    // gives exactly 1.
    const double index = d / pitch;
    // Guards the division: `d` is finite here, but a pitch of 0 would still make the quotient
    // infinite or NaN.
    if (!std::isfinite(index) || index < 0) return std::nullopt;
    return static_cast<int>(std::min(index, static_cast<double>(count - 1)));
}

GridScene GridMonthBuilder::build(const GridMonthWeekInputs& inputs, const GridStyle& style,
                                  const GregorianCalendar& calendar) {
    const GridMetrics& metrics = style.metrics();
    const double cellWidth = inputs.cellWidth();
    const double pillHeight = GridRowBuilder::pillHeight(style);
    const GregorianCalendar clockCalendar = GregorianCalendar::current();
    // Made once for all cells of the row. It takes the time zone of the calendar passed in, so the
    // spoken date and the day number refer to the same day.
    const DateFormat dateLabel = fullDateFormat(calendar.timeZone());

    GridScene scene;
    scene.size = QSizeF(inputs.width, inputs.rowHeight);
    for (qsizetype i = 0; i < inputs.days.size(); ++i) {
        const GridMonthDay& day = inputs.days[i];
        const QRectF cell(static_cast<double>(i) * cellWidth, 0, cellWidth, inputs.rowHeight);
        const double pastFactor = day.isPast ? kPastOpacity : 1.0;

        scene.elements.append(background(day, i, cell, style, dateLabel));
        scene.elements.append(dayNumber(day, i, cell, pastFactor, style, calendar));

        // The new-event pill's row is taken off before events and tasks share the rest: a limit of
        // 4 leaves 3. A limit of 0 or less stays 0 instead of turning negative.
        const int rows = inputs.maxVisibleEvents > 0 ? inputs.maxVisibleEvents - (day.ghostColor ? 1 : 0) : 0;
        const MonthCellRowBudget::Split budget = MonthCellRowBudget::split(
            rows, static_cast<int>(day.events.size()), static_cast<int>(day.tasks.size()));
        for (int k = 0; k < budget.events; ++k) {
            GridElement row =
                GridRowBuilder::monthRow(day.events[k],
                                         QRectF(cell.left(), cell.top() + rowOriginY(k, metrics),
                                                cell.width(), metrics.monthRowHeight),
                                         style, calendar, clockCalendar);
            // Multiplied, not assigned, so that an alpha already set by GridRowBuilder is kept and
            // dimmed further.
            row.alpha *= pastFactor;
            scene.elements.append(std::move(row));
        }

        // Pills are centred in their rows.
        double y = rowOriginY(budget.events, metrics);
        const double pillTop = (metrics.monthRowHeight - pillHeight) * 0.5;
        const double pillWidth = std::max(cell.width() - 2 * kPillInset, 0.0);
        // `y` starts below the last event shown and moves on by one pitch per pill. After two
        // events it is 69 with the default metrics, and one task moves it to 90, where the
        // new-event pill or the overflow label goes.
        for (int k = 0; k < budget.tasks; ++k) {
            GridElement pill = GridRowBuilder::taskPill(
                day.tasks[k],
                QRectF(cell.left() + kPillInset, cell.top() + y + pillTop, pillWidth, pillHeight), style);
            pill.alpha *= pastFactor;
            scene.elements.append(std::move(pill));
            y += metrics.monthRowHeight + metrics.monthRowSpacing;
        }
        // Takes no `pastFactor`, unlike the rows around it, so a draft on a past day keeps its
        // full strength.
        if (day.ghostColor) {
            scene.elements.append(GridRowBuilder::draftPill(
                *day.ghostColor,
                QRectF(cell.left() + kPillInset, cell.top() + y + pillTop, pillWidth, pillHeight), style));
            y += metrics.monthRowHeight + metrics.monthRowSpacing;
        }
        // Sits at whatever `y` the pills have reached, so it directly follows the last row shown,
        // not the cell's bottom edge.
        if (budget.overflow > 0) {
            GridElement more = GridRowBuilder::moreLabel(
                budget.overflow, GridFontRole::monthMore, kMoreLeading,
                QRectF(cell.left(), cell.top() + y, cell.width(), metrics.monthMoreHeight), style);
            // The id is set here because moreLabel is not given the cell's index.
            more.id = cellID(i, "-more");
            more.alpha = pastFactor;
            scene.elements.append(std::move(more));
        }

        // Must stay the last append for the cell, so that the edges are painted over the
        // background and the rows.
        scene.elements.append(border(i, cell, style));
    }
    return scene;
}

}  // namespace orvu
