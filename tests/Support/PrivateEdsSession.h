#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

namespace orvu::test {

// The desktop address-book service (Evolution Data Server) for one test
// program, apart from the user's: a dbus-daemon of its own whose activated
// services, and this process, see a HOME and XDG folders in a temporary
// directory. Make it before anything in the process talks to D-Bus or asks
// GLib for its folders (GLib keeps the first answer); it sets this process's
// environment to the same bus and folders.
class PrivateEdsSession {
public:
    // Whether the registry and the address-book factory are installed for
    // D-Bus activation here.
    static bool servicesInstalled();
    // ORVU_REQUIRE_EDS=1: a missing service is a failure, not a skip.
    static bool required();

    PrivateEdsSession();
    ~PrivateEdsSession();
    PrivateEdsSession(const PrivateEdsSession&) = delete;
    PrivateEdsSession& operator=(const PrivateEdsSession&) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    QString dataHome() const;

private:
    QTemporaryDir m_root;
    QProcess m_daemon;
    QString m_address;
};

}  // namespace orvu::test
