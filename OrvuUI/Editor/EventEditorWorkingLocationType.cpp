/*
 * Converts working-location kinds to stored texts and back, and gives each its visible label and
 * symbol name. Raw values and symbol names are fixed, while labels pass through localized on each
 * call, so a label must not be stored or compared in place of a raw value.
 */
#include "OrvuUI/Editor/EventEditorWorkingLocationType.h"

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

QString EventEditorWorkingLocationTypes::rawValue(EventEditorWorkingLocationType type) {
    switch (type) {
        case EventEditorWorkingLocationType::homeOffice:
            return QStringLiteral("homeOffice");
        case EventEditorWorkingLocationType::officeLocation:
            return QStringLiteral("officeLocation");
        case EventEditorWorkingLocationType::customLocation:
            return QStringLiteral("customLocation");
    }
    return {};
}

std::optional<EventEditorWorkingLocationType> EventEditorWorkingLocationTypes::fromRawValue(
    const QString& raw) {
    for (EventEditorWorkingLocationType type : allCases) {
        // Case counts, so "homeoffice" gives nothing; a new kind must also join allCases to be
        // found here.
        if (rawValue(type) == raw) return type;
    }
    return std::nullopt;
}

QString EventEditorWorkingLocationTypes::title(EventEditorWorkingLocationType type) {
    switch (type) {
        case EventEditorWorkingLocationType::homeOffice:
            return localized("OrvuUI", QStringLiteral("Home"));
        case EventEditorWorkingLocationType::officeLocation:
            return localized("OrvuUI", QStringLiteral("Office"));
        case EventEditorWorkingLocationType::customLocation:
            // The label differs from the raw value: customLocation is shown as Other.
            return localized("OrvuUI", QStringLiteral("Other"));
    }
    return {};
}

QString EventEditorWorkingLocationTypes::icon(EventEditorWorkingLocationType type) {
    switch (type) {
        case EventEditorWorkingLocationType::homeOffice:
            return QStringLiteral("house.fill");
        case EventEditorWorkingLocationType::officeLocation:
            return QStringLiteral("building.2.fill");
        case EventEditorWorkingLocationType::customLocation:
            return QStringLiteral("mappin.and.ellipse");
    }
    // Reached only by a value outside the enum, which gets an empty name.
    return {};
}

}  // namespace orvu
