#include "OrvuCore/WidgetContract/WidgetCalendar.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

void WidgetCalendar::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.string("id", id);
    writer.string("googleID", googleID);
    writer.string("name", name);
    writer.string("colorHex", colorHex);
    writer.string("accountEmail", accountEmail);
    writer.boolean("isPrimary", isPrimary);
    writer.endObject();
}

WidgetCalendar WidgetCalendar::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetCalendar calendar;
    calendar.id = json::requiredString(object, "id", path);
    calendar.googleID = json::requiredString(object, "googleID", path);
    calendar.name = json::requiredString(object, "name", path);
    calendar.colorHex = json::requiredString(object, "colorHex", path);
    calendar.accountEmail = json::requiredString(object, "accountEmail", path);
    calendar.isPrimary = json::requiredBool(object, "isPrimary", path);
    return calendar;
}

size_t qHash(const WidgetCalendar& calendar, size_t seed) {
    return qHashMulti(seed, calendar.id, calendar.googleID, calendar.name, calendar.colorHex,
                      calendar.accountEmail, calendar.isPrimary);
}

}  // namespace orvu
