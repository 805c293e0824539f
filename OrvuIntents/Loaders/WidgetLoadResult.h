#pragma once

#include <optional>
#include <utility>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// What a snapshot loader hands back: the decoded value with the export time
// written in the same file, or `missing` (no folder, no file, a file that
// could not be read or decoded; the reason is never kept). An available
// empty list is a real snapshot and differs from missing. A plain value.
template <typename T>
class WidgetLoadResult {
public:
    static WidgetLoadResult available(T value, Date exportedAt) {
        return WidgetLoadResult(std::move(value), exportedAt);
    }
    static WidgetLoadResult missing() { return WidgetLoadResult(); }

    bool isAvailable() const { return m_value.has_value(); }
    // nullptr for missing.
    const T* value() const { return m_value ? &*m_value : nullptr; }
    std::optional<Date> exportedAt() const { return m_exportedAt; }

private:
    WidgetLoadResult() = default;
    WidgetLoadResult(T value, Date exportedAt) : m_value(std::move(value)), m_exportedAt(exportedAt) {}

    std::optional<T> m_value;
    std::optional<Date> m_exportedAt;
};

}  // namespace orvu
