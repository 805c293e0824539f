#pragma once

#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

class PomodoroClockFont;
class PomodoroTickLabelView;
struct PomodoroWidgetModel;

// The panel's big remaining-time figure: the self-ticking time line at a
// base size (rounded semibold clock font), with a text baseline so layouts
// can line it up with ordinary text. The first and the last baseline are
// both ceil(the font's ascent) below the top. It keeps no timer state of its
// own: the line ticks by itself while its phase runs. GUI thread only.
class PomodoroTimeText : public QWidget {
    Q_OBJECT
public:
    // `fonts` (the shared cache when none) must outlive the view.
    PomodoroTimeText(std::shared_ptr<Clock> clock, double size, const AppTypography& typography,
                     QWidget* parent = nullptr, PomodoroClockFont* fonts = nullptr);

    void setModel(const PomodoroWidgetModel& model);
    void setTypography(const AppTypography& typography);
    double size() const { return m_size; }

    // Pixels from the top to the figure's baseline.
    int baseline() const;
    PomodoroTickLabelView* line() const { return m_line; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    double m_size;
    PomodoroTickLabelView* m_line = nullptr;
};

}  // namespace orvu
