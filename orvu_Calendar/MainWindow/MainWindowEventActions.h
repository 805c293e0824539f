#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class Clock;
class Event;
class GregorianCalendar;
class MainWindowModel;
class ModelContext;
class NotificationCenter;
class UserDefaults;

// The main window's plain event actions over its model: opening the editor
// or the inspector for an event, starting a new event, moving an event to
// another calendar, stepping the shown period, and the two helpers every
// change of an event's time uses (the edit-access refusal and putting a
// previewed time back). Store changes go through the model's repository;
// while the model has none they end silently.
//
// Main thread only. Owned by the window; the model outlives it.
//
//   MainWindowEventActions actions({.model = &model, .notificationCenter = &center, ...});
//   if (actions.refuseLockedTiming(*event, oldStart, oldEnd)) return;
class MainWindowEventActions {
public:
    struct Environment {
        MainWindowModel* model = nullptr;
        // Where the action notices ("app.quillet.orvu.eventActionFailed",
        // the timing preview, deselection) are posted.
        NotificationCenter* notificationCenter = nullptr;
        // Reads "rightSidebar.inspectorEditor".
        std::shared_ptr<UserDefaults> defaults;
        // Stamps events marked modified (the demo clock in demo mode).
        std::shared_ptr<Clock> clock;
        // The window's main context: events dropped on a calendar are looked
        // up here, and demo-mode changes are saved here.
        ModelContext* modelContext = nullptr;
        // Demo mode: moves change the local store only, nothing goes to Google.
        bool demoMode = false;
    };

    explicit MainWindowEventActions(Environment environment);

    MainWindowModel& model() const { return *m_environment.model; }
    std::shared_ptr<CalendarRepository> repository() const;
    NotificationCenter& notificationCenter() const { return *m_environment.notificationCenter; }
    // "rightSidebar.inspectorEditor" (absent is false).
    bool editsInInspector() const;

    // Presents the editor for `event`, unless the open editor shows it already.
    void openEditor(const std::shared_ptr<Event>& event);
    // A new event as a draft in the inspector (with "rightSidebar.inspectorEditor"
    // true) or in the editor sheet. A non-finite start or end starts nothing.
    void startNewEvent(Date start, std::optional<Date> end, bool isAllDay);
    // Shows the event in the right sidebar's inspector, opening the sidebar.
    void inspect(const std::shared_ptr<Event>& event, bool focusTitle);
    // The calendar list's drop: moves the stored event with that `id` to the
    // calendar (this event only). Unknown ids, its own calendar, a failed
    // read and a missing repository do nothing.
    void moveEventToCalendar(const QString& eventID, const std::shared_ptr<Calendar>& calendar);
    // Steps the shown period by `steps` days, weeks or months (by view
    // mode); a scrolled month grid only moves its scroll target, and in
    // month mode without one the new month is the scroll target too.
    void navigate(int steps);

    // Puts a previewed event back at `start`-`end` (unsaved) and redraws it.
    void revertTimingPreview(Event& event, Date start, Date end);
    // The edit-access refusal: false when the event's time may change.
    // Otherwise puts back the given times, posts why ("This event's time is
    // managed by Gmail.", "This birthday's date is managed by Google
    // Contacts." or "You don't have permission to edit this event.") and
    // returns true: the caller must stop. Saves nothing.
    bool refuseLockedTiming(Event& event, std::optional<Date> restoringStart = std::nullopt,
                            std::optional<Date> restoringEnd = std::nullopt);
    // Clears the question in pendingOp before a new request asks its own;
    // a time change still waiting for its answer gets its old times back, so
    // a question replaced unanswered leaves no previewed times behind.
    void withdrawOpenQuestion();
    // The window's event writes, signed in or in demo mode as the run is
    // (the repository, the main context, the clock and the centre above).
    CalendarWrites writes() const;
    // Posts "orvuCalendarTimingPreview" with the event as it is now.
    void postTimingPreview(const Event& event);

private:
    Environment m_environment;
};

}  // namespace orvu
