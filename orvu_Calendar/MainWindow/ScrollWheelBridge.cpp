#include "orvu_Calendar/MainWindow/ScrollWheelBridge.h"

#include <QtGui/QWheelEvent>

namespace orvu {

namespace {

// Qt's angle delta of one wheel notch.
constexpr double kAngleDeltaPerNotch = 120;

ScrollGesturePhase gesturePhase(Qt::ScrollPhase phase) {
    switch (phase) {
        case Qt::ScrollBegin:
            return ScrollGesturePhase::began;
        case Qt::ScrollUpdate:
            return ScrollGesturePhase::changed;
        case Qt::ScrollEnd:
            return ScrollGesturePhase::ended;
        case Qt::NoScrollPhase:
        case Qt::ScrollMomentum:
            break;
    }
    return ScrollGesturePhase::none;
}

}  // namespace

ScrollWheelBridge::ScrollWheelBridge(QWidget* host, ScrollHandler onScroll)
    : GestureBridge(host), m_onScroll(std::move(onScroll)) {}

bool ScrollWheelBridge::wants(const QEvent& event) const {
    return event.type() == QEvent::Wheel;
}

void ScrollWheelBridge::handle(QInputEvent& event) {
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    if (wheel.modifiers().testFlag(Qt::ControlModifier)) return;
    // Only touchpads report gesture phases, and they may end with no movement.
    const bool precise = !wheel.pixelDelta().isNull() || wheel.phase() != Qt::NoScrollPhase;

    if (wheel.phase() == Qt::ScrollMomentum) {
        m_inMomentum = true;
        return;
    }
    if (m_inMomentum) {
        m_inMomentum = false;
        if (wheel.phase() == Qt::ScrollEnd) {
            if (m_onScroll) m_onScroll({0, 0, precise, ScrollGesturePhase::ended});
            return;
        }
    }

    ScrollWheelDelta delta{0, 0, precise, gesturePhase(wheel.phase())};
    if (precise) {
        delta.x = wheel.pixelDelta().x();
        delta.y = wheel.pixelDelta().y();
    } else {
        delta.x = wheel.angleDelta().x() / kAngleDeltaPerNotch * kPointsPerWheelNotch;
        delta.y = wheel.angleDelta().y() / kAngleDeltaPerNotch * kPointsPerWheelNotch;
    }
    if (m_onScroll) m_onScroll(delta);
}

}  // namespace orvu
