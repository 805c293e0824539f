#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/ChangeAnnouncement.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuSync/NewEventValues.h"
#include "orvu_Calendar/AppServices/FocusBlocks/FocusBlockEvent.h"

namespace orvu {

class Calendar;
class Clock;
class Event;
class GoogleTasksService;
class ModelContext;
class NotificationCenter;
class TaskItem;

// What a write does in this run: signed in, a change reaches Google (the
// caller records it in the queue of pending changes, or sends it through the
// repository); in demo mode (the process's `DemoMode::isEnabled`, as the
// launch hands it down, and the demo run's repository, which commits in the
// store alone) nothing reaches Google and the store alone is written. This
// header is where that is decided:
// - for the task changes of the chips, the task editor and the inspector
//   (`WriteRoute::queue`, which records nothing in demo mode);
// - for new tasks (`WriteRoute::insertTask`) and what a refused store loses;
// - for the calendar list's, the new-calendar sheet's, the grids' and the
//   import's calendar and event writes (`CalendarWrites`), and through it
//   the focus blocks' (`FocusBlockService`);
// - for every record the demo makes itself (`DemoLocalWrites`).
class WriteRoute {
public:
    // Thrown by `insertTask` signed in when the task's account has no
    // Google Tasks client (it is not connected).
    struct NoTasksClient : std::runtime_error {
        NoTasksClient() : std::runtime_error("no Google Tasks client for the task's account") {}
    };

    explicit WriteRoute(bool demo) : m_demo(demo) {}
    // The run's route as its repository shows it: one that commits in the
    // store alone (`localCommitDate`) is the demo run's.
    static WriteRoute of(const CalendarRepository& repository);

    // True in demo mode: no write of this run reaches Google.
    bool isDemo() const { return m_demo; }
    // The repository an event write goes through: signed in `repository`; in
    // demo mode `repository` only when it commits in the store alone (the
    // demo run's, with `localCommitDate`: the write is then an undo step as
    // signed in), else null, and the write goes through `DemoLocalWrites`: a
    // repository that would send is never used in demo mode.
    CalendarRepository* eventRepository(CalendarRepository* repository) const;
    // Whether a task can move to another list: Google makes the move (the
    // task is made anew there), so not in demo mode.
    bool movesTasksBetweenLists() const { return !m_demo; }
    // True in demo mode, where the store holds a new record's only copy: a
    // store that refuses it loses it. Signed in Google still has it then,
    // and the next sync brings it in.
    bool storeHoldsTheOnlyCopy() const { return m_demo; }

    // The pending change `record` makes in the caller's save, for the sender
    // to deliver; null in demo mode, where `record` is not called. A throw
    // from `record` reaches the caller, whose save then rolls back.
    template <typename Record>
    auto queue(Record&& record) const -> decltype(record()) {
        if (m_demo) return {};
        return std::forward<Record>(record)();
    }

    // A new task of the list `listGoogleID`, as Google hands it back. Signed
    // in Google makes it through the client `service` gives (the task's
    // account's); in demo mode it is made up here (`DemoLocalWrites::newTask`)
    // and `service` is not asked. The caller stores it. Throws NoTasksClient
    // without a client, and what Google's refusal throws. The route may go
    // before the task ends.
    QCoro::Task<GoogleTask> insertTask(std::function<std::shared_ptr<GoogleTasksService>()> service,
                                       QString listGoogleID, QString title, std::optional<QString> notes,
                                       std::optional<Date> due) const;

private:
    bool m_demo;
};

// The writes of demo mode, which never reach Google: events changed or
// created in a model context are stamped as synced with the demo clock's
// instant, saved, and announced with "app.quillet.orvu.calendarDidMutate";
// calendars' colours, names and deletions likewise; new tasks are saved
// and announced with "orvu.tasksDidChange".
// Nothing is queued for the sync engine, so a demo store's changes stay local.
//
//   DemoLocalWrites writes(context, {demoClock, &center});
//   writes.createFocusBlocks("Focus", titles, slots, calendar, true, {});
//
// GUI thread, over the caller's context. Every operation that saves: a save
// the store refuses is rolled back and logged, and its notification is posted
// all the same so that views show what the store holds; each operation below
// says what it returns then. None throws for a refused save.
class DemoLocalWrites {
public:
    static constexpr const char* kIDPrefix = "demo-focus-";
    static constexpr const char* kCalendarIDPrefix = "demo-calendar-";
    static constexpr const char* kTaskIDPrefix = "demo-task-";
    static constexpr const char* kDemoTimeZone = "Europe/Warsaw";

