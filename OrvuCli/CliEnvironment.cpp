#include "OrvuCli/CliEnvironment.h"

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuIntents/Loaders/WidgetEventsLoader.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {

CliEnvironment CliEnvironment::system() {
    // In demo mode "now" is the demo's frozen morning, as it is for the demo's window.
    return CliEnvironment{DemoMode::makeClock(makeSystemClock(), isDemo()), QString(),
                          [] { return QDBusConnection::sessionBus(); }};
}

bool CliEnvironment::isDemo() {
    return DemoMode::isEnabledForWidgetFiles([] { return WidgetEventsLoader::isDemoRun(); });
}

}  // namespace orvu
