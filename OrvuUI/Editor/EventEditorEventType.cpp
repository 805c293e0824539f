/*
 * Gives each editor item type a fixed English label, reads a label back through the same function,
 * and answers two yes-or-no questions by listing the types that qualify.
 */
#include "OrvuUI/Editor/EventEditorEventType.h"

namespace orvu {

QString EventEditorEventTypes::rawValue(EventEditorEventType type) {
    switch (type) {
        case EventEditorEventType::event:
            return QStringLiteral("Event");
        case EventEditorEventType::task:
            return QStringLiteral("Task");
        case EventEditorEventType::focusTime:
            return QStringLiteral("Focus Time");
        case EventEditorEventType::outOfOffice:
            return QStringLiteral("Out of Office");
        case EventEditorEventType::workingLocation:
            return QStringLiteral("Working Location");
        case EventEditorEventType::birthday:
            return QStringLiteral("Birthday");
    }
    return {};
}

std::optional<EventEditorEventType> EventEditorEventTypes::fromRawValue(const QString& raw) {
    // Comparing with rawValue() means a label changed there is at once the one accepted here, and
    // its old text then gives none.
    for (EventEditorEventType type : allCases) {
        if (rawValue(type) == raw) return type;
    }
    return std::nullopt;
}

// A type added later counts as false here and in requiresGoogleWorkspace() until it is listed.
bool EventEditorEventTypes::isLowEmphasis(EventEditorEventType type) {
    return type == EventEditorEventType::workingLocation || type == EventEditorEventType::birthday;
}

bool EventEditorEventTypes::requiresGoogleWorkspace(EventEditorEventType type) {
    return type == EventEditorEventType::focusTime || type == EventEditorEventType::outOfOffice ||
           type == EventEditorEventType::workingLocation;
}

}  // namespace orvu
