#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "OrvuCli/CliCommand.h"

namespace orvu {

// orvu-cli's front: reads the arguments (without the program's name) against
// `commands`, prints the help or the version (exit 0), a usage mistake with
// the usage on standard error (exit 2, or only the JSON error object with
// --json), or runs the command and returns its status (0 done, 1 failed).
class CliRunner {
public:
    CliRunner(QList<CliCommand> commands, QString version);

    int run(const QStringList& arguments) const;

    QString usage() const;
    QString usage(const CliCommand& command) const;

private:
    QList<CliCommand> m_commands;
    QString m_version;
};

}  // namespace orvu
