#include "OrvuCore/WidgetContract/WidgetCalendar.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"

namespace orvu {

json::Value WidgetCalendar::toJson() const {
    json::Value object = json::Value::object();
    object["id"] = json::fromString(id);
    object["googleID"] = json::fromString(googleID);
    object["name"] = json::fromString(name);
    object["colorHex"] = json::fromString(colorHex);
    object["accountEmail"] = json::fromString(accountEmail);
    object["isPrimary"] = isPrimary;
    return object;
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
