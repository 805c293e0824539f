#include "orvu_Calendar/Grids/WeekTimedGridView.h"

#include <QtCore/QThreadPool>
#include <QtGui/QResizeEvent>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <latch>
#include <memory>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

// The scene of `inputs` built one day column at a time by workers of the
// global pool and the calling thread, each claiming the next unbuilt
// column, then assembled in day order. Everything a column build reads is
// shared read-only (the inputs, the own-address set, the calendar) or
// locked (the style's memo and text cache); workers that start after the
// last column was claimed touch nothing but the shared run.
GridScene buildByColumns(const GridTimedInputs& inputs, const GridStyle& style,
                         const GregorianCalendar& calendar) {
    struct Run {
        explicit Run(qsizetype count) : columns(static_cast<std::size_t>(count)), done(count) {}
        const GridTimedInputs* inputs = nullptr;
        const QSet<QString>* own = nullptr;
        const GridStyle* style = nullptr;
        const GregorianCalendar* calendar = nullptr;
        std::vector<std::optional<GridColumnScene>> columns;
        std::atomic<std::size_t> next{0};
        std::latch done;

        void work() {
            for (std::size_t i = next.fetch_add(1); i < columns.size(); i = next.fetch_add(1)) {
                const auto index = static_cast<qsizetype>(i);
                columns[i] =
                    GridTimedBuilder::column(inputs->days[index], index, *inputs, *own, *style, *calendar);
                done.count_down();
            }
        }
    };

    const QSet<QString> own = OrvuTileStateResolver::ownAddresses(inputs.accountEmails);
    auto run = std::make_shared<Run>(inputs.days.size());
    run->inputs = &inputs;
    run->own = &own;
    run->style = &style;
    run->calendar = &calendar;
    QThreadPool* pool = QThreadPool::globalInstance();
    const std::size_t helpers =
        std::min(run->columns.size() - 1, static_cast<std::size_t>(std::max(1, pool->maxThreadCount())));
    for (std::size_t i = 0; i < helpers; ++i) pool->start([run] { run->work(); });
    run->work();
    run->done.wait();

    QList<GridColumnScene> columns;
    columns.reserve(inputs.days.size());
    for (auto& column : run->columns) columns.append(std::move(*column));
    return GridTimedBuilder::assemble(inputs, columns, style, calendar);
}

}  // namespace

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
        assignScene(buildsByColumns(inputs) ? buildByColumns(inputs, *gridStyle(), calendar)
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
