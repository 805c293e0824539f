#include "OrvuCli/OrvuCliCommands.h"

#include <nlohmann/json.hpp>

#include "OrvuCli/CliNotifier.h"
#include "OrvuCli/CliOutput.h"
#include "OrvuCli/OrvuBusClient.h"

namespace orvu {

namespace {

const QString kNotify = QStringLiteral("notify");

// The answer for a person: the "dialog" of a JSON object, else the text.
QString readableAnswer(const QString& text) {
    const nlohmann::json value = nlohmann::json::parse(text.toStdString(), nullptr, false);
    if (value.is_object()) {
        const auto dialog = value.find("dialog");
        if (dialog != value.end() && dialog->is_string())
            return QString::fromStdString(dialog->get<std::string>());
    }
    return text;
}

int runBusCommand(const CliInvocation& invocation, CliOutput& output, const QString& title,
                  const CliBusMethod& method) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const bool notify = invocation.hasLocalFlag(kNotify);
    const OrvuBusClient::Reply reply =
        OrvuBusClient(bus).call(method.interface, method.path, method.method, invocation.arguments);
    if (!reply.ok) {
        if (notify) CliNotifier::notify(bus, title, reply.errorMessage);
        return output.fail(reply.errorName, reply.errorMessage);
    }
    const QString readable = readableAnswer(reply.text);
    output.printResult(invocation.json ? reply.text : readable);
    if (notify && !CliNotifier::notify(bus, title, readable))
        return output.fail(QStringLiteral("app.quillet.orvu.Error.NotificationFailed"),
                           QStringLiteral("The answer could not be shown as a notification."));
    return 0;
}

}  // namespace

CliCommand busCommand(QString name, QString title, QString summary, CliBusMethod method,
                      QList<CliOption> options) {
    CliCommand command;
    command.name = std::move(name);
    command.summary = std::move(summary);
    command.options = std::move(options);
    command.localFlags.insert(kNotify, QStringLiteral("Also show the answer as a desktop notification"));
    command.run = [title = std::move(title), method = std::move(method)](const CliInvocation& invocation,
                                                                         CliOutput& output) {
        return runBusCommand(invocation, output, title, method);
    };
    return command;
}

QList<CliCommand> orvuCliCommands() {
    const QString intents = QStringLiteral("app.quillet.orvu.Intents1");
    const QString intentsPath = QStringLiteral("/app/quillet/orvu/Intents");
    return {
        busCommand(QStringLiteral("start-focus"), QStringLiteral("Start Focus"),
                   QStringLiteral("Start a focus session on the pomodoro timer"),
                   {intents, intentsPath, QStringLiteral("StartFocus")}, {}),
        busCommand(QStringLiteral("availability"), QStringLiteral("Show My Availability"),
                   QStringLiteral("Show the free slots of the coming days"),
                   {intents, intentsPath, QStringLiteral("ShowAvailability")},
                   {{QStringLiteral("minutes"), CliOption::Kind::integer, QStringLiteral("MINUTES"),
                     QStringLiteral("How long each free slot must be")}}),
    };
}

}  // namespace orvu
