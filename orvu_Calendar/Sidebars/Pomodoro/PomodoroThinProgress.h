#pragma once

#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

class PomodoroBarView;
struct PomodoroWidgetModel;

// The thin progress line of the compact layouts: the self-ticking thin bar,
// 4 high across the width it is given, the part of the phase left filled
// from the left over its track. Not an accessibility element. GUI thread
// only.
class PomodoroThinProgress : public QWidget {
    Q_OBJECT
public:
    PomodoroThinProgress(std::shared_ptr<Clock> clock, QWidget* parent = nullptr);

    void setModel(const PomodoroWidgetModel& model);
    PomodoroBarView* bar() const { return m_bar; }

private:
    PomodoroBarView* m_bar = nullptr;
};

}  // namespace orvu
