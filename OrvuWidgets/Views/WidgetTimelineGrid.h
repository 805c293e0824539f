#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgets/Views/WidgetHourWindow.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The hour grid of a timeline: hour labels in a leading gutter with a line
// per hour, then per day column the day's timed events in the window as
// blocks placed by TimedEventLayout (side by side, 8 points in per level of
// overlap), and the now marker over today's column. Positions come from the
// instants of the window (WidgetHourWindow), so every block sits at the
// label of its start hour, on clock-change days too. The gutter's labels
// and the lines follow the first date's window.
//
// Element ids, under `idPrefix`: ".hour.<hour>" (label), ".line.<hour>",
// ".block.<event id>", ".now"; blocks of the second and later columns carry
// ".<column index>" after ".block".
struct WidgetTimelineGrid {
    static constexpr double kGutterWidth = 28;
    static constexpr double kColumnSpacing = 10;
    static constexpr double kVerticalInset = 6;
    static constexpr double kLabelRaise = 5;
    static constexpr double kLineWidth = 0.5;
    static constexpr double kLineOpacity = 0.75;
    static constexpr double kMinimumBlockHeight = 18;
    static constexpr double kBlockInset = 2;
    static constexpr double kBlockGap = 1;

    std::vector<Date> dates;  // one column per date, each the start of its day
    Date referenceDate;       // now, for the now marker
    int startHour = 0;
    int visibleHours = 0;
    bool showsCurrentTime = false;

    // A block's vertical place in a usable height of `usableHeight`, for an
    // event from `start` to `end`: top (from the first line) and height.
    struct Placement {
        double top = 0;
        double height = 0;
    };
    static Placement placement(const WidgetHourWindow& window, Date start, Date end, double usableHeight);

    // The hour label of an hour of the day (24 and above wrap) in the clock
    // mode `timeFormatRaw` names: "07" in 24-hour form, "7" in 12-hour form
    // (12 for midnight and noon, never a day period).
    static QString hourLabel(int hour, const QString& timeFormatRaw);

    // Appends the grid over `frame`. Nothing for an empty frame or a window
    // that cannot be formed.
    void add(const std::vector<WidgetEvent>& events, const WidgetAppearanceSnapshot& appearance,
             const QRectF& frame, const QString& idPrefix, const WidgetViewContext& context,
             WidgetScene& scene) const;
};

}  // namespace orvu
