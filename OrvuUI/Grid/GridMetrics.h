#pragma once

namespace orvu {

// The layout constants of the grid scenes, in points (the two limits are
// counts). The defaults are the desktop set; the phone set differs in
// `tileMinimumWidth`, `createGutter` and `allDayPillSpacing`. Nothing here
// scales with text size or display scale. A plain value: any thread.
struct GridMetrics {
    double tileInset = 2;
    double tileGap = 2;
    double tileMinimumWidth = 1;
    double createGutter = 3;
    int visibleColumnLimit = 10;
    double hourLineWidth = 0.5;
    double localGutterWidth = 52;
    double zoneGutterWidth = 40;
    double hourLabelTrailing = 6;
    double hourLabelOffset = -7;  // the hour label sits above its hour line
    double hourLabelHeight = 14;
    double slotHighlightRadius = 4;
    double allDayPillHeight = 22;
    double allDayPillSpacing = 3;
    double allDayCellPaddingV = 4;
    double allDayCellPaddingH = 2;
    int allDayVisibleLimit = 4;
    double allDayOverflowHeight = 16;
    double allDayMinHeight = 30;
    double locationRowHeight = 24;
    double locationChipHeight = 16;
    double chipCircle = 24;
    double chipPaddingV = 6;
    double monthRowHeight = 20;
    double monthRowSpacing = 1;
    double monthDayNumberHeight = 26;
    double monthMoreHeight = 14;
    double monthTimeColumn = 31;

    static const GridMetrics& desktop();
    static const GridMetrics& phone();
};

}  // namespace orvu
