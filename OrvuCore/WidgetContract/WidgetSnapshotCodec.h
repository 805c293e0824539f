#pragma once

#include <QtCore/QByteArray>
#include <optional>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetTasksPayload.h"

namespace orvu {

// The bytes of one snapshot file and its top-level record, one
// specialisation per file. encode() writes compact UTF-8 JSON with "/" as
// "\/" and dates in their shortest form (an instant of 86400 seconds is
// written 86400, not 86400.0); it throws
// json::EncodeError for a value with no JSON form (a non-finite date).
// decode() gives the whole record or nullopt, never a part of one: malformed
// JSON, another top-level shape, a required key missing, null or mistyped,
// or a date that is not finite or lies over 10,000 years from 2001. Unknown
// keys are ignored; a null optional key reads as absent. Both are pure and
// safe on any thread.
template <typename Record>
struct WidgetSnapshotCodec;

template <>
struct WidgetSnapshotCodec<WidgetPayload> {
    static constexpr const char* kFileName = "widget-events.json";
    static constexpr const char* kLabel = "events";
    static QByteArray encode(const WidgetPayload& record);
    static std::optional<WidgetPayload> decode(const QByteArray& bytes);
};

template <>
struct WidgetSnapshotCodec<WidgetCalendarPayload> {
    static constexpr const char* kFileName = "widget-calendars.json";
    static constexpr const char* kLabel = "calendars";
    static QByteArray encode(const WidgetCalendarPayload& record);
    static std::optional<WidgetCalendarPayload> decode(const QByteArray& bytes);
};

template <>
struct WidgetSnapshotCodec<WidgetTasksPayload> {
    static constexpr const char* kFileName = "widget-tasks.json";
    static constexpr const char* kLabel = "tasks";
    static QByteArray encode(const WidgetTasksPayload& record);
    static std::optional<WidgetTasksPayload> decode(const QByteArray& bytes);
};

template <>
struct WidgetSnapshotCodec<WidgetAppearancePayload> {
    static constexpr const char* kFileName = "widget-appearance.json";
    static constexpr const char* kLabel = "appearance";
    static QByteArray encode(const WidgetAppearancePayload& record);
    static std::optional<WidgetAppearancePayload> decode(const QByteArray& bytes);
};

template <>
struct WidgetSnapshotCodec<WidgetFocusPayload> {
    static constexpr const char* kFileName = WidgetFocusPayload::kFileName;
    static constexpr const char* kLabel = "focus";
    static QByteArray encode(const WidgetFocusPayload& record);
    static std::optional<WidgetFocusPayload> decode(const QByteArray& bytes);
};

}  // namespace orvu
