/*
 * Checks how the calendar's content size is fitted to a screen, and how a configurator resizes the
 * window when it switches between set-up and calendar. The size tests call calendarContentSize()
 * directly. The others resize a real widget under a ManualClock, so a mode given to apply() takes
 * effect only once the clock is advanced. The session carries the set-up lock and the remembered
 * calendar size from one mode to the next.
 */
#include <gtest/gtest.h>

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Shared/MainWindowSizing.h"

namespace orvu {
namespace {

TEST(CalendarContentSize, FitsTheRememberedOrDefaultSizeToTheScreen) {
    struct Case {
        const char* name;
        std::optional<QSizeF> previous;
        QSizeF visible;
        QSizeF expected;
    };
    // The expected sizes leave 64 points free on each axis, plus 28 of height for the window
    // frame. A screen of 1280 by 775 so offers 1216 by 683, and the default 1440 by 810 shrinks by
    // 683 / 810 to about 1214.2 by 683. On 1024 by 640, scaling by 960 / 1440 would give a height
    // of 540, but the available 548 is kept. A rejected remembered size gives 1440 by 864, not the
    // 810 used when nothing is remembered.
    const Case cases[] = {
        {"default fits", std::nullopt, {1920, 1055}, {1440, 810}},
        {"ratio under 1.4", QSizeF(1200, 900), {1920, 1055}, {1440, 864}},
        {"remembered wide size", QSizeF(1300, 700), {1920, 1055}, {1300, 700}},
        {"too narrow", QSizeF(1099, 800), {1920, 1055}, {1440, 864}},
        {"scaled down", std::nullopt, {1280, 775}, {1440 * (683.0 / 810), 683}},
        {"small screen keeps available height", std::nullopt, {1024, 640}, {960, 548}},
    };
    for (const auto& c : cases) {
        const QSizeF size = calendarContentSize(c.previous, c.visible, QSizeF(0, 28));
        EXPECT_NEAR(size.width(), c.expected.width(), 0.01) << c.name;
        EXPECT_NEAR(size.height(), c.expected.height(), 0.01) << c.name;
    }
    EXPECT_NEAR(calendarContentSize(std::nullopt, {1280, 775}, {0, 28}).width(), 1214.2, 0.05);
}

TEST(CalendarContentSize, AScreenSmallerThanTheMinimumGetsItsWholeAvailableArea) {
    // With no frame to subtract, 500 - 64 = 436 and 400 - 64 = 336.
    const QSizeF tiny = calendarContentSize(std::nullopt, {500, 400}, {0, 0});
    EXPECT_EQ(tiny, QSizeF(436, 336));
}

class MainWindowModeConfiguratorTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<MainWindowSizingSession> session = std::make_shared<MainWindowSizingSession>();
    QWidget window;
    // Owned by the window, which must be declared first because this initialiser takes its
    // address. The configurator is given only the anchor, yet it is the window around it that
    // changes size.
    QWidget* anchor = new QWidget(&window);

    std::unique_ptr<MainWindowModeConfigurator> configurator(bool demo = false) {
        return std::make_unique<MainWindowModeConfigurator>(anchor, session, clock, QSizeF(660, 460), demo);
    }
};

TEST_F(MainWindowModeConfiguratorTest, SetupRemembersTheCalendarSizeAndCalendarRestoresIt) {
    window.resize(1300, 700);
    auto config = configurator();
    config->apply(MainWindowPresentationMode::setup);
    // Set-up is applied 40 ms after apply(): at 39 ms nothing has changed, and one more
    // millisecond resizes the window.
    clock->advance(std::chrono::milliseconds(39));
    EXPECT_EQ(window.size(), QSize(1300, 700));
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(window.size(), QSize(660, 460));
    EXPECT_TRUE(session->hasActiveSetupLock());
    // The size from before the switch, so it has to be recorded before the window shrinks to 660
    // by 460.
    EXPECT_EQ(session->previousCalendarContentSize(), QSizeF(1300, 700));

    config->apply(MainWindowPresentationMode::calendar);
    clock->advance(std::chrono::milliseconds(80));
    EXPECT_FALSE(session->hasActiveSetupLock());
    EXPECT_FALSE(session->previousCalendarContentSize());
    // The offscreen screen is narrower than the minimum: the remembered size
    // is fitted to it, and the side that does not fit is left to the
    // window's layout.
    const QSize chrome = window.frameGeometry().size() - window.size();
    // Computed from the actual screen and frame, since both depend on the platform the test runs
    // on.
    const QSizeF expected = calendarContentSize(QSizeF(1300, 700), window.screen()->availableGeometry().size(),
                                                QSizeF(chrome));
    EXPECT_EQ(window.size(), expected.toSize());
    EXPECT_EQ(window.minimumSize(),
              minimumContentSizeFor(window.screen()->availableGeometry().size(), chrome));
    // Makes sure the narrow-screen case is really the one under test. On a wide screen the minimum
    // width would not have to give way to 0.
    EXPECT_LT(expected.width(), 900);
    EXPECT_EQ(window.minimumSize().width(), 0);
}

TEST_F(MainWindowModeConfiguratorTest, SameModeStartsNothingAndANewModeReplacesThePendingOne) {
    window.resize(1000, 800);
    auto config = configurator();
    config->apply(MainWindowPresentationMode::setup);
    clock->advance(std::chrono::milliseconds(40));
    config->apply(MainWindowPresentationMode::setup);
    EXPECT_FALSE(config->hasPendingApplication());

    config->apply(MainWindowPresentationMode::calendar);
    config->apply(MainWindowPresentationMode::setup);  // the window shows set-up: the switch is dropped
    EXPECT_FALSE(config->hasPendingApplication());
    // Runs well past the delay of either mode. The lock and the set-up size survive, so the
    // dropped switch does not fire late.
    clock->advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(session->hasActiveSetupLock());
    EXPECT_EQ(window.size(), QSize(660, 460));
}

TEST_F(MainWindowModeConfiguratorTest, AWindowAtTheSetupSizeRemembersNothingButTakesTheLock) {
    // One point off the set-up size in each direction still counts as that size, so it is not
    // stored as a calendar size to return to.
    window.resize(661, 461);
    auto config = configurator();
    config->apply(MainWindowPresentationMode::setup);
    clock->advance(std::chrono::milliseconds(40));
    EXPECT_TRUE(session->hasActiveSetupLock());
    EXPECT_FALSE(session->previousCalendarContentSize());
}

// The session is new and holds no lock, so there is no set-up size to undo and the user's own size
// must stay.
TEST_F(MainWindowModeConfiguratorTest, CalendarWithoutTheLockLeavesTheSizeAlone) {
    window.resize(1000, 700);
    auto config = configurator();
    config->apply(MainWindowPresentationMode::calendar);
    clock->advance(std::chrono::milliseconds(80));
    EXPECT_EQ(window.size(), QSize(1000, 700));
}

TEST_F(MainWindowModeConfiguratorTest, DestroyingTheConfiguratorCancelsThePendingApplication) {
    window.resize(1000, 700);
    auto config = configurator();
    config->apply(MainWindowPresentationMode::setup);
    config.reset();
    clock->advance(std::chrono::milliseconds(100));
    EXPECT_EQ(window.size(), QSize(1000, 700));
    // The unchanged size alone could mean a callback that fired and did nothing; the count shows
    // that the timer itself is gone.
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}

}  // namespace
}  // namespace orvu
