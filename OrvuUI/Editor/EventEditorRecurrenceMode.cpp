/*
 * Converts repeat modes to their English labels and back, with the reverse lookup built on the
 * forward one so that the two cannot disagree.
 */
#include "OrvuUI/Editor/EventEditorRecurrenceMode.h"

namespace orvu {

QString EventEditorRecurrenceModes::rawValue(EventEditorRecurrenceMode mode) {
    switch (mode) {
        case EventEditorRecurrenceMode::never:
            return QStringLiteral("Never");
        case EventEditorRecurrenceMode::daily:
            return QStringLiteral("Every Day");
        case EventEditorRecurrenceMode::weekly:
            return QStringLiteral("Every Week");
        case EventEditorRecurrenceMode::monthly:
            return QStringLiteral("Every Month");
        case EventEditorRecurrenceMode::yearly:
            return QStringLiteral("Every Year");
        case EventEditorRecurrenceMode::custom:
            return QStringLiteral("Custom...");
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return {};
}

std::optional<EventEditorRecurrenceMode> EventEditorRecurrenceModes::fromRawValue(const QString& raw) {
    for (EventEditorRecurrenceMode mode : allCases) {
        // The match is exact: "Never" is found, "never" is not.
        if (rawValue(mode) == raw) return mode;
    }
    return std::nullopt;
}

}  // namespace orvu
