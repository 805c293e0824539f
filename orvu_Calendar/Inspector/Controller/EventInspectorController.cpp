// Construction, loading, the derived values and the reactions to the store.

#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"

namespace orvu {

namespace {

std::shared_ptr<Clock> clockOf(const EventInspectorController::Environment& environment,
                               const std::shared_ptr<CalendarRepository>& repository) {
    if (environment.editor.clock) return environment.editor.clock;
    return repository->clock();
}

// The stand-in event of a draft: never stored.
std::shared_ptr<Event> makeDraftEvent(const EventInspectorController::Draft& draft, Date now) {
    // The id is the draft prefix plus a fresh UUID, so two drafts open at once do not share one. A
    // draft without an end gets its start as end, which makes a zero-length event: start 10:00 and
    // no end gives 10:00 to 10:00.
    Event::Init init;
    init.id = QString::fromLatin1(EventInspectorController::kDraftIDPrefix) +
              QUuid::createUuid().toString(QUuid::WithoutBraces);
    init.googleEventID = QString();
    init.startDate = draft.start;
    init.endDate = draft.end.value_or(draft.start);
    init.isAllDay = draft.isAllDay;
    init.eventType = QStringLiteral("default");
    init.syncState = SyncState::synced;
    init.lastModified = now;
    return std::make_shared<Event>(init);
}

// Without an account provider the list is empty, so callers can loop over it without a null check.
QStringList accountsOf(const CalendarRepository& repository) {
    if (const auto& provider = repository.accountProvider()) return provider->accounts();
    return {};
}

}  // namespace

// Opens an inspector on an existing event, which must not be null because its start date is read
// here. The debouncer's initializer reads m_environment and m_repository, so both members must be
// declared before it.
EventInspectorController::EventInspectorController(std::shared_ptr<Event> event,
                                                   QList<std::shared_ptr<Calendar>> calendars,
                                                   std::shared_ptr<CalendarRepository> repository,
                                                   Environment environment, QObject* parent)
    : QObject(parent),
      m_event(std::move(event)),
      m_repository(std::move(repository)),
      m_environment(std::move(environment)),
      m_draftID(QUuid::createUuid()),
      m_debouncer(clockOf(m_environment, m_repository)) {
    // The parameters event, repository and environment are moved from by now, so the model has to
    // be built from the members.
    m_model = std::make_unique<EventEditorModel>(m_event, m_event->startDate(), std::nullopt, false,
                                                 EventEditorEventType::event, QString(), std::move(calendars),
                                                 m_repository, m_environment.editor);
    setUp();
    observeEvent();
}

EventInspectorController::EventInspectorController(const Draft& draft,
                                                   QList<std::shared_ptr<Calendar>> calendars,
                                                   std::shared_ptr<CalendarRepository> repository,
                                                   Environment environment, QObject* parent)
    : QObject(parent),
      m_repository(std::move(repository)),
      m_environment(std::move(environment)),
      m_isDraft(true),
      m_draftID(QUuid::createUuid()),
      m_debouncer(clockOf(m_environment, m_repository)) {
    m_event = makeDraftEvent(draft, clockOf(m_environment, m_repository)->now());
    m_model = std::make_unique<EventEditorModel>(nullptr, draft.start, draft.end, draft.isAllDay,
                                                 EventEditorEventType::event, QString(), std::move(calendars),
                                                 m_repository, m_environment.editor);
    // The callback lives in the model, so it holds a guarded pointer and does nothing once the
    // controller is destroyed. The id is stored before taskCreated goes out, so a listener can
    // already read it from the controller.
    QPointer<EventInspectorController> self(this);
    m_model->setOnTaskCreated([self](const QString& taskID) {
        if (!self) return;
        self->assign(self->m_createdTaskID, std::optional<QString>(taskID), Property::createdTaskID);
        Q_EMIT self->taskCreated(taskID);
    });
    setUp();
}

EventInspectorController::~EventInspectorController() {
    // The model and its repeat draft go before this object's base: nothing
    // they announce on the way reaches the controller.
    m_model->recurrenceState().disconnect(this);
    m_model->disconnect(this);
    // The observation's callback holds a bare this pointer, so it must be cancelled before the
    // object goes.
    m_eventObservation.cancel();
    // This inspector's steps stay in the window's history, undone by the
    // repository's own undo of each write from now on.
    m_repository->undoManager().removeAllActions(this);
    m_repository->undoManager().clearHolder(this);
    if (m_quitGuard) m_quitGuard->remove(this);
    // A quit waiting on this inspector goes on without it.
    if (auto done = std::exchange(m_quitDone, {})) done(true);
}

// The common end of both constructors; it needs m_model. The snapshot in m_committed is what the
// form is later compared with: a form that differs from it counts as edited.
void EventInspectorController::setUp() {
    m_model->setFinishesOnSave(false);
    m_committed = currentFields();
    // The connection made by watchRecurrence() belongs to one recurrence draft object. When the
    // model reports that field as changed, the connection is made again on the object the model
    // returns now.
    connect(m_model.get(), &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        if (field == EventEditorModel::Field::recurrenceState) watchRecurrence();
        refreshDerived();
    });
    watchRecurrence();
    // The controller listens to its own signal, so a property change also brings the derived
    // values up to date. This does not loop, because refreshDerived() emits its own signals and
    // never changed().
    connect(this, &EventInspectorController::changed, this, [this](Property property) {
        if (property == Property::isAskingScope || property == Property::isAskingGuestNotification ||
            property == Property::pendingRSVP)
            Q_EMIT questionChanged();
        refreshDerived();
    });
    // The window's undo and redo may write the event with the lastModified
    // it had (a frozen demo clock): the form follows them all the same.
    connect(&m_repository->undoManager(), &UndoManager::stepRan, this, [this] {
        // Steps that run while m_isUndoing is set are left alone here.
        if (!m_isUndoing) windowStepDidRun();
    });
    // The remembered values start at the present state, so the first refreshDerived() announces
    // only what really differs from it.
    m_lastCanEdit = canEdit();
    m_lastSaveStatus = saveStatus();
    m_lastDraftGhost = draftGhost();
}

