#pragma once

#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

class PomodoroBarView;
class PomodoroClockFont;
struct PomodoroWidgetModel;

// The segmented bar of a running or paused phase: the self-ticking phase
// bar `height` high (the rest of this phase, then the later phases, cut at
// a focus block's end), with the time marks under it when asked. In the
// ready and check-in states it is hidden and takes no room. Not an
// accessibility element. It keeps no timer state: the bar ticks by itself
// while shown. GUI thread only.
class PomodoroPhaseBar : public QWidget {
    Q_OBJECT
public:
    // `fonts` (the shared cache when none) must outlive the view.
    PomodoroPhaseBar(std::shared_ptr<Clock> clock, double height, bool showsLabels,
                     const AppTypography& typography, QWidget* parent = nullptr,
                     PomodoroClockFont* fonts = nullptr);

    void setModel(const PomodoroWidgetModel& model);
    void setTypography(const AppTypography& typography);

    PomodoroBarView* bar() const { return m_bar; }

    QSize sizeHint() const override;

private:
    PomodoroBarView* m_bar = nullptr;
};

}  // namespace orvu
