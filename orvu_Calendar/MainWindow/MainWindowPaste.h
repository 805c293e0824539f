#pragma once

#include <functional>
#include <memory>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class CalendarRepository;
class Clock;
class Event;
class EventClipboard;
class MainWindowModel;

// The window's two actions that make a new event from an existing one:
// pasting the clipboard's event onto a day or a time slot, and duplicating
// an event in place. Both hand the new event to the repository (which
// stores it, registers the undo step and sends it to Google) and then run
// the travel-time follow-up for it.
//
// A paste of a cut event completes the move: the event it was cut from is
// deleted (guests are not notified) and the clipboard emptied, but only once
// the store holds the pasted copy; a refused or failed create leaves the
// original where it was and the cut on the clipboard.
//
// Main thread only. The window owns one and installs paste() and duplicate()
// on its event action handler; without a repository both do nothing.
//
//   MainWindowPaste paste([&model] { return model.repository(); }, clipboard, clock);
//   handler.setPasteEvent([&paste](Date target, bool onDay) { paste.paste(target, onDay); });
class MainWindowPaste {
public:
    using RepositoryAccess = std::function<std::shared_ptr<CalendarRepository>()>;
    // Runs after the repository took the new event; not awaited.
    using TravelTimeFollowUp = std::function<void(const std::shared_ptr<Event>&)>;

    MainWindowPaste(RepositoryAccess repository, EventClipboard& clipboard, std::shared_ptr<Clock> clock,
                    TravelTimeFollowUp travelTimeFollowUp = {});
    // Over the window's model: its repository and clock.
    MainWindowPaste(MainWindowModel& model, EventClipboard& clipboard,
                    TravelTimeFollowUp travelTimeFollowUp = {});

    // Pastes the held event at `target`: an all-day event on the target's day
    // (one day long); a timed one at the target instant, or with `onDay` at
    // its own time of day on the target's day (a time the day skips moves to
    // the next existing one), its duration long. The new event has a plain
    // UUID as its id and no Google id of its own. A copy stays on the
    // clipboard and can be pasted again.
    void paste(Date target, bool onDay);

    // A copy of `source` at the same times under the id "orvu-temp-<UUID>",
    // which is also its Google id until Google assigns one. Birthdays are not
    // duplicated.
    void duplicate(const Event& source);

private:
    void finishCutMove(CalendarRepository& repository, const std::shared_ptr<Event>& pasted);

    RepositoryAccess m_repository;
    EventClipboard& m_clipboard;
    std::shared_ptr<Clock> m_clock;
    TravelTimeFollowUp m_travelTimeFollowUp;
};

}  // namespace orvu