// The old connection is dropped first; otherwise a second call on the same draft object would run
// the handler twice for each change. On the first call there is nothing to drop, which Qt accepts.
void EventInspectorController::watchRecurrence() {
    disconnect(m_recurrenceConnection);
    m_recurrenceConnection = connect(&m_model->recurrenceState(), &EventEditorRecurrenceDraft::changed, this,
                                     [this] { recurrenceDidLoadLate(); });
}

// An occurrence's rule arrives from its series master after the form loaded.
// That is what is saved, not an edit: the snapshot takes it.
void EventInspectorController::recurrenceDidLoadLate() {
    // A rule the user has edited must stay different from the snapshot, or it would no longer
    // count as unsaved. Before loading there is no loaded snapshot to correct.
    if (!m_isLoaded || m_awaiting || m_model->recurrenceState().wasExplicitlyEdited()) return;
    const Fields current = currentFields();
    if (current.hasSameRecurrence(m_committed)) return;
    // Only the recurrence fields are copied, so an unsaved edit elsewhere in the form still shows
    // as one. Example: the snapshot says never and the master's rule turns out weekly. Without the
    // copy the untouched form would look edited, and eventDidChange() would stop reloading it.
    m_committed.recurrenceMode = current.recurrenceMode;
    m_committed.recurrenceCustomDays = current.recurrenceCustomDays;
    m_committed.recurrenceEndType = current.recurrenceEndType;
    m_committed.recurrenceEndDate = current.recurrenceEndDate;
    m_committed.recurrenceEndCount = current.recurrenceEndCount;
    Q_EMIT changed(Property::committed);
}

// Records are compared by pointer, not by id: another record object with the same id is a change
// and needs its own observation. That observation is in place before the change is announced.
void EventInspectorController::setEvent(std::shared_ptr<Event> event) {
    if (m_event == event) return;
    m_event = std::move(event);
    observeEvent();
    Q_EMIT changed(Property::event);
}

// The previous observation ends even when no new one follows. An event outside the repository's
// own context is not observed.
void EventInspectorController::observeEvent() {
    m_eventObservation.cancel();
    if (!m_event || m_event->modelContext() != &m_repository->modelContext()) return;
    m_eventObservation = m_repository->modelContext().observe(
        m_event, [this](const RecordChange& change) { eventRecordChanged(change); });
}

