// The header and the buttons fed a real panel model: what they show and
// which of the model's actions they run.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarSectionTitle.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroEndButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroExtendButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLengthPicker.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseHeader.h"

namespace orvu {
namespace {

// An arbitrary fixed moment. The models get it as their present time, so no clock has to run in
// these tests.
const Date kNow(800'000'000);

AppTheme theme() {
    return AppTheme::fallback();
}

// The block began 600 s ago and ends in 3000 s, 3600 s in all, which matches its phases of 25 + 5
// + 30 = 60 minutes.
FocusBlockSession deepWork() {
    FocusBlockSession block;
    block.eventID = QStringLiteral("evt1");
    block.title = QStringLiteral("Deep work");
    block.start = kNow.addingSeconds(-600);
    block.end = kNow.addingSeconds(3000);
    block.phases = {BlockPhase{false, 25}, BlockPhase{true, 5}, BlockPhase{false, 30}};
    return block;
}

// The deadline closes the block's first phase: 600 s gone and 900 s left make its 1500 s, or 25
// minutes.
PomodoroClock runningBlock() {
    PomodoroClock clock;
    clock.block = deepWork();
    clock.deadline = kNow.addingSeconds(900);
    return clock;
}

// The overtime is turned into an end moment that far before kNow. isBreak names the phase to come,
// so it is the opposite of endedBreak.
PomodoroClock checkIn(double overtimeSeconds, bool endedBreak, bool withBlock) {
    PomodoroClock clock;
    clock.isBreak = !endedBreak;
    clock.frozenRemaining = endedBreak ? 1500 : 300;
    clock.checkIn = PomodoroCheckIn{kNow.addingSeconds(-overtimeSeconds), endedBreak};
    if (withBlock) clock.block = deepWork();
    return clock;
}

TEST(PomodoroPhaseHeaderModel, NamesTheBlockOutsideACheckInAndCountsTheWaitFromAMinute) {
    struct Case {
        const char* name;
        PomodoroClock clock;
        const char* title;
        const char* symbol;
        bool breakTint;
        // Empty when no waiting time is to be shown, which differs from an empty text.
        std::optional<QString> overtime;
    };
    PomodoroClock runningBreak;
    runningBreak.isBreak = true;
    runningBreak.frozenRemaining = 300;
    // Only the moment is passed in, so the phase and its 300 s are set beforehand.
    runningBreak.start(kNow);
    // The same block gives its own title while running but the ended phase's title in a check-in.
    // Waiting time counts whole minutes, rounded down: 59 s gives nothing, 60 s gives 1 and 179 s
    // gives 2.
    const Case cases[] = {
        {"ready", PomodoroClock{}, "Focus", "moon.fill", false, std::nullopt},
        {"running break", runningBreak, "Break", "cup.and.saucer.fill", true, std::nullopt},
        {"running block", runningBlock(), "Deep work", "moon.fill", false, std::nullopt},
        {"check-in of a block, 59 s", checkIn(59, false, true), "Focus done", "moon.fill", false,
         std::nullopt},
        {"check-in, 60 s", checkIn(60, false, false), "Focus done", "moon.fill", false,
         QStringLiteral("+1 min over")},
        {"check-in after a break, 179 s", checkIn(179, true, false), "Break over", "cup.and.saucer.fill",
         true, QStringLiteral("+2 min over")},
    };
    for (const Case& c : cases) {
        // The content is worked out from the model alone, so the table needs no widget.
        const auto content = PomodoroPhaseHeader::Content::of(PomodoroWidgetModel{c.clock, kNow});
        EXPECT_EQ(content.title, QLatin1String(c.title)) << c.name;
        EXPECT_EQ(content.symbol, QLatin1String(c.symbol)) << c.name;
        EXPECT_EQ(content.tint,
                  c.breakTint ? PomodoroWidgetModel::breakColor() : PomodoroWidgetModel::focusColor())
            << c.name;
        EXPECT_EQ(content.checkIn, c.clock.checkIn.has_value()) << c.name;
        EXPECT_EQ(content.overtimeText, c.overtime) << c.name;
    }

    // Declared before the header it is handed to, so it is destroyed after it.
    StoredReduceMotionSetting still(false);
    PomodoroPhaseHeader header(true, theme(), still);
    header.setModel(PomodoroWidgetModel{runningBlock(), kNow});
    EXPECT_EQ(header.titleLabel()->text(), QStringLiteral("DEEP WORK")) << "the block's title, upper-cased";
}

TEST(PomodoroExtendButtonModel, ExtendWithAConflictIsDisabledSayingWhy) {
    QList<int> extended;
    PomodoroWidgetModel model{runningBlock(), kNow};
    model.actions.extend = [&extended](int minutes) { extended << minutes; };
    // The event starts at 3000 s, exactly when the block ends, so a longer block would run into
    // it.
    model.extensionConflict = PomodoroNextEvent{QStringLiteral("Standup"), kNow.addingSeconds(3000)};
    // Fatal on failure, because the lines below dereference this optional.
    ASSERT_TRUE(model.extensionConflictText().has_value());

    PomodoroExtendButton button(5, theme());
    button.setModel(model);
    // QTest clicks the middle of a widget, so the button gets its real size first.
    button.resize(button.sizeHint());
    button.show();
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.text(), *model.extensionConflictText());
    EXPECT_TRUE(button.text().contains(QStringLiteral("Standup")));
    EXPECT_EQ(button.accessibleName(), *model.extensionConflictText());
    EXPECT_EQ(button.toolTip(), *model.extensionConflictText());
    // A disabled widget takes no mouse press, so the list has to stay empty.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(extended.isEmpty());

