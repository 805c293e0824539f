#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCli/CliCommand.h"
#include "OrvuCli/CliEnvironment.h"
#include "OrvuIntents/Snippets/IntentOutcome.h"

namespace orvu {

// What a bus command answers when Orvu is not running, for the commands
// whose intents can answer without it: `start-focus` and `availability` run
// their intents in orvu-cli, whose registries stay empty, so they say that
// orvu must be opened (or signed in to) and send nothing anywhere. nullopt
// for every other command: it fails with "orvu is not running.".
std::optional<IntentOutcome> offlineAnswer(const QString& command, const CliInvocation& invocation,
                                           const CliEnvironment& environment);

}  // namespace orvu
