#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One reminder of a Google event that replaces the calendar's defaults. Both
// fields are required: an override without them fails the whole event.
struct GoogleReminderOverride {
    QString method;  // "popup", "email" as Google sends it
    qint64 minutes = 0;

    static GoogleReminderOverride decode(const json::Value& value, const wire::WirePath& path = {});
};

// The reminders of a Google event.
struct GoogleReminders {
    std::optional<bool> useDefault;
    std::optional<QList<GoogleReminderOverride>> overrides;

    static GoogleReminders decode(const json::Value& value, const wire::WirePath& path = {});
};

}  // namespace orvu
