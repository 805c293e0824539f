#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace QCoro {
template <typename T>
class Task;
}

namespace orvu {

class CalendarRepository;
class Event;
class MainWindowEventActions;

// Moving an event to another day, to another time and resizing it, with the
// questions recurring events and events with guests need. A request either
// saves at once (notification mode "none") or stores its question in the
// model's pendingOp; the answer handlers (one per button of the confirmation
// dialogs) act only while pendingOp holds their question and then move it on
// to the next question or back to none.
//
// A change of time is asked with the new times as values: the event itself
// takes them only once the change is allowed (and is saved or previewed
// while its question is open), so a refused change leaves nothing unsaved
// behind. Cancelling a time question puts the old times back and redraws.
//
// "Send + message…" opens a mail to the guests only after the save was
// accepted (no refusal posted while it ran).
//
// Main thread only. The series changes of every stored occurrence run as
// tasks after the call returns; they stop quietly when this object is gone.
class EventMoveConfirmations {
public:
    // Opens a "mailto" address; true when it went out.
    using MailOpener = std::function<bool(const QUrl&)>;

    // Without an opener the desktop's default mail handler is used.
    explicit EventMoveConfirmations(MainWindowEventActions& actions, MailOpener openMail = {});
    ~EventMoveConfirmations();

    // Requests (the grids' gestures). Non-finite dates are ignored.
    void requestMoveToDay(const std::shared_ptr<Event>& event, Date day);
    void requestTimeChange(const std::shared_ptr<Event>& event, Date newStart, Date newEnd);
    void requestEndChange(const std::shared_ptr<Event>& event, Date newEnd);
    void requestStartChange(const std::shared_ptr<Event>& event, Date newStart);

    // Answers of the confirmation dialogs.
    void onMoveScope(RecurrentScope scope);
    void onMoveNotify(const QString& sendUpdates);
    void onMoveNotifyWithMessage();
    void onMoveCancel();
    void onMoveInTimeNotify(const QString& sendUpdates);
    void onMoveInTimeNotifyWithMessage();
    void onMoveInTimeCancel();
    void onMoveInTimeScope(RecurrentScope scope);
    void onMoveInTimeScopedNotify(const QString& sendUpdates);
    void onMoveInTimeScopedNotifyWithMessage();

    // The saves. `done` (when given) hears whether the save was accepted,
    // after the series tasks finished where one runs.
    using Done = std::function<void(bool accepted)>;
    void moveEventToDay(const std::shared_ptr<Event>& event, Date day, RecurrentScope scope,
                        const QString& sendUpdates, Done done = {});
    void moveSingleEventToDay(const std::shared_ptr<Event>& event, Date day, const QString& sendUpdates,
                              Done done = {});
    // For an event that already carries its new times.
    void moveEventInTime(const std::shared_ptr<Event>& event, Date oldStart, Date oldEnd,
                         RecurrentScope scope, const QString& sendUpdates, Done done = {});

    // The calendar whose days a move of `event` counts in: the system's for
    // an all-day event (its days are the system's midnights), else that of
    // its start zone (the system's when it names none or an unknown one).
    static GregorianCalendar moveCalendar(const Event& event);
    // `event`'s start and end moved by `days` calendar days of moveCalendar:
    // a timed start keeps its wall-clock time (a time the new day skips gives
    // the next existing one) and its end the event's length; all-day edges
    // become the first instants of the days they land on. nullopt when the
    // calendar cannot form them.
    static std::optional<std::pair<Date, Date>> shiftedByDays(const Event& event, int days);
    // `occurrenceStart`'s day at the wall-clock hour and minute of `timeOf`
    // (second 0); a time the day skips gives the next existing time.
    static std::optional<Date> sameTimeOfDay(const GregorianCalendar& calendar, Date timeOf,
                                             Date occurrenceStart);

private:
    struct State;
    // Drags and resizes alike, written the way the window's writes go.
    void requestTimedChange(const std::shared_ptr<Event>& event, Date newStart, Date newEnd);
    // Runs `save` while watching for refusals; `done` hears the outcome.
    void saveWatched(const std::function<void(Done)>& save, Done done);
    void openMailFor(const std::shared_ptr<Event>& event);
    // Opens the mail draft once the save was accepted, when `withMessage`.
    Done mailAfterSave(const std::shared_ptr<Event>& event, bool withMessage);
    // The notification answers, with or without the mail draft after the save.
    void answerMoveNotify(const QString& sendUpdates, bool withMessage);
    void answerMoveInTimeNotify(const QString& sendUpdates, bool withMessage);
    void answerMoveInTimeScopedNotify(const QString& sendUpdates, bool withMessage);
    QCoro::Task<void> shiftSeriesByDays(std::shared_ptr<CalendarRepository> repository,
                                        std::shared_ptr<Event> event, int days, QString sendUpdates,
                                        std::shared_ptr<State> state, Done done);
    QCoro::Task<void> changeSeriesTimeOfDay(std::shared_ptr<CalendarRepository> repository,
                                            std::shared_ptr<Event> event, Date oldStart, Date oldEnd,
                                            QString sendUpdates, std::shared_ptr<State> state, Done done);

    MainWindowEventActions& m_actions;
    MailOpener m_openMail;
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
