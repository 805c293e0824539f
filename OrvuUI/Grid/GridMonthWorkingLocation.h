#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

namespace orvu {

// A day's working location as a month cell shows it: a symbol name drawn in
// the accent of the colour's palette. `id` identifies the location for the
// host; the cell does not use it. Equality is memberwise.
struct GridMonthWorkingLocation {
    QString icon;
    QColor color;
    QString id;

    bool operator==(const GridMonthWorkingLocation&) const = default;
};

}  // namespace orvu
