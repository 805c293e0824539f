#pragma once

#include <vector>

#include "OrvuCore/WidgetContract/WidgetTask.h"

namespace orvu {

// The tasks file: today's and tomorrow's open tasks and the instant of the
// export run.
struct WidgetTasksPayload {
    std::vector<WidgetTask> tasks;
    Date exportedAt;

    json::Value toJson() const;
    // Throws json::DecodeError when any part of the file is unusable.
    static WidgetTasksPayload fromJson(const json::Value& object, const QString& path);
};

}  // namespace orvu
