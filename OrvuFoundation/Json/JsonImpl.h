#pragma once

// Template definitions for Json.h; include Json.h, not this file.

namespace orvu::json {

template <typename T>
void putIfPresent(Value& object, const char* key, const std::optional<T>& value) {
    if (value.has_value()) object[key] = *value;
}

}  // namespace orvu::json
