#include "orvu_Calendar/MainWindow/FocusPlanGridLink.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <cmath>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Grid/GridGeometry.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Grids/FocusDragHint.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/WeekTimedGridActions.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverPlacement.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

// Hands the rest of a press that closed the plan form to the grid, until
// its button goes up. Where the window system does not pass such a press on
// (X11), the windows give the press's moves to the popover that took the
// press and has closed since, so the grid would see the press and nothing
// after it. This takes the moves at the windows and gives them to the grid;
// it ends at the release (which the window handles too, so the press is let
// go everywhere), at a move without the button or at the next press.
class PressFollower : public QObject {
public:
    explicit PressFollower(QWidget* view) : QObject(view), m_view(view) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        if (!qobject_cast<QWindow*>(watched)) return false;
        if (!m_view || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)) {
            end();
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool release = type == QEvent::MouseButtonRelease;
        if (!release && !(mouse->buttons() & Qt::LeftButton)) {
            end();
            return false;
        }
        const QPointF global = mouse->globalPosition();
        QMouseEvent forwarded(type, m_view->mapFromGlobal(global), global, mouse->button(), mouse->buttons(),
                              mouse->modifiers());
        forwarded.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(m_view, &forwarded);
        if (!release) return true;
        end();
        return false;
    }

private:
    void end() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_view;
};

}  // namespace

FocusPlanGridLink::FocusPlanGridLink(Inputs inputs, QObject* parent)
    : QObject(parent), m_in(std::move(inputs)) {
    FocusPlanModel* plan = m_in.plan.get();
    if (!plan) return;
    auto rebuild = [this] {
        if (m_in.rebuild) m_in.rebuild();
    };
    connect(plan, &FocusPlanModel::rangesChanged, this, [this, rebuild] {
        refreshPlan();
        rebuild();
    });
    connect(plan, &FocusPlanModel::planChanged, this, rebuild);
    connect(plan, &FocusPlanModel::modeChanged, this, [this, rebuild] {
        // Out of the mode the pointer is the arrow again.
        if (m_in.view && m_in.plan && !m_in.plan->isModeOn()) m_in.view->setCursor(Qt::ArrowCursor);
        rebuild();
    });
    connect(plan, &FocusPlanModel::flashingIDsChanged, this, rebuild);
    connect(plan, &FocusPlanModel::isConfirmingChanged, this, &FocusPlanGridLink::confirmingChanged);
    connect(plan, &FocusPlanModel::scheduledChanged, this, &FocusPlanGridLink::scheduledChanged);
    if (m_in.view) m_hint = new FocusDragHint(plan, m_in.theme, m_in.view);
    if (m_in.presenter) m_in.presenter->setFocusPlanState(m_in.plan);
    // A page made while a selection waits (the view mode changed) shows the form.
    if (plan->isConfirming())
        QTimer::singleShot(0, this, [this] {
            if (m_in.plan && m_in.plan->isConfirming()) confirmingChanged();
        });
}

FocusPlanGridLink::~FocusPlanGridLink() = default;

void FocusPlanGridLink::route(WeekTimedGridActions& actions, const std::weak_ptr<FocusPlanModel>& plan) {
    actions.focusBegan = [plan](bool mayStart) {
        const auto shared = plan.lock();
        return shared && shared->dragChanged(mayStart);
    };
    actions.focusRanges = [plan](const QList<WeekTimedGridActions::DateRange>& ranges) {
        const auto shared = plan.lock();
        if (!shared) return;
        std::vector<FocusTimeRange> draft;
        draft.reserve(ranges.size());
        for (const auto& range : ranges) draft.push_back({range.start, range.end});
        shared->setDraftRanges(std::move(draft));
    };
    actions.focusEnded = [plan] {
        if (const auto shared = plan.lock()) shared->endDrag();
    };
    actions.focusHover = [plan](std::optional<QPointF> point, bool blocked) {
        const auto shared = plan.lock();
        if (!shared || !shared->isModeOn()) return;
        shared->setHover(point);
        shared->setHoverIsBlocked(blocked);
    };
}

void FocusPlanGridLink::apply(WeekTimedGridData& data, const FocusPlanModel* plan,
                              const GregorianCalendar& calendar) {
    if (!plan) return;
    data.isFocusSelectionMode = plan->isModeOn();
    data.inputs.focusElapsedWash = plan->isModeOn();
    data.flashingIDs = plan->flashingIDs();
    if (!plan->isModeOn()) return;
    for (GridTimedDay& day : data.inputs.days) {
        day.focusDrafts.clear();
        for (const FocusPlan::Day& planned : plan->plan().days()) {
            if (!calendar.isDateInSameDay(planned.day, day.day)) continue;
            for (const FocusTimeRange& slot : planned.slots) day.focusDrafts.append({slot.lower, slot.upper});
            break;
        }
    }
}