void EventInspectorController::eventRecordChanged(const RecordChange& change) {
    if (change.deleted || m_event->isDeleted()) {
        // The row went away: a record of the same id may stand for it now
        // (stored again under another row); otherwise the event is gone.
        const QString id = m_event->id();
        // The id was copied from the old record because the lookup goes by id, not by row.
        auto again =
            m_repository->modelContext().fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == id);
        if (again && !again->isDeleted()) {
            // The model takes the record first, since the next call moves the pointer away.
            // eventDidChange() then reloads the form from the new record unless it holds edits.
            m_model->adoptCreatedEvent(again);
            setEvent(std::move(again));
            eventDidChange();
            return;
        }
        m_eventObservation.cancel();
        // The flag makes eventGone a one-time signal however often the deletion is reported. The
        // debouncer is cancelled before the signal, so work still waiting in it is not run for a
        // row that no longer exists.
        if (!m_isGone) {
            m_isGone = true;
            m_debouncer.cancel();
            Q_EMIT eventGone();
        }
        return;
    }
    // Only a new lastModified counts as new content. A change of syncState alone leaves the form
    // as it is but still reaches refreshDerived(): after a commit, going from pending to synced
    // turns the status from saving to saved.
    if (change.fields.contains(QStringLiteral("lastModified"))) eventDidChange();
    if (change.fields.contains(QStringLiteral("syncState")) && m_event->syncState() == SyncState::failed)
        syncDidFail();
    refreshDerived();
}

// May be called again whenever the calendars change. Each call replaces the calendars, but the
// form is loaded only on the first, so later calls do not overwrite edits.
void EventInspectorController::prepare(QList<std::shared_ptr<Calendar>> calendars) {
    m_model->setCalendars(std::move(calendars));
    if (m_isDraft) m_model->applyDefaultCalendar();
    if (m_isLoaded) {
        // What may be edited follows the calendars' rights.
        refreshDerived();
        return;
    }
    // The flag is raised before the load, so a recurrence rule that arrives from here on passes
    // the guard in recurrenceDidLoadLate().
    assign(m_isLoaded, true, Property::isLoaded);
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its own frame while the closure is gone after this statement. The inspector
    // may close during the wait, hence the guarded pointer. Loading below does not wait for it;
    // until the metadata is there canEdit() answers false.
    if (!m_isDraft && m_event->requiresGoogleEventTypeMetadataHydration()) {
        [](QPointer<EventInspectorController> self, std::shared_ptr<CalendarRepository> repository,
           std::shared_ptr<Event> event) -> QCoro::Task<void> {
            const bool ready = co_await repository->prepareEventForEditing(event);
            if (ready && self) self->reloadIfUnedited();
        }(QPointer<EventInspectorController>(this), m_repository, m_event);
    }
    m_model->load();
    m_model->refreshRoomDirectory();
    if (m_isDraft) {
        // The task defaults are set before the snapshot is taken, so they do not count as edits.
        m_model->setTaskDue(m_model->startDate());
        const auto list = m_model->taskListForNewTasks();
        m_model->setTaskListID(list ? list->id() : QString());
    }
    assign(m_committed, currentFields(), Property::committed);
    refreshDerived();
}

EventInspectorController::Fields EventInspectorController::currentFields() const {
    return m_model->fields();
}

// Overwrites whatever the form holds, so the callers here first check that it is unedited. The
// snapshot must follow the load, or the freshly loaded form would count as edited.
void EventInspectorController::reload() {
    m_model->load();
    assign(m_committed, currentFields(), Property::committed);
}

void EventInspectorController::reloadIfUnedited() {
    if (m_isDraft) return;
    if (currentFields() == m_committed && !m_awaiting) reload();
    // Runs even when the form was not reloaded, since arriving metadata alone can make the event
    // editable.
    refreshDerived();
}

void EventInspectorController::eventDidChange() {
    if (m_isDraft || !m_isLoaded || m_isGone) return;
    if (m_awaiting || m_model->isResolvingRecurringMaster()) return;
    // A record carrying the stamp held in m_ownWriteStamp brings no news to the form, so it is not
    // reloaded.
    if (m_ownWriteStamp && m_event->lastModified() == *m_ownWriteStamp) return;
    // An edited form is not reloaded: its save writes only the edited
    // fields, so what the store took in the others stays.
    if (currentFields() != m_committed) return;
    reload();
}

// Has the same guards as eventDidChange() except the stamp test: an undo can bring back a
// lastModified equal to the held stamp, and the form would then miss the step.
void EventInspectorController::windowStepDidRun() {
    if (m_isDraft || !m_isLoaded || m_isGone || m_event->isDeleted()) return;
    if (m_awaiting || m_model->isResolvingRecurringMaster()) return;
    if (currentFields() != m_committed) return;
    reload();
}

