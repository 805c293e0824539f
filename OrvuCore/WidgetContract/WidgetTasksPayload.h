#pragma once

#include <vector>

#include "OrvuCore/WidgetContract/WidgetTask.h"

namespace orvu {

class WidgetJsonWriter;

// The tasks file: today's and tomorrow's open tasks and the instant of the
// export run.
struct WidgetTasksPayload {
    std::vector<WidgetTask> tasks;
    Date exportedAt;

    void writeJson(WidgetJsonWriter& writer) const;
    // Throws json::DecodeError when any part of the file is unusable.
    static WidgetTasksPayload fromJson(const json::Value& object, const QString& path);
};

}  // namespace orvu
