/*
 * Decides the content of the more menu without touching any widget. A model is first reduced to
 * plain facts, the facts are turned into an ordered list of entries, and a chosen entry is later
 * run against a set of actions. Because entries hold a command and its argument instead of a
 * callback, they can be compared and copied freely.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreMenuEntries.h"

#include <QtCore/QCoreApplication>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"

namespace orvu {

namespace {

// The entries are not QObjects, so this stands in for the usual tr and gives all titles of the
// menu one translation context.
QString tr(const char* text) {
    return QCoreApplication::translate("PomodoroMoreMenu", text);
}

PomodoroMoreMenuEntry entry(PomodoroMoreMenuCommand command, const QString& title, const QString& symbol,
                            bool enabled) {
    PomodoroMoreMenuEntry item;
    item.command = command;
    item.title = title;
    item.symbol = symbol;
    item.enabled = enabled;
    return item;
}

QString endTitle(const PomodoroMoreMenuFacts& facts) {
    // Checked before the block, so a check-in inside a block still reads "Done for Now".
    if (facts.state == PomodoroMoreMenuFacts::State::checkIn) return tr("Done for Now");
    return facts.hasBlock ? tr("End Block") : tr("End");
}

void call(const std::function<void()>& callback) {
    // Calling an empty std::function would throw, so a missing action is skipped.
    if (callback) callback();
}

}  // namespace

PomodoroMoreMenuFacts PomodoroMoreMenuFacts::of(const PomodoroWidgetModel& model) {
    const PomodoroDisplayState display = model.displayState();
    PomodoroMoreMenuFacts facts;
    // When none of the three tests holds, the state keeps its default, ready.
    if (display.asRunning())
        facts.state = State::running;
    else if (display.asPaused())
        facts.state = State::paused;
    else if (display.asCheckIn())
        facts.state = State::checkIn;
    facts.mode = model.clock.mode;
    facts.atRest = model.clock.isAtRest();
    facts.isBreak = model.clock.isBreak;
    facts.extendMinutes = model.extendMinutes();
    facts.canSkip = model.canSkip();
    facts.canMarkDistracted = model.canMarkDistracted();
    facts.hasBlock = model.clock.block.has_value();
    // hasBlock comes first because the block may be dereferenced only when it exists; a block with
    // a task but no list counts as having no task.
    facts.blockHasTask =
        facts.hasBlock && model.clock.block->taskGoogleID && model.clock.block->taskListGoogleID;
    return facts;
}

void PomodoroMoreMenuEntries::run(const PomodoroMoreMenuEntry& entry, const PomodoroActions& actions) {
    using Command = PomodoroMoreMenuCommand;
    switch (entry.command) {
        case Command::extend:
            if (actions.extend) actions.extend(entry.minutes);
            return;
        case Command::setMode:
            // Both checks are needed: the mode is optional and is empty in entries other than the
            // lengths.
            if (actions.setMode && entry.mode) actions.setMode(*entry.mode);
            return;
        case Command::distracted:
            return call(actions.distracted);
        case Command::skip:
            return call(actions.skip);
        case Command::markDone:
            return call(actions.markDone);
        case Command::showInCalendar:
            return call(actions.showInCalendar);
        case Command::end:
            return call(actions.end);
        case Command::showReport:
            return call(actions.showReport);
    }
}

QString PomodoroMoreMenuEntries::lengthTitle(PomodoroMode mode) {
    return tr("%1 min focus · %2 min break")
        .arg(PomodoroModes::focusMinutes(mode))
        .arg(PomodoroModes::breakMinutes(mode));
}

QList<PomodoroMoreMenuEntry> PomodoroMoreMenuEntries::build(const PomodoroMoreMenuFacts& facts,
                                                            bool includesExtend) {
    using Command = PomodoroMoreMenuCommand;
    QList<PomodoroMoreMenuEntry> entries;
    // With no minutes to offer the entry is left out, not disabled.
    if (includesExtend && facts.extendMinutes) {
        const int minutes = *facts.extendMinutes;
        PomodoroMoreMenuEntry extend =
            entry(Command::extend, tr("+%1 min").arg(minutes),
                  minutes == 15 ? QStringLiteral("goforward.15") : QStringLiteral("goforward.5"), true);
        extend.minutes = minutes;
        entries.append(extend);
    }
    // On an untouched break the length entries stay visible with the current mode checked, but
    // cannot be chosen. The same holds once a focus phase has started.
    const bool lengthsEnabled = facts.atRest && !facts.isBreak;
    for (const PomodoroMode mode : PomodoroModes::all) {
        PomodoroMoreMenuEntry length = entry(Command::setMode, lengthTitle(mode), {}, lengthsEnabled);
        length.checked = mode == facts.mode;
        length.mode = mode;
        entries.append(length);
    }
    PomodoroMoreMenuEntry distracted =
        entry(Command::distracted, tr("I Got Distracted"), QStringLiteral("exclamationmark.bubble"),
              facts.canMarkDistracted);
    distracted.separatorBefore = true;
    entries.append(distracted);
    entries.append(entry(Command::skip, tr("Skip Phase"), QStringLiteral("forward.end.fill"), facts.canSkip));
    // These two entries appear or vanish with the block, while the ones around them are shown
    // greyed out when they do not apply. With four modes, ready facts without a block or extend
    // minutes give 4 + 2 + 1 + 1 = 8 entries; a running block with a task and extend minutes gives
    // 11 if extend is included.
    if (facts.hasBlock && facts.blockHasTask)
        entries.append(entry(Command::markDone, tr("Mark Done"), QStringLiteral("checkmark"), true));
    if (facts.hasBlock)
        entries.append(
            entry(Command::showInCalendar, tr("Show in Calendar"), QStringLiteral("calendar"), true));
    entries.append(entry(Command::end, endTitle(facts), QStringLiteral("stop.fill"),
                         facts.state != PomodoroMoreMenuFacts::State::ready));
    PomodoroMoreMenuEntry report =
        entry(Command::showReport, tr("Focus Report…"), QStringLiteral("chart.bar.xaxis"), true);
    // The separator is a flag on the entry that follows it, so the list holds no separator items
    // and its length equals the number of commands offered.
    report.separatorBefore = true;
    entries.append(report);
    return entries;
}

}  // namespace orvu
