/*
 * Turns native zoom gestures and wheel turns with Ctrl held into one signed fraction per event and
 * passes it to the stored handler.
 */
#include "orvu_Calendar/MainWindow/MagnificationBridge.h"

#include <QtGui/QInputEvent>

namespace orvu {

namespace {

constexpr double kAngleDeltaPerNotch = 120;

}  // namespace

MagnificationBridge::MagnificationBridge(QWidget* host, MagnifyHandler onMagnify)
    : GestureBridge(host), m_onMagnify(std::move(onMagnify)) {}

bool MagnificationBridge::wants(const QEvent& event) const {
    return event.type() == QEvent::NativeGesture || event.type() == QEvent::Wheel;
}

void MagnificationBridge::handle(QInputEvent& event) {
    if (!m_onMagnify) return;
    if (event.type() == QEvent::NativeGesture) {
        const auto& gesture = static_cast<const QNativeGestureEvent&>(event);
        if (gesture.gestureType() == Qt::ZoomNativeGesture) m_onMagnify(gesture.value());
        return;
    }
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    if (!wheel.modifiers().testFlag(Qt::ControlModifier) || wheel.angleDelta().y() == 0) return;
    // The division is in double, so part of a notch counts too: a delta of 60 gives 60 / 120 * 0.1
    // = 0.05, and -120 gives -0.1.
    m_onMagnify(wheel.angleDelta().y() / kAngleDeltaPerNotch * kMagnificationPerWheelNotch);
}

}  // namespace orvu
