/*
 * Moves events to another day or to new times, asking about scope and guests first where needed. A
 * day move leaves the event untouched until the last answer, while a time change writes the new
 * times into the event at once as a preview and keeps the old ones in pendingOp, so its cancel and
 * failure paths have times to put back. The answers read pendingOp, clear it and hand over to a
 * save wrapped in saveWatched, which reports whether the save was accepted. Saves for a whole
 * series finish in coroutines that wait for the series master and check the shared State before
 * they touch this object again.
 */
#include "orvu_Calendar/MainWindow/EventMoveConfirmations.h"

#include <qcoro/qcorotask.h>

#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuSync/RecurringSeriesChange.h"
#include "OrvuUI/Links/AttendeeMailtoBuilder.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// Values for sendUpdates: kAll has every guest told, kNone has nobody told.
const QString kAll = QStringLiteral("all");
const QString kNone = QStringLiteral("none");

// A NaN or infinite date has no calendar day, so the requests and saves turn it away before any
// day arithmetic.
bool isFinite(Date date) {
    return std::isfinite(date.secondsSinceReferenceDate());
}

// An exception counts as part of the series, so moving one also asks for the scope.
bool belongsToSeries(const Event& event) {
    return event.isRecurring() || event.isRecurringException();
}
bool hasGuests(const Event& event) {
    return !event.attendees().isEmpty();
}

// Moves `event` by `days` calendar days; false (and the event unchanged)
// when its calendar cannot form the new times.
bool shiftByDays(Event& event, int days) {
    const auto moved = EventMoveConfirmations::shiftedByDays(event, days);
    if (!moved) return false;
    event.setStartDate(moved->first);
    event.setEndDate(moved->second);
    return true;
}

// The calendar days from the day that holds `from` to the day `toDay`, as
// the grids show days.
int daysBetween(Date from, Date toDay) {
    // The result is negative for an earlier day: from 10 May 15:00 to 8 May gives -2.
    return GregorianCalendar::current().dayDifference(from, toDay);
}

}  // namespace

// Shared with the series coroutines, which can outlive this object. They hold the State by
// shared_ptr and read owner after their wait; null means the object is gone.
struct EventMoveConfirmations::State {
    EventMoveConfirmations* owner = nullptr;
};

// An empty openMail is replaced by the default link opener.
EventMoveConfirmations::EventMoveConfirmations(MainWindowEventActions& actions, MailOpener openMail)
    : m_actions(actions),
      m_openMail(openMail ? std::move(openMail) : MailOpener(defaultLinkOpener())),
      m_state(std::make_shared<State>()) {
    m_state->owner = this;
}

// A coroutine that resumes after this sees null and returns without calling its done callback or
// touching m_actions.
EventMoveConfirmations::~EventMoveConfirmations() {
    m_state->owner = nullptr;
}

// The calendar whose wall clock a day move keeps. A timed event uses its own start zone, so a
// 09:00 New York event stays at 09:00 New York across a clock change, even when that day step is
// 23 hours long. All-day events, and timed ones without a zone or with a zone name that is not
// found, use the current calendar.
GregorianCalendar EventMoveConfirmations::moveCalendar(const Event& event) {
    if (!event.isAllDay())
        if (const auto zoneID = event.effectiveStartTimeZone())
            if (const auto zone = TimeZone::named(*zoneID)) return GregorianCalendar(*zone);
    return GregorianCalendar::current();
}

