#include "Support/PrivateEdsSession.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStandardPaths>

#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"

namespace orvu::test {

namespace {

// The program a session service file starts, if the file is installed.
QString serviceProgram(const QString& name) {
    const QStringList roots = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation) +
                              QStringList{QStringLiteral("/usr/share"), QStringLiteral("/usr/local/share")};
    for (const QString& root : roots) {
        QFile file(root + QStringLiteral("/dbus-1/services/") + name + QStringLiteral(".service"));
        if (!file.open(QIODevice::ReadOnly)) continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(QLatin1String("Exec="))) return line.mid(5).section(QLatin1Char(' '), 0, 0);
        }
    }
    return {};
}

}  // namespace

bool PrivateEdsSession::servicesInstalled() {
    for (const char* name :
         {"org.gnome.evolution.dataserver.Sources5", "org.gnome.evolution.dataserver.AddressBook10"}) {
        const QString program = serviceProgram(QString::fromLatin1(name));
        if (program.isEmpty() || !QFileInfo(program).isExecutable()) return false;
    }
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
}

bool PrivateEdsSession::required() {
    return qgetenv("ORVU_REQUIRE_EDS") == "1";
}

PrivateEdsSession::PrivateEdsSession() {
    if (!m_root.isValid()) return;
    const QString root = m_root.path();
    const QStringList folders{QStringLiteral("home"), QStringLiteral("config"), QStringLiteral("data"),
                              QStringLiteral("cache"), QStringLiteral("runtime")};
    for (const QString& folder : folders) QDir(root).mkpath(folder);
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QList<std::pair<const char*, QString>> variables{
        {"HOME", root + QStringLiteral("/home")},
        {"XDG_CONFIG_HOME", root + QStringLiteral("/config")},
        {"XDG_DATA_HOME", root + QStringLiteral("/data")},
        {"XDG_CACHE_HOME", root + QStringLiteral("/cache")},
        {"XDG_RUNTIME_DIR", root + QStringLiteral("/runtime")},
        // Settings in memory: nothing reaches the user's dconf database.
        {"GSETTINGS_BACKEND", QStringLiteral("memory")},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables) {
        environment.insert(QString::fromLatin1(name), value);
        qputenv(name, value.toLocal8Bit());
    }
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    m_daemon.setProcessEnvironment(environment);
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithThisProgram(m_daemon);
    m_daemon.start();
    if (!m_daemon.waitForStarted(scaledMs(10000))) return;
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(scaledMs(10000))) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (!m_address.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLocal8Bit());
}

PrivateEdsSession::~PrivateEdsSession() {
    // The activated services leave when their bus goes.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(scaledMs(5000))) {
        m_daemon.kill();
        m_daemon.waitForFinished(scaledMs(5000));
    }
}

QString PrivateEdsSession::dataHome() const {
    return m_root.path() + QStringLiteral("/data");
}

}  // namespace orvu::test
