// The onboarding's step switch from the connect page to the first download:
//   build/release/bench/OnboardingBench --benchmark_filter=StepSwitch --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_StepSwitch starts on the connect page in the card, moves the flow model
// to syncing and takes the flow view until its next frame is painted at
// scale 2: the card goes, the first-download page is built in the sheet over
// the calendar's place once the (simulated) width has settled, and both are
// rendered. Its median should stay under 16 ms, one frame. The way back to
// connect between runs is not timed. BM_SyncPagePaintBaseline paints an
// already built first-download page alone, what any frame of it costs.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowView.h"
#include "orvu_Calendar/Onboarding/OnboardingSyncView.h"
#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
constexpr int kScale = 2;

// Roles of a user who has not signed in yet, with a download that runs on.
struct NoAccount final : OnboardingAccountConnecting {
    bool hasConnectedAccount() const override { return false; }
    QStringList accounts() const override { return {}; }
    QString displayName(const QString& email) const override { return email; }
    QString currentEmail(const QString& email) const override { return email; }
    QCoro::Task<void> signIn() override { co_return; }
};
struct NoNotificationServer final : OnboardingNotificationAuthorizing {
    QCoro::Task<NotificationAuthorizationStatus> authorizationStatus() override {
        co_return NotificationAuthorizationStatus::denied;
    }
    QCoro::Task<NotificationAuthorizationStatus> requestAuthorization() override {
        co_return NotificationAuthorizationStatus::denied;
    }
};
// It holds the clock by pointer, so the clock's end ends the wait.
QCoro::Task<void> downloadThatKeepsRunning(Clock* clock) {
    co_await clock->sleep(24h);
}
struct RunningDownload final : OnboardingCalendarSynchronizing {
    std::shared_ptr<Clock> clock;
    QCoro::Task<void> performFirstSync() override { return downloadThatKeepsRunning(clock.get()); }
    std::optional<CalendarSyncProgress> syncProgress() const override { return CalendarSyncProgress{3, 7}; }
};

struct Flow {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NoAccount accounts;
    NoNotificationServer notifications;
    RunningDownload download;
    OnboardingFlowModel model{defaults, 5, false, nullptr};
    std::unique_ptr<OnboardingFlowView> view;

    Flow() {
        download.clock = clock;
        OnboardingPageEnvironment page;
        page.theme = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                       AppTextScale::standard);
        page.defaults = defaults;
        page.clock = clock;
        OnboardingFlowView::Environment environment;
        environment.model = &model;
        environment.clock = clock;
        environment.theme = page.theme;
        environment.pages.connect = [this, page](const OnboardingFlowView::Actions& actions,
                                                 QWidget* parent) -> QWidget* {
            OnboardingConnectView::Inputs inputs;
            inputs.accountService = &accounts;
            inputs.notifications = &notifications;
            inputs.synchronizer = &download;
            inputs.accountNotice = QStringLiteral("Google sign-in tokens are stored on your device.");
            inputs.calendarSubtitle = QStringLiteral("Your Google Calendar, at home on your desktop.");
            inputs.onSyncStarted = actions.syncStarted;
            inputs.onContinueWithoutLogin = actions.continueWithoutLogin;
            return new OnboardingConnectView(std::move(inputs), page, parent);
        };
        environment.pages.syncing = [this, page](const OnboardingFlowView::Actions& actions,
                                                 QWidget* parent) -> QWidget* {
            auto* sync = new OnboardingSyncView([this] { return download.performFirstSync(); },
                                                actions.complete, page, parent);
            sync->setProgress(download.syncProgress());
            return sync;
        };
        environment.pages.scene = [page](QWidget* content, QWidget* parent) -> QWidget* {
            return new OrvuOnboardingScene(460, content, page, parent);
        };
        model.move(OnboardingStep::connect);
        view = std::make_unique<OnboardingFlowView>(std::move(environment));
        view->resize(1440, 864);
        view->show();
        QApplication::sendPostedEvents();
    }

    void paint() {
        QImage image(view->size() * kScale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kScale);
        image.fill(Qt::transparent);
        view->render(&image);
        if (QDialog* sheet = view->sheet()) sheet->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
};

void BM_StepSwitch(benchmark::State& state) {
    AppFontRegistry::shared().registerBundledFonts();
    Flow flow;
    for (auto _ : state) {
        flow.model.move(OnboardingStep::syncing);
        QApplication::sendPostedEvents();
        flow.clock->advance(OnboardingFlowView::kSettleDelay);
        QApplication::sendPostedEvents();
        flow.paint();
        state.PauseTiming();
        flow.model.move(OnboardingStep::connect);
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        flow.paint();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StepSwitch)->Unit(benchmark::kMillisecond);

void BM_SyncPagePaintBaseline(benchmark::State& state) {
    AppFontRegistry::shared().registerBundledFonts();
    Flow flow;
    flow.model.move(OnboardingStep::syncing);
    flow.clock->advance(OnboardingFlowView::kSettleDelay);
    QApplication::sendPostedEvents();
    for (auto _ : state) flow.paint();
}
BENCHMARK(BM_SyncPagePaintBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