// Works out the new start and end without changing the event, so callers can test a move before
// they commit to it. Empty when the calendar cannot form one of the days.
std::optional<std::pair<Date, Date>> EventMoveConfirmations::shiftedByDays(const Event& event, int days) {
    const Date start = event.startDate();
    const Date end = event.endDate();
    if (days == 0) return std::pair(start, end);
    const GregorianCalendar calendar = moveCalendar(event);
    if (!event.isAllDay()) {
        const std::optional<Date> newStart = calendar.adding(CalendarComponent::Day, days, start);
        if (!newStart) return std::nullopt;
        // Only the start goes through the calendar; the end follows at the old elapsed length. An
        // event from 23:00 to 01:00 moved by one day starts at 23:00 the next day and ends 7200
        // seconds later.
        return std::pair(*newStart, newStart->addingSeconds(end.secondsSince(start)));
    }
    // All-day edges are the first instants of their days (01:00 where a day
    // has no midnight): each becomes the first instant of the day it lands on.
    const auto dayEdge = [&](Date edge) -> std::optional<Date> {
        const std::optional<Date> moved = calendar.adding(CalendarComponent::Day, days, edge);
        if (!moved) return std::nullopt;
        return calendar.startOfDay(*moved);
    };
    // The edges move separately, because adding the old length would go wrong at a clock change: a
    // 24-hour day moved onto a 23-hour day would end at 01:00 on the day after.
    const std::optional<Date> newStart = dayEdge(start);
    const std::optional<Date> newEnd = dayEdge(end);
    if (!newStart || !newEnd) return std::nullopt;
    return std::pair(*newStart, *newEnd);
}

// Puts the hour and minute of timeOf on the day that holds occurrenceStart, both read in the given
// calendar, with seconds set to zero. With timeOf Tuesday 14:30 and an occurrence on Thursday
// 09:00 the result is Thursday 14:30.
std::optional<Date> EventMoveConfirmations::sameTimeOfDay(const GregorianCalendar& calendar, Date timeOf,
                                                          Date occurrenceStart) {
    const int hour = calendar.component(CalendarComponent::Hour, timeOf);
    const int minute = calendar.component(CalendarComponent::Minute, timeOf);
    return calendar.dateBySettingHour(hour, minute, 0, calendar.startOfDay(occurrenceStart));
}

// ---- Requests ----

void EventMoveConfirmations::requestMoveToDay(const std::shared_ptr<Event>& event, Date day) {
    if (!event || !isFinite(day)) return;
    // Comes before the checks below, so they see the event with its stored times and not with
    // those of an unanswered preview.
    m_actions.withdrawOpenQuestion();
    if (m_actions.refuseLockedTiming(*event)) return;
    if (belongsToSeries(*event)) {
        // Only the target day is stored. The event keeps its times, so a cancel has nothing to
        // restore.
        m_actions.model().setPendingOp(PendingOp::MoveAskScope{event, day});
    } else if (!hasGuests(*event)) {
        moveSingleEventToDay(event, day, kNone);
    } else {
        // The event is outside any series, so thisEvent stands in for an answer and later selects
        // the single-event save.
        m_actions.model().setPendingOp(PendingOp::MoveAskNotify{event, day, RecurrentScope::thisEvent});
    }
}

void EventMoveConfirmations::requestTimeChange(const std::shared_ptr<Event>& event, Date newStart,
                                               Date newEnd) {
    requestTimedChange(event, newStart, newEnd);
}

void EventMoveConfirmations::requestEndChange(const std::shared_ptr<Event>& event, Date newEnd) {
    if (!event) return;
    // The other edge as stored, not as an unanswered question previews it.
    m_actions.withdrawOpenQuestion();
    // The start is read here, after the withdrawal, so it is the stored one.
    requestTimedChange(event, event->startDate(), newEnd);
}

void EventMoveConfirmations::requestStartChange(const std::shared_ptr<Event>& event, Date newStart) {
    if (!event) return;
    // The other edge as stored, not as an unanswered question previews it.
    m_actions.withdrawOpenQuestion();
    requestTimedChange(event, newStart, event->endDate());
}

