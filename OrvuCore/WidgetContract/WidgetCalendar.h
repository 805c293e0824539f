#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

class WidgetJsonWriter;

// One exported calendar (visible, with its events shown), identified by
// `id`; equal and hashed over all six fields. A plain value.
struct WidgetCalendar {
    QString id;        // the store's id
    QString googleID;  // what WidgetEvent::calendarID holds
    QString name;
    QString colorHex;
    QString accountEmail;
    bool isPrimary = false;

    void writeJson(WidgetJsonWriter& writer) const;
    // Throws json::DecodeError on a missing, null or mistyped key.
    static WidgetCalendar fromJson(const json::Value& object, const QString& path);

    bool operator==(const WidgetCalendar&) const = default;
};

size_t qHash(const WidgetCalendar& calendar, size_t seed = 0);

}  // namespace orvu
