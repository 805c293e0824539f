#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

namespace orvu {

class Clock;
class ModelContainer;

// Which store the application opens, and how to make the two in-memory ones.
struct StoreContainerSources {
    bool demoModeEnabled = false;
    bool unitTestRun = false;
    // The store file of this run (LargeDatasetSeeder::storeURL()).
    QString storePath;
    std::function<std::shared_ptr<ModelContainer>()> makeDemoContainer;
    std::function<std::shared_ptr<ModelContainer>()> makePreviewContainer;
    // Stamps the snapshot taken before a migration.
    std::shared_ptr<Clock> clock;
};

// The application's container factory: the demo container in demo mode (also
// in a unit-test run), else the preview container in a unit-test run, else the
// persistent store at `storePath`, whose folder is made when missing. A store
// that fails to open is logged ("Calendar store failed to open; preserving the
// existing store for recovery", category "Launch") and its OrvuStoreOpenError
// rethrown; the file is left exactly as it was. Blocks on the disk: call it
// off the main thread.
std::shared_ptr<ModelContainer> makeStoreContainer(const StoreContainerSources& sources);

// The sources of this process: DemoMode::isEnabled(), isRunningUnitTests(),
// LargeDatasetSeeder::storeURL(), the preview fixtures, and `demoContainer`
// for the demo data set (absent: the demo fixtures on the demo clock).
StoreContainerSources processStoreContainerSources(
    std::shared_ptr<Clock> clock, std::function<std::shared_ptr<ModelContainer>()> demoContainer = {});

}  // namespace orvu
