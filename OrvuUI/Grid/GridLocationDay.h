#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One day column of the working-location row. Without a `title` the day
// shows no location. `icon` is a symbol name drawn before the title; `color`
// is the brand of the chip and the colour of the line. A day that
// `continuesPreviousDay` draws the line alone. `id` names the day's element
// (absent: "location-" + the column index). Equality is memberwise. A plain
// value: any thread.
struct GridLocationDay {
    Date day;
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> icon;
    QColor color;
    bool continuesPreviousDay = false;

    bool operator==(const GridLocationDay&) const = default;
};

}  // namespace orvu