void EventMoveConfirmations::requestTimedChange(const std::shared_ptr<Event>& event, Date newStart,
                                                Date newEnd) {
    if (!event || !isFinite(newStart) || !isFinite(newEnd)) return;
    m_actions.withdrawOpenQuestion();
    // Asked before the event takes the new times: a refusal leaves it as stored.
    if (m_actions.refuseLockedTiming(*event)) return;
    // Read after the withdrawal and before the new times go in. These values are what a cancel or
    // a failed save restores, and what the save passes on as the previous times.
    const Date oldStart = event->startDate();
    const Date oldEnd = event->endDate();
    const bool series = belongsToSeries(*event);
    const bool guests = hasGuests(*event);
    CalendarWrites writes = m_actions.writes();
    // A plain change with nowhere to save it would leave unsaved times behind.
    if (!series && !guests && !writes.writesEvents()) return;

    event->setStartDate(newStart);
    event->setEndDate(newEnd);
    if (series) {
        m_actions.model().setPendingOp(PendingOp::MoveInTimeAskScope{event, oldStart, oldEnd});
    } else if (guests) {
        m_actions.model().setPendingOp(PendingOp::MoveInTimeAskNotify{event, oldStart, oldEnd});
    } else {
        // The event already holds the new times, so the old ones are passed along. With no
        // question open there is no preview to post.
        writes.moveEvent(event, oldStart, oldEnd, kNone);
        return;
    }
    m_actions.postTimingPreview(*event);
}

// ---- Answers ----

void EventMoveConfirmations::onMoveScope(RecurrentScope scope) {
    // Doubles as the guard: a second or late answer finds another value in pendingOp and does
    // nothing.
    const auto* asked = std::get_if<PendingOp::MoveAskScope>(&m_actions.model().pendingOp());
    if (!asked) return;
    // Copies are needed, since the next setPendingOp replaces the value asked points into.
    const auto event = asked->event;
    const Date day = asked->toDay;
    // With guests the scope answer is carried into a second question, and nothing is saved yet.
    if (hasGuests(*event)) {
        m_actions.model().setPendingOp(PendingOp::MoveAskNotify{event, day, scope});
        return;
    }
    m_actions.model().setPendingOp(PendingOp::None{});
    moveEventToDay(event, day, scope, kNone);
}

void EventMoveConfirmations::onMoveNotify(const QString& sendUpdates) {
    answerMoveNotify(sendUpdates, false);
}

// Writing a message implies telling the guests, so the save goes out with kAll and the mail opens
// only once it was accepted.
void EventMoveConfirmations::onMoveNotifyWithMessage() {
    answerMoveNotify(kAll, true);
}

void EventMoveConfirmations::answerMoveNotify(const QString& sendUpdates, bool withMessage) {
    const auto* asked = std::get_if<PendingOp::MoveAskNotify>(&m_actions.model().pendingOp());
    if (!asked) return;
    const auto event = asked->event;
    const Date day = asked->toDay;
    const RecurrentScope scope = asked->scope;
    // Cleared before the save, so the dialog closes as answered and does not report a cancel.
    m_actions.model().setPendingOp(PendingOp::None{});
    moveEventToDay(event, day, scope, sendUpdates, mailAfterSave(event, withMessage));
}

// Clearing is enough, because a day move has not changed the event while its question is open.
void EventMoveConfirmations::onMoveCancel() {
    m_actions.model().setPendingOp(PendingOp::None{});
}

void EventMoveConfirmations::onMoveInTimeNotify(const QString& sendUpdates) {
    answerMoveInTimeNotify(sendUpdates, false);
}

void EventMoveConfirmations::onMoveInTimeNotifyWithMessage() {
    answerMoveInTimeNotify(kAll, true);
}

void EventMoveConfirmations::answerMoveInTimeNotify(const QString& sendUpdates, bool withMessage) {
    const auto* asked = std::get_if<PendingOp::MoveInTimeAskNotify>(&m_actions.model().pendingOp());
    if (!asked) return;
    const auto event = asked->event;
    const Date oldStart = asked->oldStart;
    const Date oldEnd = asked->oldEnd;
    // Clearing the question leaves the previewed times in the event; the save below reads them
    // from there as the new times.
    m_actions.model().setPendingOp(PendingOp::None{});
    saveWatched(
        [=, this](Done finished) {
            // The old times are passed because the event itself already shows the new ones.
            if (m_actions.refuseLockedTiming(*event, oldStart, oldEnd)) return finished(false);
            if (!m_actions.writes().moveEvent(event, oldStart, oldEnd, sendUpdates)) {
                // Without this the event would go on showing times that were not saved.
                m_actions.revertTimingPreview(*event, oldStart, oldEnd);
                return finished(false);
            }
            finished(true);
        },
        mailAfterSave(event, withMessage));
}

