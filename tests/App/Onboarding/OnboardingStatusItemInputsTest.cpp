// The tray item during a first run, as the application joins them: the run's
// onboarding model and personalisation session feed the tray's policy, and
// the offscreen tray object shows what a desktop would.

#include <gtest/gtest.h>

#include <QtWidgets/QSystemTrayIcon>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"
#include "orvu_Calendar/Onboarding/OnboardingPersonalizationSession.h"
#include "orvu_Calendar/Onboarding/OnboardingStatusItemInputs.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"

namespace orvu {
namespace {

struct FirstRunTray {
    explicit FirstRunTray(bool trayAvailable) {
        defaults->set(QStringLiteral("menuBarShowDate"), false);
        defaults->set(QStringLiteral("menuBarShowCountdown"), false);
        StatusItemPolicy::Hooks hooks;
        hooks.state = [this] {
            StatusItemState state;
            if (inputs) inputs->fill(state);
            return state;
        };
        hooks.turnOffSessionMenuBarExtra = [this] { inputs->turnOffSessionMenuBarExtra(); };
        policy = std::make_unique<StatusItemPolicy>(*defaults, std::move(hooks));
        tray = std::make_unique<TrayStatusIcon>(TrayStatusIcon::environmentFor(
            [this] { return policy->configuration(); }, manager, GregorianCalendar::current()));
        tray->followPreferences(*defaults);
        tray->apply();
        inputs = std::make_unique<OnboardingStatusItemInputs>(model, session, *policy);
        QObject::connect(inputs.get(), &OnboardingStatusItemInputs::changed, tray.get(),
                         &TrayStatusIcon::apply);
        inputs->setTrayAvailable(trayAvailable);
    }

    QString toolTip() const {
        return tray->trayIcon() ? tray->trayIcon()->toolTip() : QStringLiteral("<no item>");
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    OnboardingFlowModel model{defaults, StatusItemPolicy::kPersonalizedOnboardingVersion, false, nullptr};
    OnboardingPersonalizationSession session{*defaults};
    MenuBarManager manager{
        MenuBarManager::Environment{.clock = std::make_shared<ManualClock>(), .defaults = defaults}};
    std::unique_ptr<StatusItemPolicy> policy;
    std::unique_ptr<TrayStatusIcon> tray;
    std::unique_ptr<OnboardingStatusItemInputs> inputs;
};

TEST(OnboardingStatusItemInputs, AFirstRunShowsTheStepsLeftInTheTrayAndTurnsTheCountdownOn) {
    FirstRunTray run(true);
    ASSERT_TRUE(run.model.isPresented());
    ASSERT_EQ(run.model.currentStep(), OnboardingStep::welcome);
    // The tray chosen while neither the date nor the countdown is on.
    EXPECT_EQ(run.defaults->boolean(QStringLiteral("menuBarShowCountdown")), std::optional<bool>(true));
    ASSERT_TRUE(run.tray->isInserted());
    EXPECT_EQ(run.toolTip().toStdString(), "3 steps remaining");

    run.model.begin();
    EXPECT_EQ(run.toolTip().toStdString(), "2 steps remaining");

    // Turning the onboarding's tray choice off takes the item away; on again brings it back.
    run.policy->statusItemRemovedByUser();
    EXPECT_FALSE(run.session.showMenuBarExtra());
    EXPECT_FALSE(run.tray->isInserted());
    EXPECT_EQ(run.defaults->boolean(QStringLiteral("showMenuBarExtra")), std::nullopt);
    run.session.setShowMenuBarExtra(true);
    EXPECT_TRUE(run.tray->isInserted());

    // Once done, the item shows the countdown's own text.
    run.model.complete();
    EXPECT_TRUE(run.tray->isInserted());
    EXPECT_EQ(run.toolTip().toStdString(), "Orvu");
}

TEST(OnboardingStatusItemInputs, WithoutATrayTheFirstRunNeitherShowsTheItemNorChangesTheCountdown) {
    FirstRunTray run(false);
    ASSERT_TRUE(run.model.isPresented());
    EXPECT_FALSE(run.tray->isInserted());
    EXPECT_EQ(run.defaults->boolean(QStringLiteral("menuBarShowCountdown")), std::optional<bool>(false));
}

}  // namespace
}  // namespace orvu
