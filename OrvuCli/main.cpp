// orvu-cli: Orvu's commands on the command line.
//
//   orvu-cli [--json] COMMAND [OPTIONS]
//   orvu-cli --help | --version
//   orvu-cli COMMAND --help
//
// With --orvu-demo (anywhere) or ORVU_DEMO_MODE=1, as for Orvu itself, or
// beside the files a demo run exported, the commands answer for demo mode's
// frozen morning.
//
// Exit status: 0 done, 1 failed (also "orvu is not running."), 2 bad usage.

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>
#include <memory>

#include "OrvuCli/CliEnvironment.h"
#include "OrvuCli/CliRunner.h"
#include "OrvuCli/OrvuCliCommands.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/InterfaceLanguage.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace {

// Drawing a snippet (--render) needs fonts and so a QGuiApplication; it
// shows no window, so it never needs a display.
bool drawsPictures(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--render" || argument.startsWith("--render=")) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The demo's frozen morning is a Warsaw morning, as in the demo's window.
    if (orvu::CliEnvironment::isDemo()) orvu::DemoMode::useDemoTimeZone();
    std::unique_ptr<QCoreApplication> application;
    if (drawsPictures(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("orvu-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVU_CLI_VERSION));
    // The interface language chosen in Orvu's settings, as Orvu applies it;
    // its notes (no table for the desktop's language) stay out of the
    // standard error, which carries the commands' own messages.
    QLoggingCategory::setFilterRules(QStringLiteral("app.quillet.orvu.InterfaceLanguage.info=false"));
    orvu::InterfaceLanguage::apply(*orvu::UserDefaults::standard(),
                                   orvu::InterfaceLanguage::translationsDirectory());
    const orvu::CliRunner runner(orvu::orvuCliCommands(), QStringLiteral(ORVU_CLI_VERSION));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // The demo switch is the launch decision's (DemoMode::isEnabled), no command's.
    arguments.removeAll(QString::fromLatin1(orvu::DemoMode::kLaunchArgument));
    return runner.run(arguments);
}
