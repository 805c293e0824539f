/*
 * Keeps one process-wide pointer that setDesktop() swaps and desktop() reads on each call, with a
 * shared static setting as the fallback.
 */
#include "OrvuUI/Badge/ReduceMotionSetting.h"

namespace orvu {

const ReduceMotionSetting& ReduceMotionSetting::off() {
    static const StoredReduceMotionSetting setting(false);
    return setting;
}

namespace {
const ReduceMotionSetting* installedDesktop = nullptr;
}  // namespace

const ReduceMotionSetting& ReduceMotionSetting::desktop() {
    return installedDesktop ? *installedDesktop : off();
}

void ReduceMotionSetting::setDesktop(const ReduceMotionSetting* setting) {
    installedDesktop = setting;
}

void StoredReduceMotionSetting::setReduceMotionOn(bool on) {
    // m_on is updated before the signal, so a slot that reads the setting back sees the new
    // answer.
    if (on == m_on) return;
    m_on = on;
    Q_EMIT reduceMotionChanged(m_on);
}

}  // namespace orvu
