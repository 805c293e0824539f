#include "orvu_Calendar/Grids/WeekTimedGridView.h"

#include <QtCore/QThreadPool>
#include <QtGui/QResizeEvent>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridPainter.h"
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
    const GridTimedInputs inputs = inputsAtWidth(m_data);
    if (force || !m_builtInputs || !(*m_builtInputs == inputs)) {
        m_builtInputs = inputs;
        const auto prepared = std::find_if(m_prepared.begin(), m_prepared.end(), [&](const Prepared& p) {
            return p.style == gridStyle() && p.inputs == inputs &&
                   p.scene.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (prepared != m_prepared.end()) {
            ++m_preparedScenesUsed;
            GridScene scene = prepared->scene.get();
            m_prepared.erase(prepared);
            assignScene(std::move(scene));
        } else {
            ++m_builtScenes;
            const GregorianCalendar calendar = GregorianCalendar::current();
            assignScene(buildsByColumns(inputs) ? GridTimedBuilder::buildOnPool(inputs, *gridStyle(), calendar)
                                                : GridTimedBuilder::build(inputs, *gridStyle(), calendar));
        }
    }
    consumePendingFocus();
}

GridTimedInputs WeekTimedGridView::inputsAtWidth(const WeekTimedGridData& data) const {
    GridTimedInputs inputs = data.inputs;
    inputs.width = width();
    return inputs;
}

void WeekTimedGridView::prepare(const WeekTimedGridData& data) {
    if (!gridStyle() || !(width() > 0)) return;
    GridTimedInputs inputs = inputsAtWidth(data);
    std::erase_if(m_prepared, [&](const Prepared& p) { return p.style != gridStyle(); });
    if (std::any_of(m_prepared.begin(), m_prepared.end(), [&](const Prepared& p) { return p.inputs == inputs; }))
        return;
    if (m_prepared.size() >= kMaxPrepared) m_prepared.erase(m_prepared.begin());
    auto promise = std::make_shared<std::promise<GridScene>>();
    m_prepared.push_back(Prepared{inputs, gridStyle(), promise->get_future().share()});
    // The worker holds what it reads: the style, the painter and copies of
    // the inputs and the calendar.
    QThreadPool::globalInstance()->start([promise, inputs = std::move(inputs), style = gridStyle(),
                                          painter = gridPainterShared(), calendar = GregorianCalendar::current(),
                                          scale = devicePixelRatioF(), within = shownArea()] {
        GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
        if (painter) painter->prepare(scene, scale, within);
        promise->set_value(std::move(scene));
    });
}

std::optional<QRectF> WeekTimedGridView::shownArea() const {
    const QRect shown = visibleRegion().boundingRect();
    return shown.isEmpty() ? std::nullopt : std::optional<QRectF>(QRectF(shown));
}

void WeekTimedGridView::waitForPreparations() const {
    for (const Prepared& p : m_prepared) p.scene.wait();
}

bool WeekTimedGridView::buildsByColumns(const GridTimedInputs& inputs) {
    if (inputs.days.size() < 2) return false;
    qsizetype items = 0;
    for (const GridTimedDay& day : inputs.days) items += day.events.size() + day.tasks.size();
    return items >= kColumnBuildMinItems;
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
