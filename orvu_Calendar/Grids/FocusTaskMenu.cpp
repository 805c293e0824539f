#include "orvu_Calendar/Grids/FocusTaskMenu.h"

#include <exception>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"

namespace orvu {

QList<MenuEntry> FocusTaskMenuContent::entries() const {
    const FocusTaskMerge::Item shown = item;
    TaskChipActions* const operations = actions;
    ModelContext* const store = context;
    QList<MenuEntry> entries;
    entries << MenuEntry::action(
        item.isCompleted ? taskChipText("Mark as not done") : taskChipText("Mark Done"),
        item.isCompleted ? QStringLiteral("circle") : QStringLiteral("checkmark.circle.fill"), [=] {
            if (operations && store) toggleFocusTask(shown, *operations, *store);
        });
    entries << MenuEntry::action(taskChipText("Open Task"), QString(), [shown, inspect = inspectTask] {
        if (inspect) inspect(shown.taskID, false);
    });
    entries << MenuEntry::separator();
    entries << MenuEntry::action(taskChipText("Open Block"), QStringLiteral("moon.fill"),
                                 [shown, store, inspect = inspectEvent] {
                                     if (store) openFocusBlock(shown.eventID, inspect, *store);
                                 });
    MenuEntry remove = MenuEntry::action(taskChipText("Remove Block"), QStringLiteral("trash"),
                                         [shown, remove = removeBlocks] {
                                             if (remove) remove(QStringList{shown.eventID});
                                         });
    remove.isDestructive = true;
    entries << remove;
    return entries;
}

void openFocusBlock(const QString& eventID, const std::function<void(Event&)>& inspectEvent,
                    ModelContext& context) {
    if (!inspectEvent) return;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == eventID;
        descriptor.fetchLimit = 1;
        const auto events = context.fetch<Event>(descriptor);
        if (!events.empty()) inspectEvent(*events.front());
    } catch (const std::exception& error) {
        qCWarning(log::category("TaskChips")) << "The focus block could not be read:" << error.what();
    }
}

void toggleFocusTask(const FocusTaskMerge::Item& item, TaskChipActions& actions, ModelContext& context) {
    const auto task = TaskChipActions::fetchTaskItem(item.taskID, context);
    if (!task) return;
    actions.toggleTaskChipCompletion(TaskChip::make(*task, context, GregorianCalendar::current()), context,
                                     item.eventID);
}

TaskChip focusTaskChip(const FocusTaskMerge::Item& item) {
    return TaskChip{item.taskID, item.googleID,    item.listGoogleID, item.accountEmail,
                    item.title,  item.isCompleted, std::nullopt};
}

}  // namespace orvu
