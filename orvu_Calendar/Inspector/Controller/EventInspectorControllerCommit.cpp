// Saving: when a change is saved, the questions it waits for, undo, replies
// and what a quit does with an edit that is not on disk yet.

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"

namespace orvu {

// Turns edits in the form into stored writes. commitNow() compares the form with the `m_committed`
// snapshot and passes a difference to commit(), which sends it to save() or parks it in
// `m_awaiting` behind a question; drafts go to commitDraft() instead. An answer takes the parked
// fields out and runs commit() again, so one edit can pass through it several times before it is
// written. save() writes through the editor model, files the undo step and moves the snapshot
// forward. Undoing, replying and quitting first call commitBeforeLeaving(), and a quit's callback
// stays in `m_quitDone` until no question or series load is open.
void EventInspectorController::commitNow() {
    m_debouncer.cancel();
    if (!m_isLoaded || m_isGone || !canEdit() || m_awaiting) return;
    if (m_isDraft) {
        commitDraft();
        return;
    }
    Fields fields = currentFields();
    if (fields != m_committed) commit(std::move(fields), true);
}

void EventInspectorController::scheduleSave() {
    if (m_isDraft || !canEdit()) return;
    // The delayed call holds a QPointer because the controller may be destroyed before the pause
    // ends. commitNow() checks every condition again, since the item may have become uneditable or
    // gone meanwhile.
    m_debouncer.schedule([controller = QPointer<EventInspectorController>(this)] {
        if (controller) controller->commitNow();
    });
}

void EventInspectorController::commitBeforeLeaving() {
    // The titles must match exactly: if smart input wrote "Lunch" and the user made it "Lunch with
    // Team", the draft is no longer held back here.
    if (m_isDraft && m_model->automaticallyAppliedTitle() &&
        *m_model->automaticallyAppliedTitle() == m_model->title())
        return;
    commitNow();
}

void EventInspectorController::commitDraft() {
    EventEditorModel& m = *m_model;
    if (m_isDiscarded || m.isSavingTask() || m.isSaveDisabled()) return;
    // A working-location draft is not stored until a location was chosen, so merely leaving the
    // form creates nothing.
    if (m.isWorkingLocation() && !m_hasChosenLocation) return;
    // A task does not become this controller's event: the editor model saves it, and no event,
    // snapshot or draftCreated() follows here.
    if (!m.event() && m.selectedEventType() == EventEditorEventType::task) {
        m.save();
        return;
    }
    std::shared_ptr<Event> created = m.createNewEvent(editor::trimmedSpacesAndTabs(m.title()));
    // A refused or failed create leaves no stored record: the draft stays
    // and the next commit tries again.
    if (!created || !created->modelContext() || created->isDeleted()) return;
    m.adoptCreatedEvent(created);
    setEvent(created);
    assign(m_isDraft, false, Property::isDraft);
    // The snapshot is read after the model adopted the event, so the next commitNow() finds no
    // difference and does not write the new event a second time.
    assign(m_committed, currentFields(), Property::committed);
    assign(m_ownWriteStamp, std::optional<Date>(created->lastModified()), Property::ownWriteStamp);
    assign(m_hasCommitted, true, Property::hasCommitted);
    // Emitted last, so receivers find isDraft() false and committed(), ownWriteStamp() and event()
    // already describing the stored record.
    Q_EMIT draftCreated(created);
}

// Decides how a change is saved: a repeat-only change of an occurrence goes straight to the
// series, then the scope must be known, then the guest answer. It runs again from the top after
// each answer, so every check must pass once its answer is stored. `fields` is taken by value
// because it may be rewritten or moved into `m_awaiting`.
void EventInspectorController::commit(Fields fields, bool recordsUndo) {
    if (m_model->isSaveDisabled()) return;
    const bool occurrence = SeriesDayRows::isOccurrence(*m_event) && !m_model->isBirthday();
    if (occurrence && !fields.hasSameRecurrence(m_committed)) {
        // A copy of the edit with the saved repeat rule put back. If it equals the snapshot, the
        // rule was the only change, and that concerns the whole series, so no scope is asked.
        Fields withoutRepeat = fields;
        withoutRepeat.recurrenceMode = m_committed.recurrenceMode;
        withoutRepeat.recurrenceCustomDays = m_committed.recurrenceCustomDays;
        withoutRepeat.recurrenceEndType = m_committed.recurrenceEndType;
        withoutRepeat.recurrenceEndDate = m_committed.recurrenceEndDate;
        withoutRepeat.recurrenceEndCount = m_committed.recurrenceEndCount;
        if (withoutRepeat == m_committed) {
            save(fields, false, recordsUndo, true);
            return;
        }
        // With title and rule both changed and the scope thisEvent, the rule is reset and the
        // title is still saved. With allEvents both go on; with no scope yet, the whole edit
        // including the rule waits for the answer.
        if (m_scope == EventEditorModel::CommitScope::thisEvent) {
            // One occurrence cannot carry a rule of its own: the rule springs back.
            apply(withoutRepeat);
            fields = std::move(withoutRepeat);
        }
    }
    // The held edit is set before the asking flag, so whoever reacts to the flag already finds it.
    // `m_scope` is kept after the answer, which is why later edits skip this branch.
    if (occurrence && !m_scope) {
        assign(m_awaiting, std::optional<Fields>(std::move(fields)), Property::awaiting);
        assign(m_isAskingScope, true, Property::isAskingScope);
        return;
    }
    // Switching all-day on or off counts as a time change even when both dates stay the same.
    const bool timesUnchanged = fields.startDate == m_committed.startDate &&
                                fields.endDate == m_committed.endDate &&
                                fields.isAllDay == m_committed.isAllDay;
    // Moving an event with two guests from 10:00 to 11:00 is held until
    // `m_notifiesGuestsOnTimeChange` has a value; the second pass then takes the middle branch.
    // Without guests in the form there is nobody to ask about.
    if (timesUnchanged) {
        save(fields, false, recordsUndo, false);
    } else if (fields.attendees.isEmpty() || m_notifiesGuestsOnTimeChange) {
        save(fields, true, recordsUndo, false);
    } else {
        assign(m_awaiting, std::optional<Fields>(std::move(fields)), Property::awaiting);
        assign(m_isAskingGuestNotification, true, Property::isAskingGuestNotification);
    }
}

void EventInspectorController::save(const Fields& fields, bool timeChanged, bool recordsUndo,
                                    bool recurrenceOnly) {
    // A changed guest list wins over the user's answer: adding a guest while moving the time sends
    // "all" even after "don't send". With the same guests, a time change follows the answer, and
    // other changes send "none".
    const bool guestsUnchanged = fields.guestEmails() == m_committed.guestEmails();
    QString sendUpdates;
    if (guestsUnchanged && timeChanged)
        sendUpdates =
            m_notifiesGuestsOnTimeChange.value_or(false) ? QStringLiteral("all") : QStringLiteral("none");
    else
        sendUpdates = guestsUnchanged ? QStringLiteral("none") : QStringLiteral("all");
    m_model->setSendUpdatesOverride(sendUpdates);

    // Both values are taken before the write: the stamp shows afterwards whether the store
    // accepted a calendar move, and `before` is what an undo returns to.
    const Date noted = m_event->lastModified();
    const Fields before = m_committed;
    // The save's writes are one step of the window's, taken back here while
    // this inspector lives (only the fields the save changed), by the
    // writes' own undo after it has gone.
    UndoManager& window = m_repository->undoManager();
    window.beginGrouping();
    // Closes the undo group on every way out of save(), including the early returns for a refused
    // save or move. A group left open would swallow later steps of the window.
    struct CloseGroup {
        UndoManager& window;
        ~CloseGroup() { window.endGrouping(); }
    } closeGroup{window};
    // The model writes what the form holds and never sees `fields`. A caller that wants other
    // values saved must apply() them first, as commit() and takeBack() do.
    const bool saved = recurrenceOnly ? m_model->saveRecurrenceToSeries() : m_model->commit(m_scope);
    // A move of the whole series is left out of the check below: such a save may first load the
    // series' master, so this event's lastModified need not have changed yet.
    const bool seriesWide =
        SeriesDayRows::isOccurrence(*m_event) && m_scope == EventEditorModel::CommitScope::allEvents;
    const bool movesCalendar = fields.calendarID != m_committed.calendarID && !seriesWide;
    // A refused save leaves `committed` as it was and records no undo: the
    // other edits stay in the form, the header shows the failure, and the
    // next commit tries again. A refused calendar move springs back.
    assign(m_isSaveRefused, !saved, Property::isSaveRefused);
    if (!saved) {
        if (movesCalendar) m_model->setSelectedCalendarID(m_committed.calendarID);
        return;
    }
    if (movesCalendar && m_event->lastModified() == noted) {
        // The store did not take the move: the form goes back to what is saved.
        apply(m_committed);
        return;
    }
    if (fields.conferenceOption != m_model->originalConferenceOption())
        m_model->setOriginalConferenceOption(fields.conferenceOption);
    // Read back from the form instead of reusing `fields`, so the snapshot equals what the form
    // shows after the save and the next commitNow() has nothing to write.
    const Fields stored = currentFields();
    if (recordsUndo) {
        // Must run while the group is still open. The lambda holds copies of both snapshots,
        // because `m_committed` moves on with later saves.
        window.takeBackGroupWith([this, before, stored] { takeBack(before, stored); }, this);
        m_lastSave = SavedChange{before, stored};
    }
    assign(m_committed, stored, Property::committed);
    assign(m_ownWriteStamp, std::optional<Date>(m_event->lastModified()), Property::ownWriteStamp);
    assign(m_hasCommitted, true, Property::hasCommitted);
}

// Puts a whole set of values into the form without saving it. Several steps depend on order: the
// previous values follow the dates, and the location hook must run before the location itself is
// replaced.
void EventInspectorController::apply(const Fields& f) {
    EventEditorModel& m = *m_model;
    EventEditorRecurrenceDraft& r = m.recurrenceState();
    m.setTitle(f.title);
    m.setIsAllDay(f.isAllDay);
    m.setStartDate(f.startDate);
    m.setEndDate(f.endDate);
    m.setPreviousStartDate(f.startDate);
    // Keeps the remembered length in step with the restored times: 10:00 to 11:30 gives 5400
    // seconds, while a shorter or reversed span is raised to the floor. An all-day event leaves
    // the last timed length alone.
    if (!f.isAllDay)
        m.setPreviousTimedDuration(
            std::max(f.endDate.secondsSince(f.startDate), EventEditorModel::kRegularDurationFloorSeconds));
    r.updateAllDay(f.isAllDay);
    r.updateStartDate(f.startDate);
    // The comparison needs the old location, so this stands before setLocation().
    if (f.location != m.location()) locationDidChange(f.location);
    m.setLocation(f.location);
    m.setNotes(f.notes);
    m.setSelectedCalendarID(f.calendarID);
    m.setAttendees(f.attendees);
    m.setConferenceOption(f.conferenceOption);
    m.setManualConferenceLink(f.manualConferenceLink);
    m.setUseDefaultReminder(f.useDefaultReminder);
    m.setReminderMinutes(f.reminderMinutes);
    m.setTransparency(f.transparency);
    m.setVisibility(f.visibility);
    if (r.mode() != f.recurrenceMode) r.setMode(f.recurrenceMode);
    // Days can only be toggled, so only those that differ are touched: going from Monday and
    // Friday to Monday and Wednesday toggles Wednesday and Friday.
    for (const EventEditorWeekday day : EventEditorWeekdays::allCases)
        if (r.customDays().contains(day) != f.recurrenceCustomDays.contains(day)) r.toggleCustomDay(day);
    r.setEndType(f.recurrenceEndType);
    r.setEndDate(f.recurrenceEndDate);
    r.setEndCount(f.recurrenceEndCount);
    m.setSelectedStartTimeZoneID(f.startTimeZoneID);
    m.setSelectedEndTimeZoneID(f.endTimeZoneID);
    m.setSelectedTimeZoneID(f.sharedTimeZoneID);
    // Comes after the zone setters, so the repeat rule works with the calendar of the restored
    // zones.
    r.updateCalendar(m.editorCalendar());
    m.setGuestsCanModify(f.guestsCanModify);
    m.setGuestsCanInviteOthers(f.guestsCanInviteOthers);
    m.setGuestsCanSeeOtherGuests(f.guestsCanSeeOtherGuests);
    m.setFocusTimeAutoDeclineMode(f.focusTimeAutoDeclineMode);
    m.setFocusTimeDeclineMessage(f.focusTimeDeclineMessage);
    m.setFocusTimeDoNotDisturb(f.focusTimeDoNotDisturb);
    m.setOutOfOfficeAutoDeclineMode(f.outOfOfficeAutoDeclineMode);
    m.setOutOfOfficeDeclineMessage(f.outOfOfficeDeclineMessage);
    m.setOutOfOfficeUsesTime(f.outOfOfficeUsesTime);
    m.setWorkingLocationType(f.workingLocationType);
    m.setWorkingLocationCustomLabel(f.workingLocationCustomLabel);
    m.setWorkingLocationOfficeLabel(f.workingLocationOfficeLabel);
}

// ---- Undo ----

bool EventInspectorController::undo() {
    if (m_isDraft) return false;
    // Saving first makes pending typing the newest step, which is then the one undone. If that
    // save raised a question, the edit is not stored, and going on would undo an older step
    // instead.
    commitBeforeLeaving();
    if (m_awaiting) return false;
    return m_repository->undoManager().undo();
}

void EventInspectorController::takeBack(const Fields& before, const Fields& after) {
    if (m_isGone || m_event->isDeleted()) return;
    // Only the fields that save changed go back; the others keep what is saved now.
    const Fields undone = m_committed.carrying(after, before);
    const bool wasUndoing = std::exchange(m_isUndoing, true);
    // The form is filled first because the model saves from it. Passing false keeps this write
    // from replacing the undo step or `m_lastSave`.
    apply(undone);
    commit(undone, false);
    // Restores the earlier value instead of false, so a nested call does not end the outer one's
    // undoing state.
    m_isUndoing = wasUndoing;
    // This save is already taken back, so a later series failure must not revert it again.
    m_lastSave.reset();
}

bool EventInspectorController::hasUnsavedEdit() const {
    return !m_isDraft && !m_awaiting && m_isLoaded && currentFields() != m_committed;
}

bool EventInspectorController::holdsUndo() const {
    return m_isDraft || m_awaiting.has_value();
}

void EventInspectorController::revertAfterSeriesError() {
    // Taken out at once, so a second failure without a new save in between changes nothing.
    const std::optional<SavedChange> last = std::exchange(m_lastSave, std::nullopt);
    if (!last) return;
    const Fields reverted = m_committed.carrying(last->after, last->before);
    // Snapshot and form get the same values, so nothing counts as edited and no write follows.
    assign(m_committed, reverted, Property::committed);
    apply(reverted);
}

void EventInspectorController::discardDraft() {
    // commitDraft() checks this flag, so even a later commitNow() creates nothing; the rest stops
    // work already scheduled.
    assign(m_isDiscarded, true, Property::isDiscarded);
    m_debouncer.cancel();
    m_model->cancelBackgroundWork();
}

QCoro::Task<void> EventInspectorController::retry() {
    // A refused save is tried again first; then the event's queued changes
    // (its own and its series') are sent, not the rest of the queue.
    if (m_isSaveRefused) commitNow();
    // An occurrence sends two ids, its own and its series' compound id; an empty series id counts
    // as none.
    QStringList eventIDs{m_event->id()};
    if (const auto series = m_event->recurringEventID(); series && !series->isEmpty())
        eventIDs.append(Event::compoundID(m_event->calendarID(), *series));
    // The repository outlives every inspector; the controller is not touched after the wait.
    std::shared_ptr<CalendarRepository> repository = m_repository;
    co_await repository->replayPendingMutationsOf(std::move(eventIDs));
}

// ---- Questions ----

void EventInspectorController::chooseScope(EventEditorModel::CommitScope scope) {
    assign(m_scope, std::optional<EventEditorModel::CommitScope>(scope), Property::scope);
    assign(m_isAskingScope, false, Property::isAskingScope);
    // `m_awaiting` is emptied before commit() runs, because commit() may fill it again: the scope
    // answer for a moved occurrence with guests leads straight to the guest question.
    if (auto held = std::exchange(m_awaiting, std::nullopt)) {
        Q_EMIT changed(Property::awaiting);
        commit(std::move(*held), true);
    }
    finishQuitIfAnswered(false);
}

void EventInspectorController::chooseGuestNotification(bool notify) {
    assign(m_notifiesGuestsOnTimeChange, std::optional<bool>(notify), Property::notifiesGuestsOnTimeChange);
    assign(m_isAskingGuestNotification, false, Property::isAskingGuestNotification);
    if (auto held = std::exchange(m_awaiting, std::nullopt)) {
        Q_EMIT changed(Property::awaiting);
        commit(std::move(*held), true);
    }
    finishQuitIfAnswered(false);
}

void EventInspectorController::cancelPrompt() {
    // No answer is stored, so the next such change asks again. The form is reset only if an edit
    // was really held, and a waiting quit is called off.
    assign(m_isAskingScope, false, Property::isAskingScope);
    assign(m_isAskingGuestNotification, false, Property::isAskingGuestNotification);
    if (std::exchange(m_awaiting, std::nullopt)) {
        Q_EMIT changed(Property::awaiting);
        apply(m_committed);
    }
    finishQuitIfAnswered(true);
}

void EventInspectorController::answerQuestion(InspectorQuestion::Answer answer) {
    using A = InspectorQuestion::Answer;
    // The open question decides what an answer means. One that does not belong to it, such as
    // sendUpdates for a scope question, counts as Cancel.
    const auto asked = question();
    if (!asked) return;
    switch (asked->kind) {
        case InspectorQuestion::Kind::scope:
            if (answer == A::thisEvent)
                chooseScope(EventEditorModel::CommitScope::thisEvent);
            else if (answer == A::allEvents)
                chooseScope(EventEditorModel::CommitScope::allEvents);
            else
                cancelPrompt();
            return;
        case InspectorQuestion::Kind::guestNotification:
            if (answer == A::sendUpdates)
                chooseGuestNotification(true);
            else if (answer == A::dontSend)
                chooseGuestNotification(false);
            else
                cancelPrompt();
            return;
        case InspectorQuestion::Kind::recurringReply:
            if (answer == A::thisEvent)
                respond(*m_pendingRSVP, RecurrentScope::thisEvent);
            else if (answer == A::allEvents)
                respond(*m_pendingRSVP, RecurrentScope::allEvents);
            else
                clearPendingRSVP();
            return;
    }
}

// ---- Replies ----

void EventInspectorController::respondToInvitation(const QString& status) {
    if (m_isDraft) return;
    // A changed single occurrence still belongs to a series, so it asks for the scope too.
    if (!m_event->isRecurring() && !m_event->isRecurringException()) {
        respond(status, RecurrentScope::thisEvent);
        return;
    }
    assign(m_pendingRSVP, std::optional<QString>(status), Property::pendingRSVP);
}

// `status` is taken by value because answerQuestion() passes the content of `m_pendingRSVP`, which
// the first line clears.
void EventInspectorController::respond(QString status, RecurrentScope scope) {
    assign(m_pendingRSVP, std::optional<QString>(), Property::pendingRSVP);
    if (m_isDraft || m_isGone) return;
    // Edits are saved before the reply, since the guest list in the form is overwritten below.
    commitBeforeLeaving();
    m_repository->respondToEvent(m_event, status, scope);
    // The new answer is no edit of the form.
    const QList<EventAttendee> attendees = m_event->attendees();
    m_model->setAttendees(attendees);
    // Only the attendees of the snapshot are replaced, so any other field still unsaved keeps
    // counting as edited.
    m_committed.attendees = attendees;
    Q_EMIT changed(Property::committed);
}

void EventInspectorController::clearPendingRSVP() {
    assign(m_pendingRSVP, std::optional<QString>(), Property::pendingRSVP);
}

// ---- Quitting ----

void EventInspectorController::setQuitGuard(QuitGuard* guard) {
    // Returning early for the same guard avoids registering twice; otherwise the old guard is left
    // before the new one is joined.
    if (m_quitGuard == guard) return;
    if (m_quitGuard) m_quitGuard->remove(this);
    m_quitGuard = guard;
    if (guard) guard->add(this, this);
}

void EventInspectorController::prepareToQuit(std::function<void(bool mayQuit)> done) {
    // A second ask replaces the first (the guard asks once per quit).
    if (auto earlier = std::exchange(m_quitDone, {})) earlier(true);
    // The save comes before the check because it may itself raise the question the quit has to
    // wait for.
    commitBeforeLeaving();
    m_quitDone = std::move(done);
    if (m_isAskingScope || m_isAskingGuestNotification) {
        Q_EMIT questionNeedsAttention();
        return;
    }
    finishQuitIfAnswered(false);
}

// Runs after every answer and does nothing unless a quit is waiting. The callback is moved out of
// `m_quitDone` before it is called, so each quit gets one reply even if the callback leads back
// here.
void EventInspectorController::finishQuitIfAnswered(bool cancelled) {
    if (!m_quitDone) return;
    if (cancelled) {
        std::exchange(m_quitDone, {})(false);
        return;
    }
    // The scope answer may lead to the guest question.
    if (m_isAskingScope || m_isAskingGuestNotification) {
        Q_EMIT questionNeedsAttention();
        return;
    }
    // A save of the whole series first loads its master: the quit waits
    // until that save has ended.
    if (m_model->isResolvingRecurringMaster()) {
        // At most one connection is kept, however often this is reached while the series loads.
        if (!m_quitWaitsForSeries)
            m_quitWaitsForSeries = connect(
                m_model.get(), &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
                    if (field != EventEditorModel::Field::isResolvingRecurringMaster ||
                        m_model->isResolvingRecurringMaster())
                        return;
                    // Disconnects first, then checks everything again, because a question may have
                    // opened in the meantime.
                    disconnect(std::exchange(m_quitWaitsForSeries, {}));
                    finishQuitIfAnswered(false);
                });
        return;
    }
    std::exchange(m_quitDone, {})(true);
}

void EventInspectorController::commitWithoutAsking() {
    commitBeforeLeaving();
    // Nobody is there to answer: the narrowest reach, and no mail to guests
    // about a new time (added or removed guests are still told).
    if (m_isAskingScope) chooseScope(EventEditorModel::CommitScope::thisEvent);
    if (m_isAskingGuestNotification) chooseGuestNotification(false);
}

}  // namespace orvu
