// orvu-cli: Orvu's commands on the command line.
//
//   orvu-cli [--json] COMMAND [OPTIONS]
//   orvu-cli --help | --version
//   orvu-cli COMMAND --help
//
// Exit status: 0 done, 1 failed (also "orvu is not running."), 2 bad usage.

#include <QtCore/QCoreApplication>

#include "OrvuCli/CliRunner.h"
#include "OrvuCli/OrvuCliCommands.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvu-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVU_CLI_VERSION));
    const orvu::CliRunner runner(orvu::orvuCliCommands(), QStringLiteral(ORVU_CLI_VERSION));
    return runner.run(QCoreApplication::arguments().mid(1));
}
