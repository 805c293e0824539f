#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// An event the application is asked to open (from a notification, a search
// result or a link), and the day to show it on.
struct AppEventRequest {
    QString eventID;
    std::optional<Date> date;
    // {"eventID": text, "date": Date (only when given)}.
    QVariantMap userInfo() const;
    bool operator==(const AppEventRequest&) const = default;
};

}  // namespace orvu
