// The timer's more menu: which entries a panel model gives, what they run,
// and the menu the button pops up, which keeps its entries while open.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreMenuEntries.h"

namespace orvu {
namespace {

const Date kNow(800'000'000);

PomodoroClock readyFocus() {
    return PomodoroClock{};
}

PomodoroClock readyBreak() {
    PomodoroClock clock;
    clock.isBreak = true;
    clock.frozenRemaining = 300;
    return clock;
}

PomodoroClock shortenedFocus() {
    PomodoroClock clock;
    clock.frozenRemaining = 600;
    return clock;
}

PomodoroClock running(bool isBreak) {
    PomodoroClock clock;
    clock.isBreak = isBreak;
    clock.frozenRemaining = isBreak ? 300 : 1500;
    clock.start(kNow.addingSeconds(-60));
    return clock;
}

PomodoroClock pausedFocus() {
    PomodoroClock clock = running(false);
    clock.pause(kNow.addingSeconds(-10));
    return clock;
}

PomodoroClock checkInAfter(bool endedBreak) {
    PomodoroClock clock;
    clock.isBreak = !endedBreak;
    clock.frozenRemaining = endedBreak ? 1500 : 300;
    clock.checkIn = PomodoroCheckIn{kNow.addingSeconds(-120), endedBreak};
    return clock;
}

// A 10:00-10:50 block cut 25/5/20, running its phase `index`.
PomodoroClock inBlock(int index, bool withTask) {
    FocusBlockSession block;
    block.eventID = QStringLiteral("evt1");
    block.title = QStringLiteral("Deep work");
    if (withTask) {
        block.taskGoogleID = QStringLiteral("task1");
        block.taskListGoogleID = QStringLiteral("list1");
    }
    block.start = kNow.addingSeconds(-60 * 40);
    block.end = kNow.addingSeconds(60 * 10);
    block.phases = {BlockPhase{false, 25}, BlockPhase{true, 5}, BlockPhase{false, 20}};
    block.phaseIndex = index;
    PomodoroClock clock;
    clock.isBreak = block.phases[index].isBreak;
    clock.block = block;
    clock.deadline = index == 2 ? block.end : kNow.addingSeconds(120);
    return clock;
}

PomodoroWidgetModel modelOf(const PomodoroClock& clock) {
    return PomodoroWidgetModel{clock, kNow};
}

// One line per entry, readable in a failure.
std::string joined(const QStringList& lines) {
    return lines.join(u'\n').toStdString();
}

// The entries as lines: the title, "(off)" when disabled, "[x]" when
// checked, and "--" for a separator.
QStringList describe(const QList<PomodoroMoreMenuEntry>& entries) {
    QStringList lines;
    for (const PomodoroMoreMenuEntry& entry : entries) {
        if (entry.separatorBefore) lines << QStringLiteral("--");
        QString line = entry.title;
        if (entry.checked) line += QStringLiteral(" [x]");
        if (!entry.enabled) line += QStringLiteral(" (off)");
        lines << line;
    }
    return lines;
}

QStringList describe(const QMenu& menu) {
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines << QStringLiteral("--");
            continue;
        }
        QString line = action->text();
        if (action->isChecked()) line += QStringLiteral(" [x]");
        if (!action->isEnabled()) line += QStringLiteral(" (off)");
        lines << line;
    }
    return lines;
}

const QString kQuick = QStringLiteral("5 min focus · 1 min break");
const QString kShort = QStringLiteral("15 min focus · 3 min break");
const QString kStandard = QStringLiteral("25 min focus · 5 min break");
const QString kExtended = QStringLiteral("45 min focus · 15 min break");

QStringList lengths(bool enabled) {
    const QString off = enabled ? QString() : QStringLiteral(" (off)");
    return {kQuick + off, kShort + off, kStandard + QStringLiteral(" [x]") + off, kExtended + off};
}

