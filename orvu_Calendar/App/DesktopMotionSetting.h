#pragma once

#include "OrvuUI/Badge/ReduceMotionSetting.h"

namespace orvu {

class DesktopReduceMotion;

// The application's one reduce-motion setting: the desktop's answer
// (DesktopReduceMotion), followed live, installed as
// ReduceMotionSetting::desktop() for every animated view from when it is
// made until it goes. Make it before the first window. Main thread only.
//
//   DesktopReduceMotion desktop;
//   DesktopMotionSetting motion(desktop);   // views made from now on follow it
class DesktopMotionSetting {
public:
    explicit DesktopMotionSetting(const DesktopReduceMotion& desktop);
    ~DesktopMotionSetting();
    DesktopMotionSetting(const DesktopMotionSetting&) = delete;
    DesktopMotionSetting& operator=(const DesktopMotionSetting&) = delete;

    const ReduceMotionSetting& setting() const { return m_setting; }

private:
    StoredReduceMotionSetting m_setting;
};

}  // namespace orvu
