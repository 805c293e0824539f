// The tray panel's painted rows and their rules, in offscreen windows.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "MenuBarPanelSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarAllDayPill.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFlatButton.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarJoinPill.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarProgressBar.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"

namespace orvu {
namespace {

// Counts the paint events of a widget and its children.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* root) {
        root->installEventFilter(this);
        for (QWidget* child : root->findChildren<QWidget*>()) child->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

TEST(MenuBarPanelRows, TheAllDayBadgeShrinksToFitButNeverBelowSixPixels) {
    const double natural = MenuBarAllDayPill::fittingFontSize(QStringLiteral("all day"), 400);
    EXPECT_EQ(natural, MenuBarAllDayPill::kBaseFontSize);
    // Narrowing the column shrinks the text step by step, from 8 px down to 6 px and no further.
    double previous = MenuBarAllDayPill::kBaseFontSize;
    bool shrunkBetween = false;
    for (double width = 80; width >= 4; width -= 1) {
        const double size = MenuBarAllDayPill::fittingFontSize(QStringLiteral("all day"), width);
        EXPECT_LE(size, previous) << width;
        EXPECT_GE(size, MenuBarAllDayPill::kSmallestFontSize) << width;
        shrunkBetween = shrunkBetween || (size > 6 && size < 8);
        previous = size;
    }
    EXPECT_TRUE(shrunkBetween);
    EXPECT_EQ(MenuBarAllDayPill::fittingFontSize(QStringLiteral("all day"), 80), 8);
    EXPECT_EQ(previous, MenuBarAllDayPill::kSmallestFontSize);
    // The badge shows its text in upper case at the height of the row's badge.
    MenuBarAllDayPill pill(QStringLiteral("all day"), 48);
    EXPECT_EQ(pill.text(), QStringLiteral("ALL DAY"));
    EXPECT_EQ(pill.height(), MenuBarAllDayPill::kHeight);
    EXPECT_EQ(pill.width(), 48);
}

TEST(MenuBarPanelRows, ANarrowRowShortensTheLocationFirstThenTheTitle) {
    const QSizeF pill(40, 16);
    // Room for title and location: width − 32 − (bar 3 + time 48 + dots 20 + pill 40) − 7 gaps of 6.
    const struct Case {
        double width;
        double title, location;
        double shownTitle, shownLocation;
    } cases[] = {
        {340, 60, 50, 60, 50},  // 155 px: both whole
        {280, 60, 50, 60, 35},  // 95 px: the location gives way first...
        {250, 60, 50, 37, 28},  // 65 px: ...down to 28 px, then the title
        {250, 60, 20, 45, 20},  // a location under 28 px keeps its width
    };
    for (const Case& c : cases) {
        const MenuBarEventRowView::Layout parts =
            MenuBarEventRowView::layout(c.width, 48, c.title, c.location, pill);
        EXPECT_DOUBLE_EQ(parts.title.width(), c.shownTitle) << c.width;
        EXPECT_DOUBLE_EQ(parts.location.width(), c.shownLocation) << c.width;
        EXPECT_DOUBLE_EQ(parts.time.width(), 48) << c.width;
        EXPECT_DOUBLE_EQ(parts.pill.right(), c.width - 16) << c.width;
        EXPECT_LE(parts.location.right(), parts.pill.left() - 6) << c.width;
    }
    // Without a location there is no second dot.
    const auto bare = MenuBarEventRowView::layout(340, 48, 60, std::nullopt, std::nullopt);
    EXPECT_TRUE(bare.secondDot.isEmpty());
    EXPECT_TRUE(bare.location.isEmpty());
}

TEST(MenuBarPanelRows, AClickOnTheJoinPillRunsOnlyTheJoin) {
    QStringList ran;
    MenuBarPanelWindow panel(MenuBarPanelWindow::Kind::popup);
    MenuBarEventRowView::Join join{QColor(11, 99, 214), QStringLiteral("Join"),
                                   QStringLiteral("Join Zoom call"),
                                   [&] { ran.append(QStringLiteral("join")); }};
    auto* row = new MenuBarEventRowView(QStringLiteral("10:30"), false, QStringLiteral("Standup"),
                                        std::nullopt, 48, join, QStringLiteral("10:30, Standup"));
    auto* item = new MenuBarRowItem(
        row, [&] { ran.append(QStringLiteral("row")); }, row);
    panel.addRow(row);
    panel.popup(QRect(100, 0, 22, 22));
    QApplication::processEvents();
    ASSERT_NE(row->joinPill(), nullptr);
    EXPECT_EQ(row->joinPill()->accessibleName(), QStringLiteral("Join Zoom call"));
    QTest::mouseClick(row->joinPill(), Qt::LeftButton, {}, row->joinPill()->rect().center());
    EXPECT_FALSE(panel.isVisible());
    QApplication::processEvents();
    EXPECT_EQ(ran, QStringList{"join"});

    // Return on the highlighted row runs its handler at once.
    ran.clear();
    item->fire();
    EXPECT_EQ(ran, QStringList{"row"});
}

TEST(MenuBarPanelRows, TheFocusRowHasSixStatesWithTheirOwnControlsAndHeights) {
    MenuBarFocusView::Strings strings{
        "Focus",          "Break",
        "Time remaining", "Skip to next session",
        "Reset timer",    "Pause",
        "Start",          "Timer progress",
        "Selected",       [](const QString& name) -> QString { return name + QStringLiteral(" mode"); }};
    QStringList pressed;
    MenuBarFocusView::Actions actions{
        [&] { pressed.append("toggle"); }, [&] { pressed.append("skip"); }, [&] { pressed.append("reset"); },
        [&](PomodoroMode mode) { pressed.append(MenuBarPomodoroState::modeText(mode)); }};
    const struct Case {
        const char* state;
        bool idle, running, isBreak;
        int height;
        const char* title;
        QStringList controls;
    } cases[] = {
        {"ready to focus",
         true,
         false,
         false,
         40,
         "Focus",
         {"5/1 mode", "15/3 mode", "25/5 mode", "45/15 mode", "Start"}},
        {"ready for a break", true, false, true, 40, "Break", {"Start"}},
        {"focusing", false, true, false, 49, "Focus", {"Skip to next session", "Pause", "Reset timer"}},
        {"focus paused", false, false, false, 49, "Focus", {"Skip to next session", "Start", "Reset timer"}},
        {"on a break", false, true, true, 49, "Break", {"Skip to next session", "Pause", "Reset timer"}},
        {"break paused", false, false, true, 49, "Break", {"Skip to next session", "Start", "Reset timer"}},
    };
    for (const Case& c : cases) {
        MenuBarFocusView view(c.idle, c.running, c.isBreak, PomodoroMode::standard, QStringLiteral("25:00"),
                              strings, actions, 0.25);
        EXPECT_EQ(view.height(), c.height) << c.state;
        EXPECT_EQ(view.title(), QString::fromLatin1(c.title)) << c.state;
        QStringList controls;
        for (MenuBarFlatButton* button : view.buttons()) controls.append(button->accessibleName());
        EXPECT_EQ(controls, c.controls) << c.state;
        EXPECT_EQ(view.progressBar() != nullptr, !c.idle) << c.state;
        if (view.progressBar()) {
            EXPECT_EQ(view.progressBar()->tint() == MenuBarColors::breakTint(), c.isBreak) << c.state;
            EXPECT_EQ(view.progressBar()->accessibleDescription(), QStringLiteral("25%")) << c.state;
        }
        // The paused play symbol sits 0.75 px right of centre; pause is centred.
        MenuBarFlatButton* toggle = c.idle ? view.buttons().back() : view.buttons().at(1);
        EXPECT_EQ(toggle->symbolOffset, c.running ? QPointF(0, 0) : QPointF(0.75, 0)) << c.state;
    }

    // The selected mode reads "Selected"; a mode button picks its mode.
    MenuBarFocusView ready(true, false, false, PomodoroMode::standard, QStringLiteral("25:00"), strings,
                           actions, 0);
    QStringList selected;
    for (int i = 0; i < 4; ++i) selected.append(ready.buttons().at(size_t(i))->accessibleDescription());
    EXPECT_EQ(selected, (QStringList{"", "", "Selected", ""}));
    QTest::mouseClick(ready.buttons().at(3), Qt::LeftButton);
    EXPECT_EQ(pressed, QStringList{"45/15"});
}

TEST(MenuBarPanelRows, ProgressIsAnnouncedTruncatedAndEqualUpdatesRedrawNothing) {
    const struct {
        double progress;
        const char* said;
        double filledOf300;
    } cases[] = {{0, "0%", 0},          {0.001, "0%", 3}, {0.5, "50%", 150},
                 {0.999, "99%", 299.7}, {1, "100%", 300}, {1.5, "150%", 300}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuBarProgressBar::percentText(c.progress), QString::fromLatin1(c.said)) << c.progress;
        EXPECT_DOUBLE_EQ(MenuBarProgressBar::filledWidth(300, c.progress), c.filledOf300) << c.progress;
    }

