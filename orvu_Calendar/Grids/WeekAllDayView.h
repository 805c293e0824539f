#pragma once

#include <optional>

#include "orvu_Calendar/Grids/WeekAllDayData.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"

namespace orvu {

// The all-day row above the timed week grid: one column per day with its
// all-day event pills, task pills and "more" labels, built by
// GridAllDayBuilder for the view's own width in the user's current
// calendar.
//
// A host update stores the data after setStyle() and then calls refresh()
// with the style's result as the force flag; a resize refreshes without
// force. An unforced refresh is skipped while the days, the width and the
// time column width equal those of the last build.
//
// Main thread only.
class WeekAllDayView : public WeekSceneView {
    Q_OBJECT

public:
    explicit WeekAllDayView(QWidget* parent = nullptr);

    const WeekAllDayData& data() const { return m_data; }
    void setData(WeekAllDayData data);

    void refresh(bool force);

    // The inputs of the last build (with the view's width), if any.
    const std::optional<GridAllDayInputs>& builtInputs() const { return m_builtInputs; }

    // The day column under x: none without days or left of the time column;
    // past the last column, the last.
    std::optional<int> columnAt(double x) const;

    // The row's height for the current data and style (0 without a style).
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WeekAllDayData m_data;
    std::optional<GridAllDayInputs> m_builtInputs;
};

}  // namespace orvu
