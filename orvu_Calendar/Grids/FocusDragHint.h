#pragma once

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

class FocusPlanModel;

// "Drag across days to plan Focus" beside the pointer over a grid, while the
// planning mode is on, before its first drag, with no form open and the
// pointer over the grid. A regular glass capsule at its natural size laid
// over its parent (the grid), passing every mouse event through.
//
// Main thread only; the plan is held weakly.
class FocusDragHint : public QWidget {
    Q_OBJECT
public:
    static constexpr double kRightEdgeBand = 240;

    FocusDragHint(FocusPlanModel* plan, AppTheme theme, QWidget* parent);

    // The hint's top-left corner for the pointer at `pointer` over a space
    // `width` wide: 14 to its right, or 214 to its left beyond width − 240;
    // 18 below it.
    static QPointF position(QPointF pointer, double width);
    // Whether the plan's state shows the hint.
    static bool isShown(const FocusPlanModel& plan);

    QSize sizeHint() const override;
    void update();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<FocusPlanModel> m_plan;
    AppTheme m_theme;
};

}  // namespace orvu
