#pragma once

#include <memory>

namespace QCoro {
template <typename T>
class Task;
}

namespace orvu {

class CalendarRepository;
class Event;
class EventDeleteConfirmations;
class EventMoveConfirmations;
class MainWindowEventActions;
class MainWindowPaste;

// Installs the window's real event actions on the model's EventActionHandler,
// the one object through which the grids, their menus and popovers act on
// events. Before the first installation the handler's actions do nothing; a
// later installation replaces every action and the repository.
//
// Every action but editing reads the model's repository when it runs and
// ends silently without one; editing asks the installed repository whether
// the event may be edited now and then opens the inspector (with
// "rightSidebar.inspectorEditor" true) or the editor sheet.
//
// Paste and duplicate go to the window's MainWindowPaste when one is given;
// without it those two actions are left as they are.
//
// Main thread only. The window owns it together with the controllers it
// hands the actions to; an edit check that answers after the wiring is gone
// does nothing.
class EventActionWiring {
public:
    EventActionWiring(MainWindowEventActions& actions, EventMoveConfirmations& moves,
                      EventDeleteConfirmations& deletes, MainWindowPaste* paste = nullptr);
    ~EventActionWiring();

    void installEventActions(std::shared_ptr<CalendarRepository> repository);

private:
    static QCoro::Task<void> editWhenAllowed(std::shared_ptr<CalendarRepository> repository,
                                             std::shared_ptr<Event> event,
                                             std::shared_ptr<EventActionWiring*> self);

    MainWindowEventActions& m_actions;
    EventMoveConfirmations& m_moves;
    EventDeleteConfirmations& m_deletes;
    MainWindowPaste* m_paste;
    std::shared_ptr<EventActionWiring*> m_self;
};

}  // namespace orvu
