#pragma once

namespace orvu {

class UserDefaults;

// The View > Inspector Editor switch: with it on, events and tasks open for
// editing in the right sidebar's inspector (a click inspects, a new event is
// a draft there) instead of in popovers and the editor sheet. It lives in the
// standard defaults under kKey as a bool; absent is off. Readers ask isOn()
// at each use, so a change applies to the next click without a restart.
//
//   if (InspectorEditorSetting::isOn(defaults.get())) inspect(event);
//   else openEditor(event);
struct InspectorEditorSetting {
    static constexpr const char* kKey = "rightSidebar.inspectorEditor";

    // The plain bool read of kKey (a stored number or text reads as the
    // defaults' boolValue says); off without defaults or without a value.
    static bool isOn(const UserDefaults* defaults);
};

}  // namespace orvu
