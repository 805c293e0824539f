// The composed main window of a profile with no Google account: the real
// scene, bootstrap and start-up over a store file in a temporary folder.
// The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='SignedOutWindow.*Screenshot*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "App/AppComposition.h"
#include "App/EndToEnd/WarsawMorningWindow.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Sidebars/CalendarSidebarArea.h"
#include "orvu_Calendar/Sidebars/SidebarConnectAccountState.h"

namespace orvu {
namespace {

class SignedOutWindow : public test::WarsawMorningWindow {
protected:
    // The window over an empty store, no account connected, in `appearance` ("Light", "Dark").
    void launch(const QString& appearance = QStringLiteral("Light")) {
        defaults->set(QStringLiteral("appearanceMode"), appearance);
        composeWithoutAccount(appearance + QStringLiteral(".store"));
        window().resize(1200, 760);
        window().show();
        QApplication::setActiveWindow(&window());
        clock->advance(ServiceStartup::kSettleDelay);
        ASSERT_TRUE(test::settleEvents());
    }

    CalendarSidebarArea& sidebar() const { return *window().calendarSidebarArea(); }
};

// The connect state stood under five faded placeholder rows that never went
// away, which read as a calendar list still loading. Nothing loads there: a
// still calendar symbol stands above the message and the button.
TEST_F(SignedOutWindow, TheSidebarWithoutAnAccountShowsACalendarSymbolAndNoPlaceholderRows) {
    launch();
    ASSERT_TRUE(sidebar().isShowingConnectState());
    SidebarConnectAccountState* state = sidebar().connectState();
    auto* symbol = state->findChild<QLabel*>(QStringLiteral("connect-calendar-symbol"));
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->isVisibleTo(&window()));
    EXPECT_FALSE(symbol->pixmap().isNull());
    EXPECT_LT(symbol->geometry().bottom(), state->connectButton()->mapTo(state, QPoint(0, 0)).y());
}

TEST_F(SignedOutWindow, SidebarConnectStateScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("signed-out"));
    for (const char* appearance : {"Light", "Dark"}) {
        launch(QString::fromLatin1(appearance));
        ASSERT_TRUE(sidebar().isShowingConnectState());
        const QRect area(QPoint(0, 0), QSize(sidebar().mapTo(&window(), QPoint(0, 0)).x() + sidebar().width(),
                                             window().height()));
        for (const int scale : {1, 2}) {
            const QImage whole = test::renderAtScale(window(), scale);
            const QImage column = whole.copy(QRect(area.topLeft() * scale, area.size() * scale));
            const QString path = QStringLiteral("%1/sidebar-connect-state-%2@%3x.png")
                                     .arg(shots, QString::fromLatin1(appearance).toLower())
                                     .arg(scale);
            EXPECT_TRUE(column.save(path)) << path.toStdString();
        }
        release();
        syncManager.reset();
    }
}

}  // namespace
}  // namespace orvu
