#pragma once

#include <QtCore/QString>
#include <memory>

namespace orvu {

class Clock;

// What orvu-cli's own answers read: the clock (the moment "now" is) and the
// folder of the snapshot files the app exports for its widgets. The program
// uses the system clock and the app-group folder; a test gives its own.
struct CliEnvironment {
    std::shared_ptr<Clock> clock;
    // Empty: the app-group folder.
    QString snapshotDirectory;

    static CliEnvironment system();
};

}  // namespace orvu
