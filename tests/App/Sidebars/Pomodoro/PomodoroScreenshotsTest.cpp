// The timer panel for a person to look at: for each state its four size
// layouts side by side (large, medium, small, collapsed), a prompt card over
// a running phase and a focus block's check-in, light and dark, at scales 1
// and 2. With ORVU_SCREENSHOT_DIR set the PNGs land there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots tests/App/Sidebars/run-under-xvfb.sh
//       build/ci/tests/orvu_sidebars_tests --gtest_filter='PomodoroScreenshots*'

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "Support/Screenshots.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"
#include "tests/App/Sidebars/Pomodoro/PomodoroPanelFixture.h"

namespace orvu::test {
namespace {

// The heights that give the four layouts of a state, largest first.
using Heights = std::array<int, 4>;
constexpr Heights kRunningHeights = {260, 150, 90, 40};
constexpr Heights kCheckInHeights = {300, 160, 90, 40};
constexpr Heights kReadyHeights = {200, 110, 60, 34};
constexpr int kPanelWidth = 260;

class PomodoroScreenshots : public PomodoroPanelTest {
protected:
    void SetUp() override {
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        PomodoroPanelTest::SetUp();
        insertEvent(QStringLiteral("Design review"), panelAt(11, 30));
    }
    void TearDown() override {
        PomodoroPanelTest::TearDown();
        setCurrentLocaleForTesting(std::nullopt);
    }

    // One sheet per scheme: the panel at each height, side by side, each
    // checked to show the layout its height is meant for.
    void shoot(const QString& name, const Heights& heights, FocusBlockActions* blocks = nullptr) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const AppTheme theme = panelTheme(scheme);
            QWidget page;
            page.setPalette(themedPalette(page.palette(), theme, theme.palette.canvas));
            page.setAutoFillBackground(true);
            auto* row = new QHBoxLayout(&page);
            row->setContentsMargins(16, 16, 16, 16);
            row->setSpacing(24);
            std::vector<PomodoroTimerView*> panels;
            for (const int height : heights) {
                auto* panel = new PomodoroTimerView(environment(blocks), theme, &page);
                panel->setFixedSize(kPanelWidth, height);
                row->addWidget(panel, 0, Qt::AlignTop);
                panels.push_back(panel);
            }
            page.resize(page.sizeHint());
            page.show();
            QCoreApplication::processEvents();
            const PomodoroSizeClass expected[] = {PomodoroSizeClass::large, PomodoroSizeClass::medium,
                                                  PomodoroSizeClass::small, PomodoroSizeClass::collapsed};
            for (size_t i = 0; i < panels.size(); ++i)
                EXPECT_EQ(panels[i]->timerLayout()->currentSizeClass(), expected[i])
                    << name.toStdString() << " at " << heights[i];
            const QString schemeName =
                scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            const QString failed =
                saveAtScales(page, m_shots, QStringLiteral("pomodoro-%1-%2").arg(name, schemeName));
            EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        }
    }

    QTemporaryDir m_temporary;
    QString m_shots = screenshotFolder(m_temporary);
};

TEST_F(PomodoroScreenshots, FourLayoutsPerState) {
    shoot(QStringLiteral("ready-focus"), kReadyHeights);

    PomodoroClock breakReady;
    breakReady.isBreak = true;
    breakReady.frozenRemaining = 300;
    launchWith(breakReady);
    shoot(QStringLiteral("ready-break"), {90, 65, 45, 30});

    launchWith(PomodoroClock{});
    m_service->start();
    advance(4 * 60 + 30);
    shoot(QStringLiteral("running"), kRunningHeights);

    launchWith(pausedClock(900, panelAt(9, 55)));
    shoot(QStringLiteral("paused"), kRunningHeights);

    launchWith(checkInClock(panelAt(9, 57, 50)));
    shoot(QStringLiteral("check-in"), kCheckInHeights);
}

TEST_F(PomodoroScreenshots, APromptCardAndABlockCheckIn) {
    m_service->start();
    advance(90);
    FocusBlockSnapshot started;
    started.eventID = QStringLiteral("block2");
    started.title = QStringLiteral("Write the quarterly product update for the whole team");
    started.start = panelAt(10, 0);
    started.end = panelAt(11, 0);
    m_service->setPrompt(PomodoroPrompt::switchToBlock(started));
    // The card takes about 78 points and 6 more of spacing.
    shoot(QStringLiteral("prompt"), {260, 210, 150, 120});

    RecordingBlockActions blocks;
    PomodoroClock blockCheckIn = checkInClock(panelAt(10, 48));
    blockCheckIn.block = block(true);
    m_clock->setNow(panelAt(10, 52));
    launchWith(blockCheckIn);
    shoot(QStringLiteral("block-check-in"), kCheckInHeights, &blocks);
}

}  // namespace
}  // namespace orvu::test
