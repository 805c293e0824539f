#include "orvu_Calendar/Grids/WeekAllDayView.h"

#include <QtGui/QResizeEvent>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

WeekAllDayView::WeekAllDayView(QWidget* parent) : WeekSceneView(parent) {}

void WeekAllDayView::setData(WeekAllDayData data) {
    m_data = std::move(data);
    updateGeometry();
}

void WeekAllDayView::refresh(bool force) {
    if (!gridStyle()) return;
    const double width = this->width();
    if (!(width > 0)) return;
    GridAllDayInputs inputs{m_data.inputs.days, width, m_data.inputs.timeColumnWidth};
    if (!force && m_builtInputs && *m_builtInputs == inputs) return;
    m_builtInputs = inputs;
    assignScene(GridAllDayBuilder::build(inputs, *gridStyle(), GregorianCalendar::current()));
}

std::optional<int> WeekAllDayView::columnAt(double x) const {
    const auto count = m_data.inputs.days.size();
    if (count == 0 || !(x >= m_data.inputs.timeColumnWidth)) return std::nullopt;
    const GridAllDayInputs inputs{m_data.inputs.days, static_cast<double>(width()),
                                  m_data.inputs.timeColumnWidth};
    const double column = std::floor((x - inputs.timeColumnWidth) / std::max(inputs.columnWidth(), 1.0));
    return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(count - 1)));
}

QSize WeekAllDayView::sizeHint() const {
    if (!gridStyle()) return QSize(0, 0);
    const double height = GridAllDayBuilder::rowHeight(m_data.inputs, gridStyle()->metrics());
    return QSize(0, std::isfinite(height) && height > 0 ? static_cast<int>(std::ceil(height)) : 0);
}

void WeekAllDayView::resizeEvent(QResizeEvent* event) {
    WeekSceneView::resizeEvent(event);
    refresh(false);
}

}  // namespace orvu