// Puts the form's calendar back to the one the event is in. The snapshot gets the same id, so the
// reset does not count as an edit, and edits in other fields stay. Nothing happens when the two
// already agree.
void EventInspectorController::syncDidFail() {
    if (m_model->selectedCalendarID() == m_event->calendarID()) return;
    m_model->setSelectedCalendarID(m_event->calendarID());
    m_committed.calendarID = m_event->calendarID();
    Q_EMIT changed(Property::committed);
}

// ---- Derived values ----

std::shared_ptr<Calendar> EventInspectorController::selectedCalendar() const {
    const EventEditorModel& m = *m_model;
    if (m_isDraft) {
        // These event types choose among the status calendars, which are matched by id(); the
        // other types are matched by googleID().
        if (m.isFocusTime() || m.isOutOfOffice() || m.isWorkingLocation()) {
            for (const auto& calendar : m.statusCalendars())
                if (calendar->id() == m.selectedStatusCalendarID()) return calendar;
            return nullptr;
        }
        for (const auto& calendar : m.calendars())
            if (calendar->googleID() == m.selectedCalendarID()) return calendar;
        return nullptr;
    }
    // The event's linked calendar counts only while its Google id equals the event's calendarID.
    // If they differ, the calendarID decides and the model's list is searched.
    if (auto calendar = m_event->calendar(); calendar && calendar->googleID() == m_event->calendarID())
        return calendar;
    std::shared_ptr<Calendar> match;
    for (const auto& calendar : m.calendars()) {
        if (calendar->googleID() != m_event->calendarID()) continue;
        if (match) return nullptr;  // two calendars share the id: none is sure
        match = calendar;
    }
    return match;
}

// The calendar the form points to, which can be ahead of the event. With the event in A and B
// chosen in the form, this gives B while selectedCalendar() still gives A.
std::shared_ptr<Calendar> EventInspectorController::pendingCalendar() const {
    if (!m_isDraft && m_model->selectedCalendarID() != m_event->calendarID()) {
        for (const auto& calendar : m_model->calendars())
            if (calendar->googleID() == m_model->selectedCalendarID()) return calendar;
        return nullptr;
    }
    return selectedCalendar();
}

// With no calendar found, account and role stay empty and the event decides without them.
bool EventInspectorController::canEditDetails() const {
    const auto calendar = selectedCalendar();
    std::optional<QString> account;
    std::optional<QString> role;
    if (calendar) {
        account = calendar->accountEmail();
        role = calendar->accessRole();
    }
    return m_event->canEditDetails(account, role);
}

bool EventInspectorController::canEdit() const {
    if (m_isDraft) return true;
    // These conditions rule out editing whatever the calendar's rights are, so they come before
    // the role is looked at.
    if (m_isGone || m_event->isFromGmail() || m_event->requiresGoogleEventTypeMetadataHydration())
        return false;
    return canEditDetails();
}

// An occurrence whose mode is still never has not received its series' rule, so its repeat cannot
// be edited yet. An event that is not an occurrence may go from never to a rule.
bool EventInspectorController::canEditRecurrence() const {
    const EventEditorRecurrenceDraft& r = m_model->recurrenceState();
    return canEdit() && !r.isAdvanced() && !m_model->isBirthday() &&
           (!SeriesDayRows::isOccurrence(*m_event) || r.mode() != EventEditorRecurrenceMode::never);
}

// The first condition that holds wins, so the order is the priority: a refused save hides
// everything else, and a disabled save hides the sync state. An editable event that is pending but
// cannot be saved shows needsTitle, not saving.
InspectorSaveStatus EventInspectorController::saveStatus() const {
    if (m_isDraft) return m_model->isSavingTask() ? InspectorSaveStatus::saving : InspectorSaveStatus::idle;
    if (m_model->showRecurringMasterError() || m_isSaveRefused) return InspectorSaveStatus::failed;
    if (m_model->isResolvingRecurringMaster()) return InspectorSaveStatus::saving;
    if (canEdit() && m_model->isSaveDisabled()) return InspectorSaveStatus::needsTitle;
    // Until this inspector has committed something the status stays idle, even if the event is
    // pending for another reason.
    if (!m_hasCommitted) return InspectorSaveStatus::idle;
    switch (m_event->syncState()) {
        case SyncState::synced:
            return InspectorSaveStatus::saved;
        case SyncState::pending:
            return InspectorSaveStatus::saving;
        case SyncState::failed:
            // A send that failed leaves the change kept in the queue: it
            // waits for Google. Only a change nothing keeps is not saved.
            return m_repository->hasPendingChanges(m_event->id()) ? InspectorSaveStatus::waiting
                                                                  : InspectorSaveStatus::failed;
    }
    return InspectorSaveStatus::idle;
}

