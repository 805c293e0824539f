#pragma once

#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <memory>

namespace orvu {

class Clock;

// What orvu-cli's commands work with: the clock (the moment "now" is), the
// folder of the snapshot files the app exports for its widgets, and the bus
// Orvu and the notification server are reached on. The program uses the
// system clock (the demo's frozen clock in demo mode), the app-group folder
// and the session bus; a test gives its own.
struct CliEnvironment {
    std::shared_ptr<Clock> clock;
    // Empty: the app-group folder.
    QString snapshotDirectory;
    // Made when a command first needs it.
    std::function<QDBusConnection()> bus;

    static CliEnvironment system();
    // Whether this run answers in demo mode: launched so, as Orvu is, or
    // beside the files a demo run exported into the app-group folder
    // (DemoMode::isEnabledForWidgetFiles). Decided once per process.
    static bool isDemo();
};

}  // namespace orvu
