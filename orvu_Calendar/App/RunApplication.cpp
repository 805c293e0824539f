#include "orvu_Calendar/App/RunApplication.h"

#include "orvu_Calendar/App/ApplicationLaunch.h"

namespace orvu {

int runApplication(const QStringList& arguments, const WindowFactory& windowFactory,
                   ApplicationServices services) {
    ApplicationLaunch launch(arguments, windowFactory, std::move(services));
    return launch.run();
}

}  // namespace orvu
