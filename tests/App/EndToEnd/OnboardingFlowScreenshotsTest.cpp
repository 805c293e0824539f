// The onboarding's last steps over the demo week: the first download with
// its progress and the first-run preferences page, each in the sheet over
// the calendar, light and dark, at scales 1 and 2. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='OnboardingFlowScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include "App/FakeCrashReporterClient.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Onboarding/FirstRunPreferencesSheet.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowPages.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowView.h"
#include "orvu_Calendar/Onboarding/OnboardingPagePieces.h"
#include "orvu_Calendar/Onboarding/OnboardingSyncView.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
namespace demo = CalendarDemoFixtures;

// A first download that is still running when the picture is taken.
// It holds the clock by pointer, so the clock's end ends the wait.
QCoro::Task<void> downloadThatKeepsRunning(Clock* clock) {
    co_await clock->sleep(24h);
}

// The window with the sheet over it, centred as the desktop places a
// window-modal dialog, with a soft shadow under it.
QImage windowWithSheet(QWidget& window, QWidget& sheet, int scale) {
    QImage image = test::renderAtScale(window, scale);
    QPainter painter(&image);
    const QRect frame(QPoint((window.width() - sheet.width()) / 2, (window.height() - sheet.height()) / 2),
                      sheet.size());
    for (int ring = 1; ring <= 12; ++ring)
        painter.fillRect(frame.adjusted(-ring, -ring + 4, ring, ring + 4), QColor(0, 0, 0, 5));
    sheet.render(&painter, frame.topLeft());
    return image;
}

class OnboardingFlowScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        AppFontRegistry::shared().registerBundledFonts();
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_F(OnboardingFlowScreenshots, TheLastStepsOverTheDemoWeek) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("onboarding"));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString schemeName =
            scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const OnboardingStep step : {OnboardingStep::syncing, OnboardingStep::ready}) {
            SCOPED_TRACE(schemeName.toStdString() + " " + OnboardingSteps::rawValue(step).toStdString());
            test::DemoWindow demoWindow(scheme);
            MainWindow& window = *demoWindow.window;
            const AppTheme theme =
                AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
            Diagnostics diagnostics(std::make_shared<test::FakeCrashReporterClient>(), demoWindow.defaults,
                                    Diagnostics::Settings{});
            ConsentWriters consents(demoWindow.defaults, diagnostics, {});
            OnboardingFlowModel model(demoWindow.defaults, 5, true, nullptr);
            model.move(step);

            OnboardingFlowPageServices services;
            services.model = &model;
            services.clock = demoWindow.clock;
            services.defaults = demoWindow.defaults;
            services.diagnostics = &diagnostics;
            services.consents = &consents;
            services.theme = [theme] { return theme; };
            OnboardingFlowView::Environment environment;
            environment.model = &model;
            environment.clock = demoWindow.clock;
            environment.theme = theme;
            environment.pages = makeOnboardingFlowPages(services);
            OnboardingPageEnvironment pageEnvironment;
            pageEnvironment.theme = theme;
            pageEnvironment.dark = scheme == ColorScheme::dark;
            pageEnvironment.defaults = demoWindow.defaults;
            pageEnvironment.clock = demoWindow.clock;
            // By pointer: a run that waits on the clock must not keep it alive.
            Clock* clock = demoWindow.clock.get();
            environment.pages.syncing = [clock, pageEnvironment](const OnboardingFlowView::Actions& actions,
                                                                 QWidget* parent) -> QWidget* {
                auto* page = new OnboardingSyncView([clock] { return downloadThatKeepsRunning(clock); },
                                                    actions.complete, pageEnvironment, parent);
                page->setProgress(CalendarSyncProgress{3, 7});
                return page;
            };
            environment.showCalendar = [&window] { window.showCalendarUnderOnboarding(); };
            auto* flow = new OnboardingFlowView(std::move(environment), &window);
            window.showOnboarding(flow);
            QApplication::processEvents();
            demoWindow.clock->advance(OnboardingFlowView::kSettleDelay);
            ASSERT_NE(flow->sheet(), nullptr);
            // The page's own animations (the bar easing, the confetti) run out.
            demoWindow.clock->advance(3s);
            ASSERT_TRUE(test::settleEvents());
            EXPECT_EQ(window.page(), MainWindow::Page::calendar);
            // The page as it stays once the one-time burst is over (the burst
            // runs on real time, which this test does not wait for).
            if (auto* ready = flow->sheet()->findChild<FirstRunPreferencesSheet*>())
                ready->confetti()->hide();

            const QString name = step == OnboardingStep::ready
                                     ? QStringLiteral("first-run-over-demo-calendar")
                                     : QStringLiteral("syncing-over-calendar");
            for (const int scale : {1, 2}) {
                const QImage image = windowWithSheet(window, *flow->sheet(), scale);
                const QString path =
                    folder + QStringLiteral("/onboarding-%1-%2@%3x.png").arg(name, schemeName).arg(scale);
                ASSERT_TRUE(image.save(path)) << path.toStdString();
                // Inside the sheet's corner: the theme's canvas.
                const QPoint corner((window.width() - 660) / 2 + 8, (window.height() - 460) / 2 + 8);
                const QColor canvas = image.pixelColor(corner * scale);
                EXPECT_EQ(canvas.lightness() < 128, scheme == ColorScheme::dark)
                    << path.toStdString() << " " << canvas.name(QColor::HexArgb).toStdString();
            }
            delete flow;
        }
    }
}

}  // namespace
}  // namespace orvu
