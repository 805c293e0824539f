#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorSections.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

namespace orvu {

class EventActionHandler;
class EventInspectorForm;
class InspectorQuestionDialogs;
class QuitGuard;

// The right sidebar's inspector of one stored event or one new event. The
// sidebar makes one per inspected item identity ("event:<viewID>") and keeps
// it while that identity stays, so a new event that gets saved goes on with
// the same controller. The view makes its EventInspectorController at once
// (none for a task: the view stays empty), loads it, and shows the form with
// its questions and alerts.
//
// Its life is the edit's life:
// - going away (another item, closing, the window closing) saves what is
//   pending, except a new event titled only by smart input, stops a new
//   event's background work and clears its outline from the grids (only
//   an outline of its own);
// - a new event saved becomes the sidebar's event (`onDraftCreated`), one
//   turned into a task hands over to the task inspector (`onDraftTaskCreated`);
// - the event deleted from the store (by sync or elsewhere) closes it;
// - while it shows, it is the window's undo holder: Undo saves its typing
//   first and takes it back as the newest step, and does nothing for a new
//   event or while a question waits (its saves are the window's steps);
// - every quit that can wait asks it first through the QuitGuard (a waiting
//   question shows before the quit); a signal quit saves it unasked.
//
// Callbacks that may take the view away (close, delete, open in the editor,
// the hand-overs) run after the current event, never inside the view's own
// handlers. Main thread only.
class EventInspectorView : public QWidget, public RightSidebarHostedView {
    Q_OBJECT

public:
    struct Dependencies {
        // All calendars of all accounts, read when the controller needs them.
        std::function<QList<std::shared_ptr<Calendar>>()> calendars;
        std::shared_ptr<CalendarRepository> repository;
        EventInspectorController::Environment controller;
        // The services of the sections (the form fills in the controller,
        // its state and the callbacks below).
        InspectorSectionEnvironment sections;
        InspectorSectionMakers makers;
        NotificationCenter* center = nullptr;
        QuitGuard* quitGuard = nullptr;
        // Draws a new event's outline in the grids (none: no outline).
        EventActionHandler* actions = nullptr;

        std::function<void()> onClose;
        std::function<void()> onDelete;
        std::function<void()> onOpenInEditor;
        std::function<void(const std::shared_ptr<Event>&)> onDraftCreated;
        std::function<void(const QString& taskID)> onDraftTaskCreated;
        // The signed-in accounts: the first names the item's account when
        // its calendar gives none.
        std::function<QStringList()> accounts;
    };

    EventInspectorView(const InspectedItem& item, Dependencies dependencies, QWidget* parent = nullptr);
    ~EventInspectorView() override;

    // The same identity inspected again (a new title focus request, the
    // saved event of a draft): the controller carries on.
    void setItem(const InspectedItem& item);
    void setEnvironment(const RightSidebarEnvironment& environment) override;
    // The list of calendars changed (read at start-up after the view opened,
    // a calendar added, removed or given other rights): the controller takes
    // the new list, and what it may edit follows.
    void calendarsDidChange();
    // Saves what was typed and lets go of the controller's outline; the
    // destructor does the same when the pane was never left.
    void leavePane() override;

    // Null for a task.
    EventInspectorController* controller() const { return m_controller.get(); }
    EventInspectorForm* form() const { return m_form; }
    InspectorQuestionDialogs* dialogs() const { return m_dialogs; }
    const InspectedItem& item() const { return m_item; }

private:
    void build();
    void later(std::function<void()> callback);
    void refreshContactsPermission();
    void publishGhost();

    InspectedItem m_item;
    Dependencies m_deps;
    std::unique_ptr<EventInspectorController> m_controller;
    EventInspectorForm* m_form = nullptr;
    InspectorQuestionDialogs* m_dialogs = nullptr;
    QPointer<EventActionHandler> m_actions;
    QMetaObject::Connection m_stateConnection;
    bool m_closing = false;
    bool m_hasLeft = false;
};

}  // namespace orvu