std::optional<QRect> FocusPlanGridLink::anchorRect(const WeekTimedGridData& data,
                                                   const std::optional<FocusTimeRange>& anchor, double width,
                                                   const GregorianCalendar& calendar) {
    if (!anchor) return std::nullopt;
    const QList<GridTimedDay>& days = data.inputs.days;
    qsizetype index = -1;
    for (qsizetype i = 0; i < days.size(); ++i)
        if (calendar.isDateInSameDay(days[i].day, anchor->lower)) {
            index = i;
            break;
        }
    if (index < 0) return std::nullopt;
    const double gutter = data.inputs.gutterWidth;
    const double column = std::max((width - gutter) / static_cast<double>(days.size()), 1.0);
    // Wall-clock hours, as the grid draws them (a clock-change day keeps its 24 rows).
    const double hourHeight = data.inputs.hourHeight;
    const double y0 = GridGeometry::yFor(anchor->lower, days[index].day, hourHeight, calendar);
    const double y1 = GridGeometry::yFor(anchor->upper, days[index].day, hourHeight, calendar);
    return QRectF(index * column + gutter, y0, column, std::max(y1 - y0, 1.0)).toAlignedRect();
}

void FocusPlanGridLink::refreshPlan() {
    if (!m_in.plan) return;
    m_in.plan->refreshPlan(m_in.candidates ? m_in.candidates() : std::vector<FocusTimeCandidate>{},
                           m_in.visibleCalendarIDs ? m_in.visibleCalendarIDs() : QSet<QString>{},
                           m_in.clock ? m_in.clock->now() : Date::distantPast());
}

void FocusPlanGridLink::scheduledChanged() {
    if (!m_in.plan || !m_in.selection) return;
    const auto& scheduled = m_in.plan->scheduled();
    if (scheduled && !scheduled->ids.isEmpty()) m_in.selection->setSelectedEventID(scheduled->ids.first());
}

void FocusPlanGridLink::confirmingChanged() {
    GridPopoverPresenter* presenter = m_in.presenter;
    if (!presenter || !m_in.plan) return;
    if (!m_in.plan->isConfirming()) {
        if (presenter->presented() == GridPopoverPresenter::Presented::focusPlan())
            presenter->closeSilently();
        return;
    }
    refreshPlan();
    if (InspectorEditorSetting::isOn(m_in.defaults.get())) return;
    // A page on its way out (the view mode changed) leaves the form to the new one.
    if (!m_in.view || !m_in.view->isVisible() || !m_in.makeForm) return;
    const auto rect =
        anchorRect(m_in.view->data(), m_in.plan->anchorRange(), m_in.view->width(), m_in.view->calendar());
    if (!rect) return;
    const FocusPlanFormFactory makeForm = m_in.makeForm;
    presenter->setFocusPlanFactory([makeForm](FocusPlanState&, PresentationCloser) {
        return makeForm(FocusPlanForm::Style::popover, nullptr);
    });
    presenter->showFocusPlan(*rect, m_in.view);
    const std::weak_ptr<FocusPlanModel> plan = m_in.plan;
    // A press on the grid that closes the form starts the next range at
    // once: the grid takes it as soon as the form has let the selection go
    // (the window system may not pass it on at all), and the rest of the
    // drag follows it there.
    auto press = std::make_shared<std::optional<std::pair<QPoint, quint64>>>();
    if (PopoverHost* host = presenter->popover()) {
        const QPointer<WeekTimedGridView> view = m_in.view;
        connect(host, &PopoverHost::pressedOutside, this,
                [host, view, press](QPoint global, quint64 timestamp) {
                    if (!view || !view->isVisible() || !view->rect().contains(view->mapFromGlobal(global)))
                        return;
                    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
                    host->setAttribute(Qt::WA_NoMouseReplay);
                    *press = std::pair(global, timestamp);
                });
    }
    presenter->setOnDismiss([plan, press, view = QPointer<WeekTimedGridView>(m_in.view)] {
        if (const auto shared = plan.lock()) shared->clear();
        if (!*press || !view) return;
        const auto [global, timestamp] = **press;
        const QPointF local = view->mapFromGlobal(QPointF(global));
        QMouseEvent replayed(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                             QGuiApplication::keyboardModifiers());
        replayed.setTimestamp(timestamp);
        QCoreApplication::sendEvent(view, &replayed);
        new PressFollower(view);
    });
}

}  // namespace orvu
