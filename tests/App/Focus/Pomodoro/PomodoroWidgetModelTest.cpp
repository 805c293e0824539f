#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/EnglishTable.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"

namespace orvu {
namespace {

using Model = PomodoroWidgetModel;

const Date kThree = Date::fromIso8601(QStringLiteral("2026-05-04T15:00:00Z")).value();

Date at(double minutesAfterThree) {
    return kThree.addingSeconds(minutesAfterThree * 60);
}

const GregorianCalendar& utcGB() {
    static const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_GB"));
    return calendar;
}

Model modelOf(PomodoroClock clock, Date now = kThree) {
    Model model{std::move(clock), now};
    model.calendar = utcGB();
    model.timeMode = TimeDisplayMode::twentyFourHour;  // the times below read in the 24-hour form
    model.secondaryColor = QColor(100, 100, 100);
    return model;
}

PomodoroClock runningClock(double remainingMinutes, bool isBreak = false) {
    PomodoroClock clock;
    clock.isBreak = isBreak;
    clock.deadline = at(remainingMinutes);
    return clock;
}

PomodoroClock pausedClock(qint64 remainingSeconds, std::optional<Date> since, bool isBreak = false) {
    PomodoroClock clock;
    clock.isBreak = isBreak;
    clock.frozenRemaining = remainingSeconds;
    clock.pausedAt = since;
    return clock;
}

PomodoroClock checkInClock(double endedMinutesAgo, bool endedBreak) {
    PomodoroClock clock;
    clock.isBreak = !endedBreak;
    clock.frozenRemaining = clock.phaseLength(clock.isBreak);
    clock.checkIn = PomodoroCheckIn{at(-endedMinutesAgo), endedBreak};
    return clock;
}

// A block 14:50-15:50 cut [focus 25, break 5, focus 30] under standard.
FocusBlockSession block(bool withTask) {
    FocusBlockSnapshot snapshot;
    snapshot.eventID = QStringLiteral("block");
    snapshot.title = QStringLiteral("Write report");
    snapshot.start = at(-10);
    snapshot.end = at(50);
    if (withTask) {
        snapshot.taskGoogleID = QStringLiteral("task");
        snapshot.taskListGoogleID = QStringLiteral("list");
    }
    return FocusBlockSession::make(snapshot, snapshot.title, PomodoroMode::standard);
}

PomodoroClock inBlock(PomodoroClock clock, int phaseIndex, bool withTask = true) {
    clock.block = block(withTask);
    clock.block->phaseIndex = phaseIndex;
    clock.isBreak = clock.block->phases[phaseIndex].isBreak;
    return clock;
}

// Everything the panel shows for the four display states, with and without a
// block, in en_GB on UTC.
TEST(PomodoroWidgetModel, EachDisplayStateShowsItsTextsAndOffers) {
    const struct {
        const char* name;
        PomodoroClock clock;
        bool exact;
        const char* header;
        std::optional<QString> time;
        const char* hint;
        std::optional<QString> subtitle;
        const char* spoken;
        bool canSkip, distracted, doneForNow;
        std::optional<int> extend;
        double progress;
    } cases[] = {
        {"ready", PomodoroClock{}, false, "Focus", std::nullopt, "", std::nullopt, "Ready", false, false,
         true, std::nullopt, 0},
        {"running focus", runningClock(25), true, "Focus", QStringLiteral("25:00"), "25:00 left",
         QStringLiteral("Until 15:25 · then 5-min break"), "25 minutes of focus left, ends at 15:25", true,
         true, true, 5, 1.0},
        {"running focus, rounded", runningClock(24.5), false, "Focus", QStringLiteral("~25 mins"),
         "24:30 left", QStringLiteral("Until 15:24 · then 5-min break"),
         "25 minutes of focus left, ends at 15:24", true, true, true, 5, 1470.0 / 1500},
        {"running break", runningClock(2, true), false, "Break", QStringLiteral("~2 mins"), "2:00 left",
         QStringLiteral("Until 15:02 · then Focus 25 min"), "2 minutes of break left, ends at 15:02", true,
         false, true, 5, 0.4},
        {"paused focus", pausedClock(600, at(-5)), true, "Focus", QStringLiteral("10:00"), "10:00 left",
         QStringLiteral("Paused · 5 minutes ago"), "Paused, 10 minutes of focus left", true, true, true, 5,
         0.4},
        {"paused break", pausedClock(30, std::nullopt, true), false, "Break", QStringLiteral("<1 min"),
         "0:30 left", QStringLiteral("Paused"), "Paused, 1 minute of break left", true, false, true, 5, 0.1},
        {"focus done", checkInClock(5, false), false, "Focus done", std::nullopt, "5:00 over", std::nullopt,
         "Focus done, +5 min over", false, false, true, 15, 0},
        {"break over", checkInClock(0.5, true), false, "Break over", std::nullopt, "0:30 over", std::nullopt,
         "Break over", false, false, true, 5, 0},
        {"block, first phase", inBlock(runningClock(15), 0), true, "Write report", QStringLiteral("15:00"),
         "15:00 left", QStringLiteral("Until 15:50 · round 1 of 2"),
         "15 minutes of focus left, ends at 15:15", true, true, true, 5, 0.6},
        {"block break keeps its round", inBlock(runningClock(5), 1), true, "Write report",
         QStringLiteral("5:00"), "5:00 left", QStringLiteral("Until 15:50 · round 1 of 2"),
         "5 minutes of break left, ends at 15:05", true, false, true, 5, 1.0},
        {"block, last phase", inBlock(runningClock(30), 2, false), true, "Write report",
         QStringLiteral("30:00"), "30:00 left", QStringLiteral("Until 15:50 · round 2 of 2"),
         "30 minutes of focus left, ends at 15:30", false, true, false, 5, 1.0},
        {"block paused", inBlock(pausedClock(900, at(-5)), 0), true, "Write report", QStringLiteral("15:00"),
         "15:00 left", QStringLiteral("Paused · block still ends at 15:50"),
         "Paused, 15 minutes of focus left", true, true, true, 5, 0.6},
        {"block check-in", inBlock(checkInClock(2, false), 2), false, "Focus done", std::nullopt, "2:00 over",
         std::nullopt, "Focus done, +2 min over", false, false, true, 15, 0},
    };
    for (const auto& c : cases) {
        Model model = modelOf(c.clock);
        model.showsExactTime = c.exact;
        EXPECT_EQ(model.headerTitle(), QString::fromUtf8(c.header)) << c.name;
        EXPECT_EQ(model.timeText(), c.time) << c.name;
        EXPECT_EQ(model.exactTimeHint(), QString::fromUtf8(c.hint)) << c.name;
        EXPECT_EQ(model.subtitle(), c.subtitle) << c.name;
        EXPECT_EQ(model.spokenDescription(), QString::fromUtf8(c.spoken)) << c.name;
        EXPECT_EQ(model.canSkip(), c.canSkip) << c.name;
        EXPECT_EQ(model.canMarkDistracted(), c.distracted) << c.name;
        EXPECT_EQ(model.offersDoneForNow(), c.doneForNow) << c.name;
        EXPECT_EQ(model.extendMinutes(), c.extend) << c.name;
        EXPECT_DOUBLE_EQ(model.phaseProgress(), c.progress) << c.name;
        EXPECT_EQ(model.roundCount().has_value(), c.clock.block.has_value()) << c.name;
    }
}

TEST(PomodoroWidgetModel, TheClockTitleNamesTheStateAndItsTimeInCapitals) {
    const struct {
        const char* name;
        PomodoroClock clock;
        bool exact;
        const char* title;
    } cases[] = {
        {"ready", PomodoroClock{}, true, "READY"},
        {"running, exact", runningClock(24 + 59.0 / 60), true, "FOCUS · 24:59"},
        {"running, rounded", runningClock(24.5), false, "FOCUS · ~25 MINS"},
        {"running break", runningClock(3, true), true, "BREAK · 3:00"},
        {"paused break", pausedClock(600, kThree, true), false, "PAUSED · ~10 MINS"},
        {"focus done, a minute over", checkInClock(1, false), false, "FOCUS DONE · +1 MIN OVER"},
        {"break over, under a minute", checkInClock(0.5, true), false, "BREAK OVER"},
    };
    for (const auto& c : cases) {
        Model model = modelOf(c.clock);
        model.showsExactTime = c.exact;
        EXPECT_EQ(model.clockTitle(), QString::fromUtf8(c.title)) << c.name;
    }
}

TEST(PomodoroWidgetModel, ThePhaseFlagPicksTintSymbolNameAndCheckInQuestion) {
    const struct {
        const char* name;
        PomodoroClock clock;
        QColor tint;
        const char* symbol;
        const char* phase;
        const char* question;
    } cases[] = {
        {"ready focus", PomodoroClock{}, Model::focusColor(), "moon.fill", "Focus", "What next?"},
        {"running break", runningClock(3, true), Model::breakColor(), "cup.and.saucer.fill", "Break",
         "Ready to go back?"},
        {"after a break", checkInClock(1, true), Model::breakColor(), "cup.and.saucer.fill", "Break",
         "Ready to go back?"},
        {"after focus", checkInClock(1, false), Model::focusColor(), "moon.fill", "Focus", "What next?"},
        {"block with a task", inBlock(checkInClock(1, false), 2), Model::focusColor(), "moon.fill", "Focus",
         "Write report — done?"},
        {"block without a task", inBlock(checkInClock(1, false), 2, false), Model::focusColor(), "moon.fill",
         "Focus", "What next?"},
    };
    for (const auto& c : cases) {
        const Model model = modelOf(c.clock);
        EXPECT_EQ(model.phaseTint(), c.tint) << c.name;
        EXPECT_EQ(model.phaseSymbol(), QString::fromLatin1(c.symbol)) << c.name;
        EXPECT_EQ(model.phaseName(), QString::fromLatin1(c.phase)) << c.name;
        EXPECT_EQ(model.checkInQuestion(), QString::fromUtf8(c.question)) << c.name;
    }
}

TEST(PomodoroWidgetModel, TheMainButtonOfEachStateRunsItsCommand) {
    QStringList ran;
    PomodoroActions actions;
    actions.start = [&] { ran << QStringLiteral("start"); };
    actions.toggle = [&] { ran << QStringLiteral("toggle"); };
    actions.skip = [&] { ran << QStringLiteral("skip"); };
    actions.end = [&] { ran << QStringLiteral("end"); };
    actions.markDone = [&] { ran << QStringLiteral("markDone"); };
    PomodoroClock readyBreak;
    readyBreak.isBreak = true;
    readyBreak.frozenRemaining = 300;
    const QColor focus = Model::focusColor(), rest = Model::breakColor();
    const struct {
        const char* name;
        PomodoroClock clock;
        const char* title;
        const char* symbol;
        QColor tint;
        const char* command;
    } cases[] = {
        {"ready focus", PomodoroClock{}, "Start Focus", "play.fill", focus, "start"},
        {"ready break", readyBreak, "Start Break", "cup.and.saucer.fill", rest, "start"},
        {"running focus", runningClock(10), "Pause", "pause.fill", focus, "toggle"},
        {"running break", runningClock(2, true), "Back to Focus", "play.fill", focus, "skip"},
        {"paused focus", pausedClock(60, kThree), "Resume", "play.fill", focus, "toggle"},
        {"paused break", pausedClock(60, kThree, true), "Resume", "play.fill", rest, "toggle"},
        {"after a break", checkInClock(1, true), "Start Focus", "play.fill", focus, "start"},
        {"after focus", checkInClock(1, false), "Break", "cup.and.saucer.fill", rest, "start"},
        {"block with a task", inBlock(checkInClock(1, false), 2), "Mark Done", "checkmark", focus,
         "markDone"},
        {"block without a task", inBlock(checkInClock(1, false), 2, false), "Done for Now", "checkmark",
         focus, "end"},
    };
    for (const auto& c : cases) {
        Model model = modelOf(c.clock);
        model.actions = actions;
        const PomodoroPrimaryAction primary = model.primaryAction();
        EXPECT_EQ(primary.title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(primary.symbol, QString::fromLatin1(c.symbol)) << c.name;
        EXPECT_EQ(primary.tint, c.tint) << c.name;
        ran.clear();
        primary.run();
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(c.command)}) << c.name;
    }
    // A host that left the command empty gets a button that does nothing.
    modelOf(PomodoroClock{}).primaryAction().run();
}

QColor faded(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

TEST(PomodoroWidgetModel, TheBarShowsThisPhaseThenWhatFollowsUpToTheBlockEnd) {
    const QColor secondary(100, 100, 100);
    const QColor nextBreak = faded(Model::breakColor(), 0.35), nextFocus = faded(secondary, 0.25);
    using Segment = Model::Segment;
    PomodoroClock shortenedBlock = inBlock(runningClock(15), 0);
    shortenedBlock.block->end = at(45);  // the event now ends 15:45: the last phase is cut to 25 minutes
    PomodoroClock blockEndingInTheBreak = inBlock(runningClock(15), 0);
    blockEndingInTheBreak.block->end = at(18);  // 15:18: the break is cut and the last phase left out
    PomodoroClock lateBreak =
        inBlock(runningClock(3, true), 1);  // the break ends 15:03, the last phase runs 47 min
    const struct {
        const char* name;
        PomodoroClock clock;
        std::vector<Segment> segments;
        qint64 scale;
        std::vector<Model::BarMark> marks;
    } cases[] = {
        {"focus",
         runningClock(15),
         {{900, Model::focusColor()}, {300, nextBreak}},
         1800,
         {{QStringLiteral("Now"), 0},
          {QStringLiteral("15:15"), 0.5},
          {QStringLiteral("15:20"), 1200.0 / 1800}}},
        {"extended past its length",
         runningClock(30),
         {{1800, Model::focusColor()}, {300, nextBreak}},
         2100,
         {{QStringLiteral("Now"), 0},
          {QStringLiteral("15:30"), 1800.0 / 2100},
          {QStringLiteral("15:35"), 1}}},
        {"break",
         runningClock(2, true),
         {{120, Model::breakColor()}, {1500, nextFocus}},
         1800,
         {{QStringLiteral("Now"), 0},
          {QStringLiteral("15:02"), 120.0 / 1800},
          {QStringLiteral("15:27"), 1620.0 / 1800}}},
        {"paused",
         pausedClock(600, kThree),
         {{600, secondary}, {300, nextFocus}},
         1800,
         {{QStringLiteral("Now · paused"), 0}}},
        {"block",
         inBlock(runningClock(15), 0),
         {{900, Model::focusColor()}, {300, nextBreak}, {1800, nextFocus}},
         3000,
         {{QStringLiteral("Now"), 0}, {QStringLiteral("15:15"), 0.3}, {QStringLiteral("15:50"), 1}}},
        {"block cut at its end",
         shortenedBlock,
         {{900, Model::focusColor()}, {300, nextBreak}, {1500, nextFocus}},
         2700,
         {{QStringLiteral("Now"), 0}, {QStringLiteral("15:15"), 900.0 / 2700}, {QStringLiteral("15:45"), 1}}},
        {"block ending in the break",
         blockEndingInTheBreak,
         {{900, Model::focusColor()}, {180, nextBreak}},
         1080,
         {{QStringLiteral("Now"), 0}, {QStringLiteral("15:15"), 900.0 / 1080}, {QStringLiteral("15:18"), 1}}},
        {"block, the last phase runs to the end",
         lateBreak,
         {{180, Model::breakColor()}, {2820, nextFocus}},
         3000,
         {{QStringLiteral("Now"), 0}, {QStringLiteral("15:03"), 0.06}, {QStringLiteral("15:50"), 1}}},
    };
    for (const auto& c : cases) {
        const Model model = modelOf(c.clock);
        const auto bar = model.barSegments();
        ASSERT_TRUE(bar) << c.name;
        EXPECT_EQ(bar->segments, c.segments) << c.name;
        EXPECT_EQ(bar->scale, c.scale) << c.name;
        const auto marks = model.barMarks();
        ASSERT_EQ(marks.size(), c.marks.size()) << c.name;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].label, c.marks[i].label) << c.name << " " << i;
            EXPECT_DOUBLE_EQ(marks[i].position, c.marks[i].position) << c.name << " " << i;
        }
    }
    for (const auto& idle : {PomodoroClock{}, checkInClock(1, false)}) {
        EXPECT_FALSE(modelOf(idle).barSegments());
        EXPECT_TRUE(modelOf(idle).barMarks().empty());
    }
}

