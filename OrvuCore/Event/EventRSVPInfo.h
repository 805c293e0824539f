#pragma once

#include <QtCore/QString>

namespace orvu {

// The one-symbol summary of an event's replies: a symbol name and the name of
// the colour it is drawn in ("red", "gray" or "green").
struct EventRSVPInfo {
    QString icon;
    QString color;

    bool operator==(const EventRSVPInfo&) const = default;
};

}  // namespace orvu
