#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "AppServices/SystemFocus/HookFolder.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"

namespace orvu {
namespace {

const QString kOn = QString::fromLatin1(FocusHooksRunner::kFocusOnHook);
const QString kOff = QString::fromLatin1(FocusHooksRunner::kFocusOffHook);

class SystemFocusSwitchTest : public ::testing::Test {
protected:
    SystemFocusSwitchTest() {
        m_hooks.write(kOn);
        m_hooks.write(kOff);
        FocusHooksRunner::Environment environment;
        environment.hooksFolder = m_hooks.folder();
        m_runner = std::make_unique<FocusHooksRunner>(environment);
    }

    std::unique_ptr<SystemFocusSwitch> makeSwitch() {
        auto focusSwitch = std::make_unique<SystemFocusSwitch>(SystemFocusSwitch::Environment{m_defaults});
        focusSwitch->setRunner(m_runner.get());
        return focusSwitch;
    }

    // Lets the chain of runs end.
    static void settle(SystemFocusSwitch& focusSwitch) {
        if (!focusSwitch.isRunning()) return;
        QSignalSpy finished(&focusSwitch, &SystemFocusSwitch::runsFinished);
        ASSERT_TRUE(finished.wait(test::scaledMs(15000)));
    }

    HookFolder m_hooks;
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    std::unique_ptr<FocusHooksRunner> m_runner;
};

TEST_F(SystemFocusSwitchTest, IsOffByDefaultAndEnablingOutsideASessionOnlyChecks) {
    auto focusSwitch = makeSwitch();
    EXPECT_FALSE(focusSwitch->isEnabled());
    focusSwitch->apply();
    focusSwitch->sessionIsActiveChanged(true);
    EXPECT_FALSE(focusSwitch->isRunning());
    EXPECT_FALSE(m_defaults->contains(QString::fromLatin1(SystemFocusSwitch::kEnabledKey)));
    focusSwitch->sessionIsActiveChanged(false);

    QSignalSpy status(focusSwitch.get(), &SystemFocusSwitch::statusChanged);
    focusSwitch->setEnabled(true);
    EXPECT_EQ(m_defaults->boolean(QString::fromLatin1(SystemFocusSwitch::kEnabledKey)), true);
    ASSERT_TRUE(status.wait(test::scaledMs(15000)));
    EXPECT_EQ(focusSwitch->status(), SystemFocusStatus::ready);
    EXPECT_TRUE(m_hooks.runs().isEmpty());

    // A new switch reads the stored choice.
    EXPECT_TRUE(makeSwitch()->isEnabled());
}

TEST_F(SystemFocusSwitchTest, ASessionRunsOnOnceAndItsEndOffOnce) {
    auto focusSwitch = makeSwitch();
    focusSwitch->setEnabled(true);
    QSignalSpy focusOn(focusSwitch.get(), &SystemFocusSwitch::isFocusOnChanged);

    focusSwitch->sessionIsActiveChanged(true);
    focusSwitch->sessionIsActiveChanged(true);
    focusSwitch->apply();
    EXPECT_TRUE(focusSwitch->isFocusOn());
    settle(*focusSwitch);
    EXPECT_EQ(m_hooks.runs(), QStringList{kOn});
    EXPECT_EQ(focusSwitch->status(), SystemFocusStatus::ready);

    focusSwitch->sessionIsActiveChanged(false);
    focusSwitch->sessionIsActiveChanged(false);
    settle(*focusSwitch);
    EXPECT_EQ(m_hooks.runs(), (QStringList{kOn, kOff}));
    EXPECT_EQ(focusOn.size(), 2);
}

TEST_F(SystemFocusSwitchTest, QuickChangesRunInTheOrderAsked) {
    m_hooks.write(kOn, "sleep 0.2");
    auto focusSwitch = makeSwitch();
    focusSwitch->setEnabled(true);
    focusSwitch->sessionIsActiveChanged(true);
    focusSwitch->sessionIsActiveChanged(false);
    focusSwitch->sessionIsActiveChanged(true);
    settle(*focusSwitch);
    EXPECT_EQ(m_hooks.runs(), (QStringList{kOn, kOff, kOn}));
    EXPECT_TRUE(focusSwitch->isFocusOn());
}

TEST_F(SystemFocusSwitchTest, DisablingDuringASessionRunsOff) {
    auto focusSwitch = makeSwitch();
    focusSwitch->setEnabled(true);
    focusSwitch->sessionIsActiveChanged(true);
    settle(*focusSwitch);
    focusSwitch->setEnabled(false);
    EXPECT_EQ(m_defaults->boolean(QString::fromLatin1(SystemFocusSwitch::kEnabledKey)), false);
    EXPECT_FALSE(focusSwitch->isFocusOn());
    settle(*focusSwitch);
    EXPECT_EQ(m_hooks.runs(), (QStringList{kOn, kOff}));
}

TEST_F(SystemFocusSwitchTest, AMissingOnHookIsReportedAndTheNextSessionTriesAgain) {
    QFile::remove(m_hooks.path(kOn));
    auto focusSwitch = makeSwitch();
    focusSwitch->setEnabled(true);
    focusSwitch->sessionIsActiveChanged(true);
    settle(*focusSwitch);
    EXPECT_EQ(focusSwitch->status(), SystemFocusStatus::missingShortcuts);
    EXPECT_FALSE(focusSwitch->isFocusOn());

    focusSwitch->sessionIsActiveChanged(false);  // nothing is on: nothing runs
    EXPECT_FALSE(focusSwitch->isRunning());
    m_hooks.write(kOn);
    focusSwitch->sessionIsActiveChanged(true);
    settle(*focusSwitch);
    EXPECT_EQ(m_hooks.runs(), QStringList{kOn});
    EXPECT_EQ(focusSwitch->status(), SystemFocusStatus::ready);
    EXPECT_TRUE(focusSwitch->isFocusOn());
}

TEST_F(SystemFocusSwitchTest, AnUnsafeOrFailingOnHookLeavesFocusOff) {
    // Only "orvu Focus On" exists. An unsafe one is refused unrun; a failing
    // one runs, and its failure leaves the status as the check found it.
    struct Case {
        const char* what;
        QByteArray body;
        mode_t mode;
        SystemFocusStatus status;
        int runs;
    };
    for (const Case& c : {Case{"group-writable", "exit 0", 0770, SystemFocusStatus::permissionDenied, 0},
                          Case{"exit 3", "exit 3", 0700, SystemFocusStatus::missingShortcuts, 1}}) {
        SCOPED_TRACE(c.what);
        HookFolder hooks;
        hooks.write(kOn, c.body, c.mode);
        FocusHooksRunner::Environment environment;
        environment.hooksFolder = hooks.folder();
        FocusHooksRunner runner(environment);
        SystemFocusSwitch focusSwitch(SystemFocusSwitch::Environment{UserDefaults::inMemory()});
        focusSwitch.setRunner(&runner);
        QSignalSpy status(&focusSwitch, &SystemFocusSwitch::statusChanged);
        focusSwitch.setEnabled(true);
        ASSERT_TRUE(status.wait(test::scaledMs(15000)));  // the check after enabling
        EXPECT_EQ(focusSwitch.status(), c.status);

        focusSwitch.sessionIsActiveChanged(true);
        settle(focusSwitch);
        EXPECT_FALSE(focusSwitch.isFocusOn());
        EXPECT_EQ(hooks.runs().size(), c.runs);
        EXPECT_EQ(focusSwitch.status(), c.status);
    }
}

TEST_F(SystemFocusSwitchTest, QuittingWhileOnRunsOffAndOtherwiseNothing) {
    auto focusSwitch = makeSwitch();
    focusSwitch->setEnabled(true);
    focusSwitch->applicationWillTerminate();
    EXPECT_TRUE(m_hooks.runs().isEmpty());

    focusSwitch->sessionIsActiveChanged(true);
    settle(*focusSwitch);
    focusSwitch->applicationWillTerminate();
    EXPECT_FALSE(focusSwitch->isFocusOn());
    EXPECT_EQ(m_hooks.runs(), (QStringList{kOn, kOff}));
}

TEST_F(SystemFocusSwitchTest, WithoutARunnerNothingHappens) {
    SystemFocusSwitch focusSwitch(SystemFocusSwitch::Environment{m_defaults});
    focusSwitch.setEnabled(true);
    focusSwitch.sessionIsActiveChanged(true);
    focusSwitch.applicationWillTerminate();
    test::run(focusSwitch.refreshStatus());
    EXPECT_FALSE(focusSwitch.isFocusOn());
    EXPECT_EQ(focusSwitch.status(), SystemFocusStatus::unknown);

    // Start-up gives it the runner: the session already running is applied.
    focusSwitch.setRunner(m_runner.get());
    focusSwitch.reconcile();
    settle(focusSwitch);
    EXPECT_EQ(m_hooks.runs(), QStringList{kOn});
}

}  // namespace
}  // namespace orvu
