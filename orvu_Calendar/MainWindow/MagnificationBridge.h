#pragma once

#include <functional>

#include "orvu_Calendar/MainWindow/GestureBridge.h"

namespace orvu {

// Hands every magnification over its host to `onMagnify` as the change that
// one event carries (0.1 is ten percent larger), without taking the event
// from the widgets underneath (see GestureBridge). A touchpad pinch arrives
// as a native zoom gesture; a wheel turned with Ctrl held counts
// kMagnificationPerWheelNotch per notch, positive away from the user.
class MagnificationBridge : public GestureBridge {
    Q_OBJECT
public:
    using MagnifyHandler = std::function<void(double magnification)>;

    static constexpr double kMagnificationPerWheelNotch = 0.1;

    MagnificationBridge(QWidget* host, MagnifyHandler onMagnify);
    void setOnMagnify(MagnifyHandler onMagnify) { m_onMagnify = std::move(onMagnify); }

protected:
    bool wants(const QEvent& event) const override;
    void handle(QInputEvent& event) override;

private:
    MagnifyHandler m_onMagnify;
};

}  // namespace orvu