    using Range = std::pair<Date, Date>;
    // A range's own title, matched by exactly equal bounds.
    using Titles = std::vector<std::pair<Range, QString>>;

    struct Environment {
        std::shared_ptr<Clock> clock;          // the demo clock; absent: the system's
        NotificationCenter* center = nullptr;  // absent: the default centre
        std::function<QString()> newUuid;      // absent: a random UUID
        std::function<QString()> timeZoneID;   // absent: the demo zone, else the system's
    };

    DemoLocalWrites(ModelContext& context, Environment environment);

    // Stamps `events` (records of this context) synced at the clock's
    // instant, saves and posts the notification, also for an empty list;
    // with ChangeAnnouncement::byCaller it saves alone and the caller posts.
    // False when the store refuses the save (the events are as stored then).
    bool markEventsModified(const QList<std::shared_ptr<Event>>& events,
                            ChangeAnnouncement announcement = ChangeAnnouncement::now);

    // A new calendar of `account`, owned by the demo user, shown, after the
    // account's other calendars, with a fresh "demo-calendar-" id: saved
    // and announced as above. Null when the store refuses the save (nothing
    // is kept then).
    std::shared_ptr<Calendar> createCalendar(const QString& name, const QString& colorHex,
                                             const QString& account);

    // A calendar of this context given `colorHex`, or `name` (its list
    // entry's own name, as a rename at Google keeps it): saved and
    // announced as above; false when the store refuses the save (the
    // calendar is as it was then).
    bool setCalendarColor(const std::shared_ptr<Calendar>& calendar, const QString& colorHex);
    bool renameCalendar(const std::shared_ptr<Calendar>& calendar, const QString& name);
    // A calendar of this context removed from the store with its events:
    // saved and announced as above; false when the store refuses the save
    // (nothing is removed then).
    bool deleteCalendar(const std::shared_ptr<Calendar>& calendar);

    // A new task as Google would hand it back, under a fresh "demo-task-" id
    // (from `newUuid`, absent: a random UUID), open, with `title`, `notes`
    // and the day of `due` (Google keeps a due date's day only). Pure but
    // for the id.
    static GoogleTask newTask(const QString& title, const std::optional<QString>& notes,
                              std::optional<Date> due, const std::function<QString()>& newUuid = {});
    // `task` stored as a new task of the list `listGoogleID` of `account`,
    // saved and announced. Null when the store refuses the save (nothing is
    // kept then).
    std::shared_ptr<TaskItem> createTask(const GoogleTask& task, const QString& listGoogleID,
                                         const QString& account);

    // A block for every slot that can hold one, in slot order: none on a
    // calendar that is not editable, none for a slot shorter than ten
    // minutes. A focus-time event when `asFocusTime` and the calendar is the
    // account's primary one; otherwise an ordinary busy event. Saves and posts as above, also when
    // nothing was created. The blocks made are returned also when the store
    // refuses the save, though none of them is kept then (the refusal is logged).
    std::vector<std::shared_ptr<Event>> createFocusBlocks(const QString& defaultTitle, const Titles& titles,
                                                          const std::vector<Range>& slots,
                                                          const std::shared_ptr<Calendar>& calendar,
                                                          bool asFocusTime,
                                                          const FocusBlockSettings& settings);

private:
    Date now() const;
    // Saves the context (rolled back and logged, naming `what`, when that
    // fails) and posts `notification` (when there is one) either way; false
    // when the save failed.
    bool saveAndPost(const char* what, const char* notification);

