/*
 * Makes one blocking D-Bus call to the running Orvu and folds every outcome into a Reply. An
 * ownership check comes first, then the call, then the sorting of its answer or error; nothing is
 * thrown or retried.
 */
#include "OrvuCli/OrvuBusClient.h"

#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>

#include "OrvuCli/CliOutput.h"

namespace orvu {

namespace {

OrvuBusClient::Reply notRunning() {
    return {false, {}, QString::fromLatin1(OrvuBusClient::kNotRunning), cliText("Orvu is not running.")};
}

}  // namespace

OrvuBusClient::OrvuBusClient(QDBusConnection bus) : m_bus(std::move(bus)) {}

OrvuBusClient::Reply OrvuBusClient::call(const QString& interface, const QString& path, const QString& method,
                                         const QVariantMap& arguments) const {
    if (!m_bus.isConnected() || !m_bus.interface()) return notRunning();
    const auto owned = m_bus.interface()->isServiceRegistered(QString::fromLatin1(kBusName));
    if (!owned.isValid() || !owned.value()) return notRunning();

    QDBusMessage message =
        QDBusMessage::createMethodCall(QString::fromLatin1(kBusName), path, interface, method);
    // The owner can quit after the check above; with auto-start left on, this message could then
    // launch Orvu through bus activation.
    message.setAutoStartService(false);
    message << arguments;
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, kTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        // Only the shape is checked here: one string counts as success even if it is not valid
        // JSON.
        if (reply.arguments().size() == 1 && reply.arguments().first().userType() == QMetaType::QString)
            return {true, reply.arguments().first().toString(), {}, {}};
        return {false,
                {},
                QStringLiteral("app.quillet.orvu.Error.UnexpectedReply"),
                cliText("Orvu gave an answer this orvu-cli cannot read.")};
    }
    // An owner lost between check and call ends as kNotRunning too, the name runBusCommand tests
    // before trying offlineAnswer.
    const QString name = reply.errorName();
    if (name == u"org.freedesktop.DBus.Error.ServiceUnknown" ||
        name == u"org.freedesktop.DBus.Error.NameHasNoOwner")
        return notRunning();
    if (name == u"org.freedesktop.DBus.Error.NoReply" || name == u"org.freedesktop.DBus.Error.Timeout")
        return {false, {}, name, cliText("Orvu did not answer in time.")};
    // Other errors, Orvu's own refusals included, keep their name and message.
    return {false, {}, name, reply.errorMessage()};
}

}  // namespace orvu
