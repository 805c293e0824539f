#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridElement.h"

namespace orvu {

class GridStyle;

// The hour labels in the gutter at the left edge of a timed grid: one
// element per hour ("hour-" + h, kind hourLabel), each holding a label per
// extra time zone (strips of GridMetrics::zoneGutterWidth from the gutter's
// left edge, in list order) and then the local hour, right-aligned. Hour 0
// sits at the top edge, later hours hourLabelOffset above their hour line.
// With the now indicator shown, hours whose label would meet the band 9
// points either side of the current time are left out entirely, so the now
// pill is never covered. Pure; any thread.
namespace HourGutter {

struct Inputs {
    double gutterWidth = 0;
    double hourHeight = 0;
    Date now;
    bool showsNowIndicator = false;
    // One list per extra time zone with a label per hour of the day; an
    // absent entry, or an hour past the end of a short list, shows nothing.
    QList<QList<std::optional<QString>>> zoneLabels;
};

// Up to 24 elements in hour order. `calendar` reads the hour and minute of
// `now` (the user's current calendar in the timed grid).
QList<GridElement> elements(const Inputs& inputs, const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace HourGutter

}  // namespace orvu