    // The button is told of the change by the next setModel(); altering the local model alone is
    // not enough.
    model.extensionConflict.reset();
    button.setModel(model);
    button.resize(button.sizeHint());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.text(), QStringLiteral("+5 min"));
    QTest::mouseClick(&button, Qt::LeftButton);
    // The five is the value given to the button's constructor, passed on by the click.
    EXPECT_EQ(extended, QList<int>{5});

    PomodoroWidgetModel plain{checkIn(30, false, false), kNow};
    plain.extensionConflict = PomodoroNextEvent{QStringLiteral("Standup"), kNow.addingSeconds(600)};
    // The length comes from the model here: after a focus phase it offers 15 minutes, as the text
    // below shows.
    PomodoroExtendButton afterFocus(*plain.extendMinutes(), theme());
    afterFocus.setModel(plain);
    EXPECT_TRUE(afterFocus.isEnabled()) << "without a block nothing conflicts";
    EXPECT_EQ(afterFocus.text(), QStringLiteral("+15 min"));
}

TEST(PomodoroControlsModel, EachControlRunsItsOwnActionOfTheModel) {
    // All three actions write to one list, so the comparison at the end also proves the order and
    // that no click ran a second action.
    QStringList calls;
    PomodoroWidgetModel model{runningBlock(), kNow};
    model.actions.end = [&calls] { calls << QStringLiteral("end"); };
    model.actions.toggle = [&calls] { calls << QStringLiteral("toggle"); };
    model.actions.setMode = [&calls](PomodoroMode mode) { calls << PomodoroModes::rawValue(mode); };

    PomodoroEndButton end(false, theme());
    end.setModel(model);
    end.resize(end.sizeHint());
    EXPECT_EQ(end.text(), QStringLiteral("End Block"));
    QTest::mouseClick(&end, Qt::LeftButton);

    PomodoroPhaseButton primary(PomodoroPhaseButton::Form::titled, theme());
    // This button takes a single action and not the whole model; for a running focus phase that
    // action is the pause.
    primary.setAction(model.primaryAction());
    primary.resize(160, primary.sizeHint().height());
    EXPECT_EQ(primary.text(), QStringLiteral("Pause"));
    QTest::mouseClick(&primary, Qt::LeftButton);

    // Only the picker sees this mode, since the other two controls were set up and clicked before.
    model.clock.mode = PomodoroMode::extended;
    PomodoroLengthPicker picker(theme());
    picker.setModel(model);
    picker.resize(200, picker.sizeHint().height());
    picker.show();
    // The segments run from the shortest length to the longest, so extended is at index 3, and
    // index 1 is the mode whose raw value is 15/3.
    EXPECT_TRUE(picker.segments()[3]->isChecked());
    QTest::mouseClick(picker.segments()[1], Qt::LeftButton);
    EXPECT_EQ(calls, (QStringList{"end", "toggle", "15/3"}));
}

}  // namespace
}  // namespace orvu
