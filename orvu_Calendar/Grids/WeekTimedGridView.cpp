#include "orvu_Calendar/Grids/WeekTimedGridView.h"

#include <QtGui/QResizeEvent>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"

namespace orvu {

WeekTimedGridView::WeekTimedGridView(QWidget* parent) : WeekSceneView(parent) {}

void WeekTimedGridView::setData(WeekTimedGridData data) {
    const bool heightChanged = data.inputs.hourHeight != m_data.inputs.hourHeight;
    m_data = std::move(data);
    if (heightChanged) updateGeometry();
}

void WeekTimedGridView::refresh(bool force) {
    if (!gridStyle()) return;
    const double width = this->width();
    if (!(width > 0)) return;
    GridTimedInputs inputs = m_data.inputs;
    inputs.width = width;
    if (force || !m_builtInputs || !(*m_builtInputs == inputs)) {
        m_builtInputs = inputs;
        const GregorianCalendar calendar = GregorianCalendar::current();
        assignScene(buildsByColumns(inputs) ? GridTimedBuilder::buildOnPool(inputs, *gridStyle(), calendar)
                                            : GridTimedBuilder::build(inputs, *gridStyle(), calendar));
    }
    consumePendingFocus();
}

bool WeekTimedGridView::buildsByColumns(const GridTimedInputs& inputs) {
    if (inputs.days.size() < 2) return false;
    qsizetype items = 0;
    for (const GridTimedDay& day : inputs.days) items += day.events.size() + day.tasks.size();
    return items >= kColumnBuildMinItems;
}

QList<QRectF> WeekTimedGridView::paintColumns() const {
    return m_builtInputs ? m_builtInputs->columns() : QList<QRectF>();
}

void WeekTimedGridView::consumePendingFocus() {
    const std::optional<QString>& pending = m_data.pendingFocusEventID;
    if (!pending) {
        m_handledFocusID.reset();
        return;
    }
    if (pending == m_handledFocusID) return;
    const auto& elements = scene().elements;
    const bool shown = std::any_of(elements.begin(), elements.end(), [&](const GridElement& element) {
        return element.id == *pending &&
               (element.kind == GridElementKind::timedTile || element.kind == GridElementKind::focusTile);
    });
    if (!shown) return;
    m_handledFocusID = pending;
    QMetaObject::invokeMethod(
        this, [this, id = *pending] { Q_EMIT focusRequested(id); }, Qt::QueuedConnection);
}

QSize WeekTimedGridView::sizeHint() const {
    const double height = m_data.inputs.height();
    return QSize(0, std::isfinite(height) && height > 0 ? static_cast<int>(std::ceil(height)) : 0);
}

void WeekTimedGridView::resizeEvent(QResizeEvent* event) {
    WeekSceneView::resizeEvent(event);
    refresh(false);
}

}  // namespace orvu
