/*
 * Puts content widgets into a popover host, one at a time, and keeps the id of the item on show in
 * step with it. A request finds the view to point at, wraps the content in a new host and ends in
 * `show`, which closes the earlier popover, records the new one and opens it at the anchor's
 * screen position. Closes arrive two ways: `closeSilently` forgets the host before closing it,
 * while a close the host starts itself comes through its `closed` signal to `popoverClosed`, which
 * runs `m_onDismiss`.
 */
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"

#include <QtWidgets/QWidget>

#include "OrvuCore/Event/Event.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/FocusPlanState.h"

namespace orvu {

GridPopoverPresenter::GridPopoverPresenter(std::shared_ptr<Clock> clock, PopoverRegistry* registry,
                                           QObject* parent)
    : QObject(parent),
      m_clock(std::move(clock)),
      m_registry(registry),
      m_focusPlan(std::make_shared<FocusPlanState>()) {}

GridPopoverPresenter::~GridPopoverPresenter() {
    // Actions still waiting after a `dismiss` are dropped here, so their timers do not outlive the
    // presenter.
    if (m_clock)
        for (const Clock::TimerId timer : m_dismissTimers) m_clock->cancelTimer(timer);
    m_onDismiss = nullptr;
    if (PopoverHost* host = m_popover.data()) {
        // Forgotten and disconnected before the close, so `popoverClosed` does not run on a
        // half-destroyed presenter.
        m_popover = nullptr;
        host->disconnect(this);
        host->closeAs(PopoverCloseReason::program);
    }
}

void GridPopoverPresenter::setFocusPlanState(std::shared_ptr<FocusPlanState> plan) {
    // A null plan is swapped for an empty one because `focusPlanState` and `showFocusPlan`
    // dereference `m_focusPlan` without a check.
    m_focusPlan = plan ? std::move(plan) : std::make_shared<FocusPlanState>();
}

void GridPopoverPresenter::setResponsivenessRecorder(std::shared_ptr<ResponsivenessRecorder> recorder) {
    m_recorder = std::move(recorder);
}

QWidget* GridPopoverPresenter::positioningView(QWidget* view) const {
    return view ? view : m_anchorView.data();
}

bool GridPopoverPresenter::present(QWidget* content, Presented presented, QRect anchor, QWidget* view,
                                   PopoverEdge arrowEdge) {
    QWidget* target = positioningView(view);
    // Ownership of `content` has already passed to this call, so a refusal has to delete it.
    if (!target) {
        delete content;
        return false;
    }
    auto* host = new PopoverHost(m_registry, target->window());
    host->setContent(content);
    show(host, std::move(presented), anchor, target, arrowEdge);
    return true;
}

void GridPopoverPresenter::show(PopoverHost* host, Presented presented, QRect anchor, QWidget* view,
                                PopoverEdge arrowEdge) {
    // Has to come before `m_popover` is set: it closes whatever `m_popover` holds, which would
    // otherwise be the new host.
    closeSilently();
    if (m_context) host->setTheme(m_context->theme);
    connect(host, &PopoverHost::closed, this, [this, host] { popoverClosed(host); });
    m_popover = host;
    // The grids' anchors are logical: where a mirrored grid shows them.
    if (const auto* grid = qobject_cast<const WeekSceneView*>(view))
        anchor = grid->shownRect(anchor).toAlignedRect();
    else if (const auto* row = qobject_cast<const MonthWeekRowView*>(view))
        anchor = row->shownRect(anchor).toAlignedRect();
    // Only the corner is mapped to the screen; the size carries over unchanged.
    host->showFor(QRect(view->mapToGlobal(anchor.topLeft()), anchor.size()), arrowEdge, view->screen());
    setPresented(std::move(presented));
    // Reset after `presentedChanged` has gone out, so a handler for this popover has to be set
    // once the show has returned.
    m_onDismiss = nullptr;
}

std::shared_ptr<Event> GridPopoverPresenter::resolve(const QString& eventID) const {
    if (!m_context || !m_context->modelContext) return nullptr;
    return CalendarEventSource(eventID).resolve(*m_context->modelContext);
}

void GridPopoverPresenter::showEventDetail(const QString& eventID, const QColor& calendarColor, QRect anchor,
                                           QWidget* view, EventAction onEdit) {
    if (!m_context || !m_eventDetailFactory) return;
    QWidget* target = positioningView(view);
    if (!target) return;
    const std::shared_ptr<Event> event = resolve(eventID);
    if (!event) return;
    if (m_recorder) m_recorder->recordAction(QStringLiteral("Event popover"));

    const QPointer<GridPopoverPresenter> self(this);
    EventPopoverContentInputs inputs;
    inputs.event = event;
    inputs.calendarColor = calendarColor;
    // Edit leaves the popover open; closing it is up to `onEdit`. The event is fetched by id at
    // the press, so one deleted meanwhile runs nothing.
    inputs.onEdit = [self, eventID, onEdit = std::move(onEdit)] {
        if (!self || !onEdit) return;
        if (const std::shared_ptr<Event> live = self->resolve(eventID)) onEdit(*live);
    };
    // The actions of the context the card was built with, as the host lent them.
    inputs.onDelete = [self, eventID, actions = m_context->actions] {
        // Looked up before the close, and held by the shared pointer until the delete action has
        // run.
        const std::shared_ptr<Event> live = self ? self->resolve(eventID) : nullptr;
        if (self) self->closeSilently();
        if (live && actions && actions->deleteEvent()) actions->deleteEvent()(*live);
    };
    inputs.onRSVP = [self, eventID, actions = m_context->actions](const QString& status,
                                                                  RecurrentScope scope) {
        // An answer without a repository, or for an event that is gone, is dropped, but the card
        // still closes.
        if (self && actions && actions->repository())
            if (const std::shared_ptr<Event> live = self->resolve(eventID))
                actions->repository()->respondToEvent(live, status, scope);
        if (self) self->closeSilently();
    };
    inputs.closer = closer();
    QWidget* content = m_eventDetailFactory(inputs);
    auto* host = new PopoverHost(m_registry, target->window());
    host->setObjectName(QStringLiteral("gridEventDetail"));
    host->setContent(content);
    show(host, Presented::event(eventID), anchor, target, PopoverEdge::leading);
}

void GridPopoverPresenter::showFocusPlan(QRect anchor, QWidget* view) {
    // The view is checked before the factory runs, so no form is built that `present` would have
    // to delete at once.
    if (!m_focusPlanFactory || !m_focusPlan->hasPlan() || !positioningView(view)) return;
    present(m_focusPlanFactory(*m_focusPlan, closer()), Presented::focusPlan(), anchor, view,
            PopoverEdge::leading);
}

void GridPopoverPresenter::closeSilently() {
    PopoverHost* host = m_popover.data();
    m_popover = nullptr;
    setPresented(std::nullopt);
    m_onDismiss = nullptr;
    // Cleared before the close: the closed signal that follows finds another
    // (or no) popover and is ignored.
    if (host) host->closeAs(PopoverCloseReason::program);
}

void GridPopoverPresenter::dismiss(std::function<void()> then) {
    // Read before the close, which clears the popover and would make this false every time.
    const bool wasShown = isShown();
    closeSilently();
    if (!then) return;
    if (!wasShown || !m_clock) {
        // Queued with the presenter as receiver, so Qt drops the call if the presenter is
        // destroyed first.
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
        return;
    }
    // The id is known only once `startTimer` returns, after the closure is made, so both share it
    // through this pointer. The closure needs it to take its own entry out of `m_dismissTimers`.
    auto timer = std::make_shared<Clock::TimerId>(0);
    *timer = m_clock->startTimer(
        kDismissDelay, false, [self = QPointer<GridPopoverPresenter>(this), timer, then = std::move(then)] {
            if (!self) return;
            std::erase(self->m_dismissTimers, *timer);
            then();
        });
    m_dismissTimers.push_back(*timer);
}

bool GridPopoverPresenter::isShown() const {
    return m_popover && m_popover->isOpen();
}

void GridPopoverPresenter::setShown(bool shown) {
    if (!shown) closeSilently();
}

PresentationCloser GridPopoverPresenter::closer() {
    return [self = QPointer<GridPopoverPresenter>(this)] {
        if (self) self->closeSilently();
    };
}

void GridPopoverPresenter::setPresented(std::optional<Presented> presented) {
    if (m_presented == presented) return;
    m_presented = std::move(presented);
    Q_EMIT presentedChanged();
}

void GridPopoverPresenter::popoverClosed(PopoverHost* host) {
    if (!host || host != m_popover.data()) return;  // replaced or closed by the program
    // Taken out before `presentedChanged` is emitted: a listener may show another popover, which
    // resets `m_onDismiss`, and the handler of the closed one still has to run.
    std::function<void()> onDismiss = std::exchange(m_onDismiss, nullptr);
    m_popover = nullptr;
    setPresented(std::nullopt);
    if (onDismiss) onDismiss();
}

}  // namespace orvu
