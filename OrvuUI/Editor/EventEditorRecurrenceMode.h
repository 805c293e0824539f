#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

// The choice of the editor's simple repeat control. The raw value is also the
// English label; what rule each mode writes is EventEditorRecurrenceRules'.
enum class EventEditorRecurrenceMode { never, daily, weekly, monthly, yearly, custom };

// Labels of EventEditorRecurrenceMode. Pure; safe from any thread.
struct EventEditorRecurrenceModes {
    static constexpr std::array<EventEditorRecurrenceMode, 6> allCases = {
        EventEditorRecurrenceMode::never,  EventEditorRecurrenceMode::daily,
        EventEditorRecurrenceMode::weekly, EventEditorRecurrenceMode::monthly,
        EventEditorRecurrenceMode::yearly, EventEditorRecurrenceMode::custom};

    // "Never", "Every Day", "Every Week", "Every Month", "Every Year", "Custom..."
    // (three full stops).
    static QString rawValue(EventEditorRecurrenceMode mode);
    static std::optional<EventEditorRecurrenceMode> fromRawValue(const QString& raw);
};

}  // namespace orvu
