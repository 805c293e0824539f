#pragma once

#include <QtWidgets/QWidget>
#include <functional>

#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/InspectorSections.h"
#include "orvu_Calendar/Shared/RightSidebarPanes.h"

namespace orvu {

class MainWindowModel;
class NotificationCenter;
class QuitGuard;

// What the right pane's inspector is made from in a main window.
struct EventInspectorPaneSources {
    MainWindowModel* model = nullptr;
    NotificationCenter* center = nullptr;
    QuitGuard* quitGuard = nullptr;
    // Read each time an inspector is made.
    std::function<EventInspectorController::Environment()> controllerEnvironment;
    std::function<InspectorSectionEnvironment()> sections;
    // The sections' makers (none: eventInspectorSectionMakers()).
    std::function<InspectorSectionMakers()> makers;
    std::function<QStringList()> accounts;
    // The inspector of a task (none: an empty pane), and its update when the
    // same task is inspected again.
    std::function<QWidget*(const InspectedTask& task, QWidget* parent)> taskInspector;
    std::function<void(QWidget* inspector, const InspectedTask& task)> updateTaskInspector;
};

// The sections of the running application's event inspector: the shell's
// own (title, new event's header, delete footer) and those of the schedule
// and the people and place sections.
InspectorSectionMakers eventInspectorSectionMakers();

// Fills `panes.inspector` and `panes.updateInspector`: an EventInspectorView
// for an event or a new event (nothing while the window has no repository),
// the task inspector for a task. The view's callbacks act on the window:
// closing returns the sidebar to its resting content, delete goes to the
// window's delete action, "Open in editor…" closes the inspector and opens
// the event in the editor, and a saved or task-turned draft takes the
// sidebar's item along with the same view.
void installEventInspectorPane(RightSidebarPanes& panes, EventInspectorPaneSources sources);

}  // namespace orvu
