#include "orvu_Calendar/MainWindow/EventActionWiring.h"

#include <qcoro/qcorotask.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/MainWindow/EventDeleteConfirmations.h"
#include "orvu_Calendar/MainWindow/EventMoveConfirmations.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/MainWindow/MainWindowPaste.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// The stored record behind a reference the grids hand over; none for an
// object no store holds.
template <typename Record>
std::shared_ptr<Record> owned(Record& record) {
    return std::static_pointer_cast<Record>(record.weak_from_this().lock());
}

}  // namespace

EventActionWiring::EventActionWiring(MainWindowEventActions& actions, EventMoveConfirmations& moves,
                                     EventDeleteConfirmations& deletes, MainWindowPaste* paste)
    : m_actions(actions),
      m_moves(moves),
      m_deletes(deletes),
      m_paste(paste),
      m_self(std::make_shared<EventActionWiring*>(this)) {}

EventActionWiring::~EventActionWiring() {
    *m_self = nullptr;
}

QCoro::Task<void> EventActionWiring::editWhenAllowed(std::shared_ptr<CalendarRepository> repository,
                                                     std::shared_ptr<Event> event,
                                                     std::shared_ptr<EventActionWiring*> self) {
    auto checking = repository->prepareEventForEditing(event);
    const bool allowed = co_await std::move(checking);
    EventActionWiring* wiring = *self;
    if (!allowed || !wiring) co_return;
    if (wiring->m_actions.editsInInspector()) {
        wiring->m_actions.inspect(event, true);
    } else {
        wiring->m_actions.openEditor(event);
    }
}

void EventActionWiring::installEventActions(std::shared_ptr<CalendarRepository> repository) {
    using W = EventActionWiring;
    const std::shared_ptr<EventActionWiring*> self = m_self;
    // Every action runs only while this wiring (and the controllers the
    // window owns with it) is alive; the handler may outlive them.
    auto guarded = [self](auto body) {
        return [self, body](auto&&... arguments) {
            if (EventActionWiring* wiring = *self) body(*wiring, arguments...);
        };
    };
    EventActionHandler& handler = m_actions.model().actions();

    handler.setRepository(repository);
    handler.setEditEvent([repository, self](Event& event) {
        const auto stored = owned(event);
        if (!stored || !repository || !*self) return;
        editWhenAllowed(repository, stored, self);
    });
    handler.setInspectEvent(guarded([](W& w, Event& event) { w.m_actions.inspect(owned(event), false); }));
    handler.setClickEmptySlot(guarded([](W& w) {
        MainWindowModel& model = w.m_actions.model();
        if (!model.rightSidebar().isInspecting()) return;
        RightSidebarState state = model.rightSidebar();
        state.closeInspector();
        model.setRightSidebar(std::move(state));
    }));
    handler.setInspectTask(guarded([](W& w, const QString& taskID, bool focusTitle) {
        MainWindowModel& model = w.m_actions.model();
        w.m_actions.notificationCenter().post(
            AppCommandNames::deselectCalendarEvent,
            {{AppCommandNames::objectKey, QString(QStringLiteral("task:") + taskID)}});
        model.askForRightSidebar();
        RightSidebarState state = model.rightSidebar();
        state.inspectTask(taskID, focusTitle);
        model.setRightSidebar(std::move(state));
    }));
    handler.setDeleteEvent(guarded([](W& w, Event& event) { w.m_deletes.requestDelete(owned(event)); }));
    handler.setMoveEvent(
        guarded([](W& w, Event& event, Date day) { w.m_moves.requestMoveToDay(owned(event), day); }));
    handler.setCreateEvent(guarded([](W& w, Date start) {
        w.m_actions.model().setSelectedDate(start);
        w.m_actions.startNewEvent(start, std::nullopt, false);
    }));
    handler.setCreateEventInRange(guarded([](W& w, Date start, Date end) {
        w.m_actions.model().setSelectedDate(start);
        w.m_actions.startNewEvent(start, end, false);
    }));
    handler.setCreateAllDayEvent(guarded([](W& w, Date day) {
        w.m_actions.model().setSelectedDate(day);
        w.m_actions.startNewEvent(GregorianCalendar::current().startOfDay(day), std::nullopt, true);
    }));
    handler.setCreateWorkingLocation(guarded([](W& w, Date day) {
        MainWindowModel& model = w.m_actions.model();
        model.setSelectedDate(day);
        model.setEditorItem(EventEditorItem(nullptr, GregorianCalendar::current().startOfDay(day),
                                            std::nullopt, true, EventEditorEventType::workingLocation,
                                            QString()));
    }));
    if (m_paste) handler.setDuplicateEvent(guarded([](W& w, Event& event) { w.m_paste->duplicate(event); }));
    // The colour of the one event: the repository's change, which keeps what
    // it was, so that Undo takes it back (in demo mode too).
    handler.setColorChange(guarded([](W& w, Event& event, const std::optional<QString>& colorID) {
        const auto repository = w.m_actions.repository();
        const auto stored = owned(event);
        if (repository && stored) repository->setEventColor(stored, colorID, RecurrentScope::thisEvent);
    }));
    handler.setColorChangeRecurrent(
        guarded([](W& w, Event& event, const std::optional<QString>& colorID, RecurrentScope scope) {
            const auto repository = w.m_actions.repository();
            const auto stored = owned(event);
            if (repository && stored) repository->setEventColor(stored, colorID, scope);
        }));
    handler.setBlockOnCalendar(guarded([](W& w, Event& event, Calendar& target) {
        MainWindowModel& model = w.m_actions.model();
        const auto stored = owned(event);
        const auto calendar = owned(target);
        if (!stored || !calendar) return;
        model.setBlockSheetItem(BlockSheetItem(
            stored, calendar, BlockSheetItem::sourceCalendarNameFor(*stored, model.allCalendars())));
    }));
    handler.setMoveToCalendar(guarded([](W& w, Event& event, Calendar& target, RecurrentScope scope) {
        const auto repository = w.m_actions.repository();
        const auto stored = owned(event);
        const auto calendar = owned(target);
        if (repository && stored && calendar) repository->moveEvent(stored, calendar, scope);
    }));
    handler.setDeleteRecurrent(guarded([](W& w, Event& event, RecurrentScope scope) {
        const auto repository = w.m_actions.repository();
        const auto stored = owned(event);
        if (repository && stored) repository->deleteRecurringEvent(stored, scope, QStringLiteral("none"));
    }));
    handler.setUnblock(guarded([](W& w, Event& event) {
        if (const auto repository = w.m_actions.repository()) repository->deleteBlockCopies(event);
    }));
    handler.setUnblockRecurrent(guarded([](W& w, Event& event, RecurrentScope scope) {
        if (const auto repository = w.m_actions.repository()) repository->deleteBlockCopies(event, scope);
    }));
    if (m_paste)
        handler.setPasteEvent(
            guarded([](W& w, Date target, bool onDay) { w.m_paste->paste(target, onDay); }));
    handler.setResizeEvent(
        guarded([](W& w, Event& event, Date newEnd) { w.m_moves.requestEndChange(owned(event), newEnd); }));
    handler.setResizeEventStart(guarded(
        [](W& w, Event& event, Date newStart) { w.m_moves.requestStartChange(owned(event), newStart); }));
    handler.setMoveEventInTime(guarded([](W& w, Event& event, Date newStart, Date newEnd) {
        w.m_moves.requestTimeChange(owned(event), newStart, newEnd);
    }));
    handler.setNavigate(guarded([](W& w, int steps) { w.m_actions.navigate(steps); }));
}

}  // namespace orvu
