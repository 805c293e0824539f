#pragma once

#include <QtCore/QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuIntents/SnippetViews/SnippetCanvas.h"

namespace orvu {

// The card confirming a created event: a green check, the title on one
// line, the day ("Friday, Apr 3") and the time range in the locale's short
// time style, and the calendar's name when one was chosen. The day and times
// follow the calendar's zone and locale, not the app's clock preference.
//
// Reply form: {"kind": "createdEvent", "title", "startDate", "endDate"
// (ISO 8601), "calendarName" (text or null), "timeZone", "locale"}.
struct CreatedEventSnippet {
    QString title;
    Date startDate;
    Date endDate;
    std::optional<QString> calendarName;
    GregorianCalendar calendar = GregorianCalendar::current();

    QString dayText() const;
    QString timeRangeText() const;

    nlohmann::json toJson() const;
    static std::optional<CreatedEventSnippet> fromJson(const nlohmann::json& snippet);

    double draw(SnippetCanvas& canvas, QPointF origin, double width) const;
};

}  // namespace orvu
