#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

class Calendar;

// One calendar of one connected account as the assistant names it: the
// stored record's `id` and its name (not the user's summary override).
struct AssistantCalendarEntity {
    QString id;
    QString title;

    static AssistantCalendarEntity from(const Calendar& calendar);
    // {"id", "title"}.
    json::Value toJson() const;

    bool operator==(const AssistantCalendarEntity&) const = default;
};

}  // namespace orvu
