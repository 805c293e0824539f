/*
 * Turns the window's event gestures into changes of the main window model, calls on the calendar
 * repository and posted notifications. The repository is looked up through the model on each use,
 * so a replaced one is picked up at the next action. Sidebar changes follow one pattern: ask for
 * the sidebar, copy its state, alter the copy and set it back. Time changes are previewed on the
 * event object itself, so refuseLockedTiming and withdrawOpenQuestion write old times back to undo
 * them.
 */
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QUuid>
#include <cmath>
#include <exception>
#include <type_traits>
#include <variant>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcActions, "app.quillet.orvu.MainWindow")

bool isFinite(Date date) {
    return std::isfinite(date.secondsSinceReferenceDate());
}

}  // namespace

MainWindowEventActions::MainWindowEventActions(Environment environment)
    : m_environment(std::move(environment)) {}

std::shared_ptr<CalendarRepository> MainWindowEventActions::repository() const {
    return model().repository();
}

bool MainWindowEventActions::editsInInspector() const {
    return InspectorEditorSetting::isOn(m_environment.defaults.get());
}

// Events are compared by id, not by pointer, so a second object for the event already being edited
// leaves the open editor, and whatever was typed in it, alone. The item starts at the event's own
// start date and carries no separate end.
void MainWindowEventActions::openEditor(const std::shared_ptr<Event>& event) {
    if (!event) return;
    const auto& current = model().editorItem();
    if (current && current->event() && current->event()->id() == event->id()) return;
    model().setEditorItem(EventEditorItem(event, event->startDate(), std::nullopt, false,
                                          EventEditorEventType::event, QString()));
}

void MainWindowEventActions::startNewEvent(Date start, std::optional<Date> end, bool isAllDay) {
    // NaN and both infinities are refused before any state changes. A missing end is allowed and
    // passed on as it is.
    if (!isFinite(start) || (end && !isFinite(*end))) {
        qCWarning(lcActions) << "New event ignored: its time is not a finite value";
        return;
    }
    if (!editsInInspector()) {
        model().setEditorItem(
            EventEditorItem(nullptr, start, end, isAllDay, EventEditorEventType::event, QString()));
        return;
    }
    // Deselection is posted first, so that the draft is the last thing written to the sidebar
    // state.
    notificationCenter().post(AppCommandNames::deselectCalendarEvent);
    model().askForRightSidebar();
    // Copied after askForRightSidebar, so that whatever that call changed in the state is kept
    // when the copy is set back.
    RightSidebarState state = model().rightSidebar();
    state.inspectDraft(start, end, isAllDay);
    model().setRightSidebar(std::move(state));
}

void MainWindowEventActions::inspect(const std::shared_ptr<Event>& event, bool focusTitle) {
    if (!event) return;
    // The wait from the click to the inspector settled on screen: its open,
    // or its switch from the event it showed.
    const bool switching = model().rightSidebarShows() && model().rightSidebar().isInspecting();
    // The mark begins before the sidebar is asked for, so the measured wait includes opening it.
    // `switching` has to be read before that too: once the new event is set, the state no longer
    // tells an open from a switch.
    InteractionMarks::begin(switching ? QStringLiteral("inspector.switch") : QStringLiteral("inspector.open"),
                            QStringLiteral("event"));
    model().askForRightSidebar();
    RightSidebarState state = model().rightSidebar();
    state.inspectEvent(event, focusTitle);
    model().setRightSidebar(std::move(state));
}

void MainWindowEventActions::moveEventToCalendar(const QString& eventID,
                                                 const std::shared_ptr<Calendar>& calendar) {
    // Held in a local for the whole method, so the repository stays alive through the fetch and
    // the move.
    const auto repository = this->repository();
    if (!repository || !calendar || !m_environment.modelContext) return;
    std::shared_ptr<Event> event;
    try {
        const auto found =
            m_environment.modelContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == eventID});
        if (found.empty()) return;
        // The first match is taken. Only the read is inside the try block: an exception from
        // moveEvent below would reach the caller.
        event = found.front();
    } catch (const std::exception& error) {
        qCWarning(lcActions) << "Dropped event could not be read:" << error.what();
        return;
    }
    // A drop on the calendar the event is already in ends here, before any write is asked for.
    if (event->calendarID() == calendar->googleID()) return;
    repository->moveEvent(event, calendar, RecurrentScope::thisEvent);
}