// Unlike onMoveCancel this must also put the previewed times back, which the withdrawal does and
// clearing pendingOp alone would not.
void EventMoveConfirmations::onMoveInTimeCancel() {
    m_actions.withdrawOpenQuestion();
}

void EventMoveConfirmations::onMoveInTimeScope(RecurrentScope scope) {
    const auto* asked = std::get_if<PendingOp::MoveInTimeAskScope>(&m_actions.model().pendingOp());
    if (!asked) return;
    const auto event = asked->event;
    const Date oldStart = asked->oldStart;
    const Date oldEnd = asked->oldEnd;
    if (hasGuests(*event)) {
        // The old times travel on to the second question, because the preview stays in the event
        // until that one is answered.
        m_actions.model().setPendingOp(PendingOp::MoveInTimeAskNotifyScoped{event, oldStart, oldEnd, scope});
        return;
    }
    m_actions.model().setPendingOp(PendingOp::None{});
    moveEventInTime(event, oldStart, oldEnd, scope, kNone);
}

void EventMoveConfirmations::onMoveInTimeScopedNotify(const QString& sendUpdates) {
    answerMoveInTimeScopedNotify(sendUpdates, false);
}

void EventMoveConfirmations::onMoveInTimeScopedNotifyWithMessage() {
    answerMoveInTimeScopedNotify(kAll, true);
}

void EventMoveConfirmations::answerMoveInTimeScopedNotify(const QString& sendUpdates, bool withMessage) {
    const auto* asked = std::get_if<PendingOp::MoveInTimeAskNotifyScoped>(&m_actions.model().pendingOp());
    if (!asked) return;
    const auto event = asked->event;
    const Date oldStart = asked->oldStart;
    const Date oldEnd = asked->oldEnd;
    const RecurrentScope scope = asked->scope;
    m_actions.model().setPendingOp(PendingOp::None{});
    moveEventInTime(event, oldStart, oldEnd, scope, sendUpdates, mailAfterSave(event, withMessage));
}

// ---- Saves ----

void EventMoveConfirmations::saveWatched(const std::function<void(Done)>& save, Done done) {
    // Runs save while listening for the repository's failure notification, then calls done with
    // true only if save accepted and no failure was posted meanwhile. The flag and the token are
    // shared pointers because a series save finishes after this function has returned. Each save
    // must call finished on the paths that should report a result, since done runs from there.
    auto refused = std::make_shared<bool>(false);
    auto watch = std::make_shared<NotificationCenter::Token>(m_actions.notificationCenter().addObserver(
        QString::fromLatin1(CalendarRepository::kEventActionFailed),
        [refused](const Notification&) { *refused = true; }));
    save([refused, watch, done](bool accepted) {
        // Listening stops before done runs, so a failure posted by what done starts no longer
        // counts.
        watch->reset();
        if (done) done(accepted && !*refused);
    });
}

EventMoveConfirmations::Done EventMoveConfirmations::mailAfterSave(const std::shared_ptr<Event>& event,
                                                                   bool withMessage) {
    // An empty callback is allowed: saveWatched tests done before calling it.
    if (!withMessage) return {};
    // Holds this without a guard. The series coroutines check State after their wait and skip the
    // callback when the object is gone.
    return [this, event](bool accepted) {
        if (accepted) openMailFor(event);
    };
}

void EventMoveConfirmations::openMailFor(const std::shared_ptr<Event>& event) {
    if (!m_openMail) return;
    // No mail opens when the builder has no address link to give for the event.
    if (const auto url = AttendeeMailtoBuilder::emailAttendeesURL(*event, std::nullopt)) m_openMail(*url);
}

