#pragma once

#include <QtCore/QString>
#include <QtDBus/QDBusConnection>

namespace orvu {

// Shows one desktop notification for orvu-cli's `--notify`: a Notify call to
// org.freedesktop.Notifications under Orvu's name, icon and desktop entry,
// with the server's own time limit. True when the server took it.
class CliNotifier {
public:
    static bool notify(QDBusConnection bus, const QString& summary, const QString& body);
    // Hands one of the desktop entry's actions to the running Orvu, which
    // shows its answer itself and answers its buttons after this process
    // ends; never starts Orvu. True when a running Orvu took it.
    static bool handToRunningOrvu(QDBusConnection bus, const QString& action);
};

}  // namespace orvu
