#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include "OrvuCli/CliCommand.h"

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
// titled `title`.
CliCommand busCommand(QString name, QString title, QString summary, CliBusMethod method,
                      QList<CliOption> options);

// The commands orvu-cli offers, in the order its help lists them.
QList<CliCommand> orvuCliCommands();

}  // namespace orvu
