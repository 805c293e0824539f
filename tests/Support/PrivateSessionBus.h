#pragma once

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <chrono>
#include <optional>

#include "Support/ChildProcess.h"
#include "Support/SettleEvents.h"
#include "Support/WaitLimits.h"

namespace orvu::test {

// A dbus-daemon of its own for one test: the test's connections and the
// processes it starts talk to it and to nothing else on the machine. The
// daemon ends with the test program, however that ends.
// With Activation::none the daemon starts no service of the machine's own
// on a call to its name (the notification servers installed here would
// otherwise answer for a test that has none).
class PrivateSessionBus {
public:
    enum class Activation { standard, none };

    explicit PrivateSessionBus(Activation activation = Activation::standard) {
        QStringList arguments{QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                              QStringLiteral("--print-address=1")};
        // Only a bus of its own configuration has a folder (for that file): a
        // program killed outright, as some tests do to their children, runs
        // no destructor to remove one.
        if (activation == Activation::none) m_configFolder.emplace();
        if (m_configFolder && m_configFolder->isValid()) {
            const QString path = m_configFolder->filePath(QStringLiteral("session.conf"));
            QFile config(path);
            if (config.open(QIODevice::WriteOnly)) {
                config.write(
                    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                    "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                    "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                    "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
                config.close();
                arguments.prepend(QStringLiteral("--config-file=") + path);
            }
        }
        if (!arguments.first().startsWith(QStringLiteral("--config-file")))
            arguments.prepend(QStringLiteral("--session"));
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments(arguments);
        endWithThisProgram(m_daemon);
        m_daemon.start();
        if (!m_daemon.waitForStarted(scaledMs(10000))) return;
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(scaledMs(10000))) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    ~PrivateSessionBus() {
        for (const QString& name : m_connections) QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(scaledMs(5000))) {
            m_daemon.kill();
            m_daemon.waitForFinished(scaledMs(5000));
        }
    }

    bool isRunning() const { return !m_address.isEmpty(); }
    // For a program that is about to be killed outright (no destructor
    // runs): removes the configuration's folder now, which the daemon has
    // read. Its daemon may then no longer reload its configuration.
    void removeConfigurationFolder() {
        if (m_configFolder) m_configFolder->remove();
    }
    qint64 daemonProcessId() const { return m_daemon.processId(); }
    QString address() const { return m_address; }

    // A new connection of this process to the bus.
    QDBusConnection connect() {
        const QString name = QStringLiteral("orvu-test-bus-%1").arg(m_connections.size());
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

    // Waits until the daemon has routed everything this process's
    // connections to it sent so far (one call to the daemon on each, in
    // order behind what they sent).
    void roundTrip() {
        const QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
        for (const QString& name : std::as_const(m_connections)) {
            QDBusConnection connection(name);
            if (connection.isConnected()) connection.call(ping);
        }
    }

    // Until the bus is quiet: what this process's connections sent has been
    // routed by the daemon and handled by its receiver here, and so has what
    // those handlers sent on in turn. Each round trips to the daemon on every
    // connection (roundTrip), then delivers what the bus handed to this
    // thread; the first round that delivers nothing ends the wait. An answer
    // a fake keeps back on purpose is not waited for.
    WaitResult settle(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return settleEvents([this] { roundTrip(); }, limit);
    }

    // The environment of a child process that should use this bus as its session bus.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return environment;
    }

private:
    std::optional<QTemporaryDir> m_configFolder;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

}  // namespace orvu::test
