#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"
#include "Support/XvfbDisplay.h"

namespace orvu::test {

// dunst, the notification server of many light desktops, on an X server of
// its own (Xvfb) and a test's private bus. What it shows stays until it is
// closed (no timeouts), and notifications of the same text are not folded
// into one. Its context menu (dunstctl context) hands the
// entries to a chooser that picks the one given to chooseInMenu(), as a
// person picks a button of a notification in dunst.
//
//   PrivateDunst dunst;
//   ASSERT_TRUE(dunst.start(bus.environment(), dir.filePath("dunst")));
//   dunst.chooseInMenu("Snooze 5 min");
//   PrivateDunst::command(client, "ContextMenuCall");
//
// Both processes end with stop(), with the object, or with the test program.
class PrivateDunst {
public:
    PrivateDunst() = default;
    ~PrivateDunst() { stop(); }
    PrivateDunst(const PrivateDunst&) = delete;
    PrivateDunst& operator=(const PrivateDunst&) = delete;

    // The first of the programs this needs that is not installed; empty when all are.
    static QString missingProgram() {
        for (const char* program : {"dunst", "Xvfb"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                return QString::fromLatin1(program);
        return {};
    }

    // Starts Xvfb, then dunst on `busEnvironment`'s bus with its files in
    // `folder`; true once dunst owns the notification server's name.
    bool start(const QProcessEnvironment& busEnvironment, const QString& folder) {
        m_folder = folder;
        m_display = startXvfbDisplay(m_xvfb);
        if (m_display.isEmpty()) return false;
        const QString config = m_folder + QStringLiteral("/config/dunst/dunstrc");
        const QString chooser = m_folder + QStringLiteral("/choose");
        QDir().mkpath(QFileInfo(config).path());
        QFile script(chooser);
        if (!script.open(QIODevice::WriteOnly)) return false;
        // The menu's entries come on standard input, one a line; the chosen one goes back.
        script.write("#!/bin/sh\nexec grep -m1 -F -f \"$(dirname \"$0\")/choice\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        chooseInMenu(QStringLiteral("-"));
        QFile rc(config);
        if (!rc.open(QIODevice::WriteOnly)) return false;
        // Each notification stands on its own: dunst's default folds one of the
        // same text into the one shown (a counter in its corner), which would
        // hide a copy posted beside its original.
        rc.write("[global]\n    stack_duplicates = false\n    dmenu = \"" + chooser.toUtf8() +
                 "\"\n[urgency_low]\n    timeout = 0\n[urgency_normal]\n    timeout = 0\n"
                 "[urgency_critical]\n    timeout = 0\n");
        rc.close();
        QProcessEnvironment environment = busEnvironment;
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder + QStringLiteral("/config"));
        m_dunst.setProcessEnvironment(environment);
        m_dunst.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithThisProgram(m_dunst);
        m_dunst.start(QStringLiteral("dunst"), {});
        if (!m_dunst.waitForStarted(scaledMs(30000))) return false;
        QDBusConnection probe =
            QDBusConnection::connectToBus(busEnvironment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
                                          QStringLiteral("orvu-dunst-probe"));
        QDeadlineTimer deadline(scaledMs(10000));
        bool owned = false;
        while (!owned && !deadline.hasExpired() && m_dunst.state() != QProcess::NotRunning) {
            owned = probe.interface()
                        ->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"))
                        .value();
            if (!owned) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("orvu-dunst-probe"));
        return owned;
    }

    void stop() {
        for (QProcess* process : {&m_dunst, &m_xvfb}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(scaledMs(5000))) {
                process->kill();
                process->waitForFinished(scaledMs(30000));
            }
        }
    }

    // The X display dunst draws on (":N").
    QString display() const { return m_display; }

    // The context menu's next choice: the first entry that holds `text`
    // (an entry reads "#<button> (<summary>) [<id>,<action>]").
    void chooseInMenu(const QString& text) {
        QFile choice(m_folder + QStringLiteral("/choice"));
        if (choice.open(QIODevice::WriteOnly)) choice.write(text.toUtf8() + '\n');
    }

    // dunst's own command interface, as dunstctl calls it.
    static QDBusMessage command(QDBusConnection& client, const char* method,
                                const QVariantList& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.dunstproject.cmd0"), QString::fromLatin1(method));
        call.setArguments(arguments);
        return client.call(call);
    }

    // How many notifications dunst shows now (dunstctl count displayed); -1 when it does not answer.
    static int displayed(QDBusConnection& client) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get.setArguments({QStringLiteral("org.dunstproject.cmd0"), QStringLiteral("displayedLength")});
        const QDBusMessage reply = client.call(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
        return int(reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt());
    }

private:
    QString m_folder;
    QString m_display;
    QProcess m_xvfb;
    QProcess m_dunst;
};

}  // namespace orvu::test
