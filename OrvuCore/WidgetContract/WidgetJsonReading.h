#pragma once

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Dates in the widget snapshot files: a JSON number of seconds since 2001
// that is finite and lies within 10,000 years either side of 2001. Anything
// else fails the file, so no reader meets an instant that calendar arithmetic
// cannot handle.
inline constexpr double kWidgetDateLimitSeconds = 315'569'520'000.0;  // 10,000 x 365.2425 days

// Throws json::DecodeError at `path` when `date` is out of range.
void checkWidgetDate(Date date, const QString& path);
// json::requiredDate / json::optionalDate with the range check.
Date requiredWidgetDate(const json::Value& object, const char* key, const QString& path);
std::optional<Date> optionalWidgetDate(const json::Value& object, const char* key, const QString& path);
// Throws json::DecodeError unless `value` is an object.
void requireWidgetObject(const json::Value& value, const QString& path);

// The required array under `key`, each element read by Record::fromJson.
template <typename Record>
std::vector<Record> requiredWidgetList(const json::Value& object, const char* key, const QString& path) {
    const json::Value& array = json::requiredArray(object, key, path);
    const QString arrayPath = json::childPath(path, key);
    std::vector<Record> records;
    records.reserve(array.size());
    for (std::size_t index = 0; index < array.size(); ++index)
        records.push_back(
            Record::fromJson(array[index], json::indexPath(arrayPath, static_cast<qsizetype>(index))));
    return records;
}

}  // namespace orvu
