/*
 * Arranges pills, labels, tints and rules into the phone's all-day row, task row, agenda list and
 * stacked month. The all-day and task rows work in two passes: the first finds the tallest cell,
 * the second places each day's elements, since tints and rules need the final row height. The
 * height and line position helpers share the same margin, gap and limit handling, so a change to
 * one has to be matched in the other. The agenda and the month leave the drawing of a row to other
 * builders and only place the results one below the other.
 */
#include "OrvuUI/Grid/GridPhoneScenes.h"

#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Grid/GridPhoneMonthBuilder.h"
#include "OrvuUI/Grid/GridRowBuilder.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

constexpr double kMargin = 7;     // above the first line and below the last
constexpr double kLineGap = 4;    // between lines
constexpr double kCellInset = 4;  // pills and labels from the cell's sides
constexpr double kTintInset = 2;  // out-of-office tints from the cell's sides
constexpr double kAllDayMinimum = 42;
constexpr double kTaskMinimum = 36;
constexpr double kWeekendOpacity = 0.025;
constexpr double kRuleOpacity = 0.08;
constexpr double kRuleWidth = 0.5;
constexpr double kOutOfOfficeLightOpacity = 0.12;
constexpr double kOutOfOfficeDarkOpacity = 0.2;

// Limits the number of pills to what exists and treats a negative limit as 0: 5 events with a
// limit of 2 show 2, with a limit of -1 none. The result never exceeds count, so callers can use
// it as an index bound and subtract it from the size.
qsizetype shownCount(qsizetype count, int limit) {
    return std::min(count, static_cast<qsizetype>(std::max(limit, 0)));
}

// Margins, `shown` pills of `pill` height, the more label of `more` height
// when any are hidden, and the gaps between those lines.
double cellHeight(qsizetype count, int limit, double pill, double more, double minimum) {
    const qsizetype shown = shownCount(count, limit);
    const bool hides = count > shown;
    const qsizetype lines = shown + (hides ? 1 : 0);
    // With 5 events, a limit of 2, pills of 20 and a label of 14, there are 3 lines: 14 for
    // margins + 40 + 14 + 2 gaps of 4 = 76. An empty cell has no lines; the inner max keeps its
    // gap count at 0 instead of -1, and the minimum then decides the height.
    return std::max(minimum, 2 * kMargin + static_cast<double>(shown) * pill + (hides ? more : 0) +
                                 kLineGap * static_cast<double>(std::max<qsizetype>(lines - 1, 0)));
}

double lineTop(qsizetype line, double pill) {
    return kMargin + static_cast<double>(line) * (pill + kLineGap);
}

double outOfOfficeOpacity(const GridStyle& style) {
    return style.inputs().theme.scheme == ColorScheme::dark ? kOutOfOfficeDarkOpacity
                                                            : kOutOfOfficeLightOpacity;
}

// A plain element of one filled rectangle as large as its snapped frame.
GridElement filledElement(QString id, GridElementKind kind, const QRectF& frame, const GridColor& fill,
                          const GridStyle& style) {
    GridElement element;
    element.id = std::move(id);
    element.kind = kind;
    element.frame = style.snap(frame);
    GridShape shape;
    shape.form = GridShape::Rect{};
    // Parts are placed relative to the element's frame, hence the origin at 0, and the size is
    // read after snapping so that the fill leaves no uncovered strip.
    shape.rect = QRectF(QPointF(0, 0), element.frame.size());
    shape.fill = fill;
    element.parts.append(shape);
    return element;
}

GridElement weekendTint(qsizetype index, double x, double width, double height, const GridStyle& style) {
    return filledElement(QStringLiteral("tint-weekend-") + QString::number(index), GridElementKind::tint,
                         QRectF(x, 0, width, height), style.colors().label.opacity(kWeekendOpacity), style);
}

// Takes the x position of the cell's right edge, not its left, and draws inward from it so that
// the rule stays within its own cell.
GridElement rule(qsizetype index, double right, double height, const GridStyle& style) {
    return filledElement(QStringLiteral("rule-") + QString::number(index), GridElementKind::columnRule,
                         QRectF(right - kRuleWidth, 0, kRuleWidth, height),
                         style.colors().label.opacity(kRuleOpacity), style);
}

