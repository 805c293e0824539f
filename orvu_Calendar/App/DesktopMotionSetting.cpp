#include "orvu_Calendar/App/DesktopMotionSetting.h"

#include "OrvuDesktop/DesktopReduceMotion.h"

namespace orvu {

DesktopMotionSetting::DesktopMotionSetting(const DesktopReduceMotion& desktop)
    : m_setting(desktop.isReduced()) {
    QObject::connect(&desktop, &DesktopReduceMotion::isReducedChanged, &m_setting,
                     &StoredReduceMotionSetting::setReduceMotionOn);
    ReduceMotionSetting::setDesktop(&m_setting);
}

DesktopMotionSetting::~DesktopMotionSetting() {
    if (&ReduceMotionSetting::desktop() == &m_setting) ReduceMotionSetting::setDesktop(nullptr);
}

}  // namespace orvu
