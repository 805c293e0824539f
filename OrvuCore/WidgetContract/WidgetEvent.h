#pragma once

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class WidgetJsonWriter;

// One exported event as the widget program and the intents see it,
// identified by `id`. A plain value.
struct WidgetEvent {
    static constexpr const char* kFocusKind = "focus";

    QString id;
    QString title;
    Date startDate;
    Date endDate;
    bool isAllDay = false;
    QString calendarID;  // the calendar's Google id
    QString calendarColorHex;
    QString calendarName;
    bool hasConference = false;  // as written; the writer sets it exactly when conferenceLink is present
    std::optional<QString> conferenceLink;
    std::optional<QString> location;
    QString accountEmail;
    std::optional<QString> googleEventID;
    std::optional<QString> kind;
    std::optional<QString> responseStatus;

    // "kind" is exactly "focus".
    bool isFocusBlock() const;
    // The id under which app, widgets and intents name one Google event:
    // googleEventID when present (even empty), else the last "__"-separated
    // piece of `id` (the split takes separators left to right).
    QString sharedEventID() const;

    // The timed event to show next on the day of `now` in `calendar`: not
    // all-day, ending after `now`, starting before the next day; the earliest
    // start, then the earliest end, then input order. nullopt when none.
    static std::optional<WidgetEvent> upNext(const std::vector<WidgetEvent>& events, Date now,
                                             const GregorianCalendar& calendar);

    void writeJson(WidgetJsonWriter& writer) const;
    // Throws json::DecodeError on a missing, null or mistyped required key or
    // a date out of range; unknown keys are ignored.
    static WidgetEvent fromJson(const json::Value& object, const QString& path);
};

}  // namespace orvu
