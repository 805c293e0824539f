#include "orvu_Calendar/Runtime/AppBootstrapStore.h"

#include <QtCore/QFileInfo>
#include <stdexcept>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContainer.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"

namespace orvu {

std::shared_ptr<ModelContainer> makeStoreContainer(const StoreContainerSources& sources) {
    if (sources.demoModeEnabled) {
        if (!sources.makeDemoContainer) throw std::logic_error("No demo container factory");
        return sources.makeDemoContainer();
    }
    if (sources.unitTestRun) {
        if (!sources.makePreviewContainer) throw std::logic_error("No preview container factory");
        return sources.makePreviewContainer();
    }
    try {
        // Only the folder is made; an existing store file is never touched here.
        XdgPaths::ensureDirectory(QFileInfo(sources.storePath).absolutePath());
        const Date now = sources.clock ? sources.clock->now() : makeSystemClock()->now();
        return OrvuModelContainerFactory::makePersistentContainer(sources.storePath, now);
    } catch (...) {
        qCCritical(log::category("Launch"))
            << "Calendar store failed to open; preserving the existing store for recovery";
        throw;
    }
}

StoreContainerSources processStoreContainerSources(
    std::shared_ptr<Clock> clock, std::function<std::shared_ptr<ModelContainer>()> demoContainer) {
    StoreContainerSources sources;
    sources.demoModeEnabled = DemoMode::isEnabled();
    sources.unitTestRun = isRunningUnitTests();
    sources.storePath = LargeDatasetSeeder::storeURL();
    sources.clock = clock;
    sources.makePreviewContainer = [clock] {
        return CalendarPreviewFixtures::makePreviewContainer(CalendarPreviewFixtures::Environment{clock, {}});
    };
    if (demoContainer) {
        sources.makeDemoContainer = std::move(demoContainer);
    } else {
        sources.makeDemoContainer = [clock] {
            const std::shared_ptr<Clock> demoClock = DemoMode::makeClock(clock, true);
            return CalendarDemoFixtures::makeContainer(*demoClock);
        };
    }
    return sources;
}

}  // namespace orvu
