#pragma once

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

#include "App/AppComposition.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"

namespace orvu::test {

// Wednesday 10 March 2027, 08:00 UTC.
inline const Date kWarsawMorning = Date::fromUnixSeconds(1804665600);

// The application composed for a window test: a folder of its own for the
// profile, a manual clock at kWarsawMorning in Europe/Warsaw, defaults in
// memory and the bundled fonts. The test composes and launches the window.
class WarsawMorningWindow : public ::testing::Test, public AppComposition {
protected:
    QTemporaryDir folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kWarsawMorning);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();

    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        AppFontRegistry::shared().registerBundledFonts();
    }
    void TearDown() override {
        release();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The application of a profile with no Google account over the store
    // file `storeName` in the test's folder (created on first use).
    void composeWithoutAccount(const QString& storeName) {
        ServiceStartupEnvironment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.tokens = std::make_shared<NoTokens>();
        environment.accounts = std::make_shared<NoAccounts>();
        environment.storePath = folder.filePath(storeName);
        environment.unitTestRun = true;
        const QString path = environment.storePath;
        compose([path] { return OrvuModelContainerFactory::makePersistentContainer(path, kWarsawMorning); },
                environment);
    }

    // The application of a profile without an account (`demo`: the demo
    // store of a demo run) in `appearance`, every window fitted to its
    // screen, once its main window shows and is exposed.
    void composeFitted(bool demo, const QString& appearance) {
        fitsWindowsToScreen = true;
        defaults->set(QStringLiteral("appearanceMode"), appearance);
        if (demo) {
            demoMode = true;
            compose(demoContainer(clock), signedOutDemoStartup(clock, defaults));
        } else {
            composeWithoutAccount(QStringLiteral("default.store"));
        }
        ASSERT_TRUE(spinUntil([this] { return scene->window() && window().isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window().windowHandle()));
    }
};

}  // namespace orvu::test