// Moves the selected date by whole units of the view mode: with -1 in the week view, 18 March
// becomes 11 March. The month view tries its scroll date first and then leaves the selection as it
// was.
void MainWindowEventActions::navigate(int steps) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    CalendarComponent unit = CalendarComponent::Day;
    switch (model().viewMode()) {
        case CalendarViewMode::day:
            unit = CalendarComponent::Day;
            break;
        case CalendarViewMode::week:
            unit = CalendarComponent::WeekOfYear;
            break;
        case CalendarViewMode::month:
            unit = CalendarComponent::Month;
            break;
    }
    if (model().viewMode() == CalendarViewMode::month) {
        if (const auto scrolled = model().monthScrollDate()) {
            // If the addition yields no date, control falls through to stepping the selected date
            // below.
            if (const auto target = calendar.adding(CalendarComponent::Month, steps, *scrolled)) {
                model().setMonthScrollTarget(*target);
                return;
            }
        }
    }
    const auto next = calendar.adding(unit, steps, model().selectedDate());
    // No representable date means no step: the selection and the scroll target both stay.
    if (!next) return;
    model().setSelectedDate(*next);
    // A month grid that reports no month in view yet (hidden, say) still
    // pages: the new month comes to its top, wherever the selected day fell.
    if (model().viewMode() == CalendarViewMode::month)
        model().setMonthScrollTarget(CalendarDates::startOfMonth(calendar, *next));
}

// The dates are set before the post, because the notification carries a render copy made from the
// event at that moment. Posting first would redraw the previewed time.
void MainWindowEventActions::revertTimingPreview(Event& event, Date start, Date end) {
    event.setStartDate(start);
    event.setEndDate(end);
    postTimingPreview(event);
}

bool MainWindowEventActions::refuseLockedTiming(Event& event, std::optional<Date> restoringStart,
                                                std::optional<Date> restoringEnd) {
    // An event whose time may change is left untouched, and the given dates are ignored.
    if (!event.timingChangeDenied()) return false;
    // Each date is restored on its own, so a caller that previewed only a new end can pass just
    // the old end.
    if (restoringStart) event.setStartDate(*restoringStart);
    if (restoringEnd) event.setEndDate(*restoringEnd);
    notificationCenter().post(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                              {{QStringLiteral("title"), event.title()},
                               {QStringLiteral("message"), event.timingFailureMessage()}});
    return true;
}

void MainWindowEventActions::withdrawOpenQuestion() {
    // The event and its old times are copied out of `pending` before the question is cleared, so
    // the revert does not depend on what the reference holds afterwards.
    const PendingOperation& pending = model().pendingOp();
    if (isNone(pending)) return;
    std::shared_ptr<Event> event;
    Date oldStart;
    Date oldEnd;
    std::visit(
        [&](const auto& asked) {
            using Asked = std::decay_t<decltype(asked)>;
            // These three questions carry an event with its old times. The other alternatives
            // leave `event` null, so they are cleared with nothing to revert. A new question that
            // previews a time has to be added here, or its preview would stay on the event.
            if constexpr (std::is_same_v<Asked, PendingOp::MoveInTimeAskNotify> ||
                          std::is_same_v<Asked, PendingOp::MoveInTimeAskScope> ||
                          std::is_same_v<Asked, PendingOp::MoveInTimeAskNotifyScoped>) {
                event = asked.event;
                oldStart = asked.oldStart;
                oldEnd = asked.oldEnd;
            }
        },
        pending);
    // Cleared before the revert, so that observers of the timing notification no longer find the
    // old question pending.
    model().setPendingOp(PendingOp::None{});
    if (event) revertTimingPreview(*event, oldStart, oldEnd);
}

// Built anew on each call with the repository of that moment, which can be null. The route follows
// the demo flag alone, not whether a repository exists.
CalendarWrites MainWindowEventActions::writes() const {
    return CalendarWrites({WriteRoute(m_environment.demoMode),
                           repository(),
                           m_environment.modelContext,
                           {m_environment.clock, m_environment.notificationCenter, {}, {}}});
}

void MainWindowEventActions::postTimingPreview(const Event& event) {
    // The payload is a CalendarRenderEvent built here from the event, so receivers read the times
    // from the notification rather than from the stored event.
    notificationCenter().post(QString::fromLatin1(CalendarRenderEvent::kTimingPreviewNotification),
                              {{QString::fromLatin1(CalendarRenderEvent::kTimingPreviewEventKey),
                                QVariant::fromValue(CalendarRenderEvent(event))}});
}

}  // namespace orvu
