#include <gtest/gtest.h>

#include "Accounts/GoogleAuthHarness.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/App/Diagnostics.h"
#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {
namespace {

// The program's services reach runApplication() as hooks: crash reporting's
// start, capture and launch end, the account service and its accounts, the
// keep-alive guard and the update check. Only the presence publisher waits
// for its sink.
TEST(ProcessServices, FillsTheHooksOfTheServicesThatExist) {
    test::GoogleAuthHarness harness;
    harness.seedAccount(test::ada());
    const std::shared_ptr<AuthenticationService> authentication = harness.makeService();
    test::run(authentication->restoreAccountsFromKeychain());

    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "ordinary");
        ProcessServices::Environment environment;
        environment.demoModeEnabled = demo;
        environment.defaults = UserDefaults::inMemory();
        if (!demo) environment.authentication = authentication;
        ProcessServices process(environment);
        ApplicationServices services = process.applicationServices();

        ASSERT_TRUE(services.launch.startCrashReporting);
        ASSERT_TRUE(services.capture);
        ASSERT_TRUE(services.finishLaunch);
        EXPECT_TRUE(services.delegate.updateKeepAlive);
        EXPECT_TRUE(services.delegate.startSoftwareUpdate);
        EXPECT_FALSE(services.startup.startPresencePublisher);
        ASSERT_TRUE(services.delegate.signedInAccounts);

        services.launch.startCrashReporting();
        EXPECT_FALSE(process.diagnostics().isRunning());  // no client is packaged for Linux
        EXPECT_FALSE(process.diagnostics().isLaunchFinished());
        services.capture(std::make_exception_ptr(std::runtime_error("no store")), "store_open", {});
        services.finishLaunch(true);
        EXPECT_TRUE(process.diagnostics().isLaunchFinished());
        services.delegate.updateKeepAlive();

        if (demo) {
            EXPECT_FALSE(services.authentication);
            EXPECT_FALSE(services.accounts);
            QStringList emails;
            for (const DemoMode::AccountProfile& profile : DemoMode::accountProfiles())
                emails << profile.email;
            EXPECT_EQ(services.delegate.signedInAccounts(), emails);
        } else {
            ASSERT_TRUE(services.launch.injectAuthentication);
            services.launch.injectAuthentication();
            ASSERT_TRUE(services.authentication);
            EXPECT_EQ(services.authentication(), authentication);
            EXPECT_EQ(services.accounts->accounts(), QStringList{"ada@example.com"});
            EXPECT_EQ(services.delegate.signedInAccounts(), QStringList{"ada@example.com"});
        }
    }
}

}  // namespace
}  // namespace orvu
