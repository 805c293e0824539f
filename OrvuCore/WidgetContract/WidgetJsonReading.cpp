/*
 * Adds the widget files' own checks on top of the json readers: both date readers pass what they
 * read through checkWidgetDate(), and a failure leaves as a DecodeError carrying the offending
 * value's path.
 */
#include "OrvuCore/WidgetContract/WidgetJsonReading.h"

#include <cmath>

namespace orvu {

void checkWidgetDate(Date date, const QString& path) {
    const double seconds = date.secondsSinceReferenceDate();
    // The finite test is needed for NaN, which compares false with the limit and would pass. The
    // limit itself is accepted.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kWidgetDateLimitSeconds)
        throw json::DecodeError(path, QStringLiteral("date out of range"));
}

Date requiredWidgetDate(const json::Value& object, const char* key, const QString& path) {
    const Date date = json::requiredDate(object, key, path);
    checkWidgetDate(date, json::childPath(path, key));
    return date;
}

std::optional<Date> optionalWidgetDate(const json::Value& object, const char* key, const QString& path) {
    const std::optional<Date> date = json::optionalDate(object, key, path);
    if (date) checkWidgetDate(*date, json::childPath(path, key));
    return date;
}

void requireWidgetObject(const json::Value& value, const QString& path) {
    if (!value.is_object()) throw json::DecodeError(path, QStringLiteral("expected an object"));
}

}  // namespace orvu
