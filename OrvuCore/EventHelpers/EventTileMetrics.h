#pragma once

#include <QtCore/QList>
#include <QtCore/Qt>

namespace orvu {

// How an outline is stroked.
struct EventTileStrokeStyle {
    double lineWidth = 1.0;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    double miterLimit = 10.0;
    QList<double> dashPattern;  // on, off, ... in points; empty for a solid line
    double dashPhase = 0.0;

    bool operator==(const EventTileStrokeStyle&) const = default;
};

// Fixed sizes of event tile drawing, in points.
class EventTileMetrics {
public:
    EventTileMetrics() = delete;

    static constexpr double cornerRadius = 6;
    static constexpr double leftBarWidth = 3;
    static constexpr double strokeWidth = 0.5;
    static constexpr double pendingStrokeWidth = 1;
    static constexpr double titleFontSize = 12;
    static constexpr double timeFontSize = 10;
    static constexpr double pillTitleSize = 11;
    static constexpr double monthRowTitleSize = 11;
    static constexpr double horizontalPadding = 7;
    static constexpr double verticalPadding = 3;
    static constexpr double verticalGap = 2;

    // The outline of an outline-only tile: width 1, butt caps, miter joins
    // (limit 10), dashed 3 on / 2 off when `dashed`.
    static EventTileStrokeStyle outlineStrokeStyle(bool dashed) {
        EventTileStrokeStyle style;
        if (dashed) style.dashPattern = {3.0, 2.0};
        return style;
    }
};

}  // namespace orvu
