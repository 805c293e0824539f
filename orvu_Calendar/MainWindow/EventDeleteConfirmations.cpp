/*
 * Takes a deletion from the request through at most two questions, scope first and then guests, to
 * the repository. Nothing is kept here between the steps: the event and the chosen scope travel
 * inside the model's pendingOp, and a scope or notify answer that finds a different value there
 * does nothing. The paths that asked something end in deleteEvent, which picks the repository
 * call.
 */
#include "orvu_Calendar/MainWindow/EventDeleteConfirmations.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

bool belongsToSeries(const Event& event) {
    return event.isRecurring() || event.isRecurringException();
}

}  // namespace

EventDeleteConfirmations::EventDeleteConfirmations(MainWindowEventActions& actions) : m_actions(actions) {}

void EventDeleteConfirmations::requestDelete(const std::shared_ptr<Event>& event) {
    if (!event) return;
    m_actions.withdrawOpenQuestion();
    if (belongsToSeries(*event)) {
        m_actions.model().setPendingOp(PendingOp::DeleteAskScope{event});
    } else if (event->attendees().isEmpty()) {
        if (const auto repository = m_actions.repository())
            repository->deleteEvent(event, QStringLiteral("none"));
    } else {
        // The scope is only a filler here: deleteEvent ignores it for an event outside a series.
        m_actions.model().setPendingOp(PendingOp::DeleteAskNotify{event, RecurrentScope::thisEvent});
    }
}

void EventDeleteConfirmations::onDeleteScope(RecurrentScope scope) {
    const auto* asked = std::get_if<PendingOp::DeleteAskScope>(&m_actions.model().pendingOp());
    if (!asked) return;
    // Copied out first, because setPendingOp replaces the value that asked points into.
    const auto event = asked->event;
    if (!event->attendees().isEmpty()) {
        m_actions.model().setPendingOp(PendingOp::DeleteAskNotify{event, scope});
        return;
    }
    m_actions.model().setPendingOp(PendingOp::None{});
    deleteEvent(event, scope, QStringLiteral("none"));
}

void EventDeleteConfirmations::onDeleteNotify(const QString& sendUpdates) {
    const auto* asked = std::get_if<PendingOp::DeleteAskNotify>(&m_actions.model().pendingOp());
    if (!asked) return;
    const auto event = asked->event;
    const RecurrentScope scope = asked->scope;
    // Cleared before the delete, so the question already counts as answered when the repository
    // starts its work.
    m_actions.model().setPendingOp(PendingOp::None{});
    deleteEvent(event, scope, sendUpdates);
}

void EventDeleteConfirmations::onDeleteCancel() {
    m_actions.model().setPendingOp(PendingOp::None{});
}

void EventDeleteConfirmations::deleteEvent(const std::shared_ptr<Event>& event, RecurrentScope scope,
                                           const QString& sendUpdates) {
    const auto repository = m_actions.repository();
    if (!event || !repository) return;
    // An exception occurrence takes the series call too, even if it does not recur itself.
    if (belongsToSeries(*event)) {
        repository->deleteRecurringEvent(event, scope, sendUpdates);
    } else {
        repository->deleteEvent(event, sendUpdates);
    }
}

}  // namespace orvu
