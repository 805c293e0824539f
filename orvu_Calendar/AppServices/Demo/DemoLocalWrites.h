#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/ChangeAnnouncement.h"
#include "orvu_Calendar/AppServices/FocusBlocks/FocusBlockEvent.h"

namespace orvu {

class Calendar;
class Clock;
class Event;
class ModelContext;
class NotificationCenter;
class TaskItem;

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
// GUI thread, over the caller's context. Neither operation reports failure:
// a save the store refuses is rolled back and logged, and the notification
// is posted all the same so that views show what the store holds.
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
    void markEventsModified(const QList<std::shared_ptr<Event>>& events,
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

    // A new task as Google would hand it back, under a fresh "demo-task-" id,
    // open, with `title`, `notes` and the day of `due` (Google keeps a due
    // date's day only). Pure but for the id.
    GoogleTask newTask(const QString& title, const std::optional<QString>& notes,
                       std::optional<Date> due) const;
    // `task` stored as a new task of the list `listGoogleID` of `account`,
    // saved and announced. Null when the store refuses the save (nothing is
    // kept then).
    std::shared_ptr<TaskItem> createTask(const GoogleTask& task, const QString& listGoogleID,
                                         const QString& account);

    // A block for every slot that can hold one, in slot order: none on a
    // calendar that is not editable, none for a slot shorter than ten
    // minutes. A focus-time event when `asFocusTime` and the calendar is the
    // account's primary one; otherwise an ordinary busy event. Saves and posts as above, also when
    // nothing was created.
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

}  // namespace orvu
