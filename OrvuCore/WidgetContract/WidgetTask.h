#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class WidgetJsonWriter;

// One task on one calendar day (today or tomorrow), identified by `id`;
// equal over all five fields. `start` and `end` are its slot on that day,
// both absent for a task without one. A plain value.
struct WidgetTask {
    QString id;
    QString title;
    Date day;  // start of the day it is shown on
    std::optional<Date> start;
    std::optional<Date> end;

    void writeJson(WidgetJsonWriter& writer) const;
    // Throws json::DecodeError on a missing, null or mistyped required key or
    // a date out of range.
    static WidgetTask fromJson(const json::Value& object, const QString& path);

    bool operator==(const WidgetTask&) const = default;
};

}  // namespace orvu