TEST(PomodoroMoreMenuEntries, FollowTheStateOfTheModelsClock) {
    struct Case {
        const char* name;
        PomodoroClock clock;
        QStringList expected;
    };
    const QString report = QStringLiteral("Focus Report…");
    const Case cases[] = {
        {"ready focus, untouched", readyFocus(),
         lengths(true) +
             QStringList{"--", "I Got Distracted (off)", "Skip Phase (off)", "End (off)", "--", report}},
        {"ready break", readyBreak(),
         lengths(false) +
             QStringList{"--", "I Got Distracted (off)", "Skip Phase (off)", "End (off)", "--", report}},
        // A focus phase shorter than its length shows as paused.
        {"focus shorter than its length", shortenedFocus(),
         QStringList{"+5 min"} + lengths(false) +
             QStringList{"--", "I Got Distracted", "Skip Phase", "End", "--", report}},
        {"running focus", running(false),
         QStringList{"+5 min"} + lengths(false) +
             QStringList{"--", "I Got Distracted", "Skip Phase", "End", "--", report}},
        {"running break", running(true),
         QStringList{"+5 min"} + lengths(false) +
             QStringList{"--", "I Got Distracted (off)", "Skip Phase", "End", "--", report}},
        {"paused focus", pausedFocus(),
         QStringList{"+5 min"} + lengths(false) +
             QStringList{"--", "I Got Distracted", "Skip Phase", "End", "--", report}},
        {"check-in after focus", checkInAfter(false),
         QStringList{"+15 min"} + lengths(false) +
             QStringList{"--", "I Got Distracted (off)", "Skip Phase (off)", "Done for Now", "--", report}},
        // The focus phase it offers is untouched: its length can still be chosen.
        {"check-in after a break", checkInAfter(true),
         QStringList{"+5 min"} + lengths(true) +
             QStringList{"--", "I Got Distracted (off)", "Skip Phase (off)", "Done for Now", "--", report}},
        {"last phase of a block with a task", inBlock(2, true),
         QStringList{"+5 min"} + lengths(false) +
             QStringList{"--", "I Got Distracted", "Skip Phase (off)", "Mark Done", "Show in Calendar",
                         "End Block", "--", report}},
        {"block without a task, not its last phase", inBlock(0, false),
         QStringList{"+5 min"} + lengths(false) +
             QStringList{"--", "I Got Distracted", "Skip Phase", "Show in Calendar", "End Block", "--",
                         report}},
    };
    for (const Case& c : cases) {
        const auto facts = PomodoroMoreMenuFacts::of(modelOf(c.clock));
        EXPECT_EQ(joined(describe(PomodoroMoreMenuEntries::build(facts, true))), joined(c.expected))
            << c.name;
        QStringList withoutExtend = c.expected;
        if (!withoutExtend.first().startsWith(u'+')) continue;
        withoutExtend.removeFirst();
        EXPECT_EQ(joined(describe(PomodoroMoreMenuEntries::build(facts, false))), joined(withoutExtend))
            << c.name << ": never an extend entry without includesExtend";
    }
}

TEST(PomodoroMoreMenuEntries, SymbolsAndArgumentsOfTheEntries) {
    const auto afterFocus =
        PomodoroMoreMenuEntries::build(PomodoroMoreMenuFacts::of(modelOf(checkInAfter(false))), true);
    EXPECT_EQ(afterFocus[0].symbol, QStringLiteral("goforward.15"));
    EXPECT_EQ(afterFocus[0].minutes, 15);
    const auto runningFocus =
        PomodoroMoreMenuEntries::build(PomodoroMoreMenuFacts::of(modelOf(running(false))), true);
    EXPECT_EQ(runningFocus[0].symbol, QStringLiteral("goforward.5"));
    EXPECT_EQ(runningFocus[0].minutes, 5);
    for (int index = 1; index <= 4; ++index) {
        EXPECT_TRUE(runningFocus[index].symbol.isEmpty()) << "the lengths carry no symbol";
        EXPECT_EQ(runningFocus[index].mode, PomodoroModes::all[static_cast<size_t>(index - 1)]);
    }
    EXPECT_EQ(runningFocus.last().symbol, QStringLiteral("chart.bar.xaxis"));
}

