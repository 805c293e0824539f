#pragma once

namespace orvu {

// Which day an agenda header or column shows.
enum class WidgetDayKind { today, tomorrow };

}  // namespace orvu
