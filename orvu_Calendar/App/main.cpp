// The `orvu` program: the application's entry with its main window.
#include <QtCore/QStringList>
#include <memory>

#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/MainWindow/MainWindowScene.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));

    // The demo's frozen morning is a Warsaw morning: the whole run reads its
    // clock times in that zone.
    if (orvu::DemoMode::isEnabled()) qputenv("TZ", "Europe/Warsaw");

    orvu::ApplicationServices services;
    // A demo run has no real accounts: its Google calls fail at once as offline.
    if (!orvu::DemoMode::isEnabled()) {
        services.accounts = std::make_shared<orvu::AuthAccountProvider>();
        services.tokens = std::make_shared<orvu::AuthTokenProvider>();
    }
    return orvu::runApplication(arguments, orvu::MainWindowScene::factory(), std::move(services));
}
