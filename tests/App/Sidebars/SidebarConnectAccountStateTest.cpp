#include <gtest/gtest.h>

#include <QtGui/QFontMetricsF>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Sidebars/CalendarSidebarArea.h"
#include "orvu_Calendar/Sidebars/SidebarConnectAccountState.h"

namespace orvu {
namespace {

TEST(CalendarSidebarArea, TheConnectStateShowsOnlyInTheCalendarsModeOutsideDemoModeWithoutAnAccount) {
    struct Case {
        bool demo, calendars;
        QStringList accounts;
        bool shows;
    };
    const Case cases[] = {
        {false, true, {}, true},
        {false, true, {"ada@example.com"}, false},
        {true, true, {}, false},
        {false, false, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarSidebarArea::showsConnectState(c.demo, c.calendars, c.accounts), c.shows)
            << c.demo << c.calendars << c.accounts.size();
}

TEST(CalendarSidebarArea, FollowsTheStoredAccountsAndTheButtonRunsTheActionOncePerClick) {
    const std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    int connects = 0;
    CalendarSidebarArea::Dependencies dependencies;
    dependencies.defaults = defaults;
    dependencies.accounts = [defaults] { return defaults->stringArray("accounts").value_or(QStringList()); };
    dependencies.connectAccount = [&] { ++connects; };
    auto* list = new QLabel("Calendars");
    CalendarSidebarArea area(dependencies, list);
    area.resize(260, 600);
    area.show();
    ASSERT_TRUE(area.isShowingConnectState());

    QAbstractButton* button = area.connectState()->connectButton();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(connects, 2);
    EXPECT_TRUE(area.isShowingConnectState());

    defaults->set("accounts", QStringList{"ada@example.com"});
    EXPECT_EQ(area.currentWidget(), list);
    defaults->set("accounts", QStringList{});
    EXPECT_TRUE(area.isShowingConnectState());
}

TEST(SidebarConnectAccountState, TheButtonTitleShrinksToEightyPercentAtMost) {
    SidebarConnectAccountState::ConnectButtonStyle style;
    const QString title = SidebarConnectAccountState::buttonTitle();
    const auto sizeOf = [](const QFont& font) {
        return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
    };
    const double full = QFontMetricsF(style.font()).horizontalAdvance(title);
    const double size = sizeOf(style.font());
    EXPECT_EQ(sizeOf(style.fittedFont(title, full + 10)), size);
    // Shrunk to fit 90 % of its width, and never below 80 % of its size (one pixel of rounding).
    EXPECT_LE(QFontMetricsF(style.fittedFont(title, full * 0.9)).horizontalAdvance(title), full * 0.9 + 1);
    EXPECT_NEAR(sizeOf(style.fittedFont(title, full * 0.9)), size * 0.9, 1.0);
    EXPECT_NEAR(sizeOf(style.fittedFont(title, full * 0.5)), size * 0.8, 1.0);
    EXPECT_GT(style.fill(true).alphaF(), style.fill(false).alphaF());
}

}  // namespace
}  // namespace orvu
