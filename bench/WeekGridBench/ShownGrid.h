#pragma once

// The timed grid as the week page shows it: a WeekTimedGridView of the whole
// day (1400 x 1440 points) inside a scroll area whose 1400 x 900 viewport
// shows 07:00 onwards, on screen (offscreen platform), fed by host updates.
// Paints are counted as the view receives them; flushPaints() delivers the
// pending ones at once, as the event loop would at its next turn.

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <memory>
#include <optional>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "bench/Support/DenseWeek.h"
#include "bench/Support/PaintCounter.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

namespace orvu::bench {

// The process's zone is UTC (the dense week's) while a grid lives.
class ShownGrid {
public:
    static constexpr int kWidth = 1400;
    static constexpr int kViewportHeight = 900;

    explicit ShownGrid(GridTimedInputs inputs) {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        view = new WeekTimedGridView;
        view->resize(kWidth, static_cast<int>(24 * inputs.hourHeight));
        area.setFrameShape(QFrame::NoFrame);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setWidget(view);
        area.resize(kWidth, kViewportHeight);
        data.inputs = std::move(inputs);
        for (const GridTimedDay& day : std::as_const(data.inputs.days))
            for (const GridEventInput& event : day.events) data.editableEventIDs.insert(event.presentation.id);
        style = denseWeekStyle(1);
        view->hostUpdate(actions, style, data);
        area.show();
        area.verticalScrollBar()->setValue(static_cast<int>(7 * data.inputs.hourHeight));
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        flushPaints();
        view->installEventFilter(&counter);
    }
    ~ShownGrid() {
        view->removeEventFilter(&counter);
        area.hide();
        delete area.takeWidget();
        TimeZone::setCurrentForTesting(std::nullopt);
        UserDefaults::setStandardForTesting(nullptr);
    }

    // The host's update with the grid's current actions, style and data.
    void update() { view->hostUpdate(actions, style, data); }

    static void flushPaints() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

    void mouse(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, p, view->mapToGlobal(p), button, buttons, Qt::NoModifier);
        event.setTimestamp(m_time += 1000);
        QCoreApplication::sendEvent(view, &event);
    }

    // A tile of `kind` in column `column` that a press at its centre hits, at
    // least `minHeight` points tall and 40 wide, in the visible band with two
    // hours below it; none when the column has no such tile.
    std::optional<GridElement> tileIn(int column, GridElementKind kind, double minHeight) const {
        const QList<QRectF> columns = [&] {
            GridTimedInputs at = data.inputs;
            at.width = kWidth;
            return at.columns();
        }();
        if (column >= columns.size()) return std::nullopt;
        for (const GridElement& e : view->scene().elements) {
            if (e.kind != kind || !e.isInteractive || e.frame.height() < minHeight ||
                e.frame.width() < 40)
                continue;
            if (!columns[column].contains(e.frame.center())) continue;
            const double top = 7 * data.inputs.hourHeight + 60;
            if (e.frame.top() < top || e.frame.bottom() > top + kViewportHeight - 300) continue;
            if (const auto hit = view->element(e.frame.center()); hit && hit->id == e.id) return e;
        }
        return std::nullopt;
    }

    QScrollArea area;
    WeekTimedGridView* view = nullptr;  // owned by the area
    PaintCounter counter;
    WeekTimedGridActions actions;
    std::shared_ptr<const GridStyle> style;
    WeekTimedGridData data;

private:
    quint64 m_time = 1'000'000;
};

}  // namespace orvu::bench
