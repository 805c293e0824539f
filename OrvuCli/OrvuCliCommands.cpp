#include "OrvuCli/OrvuCliCommands.h"

#include <nlohmann/json.hpp>

#include "OrvuCli/CliNotifier.h"
#include "OrvuCli/CliOfflineAnswers.h"
#include "OrvuCli/CliOutput.h"
#include "OrvuCli/CliReadCommands.h"
#include "OrvuCli/CliSnippetImage.h"
#include "OrvuCli/OrvuBusClient.h"

namespace orvu {

namespace {

const QString kNotify = QStringLiteral("notify");

// The answer for a person: the "dialog" of a JSON object, else the text.
QString readableAnswer(const nlohmann::json& value, const QString& text) {
    if (value.is_object()) {
        const auto dialog = value.find("dialog");
        if (dialog != value.end() && dialog->is_string())
            return QString::fromStdString(dialog->get<std::string>());
    }
    return text;
}

int runBusCommand(const CliInvocation& invocation, CliOutput& output, const QString& title,
                  const CliBusMethod& method, const CliEnvironment& environment) {
    const QString renderMistake = CliSnippetImage::usageError(invocation);
    if (!renderMistake.isEmpty()) return output.badUsage(renderMistake);
    QDBusConnection bus = environment.bus();
    const bool notify = invocation.hasLocalFlag(kNotify);
    OrvuBusClient::Reply reply =
        OrvuBusClient(bus).call(method.interface, method.path, method.method, invocation.arguments);
    if (!reply.ok && reply.errorName == QLatin1String(OrvuBusClient::kNotRunning)) {
        if (const std::optional<IntentOutcome> answer =
                offlineAnswer(invocation.command, invocation, environment))
            reply = {true,
                     QString::fromStdString(
                         answer->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)),
                     {},
                     {}};
    }
    if (!reply.ok) {
        if (notify) CliNotifier::notify(bus, title, reply.errorMessage);
        return output.fail(reply.errorName, reply.errorMessage);
    }
    const nlohmann::json value = nlohmann::json::parse(reply.text.toStdString(), nullptr, false);
    const QString readable = readableAnswer(value, reply.text);
    output.printResult(invocation.json ? reply.text : readable);
    int status = 0;
    if (CliSnippetImage::wanted(invocation))
        status = CliSnippetImage::write(
            invocation, value.is_object() ? value.value("snippet", nlohmann::json()) : nlohmann::json(),
            output);
    if (notify && !CliNotifier::notify(bus, title, readable))
        status = output.fail(QStringLiteral("app.quillet.orvu.Error.NotificationFailed"),
                             QStringLiteral("The answer could not be shown as a notification."));
    return status;
}

}  // namespace

CliCommand busCommand(QString name, QString title, QString summary, CliBusMethod method,
                      QList<CliOption> options, CliEnvironment environment) {
    CliCommand command;
    command.name = std::move(name);
    command.summary = std::move(summary);
    command.options = std::move(options);
    command.localFlags.insert(kNotify, QStringLiteral("Also show the answer as a desktop notification"));
    CliSnippetImage::addOptions(command);
    command.run = [title = std::move(title), method = std::move(method),
                   environment = std::move(environment)](const CliInvocation& invocation, CliOutput& output) {
        return runBusCommand(invocation, output, title, method, environment);
    };
    return command;
}

QList<CliCommand> orvuCliCommands(const CliEnvironment& environment) {
    const QString intents = QStringLiteral("app.quillet.orvu.Intents1");
    const QString intentsPath = QStringLiteral("/app/quillet/orvu/Intents");
    return {
        todayCommand(environment),
        calendarsCommand(environment),
        eventsCommand(environment),
        busCommand(QStringLiteral("start-focus"), QStringLiteral("Start Focus"),
                   QStringLiteral("Start a focus session on the pomodoro timer"),
                   {intents, intentsPath, QStringLiteral("StartFocus")}, {}, environment),
        busCommand(QStringLiteral("availability"), QStringLiteral("Show My Availability"),
                   QStringLiteral("Show the free slots of the coming days"),
                   {intents, intentsPath, QStringLiteral("ShowAvailability")},
                   {{QStringLiteral("minutes"), CliOption::Kind::integer, QStringLiteral("MINUTES"),
                     QStringLiteral("How long each free slot must be")}},
                   environment),
    };
}

}  // namespace orvu
