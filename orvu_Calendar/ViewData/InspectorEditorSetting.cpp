/*
 * Reads the switch from the given defaults, testing the pointer before using it.
 */
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

bool InspectorEditorSetting::isOn(const UserDefaults* defaults) {
    return defaults && defaults->boolValue(QString::fromLatin1(kKey));
}

}  // namespace orvu
