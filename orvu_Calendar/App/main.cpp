// The `orvu` program: the application's entry with its main window.
#include <QtCore/QStringList>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/ProbeDriver.h"
#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/Services/InteractionMarks.h"

int main(int argc, char** argv) {
    // The launch's wait: from here to the first painted week.
    if (orvu::CalendarPerformanceProbe::isMeasuring())
        orvu::InteractionMarks::beginUntilShownAt(QStringLiteral("launch.first_week"),
                                                  QStringLiteral("main_window"),
                                                  orvu::CalendarPerformanceProbe::uptime());
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));

    // The demo's frozen morning is a Warsaw morning: the whole run reads its
    // clock times in that zone.
    if (orvu::DemoMode::isEnabled()) orvu::DemoMode::useDemoTimeZone();

    orvu::ProcessServices::Environment environment;
    environment.demoModeEnabled = orvu::DemoMode::isEnabled();
    orvu::ProcessServices process(environment);
    orvu::ApplicationServices services = process.applicationServices();
    orvu::WindowFactory windows = orvu::MainWindowScene::factory();
    // A launch for bench/AppBench, with the probe's log on: driven through the
    // waits its marks measure, on the demo data set or a store it names.
    if (orvu::ProbeDriver::isRequested(arguments)) {
        windows = orvu::ProbeDriver::drivenWindows(std::move(windows));
        if (const auto store = orvu::ProbeDriver::storePath(arguments); store && environment.demoModeEnabled)
            services.demoContainer = [path = *store] {
                return orvu::OrvuModelContainerFactory::makePersistentContainer(
                    path, orvu::DemoMode::referenceDate());
            };
    }
    return orvu::runApplication(arguments, windows, std::move(services));
}
