#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

// The kind of item the event editor creates or edits: an ordinary event, a
// task, or one of Google Calendar's special event types. The raw value is also
// the English label; the editor decides what to show from the two flags.
enum class EventEditorEventType { event, task, focusTime, outOfOffice, workingLocation, birthday };

// Labels and flags of EventEditorEventType. Pure; safe from any thread.
struct EventEditorEventTypes {
    static constexpr std::array<EventEditorEventType, 6> allCases = {
        EventEditorEventType::event,           EventEditorEventType::task,
        EventEditorEventType::focusTime,       EventEditorEventType::outOfOffice,
        EventEditorEventType::workingLocation, EventEditorEventType::birthday};

    // "Event", "Task", "Focus Time", "Out of Office", "Working Location", "Birthday".
    static QString rawValue(EventEditorEventType type);
    // Exactly one of the six labels (letter case and blanks count); else none.
    static std::optional<EventEditorEventType> fromRawValue(const QString& raw);
    // Shown with low emphasis: working location and birthday.
    static bool isLowEmphasis(EventEditorEventType type);
    // Exists only for Google Workspace accounts: focus time, out of office, working location.
    static bool requiresGoogleWorkspace(EventEditorEventType type);
};

}  // namespace orvu