    MenuBarFocusView::Strings strings;
    MenuBarFocusView::Actions actions;
    QWidget window;
    auto* view = new MenuBarFocusView(false, true, false, PomodoroMode::standard, QStringLiteral("12:30"),
                                      strings, actions, 0.5, &window);
    window.resize(340, 49);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    PaintCount paints(view);
    EXPECT_FALSE(view->update(QStringLiteral("12:30"), 0.5));
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    EXPECT_TRUE(view->update(QStringLiteral("12:29"), 0.999));
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    EXPECT_EQ(view->progressBar()->accessibleDescription(), QStringLiteral("99%"));

    // A ready row has no bar: only the time changes.
    MenuBarFocusView ready(true, false, false, PomodoroMode::standard, QStringLiteral("25:00"), strings,
                           actions, 0);
    EXPECT_TRUE(ready.update(QStringLiteral("24:59"), 0.4));
    EXPECT_EQ(ready.time(), QStringLiteral("24:59"));
    EXPECT_EQ(ready.progressBar(), nullptr);
}

TEST(MenuBarPanelRows, TheFocusRowReadsAndCommandsTheApplicationsTimer) {
    auto clock = std::make_shared<ManualClock>();
    const std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    FocusSessionLog log(defaults, clock);
    PomodoroService::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    PomodoroService timer(environment, log);
    PomodoroServiceControl control(timer);
    EXPECT_TRUE(control.state().isIdle());
    EXPECT_EQ(control.state().formattedTime(), QStringLiteral("25:00"));

    control.setMode(PomodoroMode::quick);
    control.skip();
    control.start();
    clock->advance(std::chrono::milliseconds(29800));
    const MenuBarPomodoroState onBreak = control.state();
    EXPECT_TRUE(onBreak.isRunning);
    EXPECT_TRUE(onBreak.isBreak);
    EXPECT_EQ(onBreak.phaseDurationSeconds, 60);
    EXPECT_EQ(onBreak.formattedTime(), QStringLiteral("00:31"));
    EXPECT_EQ(onBreak.signature(), QStringLiteral("falsetruetrue5/1"));
    // A mode is only taken at rest.
    control.setMode(PomodoroMode::extended);
    EXPECT_EQ(control.state().mode, PomodoroMode::quick);

    control.pause();
    EXPECT_FALSE(control.state().isRunning);
    EXPECT_TRUE(control.state().isActive());
    control.stop();
    EXPECT_EQ(control.state(), (MenuBarPomodoroState{false, false, PomodoroMode::quick, 300, 300}));
}

TEST(MenuBarPanelRows, ThePanelOpensBesideTheTrayIconOrThePointerInsideTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(340, 400);
    const struct {
        const char* name;
        std::optional<QRect> icon;
        QPoint cursor;
        QPoint expected;
    } cases[] = {
        {"icon at the top", QRect(1000, 0, 22, 22), {}, {840, 26}},
        {"icon at the bottom", QRect(1000, 1058, 22, 22), {}, {840, 654}},
        {"icon in the corner", QRect(1900, 0, 20, 22), {}, {1580, 26}},
        {"no icon: the pointer", std::nullopt, {20, 1070}, {0, 666}},
        {"empty icon geometry", QRect(), {500, 10}, {330, 15}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuBarPanelWindow::placement(size, c.icon, c.cursor, screen), c.expected) << c.name;
    EXPECT_EQ(MenuBarPanelWindow::kindForPlatform(QStringLiteral("wayland")),
              MenuBarPanelWindow::Kind::window);
    EXPECT_EQ(MenuBarPanelWindow::kindForPlatform(QStringLiteral("xcb")), MenuBarPanelWindow::Kind::popup);
}

}  // namespace
}  // namespace orvu
