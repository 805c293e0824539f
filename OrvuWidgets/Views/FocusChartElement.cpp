/*
 * Converts the placement computed by the bar chart into parts of a single scene element. The chart
 * decides where everything goes, measuring its labels through the same font that later draws them;
 * the code here adds only colours and order. Parts are appended from back to front: rules, their
 * labels, bars, then time labels.
 */
#include "OrvuWidgets/Views/FocusChartElement.h"

#include "OrvuUI/Charts/FocusBarChart.h"
#include "OrvuUI/Grid/GridLines.h"
#include "OrvuUI/Grid/GridMeasuredWidth.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuWidgets/Views/FocusElements.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetFonts.h"

namespace orvu {

GridElement FocusChartElement::element(const FocusReportSummary& summary, const QRectF& frame,
                                       const WidgetViewContext& context) {
    const GridStyle& style = *context.style;
    const FocusBarChart chart(summary, true);
    const GridFont font = WidgetFonts::font(style, kLabelSize, GridFontWeight::regular);
    // Placed in a rectangle at the origin, not at the frame's own position, because parts are
    // relative to their element. Passing the frame itself would shift the chart twice.
    const FocusBarChart::Placement placed = chart.place(
        chart.model(context.calendar), QRectF(0, 0, frame.width(), frame.height()),
        [&](const QString& label) { return GridMeasuredWidth::width(style, label, font); }, font.lineHeight);

    GridElement element = FocusElements::empty(QStringLiteral("report.chart"), frame,
                                               chart.accessibilityLabel() + QStringLiteral(", ") +
                                                   chart.accessibilityValue(context.calendar.locale()));
    // With no room for a plot the element stays without parts but can still be read out.
    if (placed.plot.isEmpty()) return element;

    const GridColor label = style.color(context.palette().textSecondary);
    GridLines rules{{}, style.color(WidgetDrawing::primary(context)).opacity(kGridOpacity), 1};
    // Each rule adds two points, its left and right ends, so the points must stay in pairs: four
    // rules make eight points.
    for (const auto& rule : placed.rules)
        rules.segments << QPointF(placed.plot.left(), rule.y) << QPointF(placed.plot.right(), rule.y);
    element.parts.append(std::move(rules));
    for (const auto& rule : placed.rules)
        element.parts.append(GridText::oneLine(rule.label, font, label, rule.labelRect));

    const QColor focus = FocusBarChart::focusColor();
    const QColor pause = FocusBarChart::breakColor();
    const GridColor focusFill = style.color(WidgetDrawing::tint(focus, focus, true, context));
    // Not in full colour the break stacks fade so the two series stay apart.
    QColor pauseOtherwise = focus;
    // Half the opacity of the focus tint, as hue can no longer tell breaks from focus time.
    pauseOtherwise.setAlphaF(0.5f);
    const GridColor pauseFill = style.color(WidgetDrawing::tint(pause, pauseOtherwise, true, context));
    for (const auto& segment : placed.segments)
        element.parts.append(
            GridShape::filled(GridShape::Rect{}, segment.rect, segment.isBreak ? pauseFill : focusFill));

    for (const auto& time : placed.timeLabels)
        element.parts.append(GridText::oneLine(time.label, font, label, time.rect));
    return element;
}

}  // namespace orvu