void EventMoveConfirmations::moveSingleEventToDay(const std::shared_ptr<Event>& event, Date day,
                                                  const QString& sendUpdates, Done done) {
    saveWatched(
        [=, this](Done finished) {
            if (!event || !isFinite(day)) return finished(false);
            if (m_actions.refuseLockedTiming(*event)) return finished(false);
            CalendarWrites writes = m_actions.writes();
            // Checked before the shift, so an event that cannot be saved keeps its days.
            if (!writes.writesEvents()) return finished(false);
            // The day difference comes from the current calendar, as the grids show it; the shift
            // itself then runs in the event's own calendar. A start of 10 May 15:00 dropped on 13
            // May gives 3.
            const int days = daysBetween(event->startDate(), day);
            // Taken before the shift: the edit's undo puts these days back.
            const EventSnapshot before = EventSnapshot::capture(*event);
            if (!shiftByDays(*event, days)) return finished(false);
            writes.updateEvent(event, sendUpdates, before);
            finished(true);
        },
        std::move(done));
}

void EventMoveConfirmations::moveEventToDay(const std::shared_ptr<Event>& event, Date day,
                                            RecurrentScope scope, const QString& sendUpdates, Done done) {
    saveWatched(
        [=, this](Done finished) {
            if (!event || !isFinite(day)) return finished(false);
            // Checked at the request as well, but the answer can arrive much later and the save
            // may be reached by another route.
            if (m_actions.refuseLockedTiming(*event)) return finished(false);
            // Matches the dialogs, which do not offer this scope for a birthday. The event has not
            // moved yet, so there is nothing to restore.
            if (event->isBirthday() && scope == RecurrentScope::thisAndFuture) return finished(false);
            const int days = daysBetween(event->startDate(), day);
            // A trial run before anything changes. The branches below rely on it when they use the
            // shifted times of this event without testing them again.
            if (!shiftedByDays(*event, days)) return finished(false);
            const auto repository = m_actions.repository();

            // The store alone moves each stored occurrence the change takes.
            if (CalendarWrites writes = m_actions.writes(); !writes.splitsSeries()) {
                // For "this and future" the members are picked by start: with occurrences on 1, 8
                // and 15 May and the one on 8 May dragged, those on 8 and 15 May move. Without a
                // repository the list holds just the dragged event.
                QList<std::shared_ptr<Event>> moved;
                if (scope == RecurrentScope::thisEvent) {
                    moved = {event};
                } else {
                    const QList<std::shared_ptr<Event>> series =
                        repository ? repository->seriesEvents(*event) : QList<std::shared_ptr<Event>>{event};
                    for (const auto& member : series)
                        if (scope == RecurrentScope::allEvents || member == event ||
                            member->startDate() >= event->startDate())
                            moved.append(member);
                    if (moved.isEmpty()) moved = {event};
                }
                QList<CalendarRepository::EventTimeMove> moves;
                for (const auto& member : moved) {
                    // The old times must be recorded before the shift overwrites them.
                    moves.append({member, member->startDate(), member->endDate()});
                    shiftByDays(*member, days);
                }
                // This path passes kNone whatever the guests question returned.
                return finished(writes.moveEvents(moves, kNone));
            }
            if (!repository) return finished(false);

            switch (scope) {
                case RecurrentScope::thisAndFuture: {
                    const auto shifted = shiftedByDays(*event, days);
                    // The event is not shifted here: its present times go in as the old ones, and
                    // the new ones travel in the change.
                    repository->splitRecurringSeries(
                        event, event->startDate(), event->endDate(),
                        RecurringSeriesChange::time(shifted->first, shifted->second), sendUpdates);
                    return finished(true);
                }
                case RecurrentScope::allEvents:
                    // The coroutine takes over finished and calls it after the master has loaded,
                    // so it must not be called here too.
                    shiftSeriesByDays(repository, event, days, sendUpdates, m_state, std::move(finished));
                    return;
                case RecurrentScope::thisEvent: {
                    // Taken before the shift: the edit's undo puts these days back.
                    const EventSnapshot before = EventSnapshot::capture(*event);
                    shiftByDays(*event, days);
                    repository->updateEvent(event, sendUpdates, before);
                    return finished(true);
                }
            }
        },
        std::move(done));
}