TEST(PomodoroWidgetModel, APauseIsDatedFromItsFirstFullMinute) {
    const test::EnglishTable english;  // one minute, one hour and one day read in the singular
    ASSERT_TRUE(english.loaded);
    const struct {
        std::optional<double> secondsAgo;
        const char* subtitle;
    } cases[] = {
        {std::nullopt, "Paused"},
        {0, "Paused"},
        {59.9, "Paused"},
        {60, "Paused · 1 minute ago"},
        {300, "Paused · 5 minutes ago"},
        {3599, "Paused · 59 minutes ago"},
        {3600, "Paused · 1 hour ago"},
        {7200, "Paused · 2 hours ago"},
        {2 * 86400, "Paused · 2 days ago"},
    };
    for (const auto& c : cases) {
        const auto since = c.secondsAgo ? std::optional(kThree.addingSeconds(-*c.secondsAgo)) : std::nullopt;
        EXPECT_EQ(modelOf(pausedClock(600, since)).subtitle(), QString::fromUtf8(c.subtitle))
            << (c.secondsAgo ? *c.secondsAgo : -1);
    }
}

TEST(PomodoroWidgetModel, TheReadyLineAndTheExtensionHintComeFromTheEventsTheHostFound) {
    Model ready = modelOf(PomodoroClock{});
    EXPECT_FALSE(ready.readyContext());
    ready.nextEvent = PomodoroNextEvent{QStringLiteral("Standup"), at(20)};
    ASSERT_TRUE(ready.readyContext());
    EXPECT_EQ(ready.readyContext()->text(ready.calendar, ready.timeMode),
              QStringLiteral("Fits 15 min before Standup"));

    Model plain = modelOf(runningClock(10));
    plain.extensionConflict = PomodoroNextEvent{QStringLiteral("Review"), at(52)};
    EXPECT_FALSE(plain.extensionConflictText());  // only a block is extended into the calendar
    Model blocked = modelOf(inBlock(runningClock(30), 2));
    EXPECT_FALSE(blocked.extensionConflictText());
    blocked.extensionConflict = PomodoroNextEvent{QStringLiteral("Review"), at(52)};
    EXPECT_EQ(blocked.extensionConflictText(), QStringLiteral("Ends at 15:50 — Review next"));
    EXPECT_EQ(blocked.currentRound(), 2);
    EXPECT_EQ(blocked.roundCount(), 2);
}

