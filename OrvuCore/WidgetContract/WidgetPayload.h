#pragma once

#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"

namespace orvu {

class WidgetJsonWriter;

// The events file: the exported events in ascending order of start and the
// instant of the export run.
struct WidgetPayload {
    std::vector<WidgetEvent> events;
    Date exportedAt;
    // Written by a demo run ("demo": true; absent otherwise): the events are
    // the demo's made-up ones, and its days and instants those of the demo's
    // frozen clock, which the file's readers then take as their present.
    bool demo = false;

    void writeJson(WidgetJsonWriter& writer) const;
    // Throws json::DecodeError when any part of the file is unusable.
    static WidgetPayload fromJson(const json::Value& object, const QString& path);
};

}  // namespace orvu