    // Set by the constructor for every field left absent.
    ModelContext& m_context;
    Environment m_environment;
};

// The calendar and event writes that a window makes alike in both modes,
// sent the way `route` says.
// - Calendars: signed in through `repository`, which changes the store at
//   once, sends the change to Google in the background and reports its own
//   failure; in demo mode through `DemoLocalWrites` over `context`, kept in
//   the store alone (a refused save is rolled back and logged).
// - Events: through `repository` signed in, and in demo mode too when it
//   commits in the store alone (the demo run's, which has `localCommitDate`):
//   each write is then an undo step, and signed in it reaches Google. In demo
//   mode without such a repository, through `DemoLocalWrites` over `context`
//   (no undo step); a repository that would send is never used there.
// Each does nothing, and the event writes return false, when its way lacks
// what it needs (no repository signed in, neither way in demo mode).
//
//   CalendarWrites({WriteRoute(demo), repository, &context, {clock, &center}})
//       .renameCalendar(calendar, name);
//
// GUI thread.
class CalendarWrites {
public:
    struct Sources {
        WriteRoute route;
        std::shared_ptr<CalendarRepository> repository;  // signed in; may be null
        ModelContext* context = nullptr;                 // demo mode; may be null
        DemoLocalWrites::Environment demo;               // demo mode's clock and centre
    };

    explicit CalendarWrites(Sources sources);

    // A new calendar of `account` named `name`, in the colour `colorID` of
    // Google's palette (whose `hex` the demo stores). Signed in, Google makes
    // it first and the store keeps it after Google accepted (a failure is
    // announced with `requestID`); true when it was made. The object must
    // outlive the returned task.
    QCoro::Task<bool> createCalendar(QString name, QString colorID, QString hex, QString account,
                                     QString requestID);
    // `calendar`'s name, and its colour (`colorID` of Google's palette, whose
    // `hex` the demo stores).
    void renameCalendar(const std::shared_ptr<Calendar>& calendar, const QString& name);
    void setCalendarColor(const std::shared_ptr<Calendar>& calendar, const QString& colorID,
                          const QString& hex);
    // `calendar` and its events; signed in the deletion runs by itself.
    void deleteCalendar(const std::shared_ptr<Calendar>& calendar);

    // Whether the event writes below have a way to go.
    bool writesEvents() const;
    // Whether a series' "this and following" move can split it. False in the
    // store alone (demo mode), which moves each stored occurrence the change
    // takes instead (`moveEvents`).
    bool splitsSeries() const;
    // `event`, already given its new times, moved from `oldStart`-`oldEnd`;
    // signed in, Google tells the guests as `sendUpdates` says.
    bool moveEvent(const std::shared_ptr<Event>& event, Date oldStart, Date oldEnd,
                   const QString& sendUpdates);
    // Each event, already given its new times, moved from its old ones, as
    // one step.
    bool moveEvents(const QList<CalendarRepository::EventTimeMove>& moves, const QString& sendUpdates);
    // `event`'s edit since `before` (whose snapshot undo puts back).
    bool updateEvent(const std::shared_ptr<Event>& event, const QString& sendUpdates,
                     const EventSnapshot& before);
    // New events, stored as one batch; their ids in order. Signed in they
    // are queued for the replay to send (`deliverQueued`). Throws as
    // `CalendarRepository::createEvents` does, and std::runtime_error when
    // the store alone refuses them or no way is there; nothing of the batch
    // is kept then. With ChangeAnnouncement::byCaller nothing is announced:
    // the caller does it. The object must outlive the task.
    QCoro::Task<QStringList> createEvents(std::vector<NewEventValues> events, QString sendUpdates,
                                          ChangeAnnouncement announcement);
    // Signed in, starts sending what the writes above queued (the
    // repository's replay, which reports its own failures); in demo mode
    // nothing was queued and nothing is sent.
    void deliverQueued();

private:
    // The demo's writer, when demo mode has its context.
    std::optional<DemoLocalWrites> demo() const;
    CalendarRepository* eventRepository() const;

    Sources m_sources;
};

}  // namespace orvu
