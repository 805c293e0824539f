#pragma once

#include <functional>

#include "orvu_Calendar/MainWindow/GestureBridge.h"
#include "orvu_Calendar/MainWindow/MonthScrollPagingState.h"

namespace orvu {

// Hands every scroll over its host to `onScroll` as a ScrollWheelDelta,
// without taking it from the widgets underneath (see GestureBridge).
// Touchpad pixel deltas arrive unscaled and precise; a wheel's angle delta
// counts five points per notch. Momentum scrolling after a flick reaches no
// callback, except its end, which arrives as an ended delta of zero. A wheel
// turned with Ctrl held is a zoom (MagnificationBridge) and is not passed on.
//
//   auto* bridge = new ScrollWheelBridge(page, [page](const ScrollWheelDelta& d) { page->swipe(d); });
class ScrollWheelBridge : public GestureBridge {
    Q_OBJECT
public:
    using ScrollHandler = std::function<void(const ScrollWheelDelta&)>;

    static constexpr double kPointsPerWheelNotch = 5;

    ScrollWheelBridge(QWidget* host, ScrollHandler onScroll);
    void setOnScroll(ScrollHandler onScroll) { m_onScroll = std::move(onScroll); }

protected:
    bool wants(const QEvent& event) const override;
    void handle(QInputEvent& event) override;

private:
    ScrollHandler m_onScroll;
    bool m_inMomentum = false;
};

}  // namespace orvu