// "+n more", or "+n" alone in a cell narrower than a pill needs for words.
GridElement moreLabel(qsizetype index, qsizetype hidden, const QRectF& frame, GridFontRole role,
                      QString accessibilityLabel, const GridStyle& style) {
    const GridFont& font = style.font(role);
    const QString count = QStringLiteral("+") + QString::number(hidden);
    GridElement element;
    element.id = QStringLiteral("more-") + QString::number(index);
    element.kind = GridElementKind::moreLabel;
    element.frame = style.snap(frame);
    element.isInteractive = true;
    element.accessibilityLabel = std::move(accessibilityLabel);
    // The width test uses the frame as requested, before snapping. Only the visible text is
    // shortened in a narrow cell; the accessibility label keeps its full wording.
    element.parts.append(
        GridText{frame.width() < GridRowBuilder::kNarrowWidth ? count : count + QStringLiteral(" more"), font,
                 style.colors().secondaryLabel, QRectF(0, 0, frame.width(), frame.height()), 1,
                 GridText::Align::leading, false});
    return element;
}

}  // namespace

GridScene GridPhoneBuilder::allDay(const AllDayInputs& inputs, const GridStyle& style,
                                   const GregorianCalendar& calendar) {
    const double pill = GridRowBuilder::pillHeight(style);
    const double more = style.font(GridFontRole::allDayMore).lineHeight;
    const double c = inputs.columnWidth;
    // A day without events still counts with the 42-point minimum, so the row keeps its place when
    // nothing is planned. Only an empty list of days leaves the height at 0.
    double height = 0;
    for (const GridAllDayDay& day : inputs.days)
        height = std::max(height, cellHeight(day.events.size(), inputs.limit, pill, more, kAllDayMinimum));

    GridScene scene;
    scene.size = QSizeF(c * static_cast<double>(inputs.days.size()), height);
    for (qsizetype i = 0; i < inputs.days.size(); ++i) {
        const GridAllDayDay& day = inputs.days[i];
        const double x = static_cast<double>(i) * c;
        const qsizetype shown = shownCount(day.events.size(), inputs.limit);
        const qsizetype hidden = day.events.size() - shown;

        if (calendar.isDateInWeekend(day.day)) scene.elements.append(weekendTint(i, x, c, height, style));

        // Only events that get a pill are searched, so an out-of-office event counted in the more
        // label gives no tint. The first match supplies the colour.
        const auto shownEnd = day.events.cbegin() + shown;
        const auto away = std::find_if(day.events.cbegin(), shownEnd, [](const GridPillInput& event) {
            return event.presentation.isOutOfOffice;
        });
        if (away != shownEnd) {
            // The middle of the first pill: with pills of 20 the tint starts at 10 + 7 = 17 and
            // runs to the bottom of the row.
            const double top = pill * 0.5 + kMargin;
            scene.elements.append(filledElement(
                QStringLiteral("tint-ooo-") + QString::number(i), GridElementKind::tint,
                QRectF(x + kTintInset, top, std::max(c - 2 * kTintInset, 0.0), std::max(height - top, 0.0)),
                style.color(away->color).opacity(outOfOfficeOpacity(style)), style));
        }

        // Clamped because a column narrower than the two insets would give a negative width. A
        // column of 52 leaves 44 for pills and label.
        const double width = std::max(c - 2 * kCellInset, 0.0);
        for (qsizetype j = 0; j < shown; ++j) {
            GridElement element = GridRowBuilder::allDayPill(
                day.events[j], QRectF(x + kCellInset, lineTop(j, pill), width, pill), style);
            // Applies to every all-day pill; task pills keep the alpha that taskPill gives them.
            element.alpha /= gridPopoverDim;
            scene.elements.append(std::move(element));
        }

        if (hidden > 0)
            scene.elements.append(moreLabel(
                i, hidden, QRectF(x + kCellInset, lineTop(shown, pill), width, more),
                GridFontRole::allDayMore,
                localizedCount("OrvuUI", QStringLiteral("%n more all-day events"), int(hidden)), style));

        scene.elements.append(rule(i, x + c, height, style));
    }
    return scene;
}

