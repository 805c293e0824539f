// The desktop's reduce-motion choice, read from a settings portal on a
// private bus as the application reads it, reaches a shown window and is
// followed live: the shortcuts card's cross-fade is short while the desktop
// asks for less motion and takes its full time again once it no longer does.
#include <gtest/gtest.h>

#include <QtCore/QVariantAnimation>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuDesktop/DesktopReduceMotion.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "Support/FakeSettingsPortal.h"
#include "Support/PrivateSessionBus.h"
#include "orvu_Calendar/App/DesktopMotionSetting.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"

namespace orvu {
namespace {

class ReduceMotionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isRunning());
        TimeZone::setCurrentForTesting(CalendarDemoFixtures::demoCalendar().timeZone());
        portal.set(DesktopReduceMotion::kAppearanceNamespace, DesktopReduceMotion::kReducedMotionKey,
                   uint(0));
        ASSERT_TRUE(portal.serve(bus.connect()));
        client = bus.connect();
        // As the launch makes them: the reader, then the setting every view follows, then the window.
        desktop = std::make_unique<DesktopReduceMotion>(client, QString());
        motion = std::make_unique<DesktopMotionSetting>(*desktop);
        shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
    }
    void TearDown() override {
        shown.reset();
        motion.reset();
        desktop.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    RightSidebarWidgetsView* widgets() const {
        return qobject_cast<RightSidebarWidgetsView*>(
            shown->window->splitView()->inspectorController()->widgetsView());
    }
    QVariantAnimation* phase(const char* name) const {
        const auto found = widgets()->findChildren<QVariantAnimation*>(QString::fromLatin1(name));
        return found.isEmpty() ? nullptr : found.last();
    }
    // The two phases' lengths of the next fold or unfold of the card.
    std::pair<int, int> crossFade() {
        QTest::mouseClick(widgets()->shortcuts()->toggleButton(), Qt::LeftButton);
        QVariantAnimation* out = phase("shortcutsFadeOut");
        if (!out) return {-1, -1};
        const int outLength = out->duration();
        out->setCurrentTime(out->duration());
        QVariantAnimation* in = phase("shortcutsFadeIn");
        if (!in) return {outLength, -1};
        const int inLength = in->duration();
        in->setCurrentTime(in->duration());
        return {outLength, inLength};
    }
    void setDesktopReduced(bool reduced) {
        portal.set(DesktopReduceMotion::kAppearanceNamespace, DesktopReduceMotion::kReducedMotionKey,
                   uint(reduced ? 1 : 0));
        ASSERT_TRUE(test::spinUntil([&] { return motion->setting().isReduceMotionOn() == reduced; }));
    }

    test::PrivateSessionBus bus{test::PrivateSessionBus::Activation::none};
    test::FakeSettingsPortal portal;
    QDBusConnection client{QString()};
    std::unique_ptr<DesktopReduceMotion> desktop;
    std::unique_ptr<DesktopMotionSetting> motion;
    std::unique_ptr<test::DemoWindow> shown;
};

TEST_F(ReduceMotionWindowTest, TheDesktopsChoiceReachesTheShownWindowAndIsFollowedLive) {
    ASSERT_NE(widgets(), nullptr);
    ASSERT_TRUE(widgets()->isVisible());
    EXPECT_FALSE(motion->setting().isReduceMotionOn());
    EXPECT_EQ(crossFade(), std::make_pair(120, 200));

    setDesktopReduced(true);
    EXPECT_EQ(crossFade(), std::make_pair(50, 100)) << "the shown window did not follow the change";

    setDesktopReduced(false);
    EXPECT_EQ(crossFade(), std::make_pair(120, 200));
}

}  // namespace
}  // namespace orvu
