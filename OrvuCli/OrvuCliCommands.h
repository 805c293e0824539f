#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include "OrvuCli/CliCommand.h"
#include "OrvuCli/CliEnvironment.h"

namespace orvu {

// What a command that calls the running Orvu sends and where.
struct CliBusMethod {
    QString interface;
    QString path;
    QString method;
};

// A command that calls one bus method with its options as the a{sv}
// argument, and prints the answer: the JSON text with --json, else its
// "dialog" text when it has one, else the text itself. With `--notify` the
// answer (or the failure's message) is also shown as a desktop notification
// titled `title`; with `--render PNG` the answer's snippet is drawn into the
// file (CliSnippetImage). When Orvu is not running, a command with an
// answer of its own (offlineAnswer: start-focus, availability) prints that
// answer, read in `environment`; any other fails with "orvu is not running.".
CliCommand busCommand(QString name, QString title, QString summary, CliBusMethod method,
                      QList<CliOption> options, CliEnvironment environment = CliEnvironment::system());

// The commands orvu-cli offers, in the order its help lists them.
QList<CliCommand> orvuCliCommands(const CliEnvironment& environment = CliEnvironment::system());

}  // namespace orvu
