/*
 * Builds the context menu of a task chip as a list of entries whose handlers call TaskChipActions.
 * Labels and the "Remove time" entry follow the chip's state when entries() is called, so a
 * changed chip needs a new list.
 */
#include "orvu_Calendar/Grids/TaskChipMenu.h"

#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"

namespace orvu {

QList<MenuEntry> TaskChipMenuContent::entries() const {
    // Each command works on its own copy, so a menu that outlives the chip
    // view that built it still acts on the task it showed.
    const TaskChip shown = chip;
    // Copied into locals so that [=] captures the pointers themselves and not `this`. They are not
    // owned: actions and context must outlive the menu, and a null one turns the command into a
    // no-op.
    TaskChipActions* const operations = actions;
    ModelContext* const store = context;
    const auto run = [=](auto operation) {
        return [=] {
            if (operations && store) operation(*operations, *store);
        };
    };

    QList<MenuEntry> entries;
    entries << MenuEntry::action(
        chip.isCompleted ? taskChipText("Mark as not done") : taskChipText("Mark completed"),
        chip.isCompleted ? QStringLiteral("circle") : QStringLiteral("checkmark.circle.fill"),
        run([shown](TaskChipActions& a, ModelContext& c) { a.toggleTaskChipCompletion(shown, c); }));
    entries << MenuEntry::separator();
    entries << MenuEntry::action(chip.placement ? taskChipText("Change time…") : taskChipText("Set time…"),
                                 QStringLiteral("clock"), [setTime = onSetTime] {
                                     if (setTime) setTime();
                                 });
    if (chip.placement)
        entries << MenuEntry::action(
            taskChipText("Remove time"), QString(),
            run([shown](TaskChipActions& a, ModelContext& c) { a.removeTaskChipTime(shown, c); }));
    entries << MenuEntry::separator();
    MenuEntry open = MenuEntry::action(
        taskChipText("Open in Google Tasks"), QStringLiteral("arrow.up.right"),
        run([shown](TaskChipActions& a, ModelContext& c) { a.openTaskChipInGoogleTasks(shown, c); }));
    // With both pointers the task's own link is checked; without a context only the demo mode
    // reason can be given; without actions there is none, and the entry stays enabled.
    if (const auto refusal = !actions  ? std::nullopt
                             : context ? actions->openInGoogleTasksRefusal(shown, *context)
                                       : actions->openInGoogleTasksRefusal()) {
        open.isEnabled = false;
        open.disabledReason = *refusal;
    }
    entries << open;
    MenuEntry remove =
        MenuEntry::action(taskChipText("Delete task"), QStringLiteral("trash"),
                          run([shown](TaskChipActions& a, ModelContext& c) { a.deleteTaskChip(shown, c); }));
    // Only marks the entry; the handler deletes at once, without asking.
    remove.isDestructive = true;
    entries << remove;
    return entries;
}

}  // namespace orvu
