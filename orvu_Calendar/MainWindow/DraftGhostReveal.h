#pragma once

#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class EventActionHandler;
class GregorianCalendar;
class MainWindowModel;
class UserDefaults;

// Keeps the event being drafted in view: when the draft ghost's start moves
// to a day the calendar does not show, the window's selected date becomes
// that start (date and time), which brings its day into view. A draft that
// ends, or a start already in view, changes nothing.
//
// In the week view a start is in view on any day the week shows ("weekViewDays"
// days from the week of the selected date, the week starting on
// "weekStartDay": 0 the calendar's own first weekday, else 1 Sunday to 7
// Saturday, clamped); in the day and month views only on the selected day.
//
// Main thread only. The window owns one for its life; it follows the handler's
// draftGhostChanged.
class DraftGhostReveal : public QObject {
    Q_OBJECT
public:
    // What the reveal reads of the window, and how it selects a date.
    struct Window {
        std::function<Date()> selectedDate;
        std::function<void(Date)> setSelectedDate;
        std::function<bool()> showsWeek;  // the view mode is the week view
    };

    DraftGhostReveal(EventActionHandler& handler, Window window, std::shared_ptr<UserDefaults> defaults,
                     QObject* parent = nullptr);
    // Follows the model's event actions and selects the model's date.
    DraftGhostReveal(MainWindowModel& model, std::shared_ptr<UserDefaults> defaults,
                     QObject* parent = nullptr);

    // Whether `start` falls on a day the view shows for `selectedDate`.
    static bool isVisible(Date start, Date selectedDate, bool showsWeek, int weekViewDays, int weekStartDay,
                          const GregorianCalendar& calendar);

    // The date to select for a new ghost start, or none to leave it.
    static std::optional<Date> revealedDate(std::optional<Date> ghostStart, Date selectedDate, bool showsWeek,
                                            int weekViewDays, int weekStartDay,
                                            const GregorianCalendar& calendar);

private:
    void ghostChanged();

    EventActionHandler& m_handler;
    Window m_window;
    std::shared_ptr<UserDefaults> m_defaults;
    std::optional<Date> m_lastStart;
};

}  // namespace orvu