// Warsaw moves its clocks from 02:00 to 03:00 on 2026-03-29 (01:00 UTC).
TEST(PomodoroWidgetModel, ClockTimesAcrossTheSpringClockChangeAreThoseAfterTheJump) {
    const Date tenToTwoCET = Date::fromIso8601(QStringLiteral("2026-03-29T00:50:00Z")).value();
    PomodoroClock clock;
    clock.deadline = tenToTwoCET.addingSeconds(1500);
    Model model{clock, tenToTwoCET};
    model.calendar =
        GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
    model.timeMode = TimeDisplayMode::twentyFourHour;
    EXPECT_EQ(model.subtitle(), QStringLiteral("Until 3:15 · then 5-min break"));
    EXPECT_EQ(model.barMarks().back().label, QStringLiteral("3:20"));
    EXPECT_EQ(model.spokenDescription(), QStringLiteral("25 minutes of focus left, ends at 3:15"));
}

TEST(PomodoroWidgetModel, PhaseColoursAndTheTextOnThem) {
    EXPECT_EQ(Model::focusColor(), QColor::fromRgbF(1.0f, 0.62f, 0.04f));
    EXPECT_EQ(Model::breakColor(), QColor::fromRgbF(0.19f, 0.82f, 0.35f));
    const QColor dark = QColor::fromRgbF(0.08f, 0.08f, 0.09f);
    EXPECT_EQ(Model::labelColor(Model::focusColor()), dark);
    EXPECT_EQ(Model::labelColor(Model::breakColor()), dark);
    EXPECT_EQ(Model::labelColor(QColor(Qt::black)), dark);  // any other fill reads as the focus colour
}

TEST(PomodoroWidgetModel, ModelsThatDrawTheSameAreEqualWhateverTheirCallbacks) {
    Model a = modelOf(runningClock(10));
    Model b = a;
    b.actions.start = [] {};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == a.at(at(1)));
    EXPECT_EQ(a.at(at(1)).now, at(1));
    EXPECT_EQ(a.at(at(1)).clock, a.clock);
    b.showsExactTime = !a.showsExactTime;
    EXPECT_FALSE(a == b);
    b = a;
    b.nextEvent = PomodoroNextEvent{QStringLiteral("Standup"), at(30)};
    EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace orvu
