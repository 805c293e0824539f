#pragma once

#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

// An indeterminate spinner (twelve fading spokes) that turns on the injected
// clock while it runs and is hidden while stopped. Main thread only.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    BusyIndicator(std::shared_ptr<Clock> clock, QWidget* parent = nullptr);
    ~BusyIndicator() override;

    bool isSpinning() const { return m_timer.has_value(); }
    // Shows the spinner and starts turning it; stop() hides it.
    void start();
    void stop();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<Clock> m_clock;
    std::optional<Clock::TimerId> m_timer;
    int m_step = 0;
};

}  // namespace orvu