void EventMoveConfirmations::moveEventInTime(const std::shared_ptr<Event>& event, Date oldStart, Date oldEnd,
                                             RecurrentScope scope, const QString& sendUpdates, Done done) {
    saveWatched(
        [=, this](Done finished) {
            // On entry the event already holds the new times from the preview, and oldStart and
            // oldEnd are the stored ones. The failure paths here therefore have times to restore,
            // which those of moveEventToDay do not.
            if (!event) return finished(false);
            if (!isFinite(oldStart) || !isFinite(oldEnd) || !isFinite(event->startDate()) ||
                !isFinite(event->endDate()))
                return finished(false);
            if (m_actions.refuseLockedTiming(*event, oldStart, oldEnd)) return finished(false);
            if (event->isBirthday() && scope == RecurrentScope::thisAndFuture) {
                m_actions.revertTimingPreview(*event, oldStart, oldEnd);
                return finished(false);
            }
            const auto repository = m_actions.repository();

            // The store alone moves each stored occurrence the change takes.
            if (CalendarWrites writes = m_actions.writes(); !writes.splitsSeries()) {
                QList<std::shared_ptr<Event>> changed;
                if (scope == RecurrentScope::thisEvent) {
                    changed = {event};
                } else {
                    const QList<std::shared_ptr<Event>> series =
                        repository ? repository->seriesEvents(*event) : QList<std::shared_ptr<Event>>{event};
                    // The dragged event is matched by identity and the rest against oldStart,
                    // because its own start is already the new one: dragged from 10:00 to 09:00,
                    // it would fail a comparison with its old start.
                    for (const auto& member : series)
                        if (scope == RecurrentScope::allEvents || member == event ||
                            member->startDate() >= oldStart)
                            changed.append(member);
                    // The dragged event must be in the list even if the series lookup did not
                    // return it, or its previewed times would stay unsaved.
                    if (!changed.contains(event)) changed.prepend(event);
                }
                // The other occurrences take the new wall-clock time on their own days.
                const GregorianCalendar calendar = GregorianCalendar::current();
                // One length for all members: dragging 09:00-10:00 to 14:00-15:30 gives 5400
                // seconds, so each changed occurrence runs from 14:00 to 15:30 on its own day.
                const double duration = event->endDate().secondsSince(event->startDate());
                QList<CalendarRepository::EventTimeMove> moves;
                for (const auto& member : changed) {
                    if (member == event) {
                        // Only the old times are recorded, since the preview has already set the
                        // new ones.
                        moves.append({event, oldStart, oldEnd});
                        continue;
                    }
                    const auto start = sameTimeOfDay(calendar, event->startDate(), member->startDate());
                    // An occurrence whose day cannot take the new time is left as it was and out
                    // of the save.
                    if (!start) continue;
                    moves.append({member, member->startDate(), member->endDate()});
                    member->setStartDate(*start);
                    member->setEndDate(start->addingSeconds(duration));
                }
                return finished(writes.moveEvents(moves, kNone));
            }
            if (!repository) {
                m_actions.revertTimingPreview(*event, oldStart, oldEnd);
                return finished(false);
            }
            switch (scope) {
                case RecurrentScope::thisAndFuture:
                    // Both pairs are needed: the old times describe the occurrence as stored, the
                    // event's present ones are the change.
                    repository->splitRecurringSeries(
                        event, oldStart, oldEnd,
                        RecurringSeriesChange::time(event->startDate(), event->endDate()), sendUpdates);
                    return finished(true);
                case RecurrentScope::allEvents:
                    changeSeriesTimeOfDay(repository, event, oldStart, oldEnd, sendUpdates, m_state,
                                          std::move(finished));
                    return;
                case RecurrentScope::thisEvent:
                    repository->moveEvent(event, oldStart, oldEnd, sendUpdates);
                    return finished(true);
            }
        },
        std::move(done));
}

// ---- Series tasks ----

