#include "OrvuCli/CliEnvironment.h"

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

CliEnvironment CliEnvironment::system() {
    return CliEnvironment{makeSystemClock(), QString(), [] { return QDBusConnection::sessionBus(); }};
}

}  // namespace orvu
