#pragma once

#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Whether the app had exported the events file: available with the export
// instant written in it, or missing. Two missing states are equal, two
// available ones when their instants are. A plain value.
class WidgetDataState {
public:
    static WidgetDataState available(Date exportedAt) { return WidgetDataState(exportedAt); }
    static WidgetDataState missing() { return WidgetDataState(); }

    bool isMissing() const { return !m_exportedAt.has_value(); }
    // nullopt for missing.
    std::optional<Date> exportedAt() const { return m_exportedAt; }

    bool operator==(const WidgetDataState&) const = default;

private:
    WidgetDataState() = default;
    explicit WidgetDataState(Date exportedAt) : m_exportedAt(exportedAt) {}

    std::optional<Date> m_exportedAt;
};

}  // namespace orvu
