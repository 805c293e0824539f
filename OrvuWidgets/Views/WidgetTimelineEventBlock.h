#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>

#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// One timed event placed in a timeline column: a rounded tile in the
// event's colours with an accent bar on its leading edge, the title on one
// line (two from kTwoLineHeight up) and, when the block is large enough, a
// row with the event's time text and a video symbol for an event with a
// meeting link. The whole block opens the event in the app.
struct WidgetTimelineEventBlock {
    static constexpr double kCornerRadius = 6;
    static constexpr double kBarWidth = 3;
    static constexpr double kLeadingInset = 6;
    static constexpr double kTrailingInset = 3;
    static constexpr double kVerticalInset = 2;
    static constexpr double kTwoLineHeight = 42;
    static constexpr double kTimeRowMinimumHeight = 26;
    static constexpr double kTimeRowWidth = 62;
    static constexpr double kTimeRowWidthWithVideo = 72;
    static constexpr double kTimeRowSpacing = 3;
    static constexpr double kBackgroundOpacity = 0.14;

    // At most 2 title lines from kTwoLineHeight up, else 1.
    static int titleLineLimit(double height);
    // Whether the size leaves room for the time row: kTimeRowMinimumHeight
    // high and, inside the insets, kTimeRowWidth wide (kTimeRowWidthWithVideo
    // with a meeting link).
    static bool showsTimeRow(double width, double height, bool hasMeetingLink);

    // The block's element over `frame` (scene coordinates), with `id`, and
    // its link, appended to `scene`. The time row is left out where the
    // title leaves it no room in the block's height.
    static void add(const WidgetEvent& event, const QRectF& frame, const QString& id,
                    const WidgetAppearanceSnapshot& appearance, const WidgetViewContext& context,
                    WidgetScene& scene);
};

}  // namespace orvu
