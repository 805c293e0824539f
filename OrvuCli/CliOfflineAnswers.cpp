/*
 * Runs the intents of two commands inside this process, with the environment's clock and snapshot
 * folder, and returns nullopt for the others.
 */
#include "OrvuCli/CliOfflineAnswers.h"

#include <QCoro/QCoroTask>
#include <algorithm>

#include "OrvuIntents/Intents/FreeTimeOutcome.h"
#include "OrvuIntents/Intents/StartFocusIntent.h"

namespace orvu {

std::optional<IntentOutcome> offlineAnswer(const QString& command, const CliInvocation& invocation,
                                           const CliEnvironment& environment) {
    if (command == u"start-focus")
        return StartFocusIntent::perform({environment.clock, environment.snapshotDirectory});
    if (command == u"availability") {
        FreeTimeOutcome::Parameters parameters;
        const QVariant minutes = invocation.arguments.value(QStringLiteral("minutes"));
        // Clamping happens in 64 bits, before the narrowing to int: 0 becomes 1 and 5000 becomes
        // 1440. An absent value keeps the default of Parameters.
        if (minutes.isValid())
            parameters.durationMinutes = int(std::clamp<qint64>(minutes.toLongLong(), 1, 1440));
        // No session: with nobody signed in here the intent asks nothing of
        // the network.
        FreeTimeOutcome::Environment context;
        context.clock = environment.clock;
        context.google.clock = environment.clock;
        context.snapshotDirectory = environment.snapshotDirectory;
        // The intent is a coroutine; waitFor blocks this synchronous function until it has
        // finished.
        return QCoro::waitFor(FreeTimeOutcome::make(parameters, std::move(context))).toIntentOutcome();
    }
    return std::nullopt;
}

}  // namespace orvu
