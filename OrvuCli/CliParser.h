#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "OrvuCli/CliCommand.h"

namespace orvu {

// What a command line asks, read against a list of commands:
//
//   orvu-cli [--json] COMMAND [OPTIONS] [--] [TEXT]
//   orvu-cli --help | -h | --version
//   orvu-cli COMMAND --help
//
// Options take their value as "--name value" or "--name=value"; a flag takes
// none. "--json" may stand before or after the command. "--" ends the
// options: what follows is the command's text even when it begins with "-".
// Nothing is run; the reading is pure.
class CliParser {
public:
    struct Result {
        enum class Kind { globalHelp, version, commandHelp, run, usageError };
        Kind kind = Kind::usageError;
        // The command asked for (commandHelp, run; usageError when the
        // mistake is in its options). `invocation.json` is set for a mistake
        // too, once "--json" was read.
        const CliCommand* command = nullptr;
        CliInvocation invocation;
        // usageError: what is wrong, for the user.
        QString error;
    };

    static Result parse(const QStringList& arguments, const QList<CliCommand>& commands);
};

}  // namespace orvu
