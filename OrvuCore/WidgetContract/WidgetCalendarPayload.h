#pragma once

#include <vector>

#include "OrvuCore/WidgetContract/WidgetCalendar.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class WidgetJsonWriter;

// The calendars file: the visible calendars whose events are shown, in the
// store's order, and the instant of the export run.
struct WidgetCalendarPayload {
    std::vector<WidgetCalendar> calendars;
    Date exportedAt;

    void writeJson(WidgetJsonWriter& writer) const;
    // Throws json::DecodeError when any part of the file is unusable.
    static WidgetCalendarPayload fromJson(const json::Value& object, const QString& path);
};

}  // namespace orvu
