#include "orvu_Calendar/Inspector/Shell/EventInspectorPane.h"

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Sections/People/PeopleSections.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSections.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {
// The stored event the view edits now (a saved draft's too), if any.
std::shared_ptr<Event> editedEvent(const QPointer<EventInspectorView>& view) {
    if (!view || !view->controller() || view->controller()->isDraft()) return nullptr;
    return view->controller()->event();
}
}  // namespace

InspectorSectionMakers eventInspectorSectionMakers() {
    InspectorSectionMakers makers;
    EventInspectorForm::addShellSections(makers);
    addScheduleSections(makers);
    addPeopleAndPlaceSections(makers);
    return makers;
}

void installEventInspectorPane(RightSidebarPanes& panes, EventInspectorPaneSources sources) {
    panes.inspector = [sources](const InspectedItem& item, QWidget* parent) -> QWidget* {
        if (const auto* task = std::get_if<InspectedTask>(&item))
            return sources.taskInspector ? sources.taskInspector(*task, parent) : new QWidget(parent);
        MainWindowModel* model = sources.model;
        if (!model || !model->repository()) return new QWidget(parent);

        auto view = std::make_shared<QPointer<EventInspectorView>>();
        EventInspectorView::Dependencies deps;
        deps.calendars = [model] {
            QList<std::shared_ptr<Calendar>> calendars;
            for (const auto& calendar : model->allCalendars()) calendars.append(calendar);
            return calendars;
        };
        deps.repository = model->repository();
        if (sources.controllerEnvironment) deps.controller = sources.controllerEnvironment();
        if (sources.sections) deps.sections = sources.sections();
        deps.makers = sources.makers ? sources.makers() : eventInspectorSectionMakers();
        deps.center = sources.center;
        deps.quitGuard = sources.quitGuard;
        deps.actions = &model->actions();
        deps.accounts = sources.accounts;
        deps.onClose = [model] {
            model->updateRightSidebar([](RightSidebarState& state) { state.closeInspector(); });
        };
        deps.onDelete = [model, view] {
            const std::shared_ptr<Event> event = editedEvent(*view);
            if (event && model->actions().deleteEvent()) model->actions().deleteEvent()(*event);
        };
        deps.onOpenInEditor = [model, view] {
            const std::shared_ptr<Event> event = editedEvent(*view);
            model->updateRightSidebar([](RightSidebarState& state) { state.closeInspector(); });
            if (event && model->actions().editEvent()) model->actions().editEvent()(*event);
        };
        deps.onDraftCreated = [model](const std::shared_ptr<Event>& event) {
            model->updateRightSidebar([&event](RightSidebarState& state) { state.adoptDraftAsEvent(event); });
        };
        deps.onDraftTaskCreated = [model](const QString& taskID) {
            model->updateRightSidebar(
                [&taskID](RightSidebarState& state) { state.adoptDraftAsTask(taskID); });
        };
        auto* inspector = new EventInspectorView(item, std::move(deps), parent);
        QObject::connect(model, &MainWindowModel::allCalendarsChanged, inspector,
                         &EventInspectorView::calendarsDidChange);
        *view = inspector;
        return inspector;
    };
    panes.updateInspector = [sources](QWidget* inspector, const InspectedItem& item) {
        if (auto* view = qobject_cast<EventInspectorView*>(inspector)) {
            view->setItem(item);
            return;
        }
        if (const auto* task = std::get_if<InspectedTask>(&item); task && sources.updateTaskInspector)
            sources.updateTaskInspector(inspector, *task);
    };
}

}  // namespace orvu
