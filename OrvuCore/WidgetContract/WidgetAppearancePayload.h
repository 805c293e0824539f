#pragma once

#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class WidgetJsonWriter;

// The appearance file: the snapshot (required as a whole, lenient per key)
// and the instant of the export that wrote it. Equal over both fields.
struct WidgetAppearancePayload {
    WidgetAppearanceSnapshot appearance;
    Date exportedAt;

    void writeJson(WidgetJsonWriter& writer) const;
    // Throws json::DecodeError when "appearance" is missing, null or not an
    // object, or any part of the file is unusable.
    static WidgetAppearancePayload fromJson(const json::Value& object, const QString& path);

    bool operator==(const WidgetAppearancePayload&) const = default;
};

}  // namespace orvu
