#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Focus/FocusReportSummary.h"
#include "OrvuWidgets/Core/FocusEntry.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The focus report widget: the medium size shows the file's week (its
// daily average), the large size today (its total and four counts), each
// with the comparison against the baseline day and the bar chart filling
// the height left. The whole widget opens the app's today route.
//
// Element ids: "report.label", "report.total", "report.comparison",
// "report.chart", "report.count.<sessions|interruptions|tasks|breaks>"
// (read out as "Sessions, 6").
struct FocusReportWidgetView {
    static constexpr double kSpacing = 8;
    static constexpr double kHeaderSpacing = 1;
    static constexpr double kTotalSize = 24;
    static constexpr double kCountSpacing = 10;
    static constexpr double kCellSpacing = 2;
    static constexpr double kCountLabelMinimumScale = 0.8;

    static WidgetScene scene(WidgetFamily family, const FocusEntry& entry, const WidgetViewContext& context);

    // What the view shows: the payload's week in the medium size, else the
    // day summary: the payload's today when it starts on the entry's day,
    // otherwise an empty day from the start of that day to the entry's date.
    static FocusReportSummary summary(WidgetFamily family, const FocusEntry& entry,
                                      const GregorianCalendar& calendar);
    // "On your average", "N% above average" or "N% below average" (N the
    // change in whole percent, halves away from zero); none without a
    // baseline.
    static std::optional<QString> comparisonText(const FocusReportSummary& summary);
};

}  // namespace orvu
