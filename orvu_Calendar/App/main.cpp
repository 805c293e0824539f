// The `orvu` program: the application's entry with its main window.
#include <QtCore/QStringList>

#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/App/MainWindowScene.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));

    // The demo's frozen morning is a Warsaw morning: the whole run reads its
    // clock times in that zone.
    if (orvu::DemoMode::isEnabled()) qputenv("TZ", "Europe/Warsaw");

    orvu::ProcessServices::Environment environment;
    environment.demoModeEnabled = orvu::DemoMode::isEnabled();
    orvu::ProcessServices process(environment);
    return orvu::runApplication(arguments, orvu::MainWindowScene::factory(), process.applicationServices());
}