GridScene GridPhoneBuilder::tasks(const QList<TaskDay>& days, double columnWidth, int limit,
                                  const GridStyle& style, const GregorianCalendar& calendar) {
    const double pill = GridRowBuilder::pillHeight(style);
    const double more = style.font(GridFontRole::phoneTaskTitle).lineHeight;
    const double c = columnWidth;
    // Unlike in the all-day row, days without tasks are passed over, so the height stays 0 unless
    // some day has a task. With a limit of 0 such a day still counts, because its more label needs
    // room.
    double height = 0;
    for (const TaskDay& day : days)
        if (!day.tasks.isEmpty())
            height = std::max(height, cellHeight(day.tasks.size(), limit, pill, more, kTaskMinimum));

    GridScene scene;
    scene.size = QSizeF(c * static_cast<double>(days.size()), height);
    // Returning before the loop also leaves out weekend and out-of-office tints, so a row without
    // tasks is completely empty.
    if (height <= 0) return scene;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const TaskDay& day = days[i];
        const double x = static_cast<double>(i) * c;
        const qsizetype shown = shownCount(day.tasks.size(), limit);
        const qsizetype hidden = day.tasks.size() - shown;

        if (calendar.isDateInWeekend(day.day)) scene.elements.append(weekendTint(i, x, c, height, style));
        // This tint comes with the day itself, not from its tasks, so it appears even on a day
        // without any as long as another day gives the row a height.
        if (day.outOfOfficeTint)
            scene.elements.append(
                filledElement(QStringLiteral("tint-ooo-") + QString::number(i), GridElementKind::tint,
                              QRectF(x + kTintInset, 0, std::max(c - 2 * kTintInset, 0.0), height),
                              style.color(*day.outOfOfficeTint).opacity(outOfOfficeOpacity(style)), style));

        const double width = std::max(c - 2 * kCellInset, 0.0);
        for (qsizetype j = 0; j < shown; ++j)
            scene.elements.append(GridRowBuilder::taskPill(
                day.tasks[j], QRectF(x + kCellInset, lineTop(j, pill), width, pill), style));

        if (hidden > 0)
            scene.elements.append(
                moreLabel(i, hidden, QRectF(x + kCellInset, lineTop(shown, pill), width, more),
                          GridFontRole::phoneTaskTitle,
                          localizedCount("OrvuUI", QStringLiteral("%n more tasks"), int(hidden)), style));
    }
    // A second loop puts the rules after the elements of all cells, whereas allDay ends each cell
    // with its own rule.
    for (qsizetype i = 0; i < days.size(); ++i)
        scene.elements.append(rule(i, static_cast<double>(i + 1) * c, height, style));
    return scene;
}

GridScene GridPhoneBuilder::agenda(const QList<GridRowBuilder::MonthRowInput>& rows, double width,
                                   double timeColumn, const GridStyle& style,
                                   const GregorianCalendar& calendar) {
    const double height = GridRowBuilder::agendaRowHeight(style);
    GridScene scene;
    scene.size = QSizeF(width, height * static_cast<double>(rows.size()));
    scene.elements.reserve(rows.size());
    // All rows share one height, so row i starts at i x height and the scene's size needs no
    // running total.
    for (qsizetype i = 0; i < rows.size(); ++i)
        scene.elements.append(GridRowBuilder::agendaRow(
            rows[i], QRectF(0, static_cast<double>(i) * height, width, height), timeColumn, style, calendar));
    return scene;
}

// The parameter cellHeight hides this file's helper function of the same name within the body;
// here it is the given height of a week row.
GridScene GridPhoneBuilder::month(const QList<QList<GridPhoneMonthDay>>& weeks, double width,
                                  double cellHeight, double markerSize, const GridStyle& style,
                                  const GregorianCalendar& calendar) {
    GridScene scene;
    scene.size = QSizeF(width, cellHeight * static_cast<double>(weeks.size()));
    for (qsizetype b = 0; b < weeks.size(); ++b) {
        // Each week numbers its elements from 0 again. The prefix keeps ids distinct across weeks:
        // "cell-0" becomes "r0-cell-0" in the first and "r1-cell-0" in the second.
        const QString prefix = QStringLiteral("r") + QString::number(b) + QStringLiteral("-");
        const double dy = static_cast<double>(b) * cellHeight;
        GridScene week =
            GridPhoneMonthBuilder::week(weeks[b], width, cellHeight, markerSize, style, calendar);
        for (GridElement& element : week.elements) {
            // A week is laid out as if it were at the top. Moving the frame is enough, since parts
            // are relative to it and follow along.
            element.frame.translate(0, dy);
            element.id.prepend(prefix);
            scene.elements.append(std::move(element));
        }
    }
    return scene;
}

}  // namespace orvu
