#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

// The kind of a working-location event. Raw values are the working-location
// type texts the event model stores and exchanges with Google.
enum class EventEditorWorkingLocationType { homeOffice, officeLocation, customLocation };

// Raw values, labels and symbols of EventEditorWorkingLocationType. Pure;
// safe from any thread (`title` reads the translation tables).
struct EventEditorWorkingLocationTypes {
    static constexpr std::array<EventEditorWorkingLocationType, 3> allCases = {
        EventEditorWorkingLocationType::homeOffice, EventEditorWorkingLocationType::officeLocation,
        EventEditorWorkingLocationType::customLocation};

    // "homeOffice", "officeLocation", "customLocation".
    static QString rawValue(EventEditorWorkingLocationType type);
    // Exactly one of the three raw values; else none.
    static std::optional<EventEditorWorkingLocationType> fromRawValue(const QString& raw);
    // "Home", "Office", "Other" in the current locale.
    static QString title(EventEditorWorkingLocationType type);
    // The symbol name: "house.fill", "building.2.fill", "mappin.and.ellipse".
    static QString icon(EventEditorWorkingLocationType type);
};

}  // namespace orvu