std::optional<DraftEventGhost> EventInspectorController::draftGhost() const {
    if (!m_isDraft) return std::nullopt;
    const EventEditorModel& m = *m_model;
    // m_draftID is fixed for the controller's lifetime, so successive ghosts carry the same
    // identity while their times and calendar change.
    DraftEventGhost ghost{m_draftID, m.startDate(), m.endDate(), m.isAllDay(), m.selectedCalendarID()};
    switch (m.selectedEventType()) {
        case EventEditorEventType::event:
            return ghost;
        case EventEditorEventType::task:
            // A task's ghost takes its times from the task slot, not from the event fields; a task
            // without a slot has no ghost.
            if (const auto slot = m.taskSlot()) {
                ghost.start = slot->start;
                ghost.end = slot->end;
                ghost.isAllDay = slot->isAllDay;
                return ghost;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Asks the store again instead of relying on m_isGone alone. The lookup goes by id, so a row
// stored again under the same id counts as present.
bool EventInspectorController::isEventGone() const {
    if (m_isDraft) return false;
    if (m_isGone) return true;
    if (m_event->modelContext() != &m_repository->modelContext()) return true;
    return !m_repository->modelContext().fetchFirst<Event>(Predicate::field(QStringLiteral("id")) ==
                                                           m_event->id());
}

// Addresses are lower-cased because the set compares exactly; callers must lower-case what they
// look up. The selected calendar's account is added even if the provider does not list it.
QSet<QString> EventInspectorController::selfEmails() const {
    QSet<QString> emails;
    for (const QString& account : accountsOf(*m_repository)) emails.insert(account.toLower());
    if (const auto calendar = selectedCalendar()) emails.insert(calendar->accountEmail().toLower());
    // In Google Calendar the id of an account's primary calendar is its address, so owned
    // calendars can add addresses the account list lacks.
    for (const auto& calendar : m_model->calendars())
        if (calendar->accessRole() == QLatin1String("owner")) emails.insert(calendar->googleID().toLower());
    return emails;
}

QString EventInspectorController::selfName() const {
    if (const auto calendar = selectedCalendar(); calendar && m_environment.accountDisplayName) {
        const QString name = m_environment.accountDisplayName(calendar->accountEmail());
        // A display name equal to the address tells the reader nothing, so it is treated like a
        // missing one and the translated "You" is used.
        if (!name.isEmpty() && name != calendar->accountEmail()) return name;
    }
    return QCoreApplication::translate("Inspector", "You");
}

QString EventInspectorController::accountDisplayName(const QString& account) const {
    const QString name =
        m_environment.accountDisplayName ? m_environment.accountDisplayName(account) : QString();
    return name.isEmpty() ? account : name;
}

// Without a calendar the match rests on the provider's accounts alone, with no preferred account
// and no owner right.
std::optional<EventAttendee> EventInspectorController::selfAttendee() const {
    const auto calendar = selectedCalendar();
    std::optional<QString> account;
    if (calendar) account = calendar->accountEmail();
    return EventAttendee::matchingSelf(m_event->attendees(), accountsOf(*m_repository), account,
                                       calendar && calendar->accessRole() == QLatin1String("owner"));
}

// Only one question is shown at a time. If several are open, the scope comes first, then the guest
// notification, then the reply to a recurring invitation.
std::optional<InspectorQuestion> EventInspectorController::question() const {
    if (m_isAskingScope) return InspectorQuestion::scopeQuestion();
    if (m_isAskingGuestNotification) return InspectorQuestion::guestNotificationQuestion();
    if (m_pendingRSVP) return InspectorQuestion::recurringReplyQuestion();
    return std::nullopt;
}

// Announces each derived value only when it differs from the one last announced. The new value is
// stored before its signal goes out, so a listener that leads back here finds no difference and
// the signal is not repeated.
void EventInspectorController::refreshDerived() {
    if (const bool edit = canEdit(); edit != m_lastCanEdit) {
        m_lastCanEdit = edit;
        Q_EMIT canEditChanged(edit);
    }
    if (const InspectorSaveStatus status = saveStatus(); status != m_lastSaveStatus) {
        m_lastSaveStatus = status;
        Q_EMIT saveStatusChanged(status);
    }
    if (auto ghost = draftGhost(); ghost != m_lastDraftGhost) {
        m_lastDraftGhost = ghost;
        Q_EMIT draftGhostChanged(m_lastDraftGhost);
    }
}

}  // namespace orvu
