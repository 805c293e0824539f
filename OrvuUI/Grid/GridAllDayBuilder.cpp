/*
 * Builds the all-day row in two passes over the days: the first stacks each column's content
 * downwards from a running y, the second adds the column rules, so every rule follows all tints
 * and pills in the element list. The row's height is settled before anything is placed, because
 * the label, tints and rules all span it. Pills, the hidden-events label and their styling come
 * from GridRowBuilder; this code decides order, position and count. rowHeight and build share one
 * visible limit, so the height reserved and the events shown follow the same cut.
 */
#include "OrvuUI/Grid/GridAllDayBuilder.h"

#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Grid/GridRowBuilder.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuUI/Grid/WeekendTint.h"

namespace orvu {

namespace {

constexpr double kVerticalAllowance = 8;
constexpr double kLabelTop = 2;
constexpr double kLabelTrailing = 6;
constexpr double kTintInset = 2;

// A negative limit counts as 0. Otherwise std::min would give a negative number of shown events,
// and the hidden count, size minus shown, would exceed the events there are.
qsizetype visibleLimit(const GridMetrics& metrics) {
    return std::max(metrics.allDayVisibleLimit, 0);
}

// The shape's rectangle starts at 0, 0 because parts are placed relative to the element's frame.
// Element alpha stays 1, so any translucency has to be in the colour passed in.
GridElement tint(const QString& id, const QRectF& frame, const GridColor& color) {
    GridShape shape;
    shape.form = GridShape::Rect{};
    shape.rect = QRectF(0, 0, frame.width(), frame.height());
    shape.fill = color;
    GridElement element;
    element.id = id;
    element.kind = GridElementKind::tint;
    element.frame = frame;
    element.alpha = 1;
    element.alphaMode = GridAlphaMode::perPart;
    element.isInteractive = false;
    element.parts.append(shape);
    return element;
}

}  // namespace

// Finds the fullest day and, separately, whether any day hides events. With a limit of 2, a day of
// 3 events, 1 task and a draft counts min(3, 2) + 1 + 1 = 4 rows and sets the overflow flag. The
// overflow height is added once for the whole row, even when the day that overflows is not the
// fullest one.
double GridAllDayBuilder::rowHeight(const GridAllDayInputs& inputs, const GridMetrics& metrics) {
    const qsizetype limit = visibleLimit(metrics);
    qsizetype fullest = 0;
    bool overflows = false;
    for (const GridAllDayDay& day : inputs.days) {
        const qsizetype rows =
            std::min(day.events.size(), limit) + day.tasks.size() + (day.ghostColor ? 1 : 0);
        fullest = std::max(fullest, rows);
        overflows = overflows || day.events.size() > limit;
    }
    // A row without any pills still reserves the height of one.
    const double pillArea =
        fullest < 1 ? metrics.allDayPillHeight : static_cast<double>(fullest) * metrics.allDayPillHeight;
    const double height = (overflows ? metrics.allDayOverflowHeight : 0) + pillArea + kVerticalAllowance;
    return std::max(height, metrics.allDayMinHeight);
}

GridScene GridAllDayBuilder::build(const GridAllDayInputs& inputs, const GridStyle& style,
                                   const GregorianCalendar& calendar) {
    const GridMetrics& metrics = style.metrics();
    const GridColors& colors = style.colors();
    const double height = rowHeight(inputs, metrics);
    const double pillHeight = GridRowBuilder::pillHeight(style);
    // Distance from the top of one pill to the top of the next.
    const double step = pillHeight + metrics.allDayPillSpacing;
    const double c = inputs.columnWidth();
    // One device pixel in points: 0.5 at a scale of 2.
    const double hairline = 1 / style.scale();
    const qsizetype limit = visibleLimit(metrics);
    const GridFont& labelFont = style.font(GridFontRole::rowLabel);
    const GridFont& moreFont = style.font(GridFontRole::allDayMore);
    const double tintOpacity = style.inputs().theme.scheme == ColorScheme::dark
                                   ? kOutOfOfficeTintDarkOpacity
                                   : kOutOfOfficeTintLightOpacity;

    GridScene scene;
    scene.size = QSizeF(inputs.width, height);

    GridElement label;
    label.id = QStringLiteral("all-day-label");
    label.kind = GridElementKind::rowLabel;
    label.frame = QRectF(0, 0, inputs.timeColumnWidth, height);
    label.parts.append(
        GridText{localized("OrvuUI", QStringLiteral("all-day")), labelFont, colors.textSecondary,
                 QRectF(0, kLabelTop, inputs.timeColumnWidth - kLabelTrailing, 2 * labelFont.lineHeight), 2,
                 GridText::Align::trailing, false});
    scene.elements.append(label);

    for (qsizetype i = 0; i < inputs.days.size(); ++i) {
        const GridAllDayDay& day = inputs.days[i];
        const QString index = QString::number(i);
        const double x = inputs.timeColumnWidth + static_cast<double>(i) * c;

        if (WeekendTint::covers(day.day, calendar))
            scene.elements.append(
                tint(QStringLiteral("tint-weekend-") + index, QRectF(x, 0, c, height), colors.weekendTint));

        // Holds pointers into day.events, which stay valid because the inputs are const here. The
        // limit is applied in the caller's order before sorting by kind, so an out-of-office event
        // beyond the limit is neither moved to the front nor able to tint the column.
        QList<const GridPillInput*> visible;
        const qsizetype shown = std::min(day.events.size(), limit);
        for (qsizetype e = 0; e < shown; ++e)
            if (day.events[e].presentation.isOutOfOffice) visible.append(&day.events[e]);
        const qsizetype outOfOffice = visible.size();
        for (qsizetype e = 0; e < shown; ++e)
            if (!day.events[e].presentation.isOutOfOffice) visible.append(&day.events[e]);

        // Out-of-office events were appended first, so a count above 0 means the front entry is
        // one of them, and its colour tints the column. The widths and heights stop at 0, so a
        // very narrow column cannot produce a negative rectangle.
        if (outOfOffice > 0)
            scene.elements.append(
                tint(QStringLiteral("tint-ooo-") + index,
                     QRectF(x + kTintInset, kOutOfOfficeTintTop, std::max(c - 2 * kTintInset, 0.0),
                            std::max(height - kOutOfOfficeTintTop, 0.0)),
                     style.color(visible.front()->color).opacity(tintOpacity)));

        const double left = x + metrics.allDayCellPaddingH;
        const double width = std::max(c - 2 * metrics.allDayCellPaddingH, 0.0);
        // Every block below draws at y and then moves it on, so their order is the stacking order.
        // The draft comes last and leaves y alone.
        double y = metrics.allDayCellPaddingV;
        for (const GridPillInput* event : visible) {
            scene.elements.append(
                GridRowBuilder::allDayPill(*event, QRectF(left, y, width, pillHeight), style));
            y += step;
        }

        const qsizetype hidden = day.events.size() - shown;
        if (hidden > 0) {
            GridElement more =
                GridRowBuilder::moreLabel(static_cast<int>(hidden), GridFontRole::allDayMore, 0,
                                          QRectF(left, y, width, moreFont.lineHeight), style);
            // Replaces the builder's id with one that carries the column index, keeping the labels
            // of different days apart.
            more.id = QStringLiteral("more-") + index;
            // Centres the label by its measured width: a 40 point text in a 100 point column
            // starts at 30. The position is relative to the label's frame, so x is not added. The
            // label keeps its place as built if it has no parts or its first part is not text.
            if (GridText* text =
                    more.parts.isEmpty() ? nullptr : std::get_if<GridText>(&more.parts.first())) {
                const double textWidth =
                    GridTextLayout::layoutWidth(style.measurer(), text->string, moreFont);
                text->rect.moveLeft((width - textWidth) * 0.5);
            }
            scene.elements.append(more);
            y += metrics.allDayPillSpacing + moreFont.lineHeight;
        }

        for (const GridTaskPillInput& task : day.tasks) {
            scene.elements.append(GridRowBuilder::taskPill(task, QRectF(left, y, width, pillHeight), style));
            y += step;
        }

        if (day.ghostColor)
            scene.elements.append(
                GridRowBuilder::draftPill(*day.ghostColor, QRectF(left, y, width, pillHeight), style));
    }

    // Rules stand at the left edge of each column, so the first one separates the time column from
    // the days and none closes the right edge.
    for (qsizetype j = 0; j < inputs.days.size(); ++j) {
        GridShape shape;
        shape.form = GridShape::Rect{};
        shape.rect = QRectF(0, 0, hairline, height);
        shape.fill = colors.border;
        GridElement rule;
        rule.id = QStringLiteral("rule-") + QString::number(j);
        rule.kind = GridElementKind::columnRule;
        rule.frame = QRectF(inputs.timeColumnWidth + static_cast<double>(j) * c, 0, hairline, height);
        rule.parts.append(shape);
        scene.elements.append(rule);
    }
    return scene;
}

}  // namespace orvu
