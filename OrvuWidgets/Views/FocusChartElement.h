#pragma once

#include <QtCore/QRectF>

#include "OrvuCore/Focus/FocusReportSummary.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// A focus report's bar chart, with axes, as one scene element
// ("report.chart") over `frame`: the chart's own placement (FocusBarChart)
// turned into parts, grid lines and labels in the theme's faint and
// secondary colours, bars in the chart's focus and break colours (the
// accent tint when the widget is not in full colour). Read out as the
// chart's label and value ("Focus time, 3h").
struct FocusChartElement {
    static constexpr double kLabelSize = 10;
    static constexpr double kGridOpacity = 0.12;

    static GridElement element(const FocusReportSummary& summary, const QRectF& frame,
                               const WidgetViewContext& context);
};

}  // namespace orvu
