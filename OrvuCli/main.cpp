// orvu-cli: Orvu's commands on the command line.
//
//   orvu-cli [--json] COMMAND [OPTIONS]
//   orvu-cli --help | --version
//   orvu-cli COMMAND --help
//
// Exit status: 0 done, 1 failed (also "orvu is not running."), 2 bad usage.

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <memory>

#include "OrvuCli/CliRunner.h"
#include "OrvuCli/OrvuCliCommands.h"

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
    std::unique_ptr<QCoreApplication> application;
    if (drawsPictures(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("orvu-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVU_CLI_VERSION));
    const orvu::CliRunner runner(orvu::orvuCliCommands(), QStringLiteral(ORVU_CLI_VERSION));
    return runner.run(QCoreApplication::arguments().mid(1));
}