TEST(PomodoroMoreMenuEntries, EachEntryRunsItsActionWithItsArgument) {
    QStringList calls;
    PomodoroActions actions;
    actions.extend = [&calls](int minutes) { calls << QStringLiteral("extend %1").arg(minutes); };
    actions.setMode = [&calls](PomodoroMode mode) {
        calls << QStringLiteral("mode ") + PomodoroModes::rawValue(mode);
    };
    actions.distracted = [&calls] { calls << QStringLiteral("distracted"); };
    actions.skip = [&calls] { calls << QStringLiteral("skip"); };
    actions.markDone = [&calls] { calls << QStringLiteral("markDone"); };
    actions.showInCalendar = [&calls] { calls << QStringLiteral("showInCalendar"); };
    actions.end = [&calls] { calls << QStringLiteral("end"); };
    actions.showReport = [&calls] { calls << QStringLiteral("showReport"); };
    for (const PomodoroMoreMenuEntry& entry :
         PomodoroMoreMenuEntries::build(PomodoroMoreMenuFacts::of(modelOf(inBlock(2, true))), true))
        PomodoroMoreMenuEntries::run(entry, actions);
    EXPECT_EQ(calls, (QStringList{"extend 5", "mode 5/1", "mode 15/3", "mode 25/5", "mode 45/15",
                                  "distracted", "skip", "markDone", "showInCalendar", "end", "showReport"}));

    PomodoroMoreMenuEntries::run(PomodoroMoreMenuEntry{}, PomodoroActions{});  // an empty action does nothing
}

QMenu* openPopup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST(PomodoroMoreButton, AClickBeforeTheFirstModelShowsNothing) {
    PomodoroMoreButton button(AppTheme::fallback());
    button.show();
    EXPECT_EQ(button.size(), QSize(22, 22));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("More"));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(openPopup(), nullptr);
    EXPECT_EQ(button.openMenu(), nullptr);
}

TEST(PomodoroMoreButton, SpaceOnTheFocusedButtonOpensTheMenu) {
    PomodoroMoreButton button(AppTheme::fallback());
    button.setIncludesExtend(true);
    button.setModel(modelOf(running(true)));
    button.show();
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    QMenu* menu = openPopup();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("+5 min"))
        << "the menu beside the primary button";
    menu->close();
    QCoreApplication::processEvents();
}

TEST(PomodoroMoreButton, AnOpenMenuKeepsItsEntriesAndRunsTheActionsItWasBuiltWith) {
    QStringList calls;
    PomodoroWidgetModel first = modelOf(readyFocus());
    first.actions.setMode = [&calls](PomodoroMode mode) {
        calls << QStringLiteral("first ") + PomodoroModes::rawValue(mode);
    };
    PomodoroWidgetModel second = modelOf(running(false));
    second.actions.setMode = [&calls](PomodoroMode mode) {
        calls << QStringLiteral("second ") + PomodoroModes::rawValue(mode);
    };
    second.actions.skip = [&calls] { calls << QStringLiteral("second skip"); };

    PomodoroMoreButton button(AppTheme::fallback());
    button.setIncludesExtend(true);
    button.setModel(first);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QMenu* menu = openPopup();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(button.openMenu(), menu);
    const QStringList shown = describe(*menu);
    EXPECT_EQ(shown.first(), kQuick) << "ready: no extend entry, the lengths enabled";

    button.setModel(second);
    EXPECT_EQ(describe(*menu), shown) << "the open menu is not rebuilt";
    menu->actions().first()->trigger();
    EXPECT_EQ(calls, QStringList{"first 5/1"});
    menu->close();
    QCoreApplication::processEvents();

    QTest::mouseClick(&button, Qt::LeftButton);
    QMenu* next = openPopup();
    ASSERT_NE(next, nullptr);
    const QStringList nextShown = describe(*next);
    EXPECT_EQ(nextShown.first(), QStringLiteral("+5 min")) << "the next click shows the new state";
    for (QAction* action : next->actions())
        if (action->text() == QStringLiteral("Skip Phase")) action->trigger();
    EXPECT_EQ(calls, (QStringList{"first 5/1", "second skip"}));
    next->close();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace orvu