QCoro::Task<void> EventMoveConfirmations::shiftSeriesByDays(std::shared_ptr<CalendarRepository> repository,
                                                            std::shared_ptr<Event> event, int days,
                                                            QString sendUpdates, std::shared_ptr<State> state,
                                                            Done done) {
    // The parameters are values, not references, because the coroutine frame outlives the call
    // that started it.
    auto loading = repository->loadSeriesMaster(event);
    const std::shared_ptr<Event> master = co_await std::move(loading);
    // The window may have closed during the wait, so nothing of the owner is used before this
    // check. There is no further wait below, so one check is enough.
    EventMoveConfirmations* owner = state->owner;
    if (!owner) co_return;
    // Without a master the move falls back to the one occurrence the user dragged.
    if (!master) {
        // Taken before the shift: the edit's undo puts these days back.
        const EventSnapshot before = EventSnapshot::capture(*event);
        if (!shiftByDays(*event, days)) {
            done(false);
            co_return;
        }
        repository->updateEvent(event, sendUpdates, before);
        done(true);
        co_return;
    }
    // The lock is checked on the master too, because that is the event the save below updates.
    if (owner->m_actions.refuseLockedTiming(*master)) {
        done(false);
        co_return;
    }
    // Each occurrence moves by the days in its own calendar, so one on the
    // far side of a clock change keeps its wall-clock time too.
    if (!shiftedByDays(*master, days)) {
        // Reached before any member has changed, so a refused move leaves the whole series in
        // place.
        done(false);
        co_return;
    }
    // Taken before the shift: the edit's undo puts the series' days back.
    const EventSnapshot before = EventSnapshot::capture(*master);
    // One timestamp for the whole pass, so the members changed together carry the same
    // modification time.
    const Date now = repository->commitDate();
    for (const auto& member : repository->seriesEvents(*master)) {
        // The master is shifted once, after the loop; shifting it here too would move it by twice
        // the days.
        if (member == master) continue;
        if (shiftByDays(*member, days)) member->setLastModified(now);
    }
    shiftByDays(*master, days);
    // The members were changed directly, so this announces their new days; the update that follows
    // names only the master.
    repository->notifyDataChanged(RefreshSource::localMutation);
    repository->updateEvent(master, sendUpdates, before);
    done(true);
}

QCoro::Task<void> EventMoveConfirmations::changeSeriesTimeOfDay(
    std::shared_ptr<CalendarRepository> repository, std::shared_ptr<Event> event, Date oldStart, Date oldEnd,
    QString sendUpdates, std::shared_ptr<State> state, Done done) {
    auto loading = repository->loadSeriesMaster(event);
    const std::shared_ptr<Event> master = co_await std::move(loading);
    EventMoveConfirmations* owner = state->owner;
    if (!owner) co_return;
    if (!master) {
        // Without a master only this occurrence is saved, with the new times it already holds.
        repository->moveEvent(event, oldStart, oldEnd, sendUpdates);
        done(true);
        co_return;
    }
    if (owner->m_actions.refuseLockedTiming(*master)) {
        // The lock was found on the master, but the preview sits in the dragged event, so that one
        // gets its old times back.
        owner->m_actions.revertTimingPreview(*event, oldStart, oldEnd);
        done(false);
        co_return;
    }
    // Taken before the change: the edit's undo puts the series' times back.
    const EventSnapshot before = EventSnapshot::capture(*master);
    const GregorianCalendar calendar = GregorianCalendar::current();
    const double duration = event->endDate().secondsSince(event->startDate());
    const Date now = repository->commitDate();
    for (const auto& member : repository->seriesEvents(*master)) {
        // The dragged event supplies the new time and already has it. The master is not skipped,
        // which is why its snapshot is taken before this loop.
        if (member == event) continue;
        const auto start = sameTimeOfDay(calendar, event->startDate(), member->startDate());
        if (!start) continue;
        // Only the time of day changes: if the event was also dragged to another day, the other
        // occurrences still keep their own days.
        member->setStartDate(*start);
        member->setEndDate(start->addingSeconds(duration));
        member->setLastModified(now);
    }
    repository->notifyDataChanged(RefreshSource::localMutation);
    // The snapshot goes along as the master's earlier state, and the chosen sendUpdates applies to
    // this one update for the series.
    repository->updateEvent(master, sendUpdates, before);
    done(true);
}

}  // namespace orvu
